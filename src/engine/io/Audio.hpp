#pragma once

#include <functional>
#include <optional>

#include "engine/core/Bytes.hpp"

namespace orvalin {

/// Sound output: a low-latency pool of effect streams, and one stream of music beside it.
class Audio {
public:
    using SoundId = int;
    static constexpr SoundId kNoSound = -1;

    static Audio& Instance();
    virtual ~Audio() = default;

    /// Loads a WAV file. What can't be loaded gives `kNoSound`, which plays nothing.
    virtual SoundId Load(ByteView wav) = 0;

    /// Loads the WAV file that `read` gives, which may happen on another thread, so `read` must be safe there. The
    /// sound exists at once: it plays nothing until it has loaded, and as the music it starts then. This one loads it
    /// at once.
    virtual SoundId LoadInBackground(std::function<std::optional<Bytes>()> read) {
        const std::optional<Bytes> wav = read();
        return wav ? Load(*wav) : kNoSound;
    }

    /// How many effects sound at once; one more takes the place of the oldest.
    virtual void SetStreamCount(int count) = 0;
    virtual void Play(SoundId sound, float volume) = 0;
    virtual void PauseEffects() = 0;
    virtual void ResumeEffects() = 0;

    /// Loops the sound in place of any music before it.
    virtual void PlayMusic(SoundId sound) = 0;
    virtual void StopMusic() = 0;
    virtual void SetMusicVolume(float volume) = 0;
};

}  // namespace orvalin
