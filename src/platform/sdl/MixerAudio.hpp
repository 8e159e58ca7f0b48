#pragma once

#include <future>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/io/Audio.hpp"

namespace orvalin::platform {

/// Sound through SDL_mixer. Without a sound device it takes every call and stays silent.
class MixerAudio final : public Audio {
public:
    MixerAudio();
    /// Waits for the loads that are under way.
    ~MixerAudio() override;

    SoundId Load(ByteView wav) override;
    /// Reads and decodes on a thread of its own.
    SoundId LoadInBackground(std::function<std::optional<Bytes>()> read) override;
    void SetStreamCount(int count) override;
    void Play(SoundId sound, float volume) override;
    void PauseEffects() override { SetPauses(true, _isSuspended); }
    void ResumeEffects() override { SetPauses(false, _isSuspended); }
    void PlayMusic(SoundId sound) override;
    void StopMusic() override;
    void SetMusicVolume(float volume) override;

    /// Holds the music and the effects while the app is in the background.
    void SetSuspended(bool isSuspended) { SetPauses(_areEffectsPaused, isSuspended); }

private:
    class Mixer;

    void SetPauses(bool areEffectsPaused, bool isSuspended);
    /// These two with the lock held.
    void HaltMusic();
    void StartMusic(SoundId sound);

    /// Over all that follows, since a load in the background ends by filling in its sound, and may start the music.
    std::mutex _lock;
    /// Null without a device.
    std::unique_ptr<Mixer> _mixer;
    bool _areEffectsPaused = false;
    bool _isSuspended = false;
    /// The music that was asked for while it was still loading.
    SoundId _awaitedMusic = kNoSound;
    /// Those under way, and any that ended since the last load began. Last, so that they end before the rest goes.
    std::vector<std::future<void>> _loads;
};

}  // namespace orvalin::platform
