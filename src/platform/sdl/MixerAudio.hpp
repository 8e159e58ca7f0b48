#pragma once

#include <memory>

#include "engine/io/Audio.hpp"

namespace orvalin::platform {

/// Sound through SDL_mixer. Without a sound device it takes every call and stays silent.
class MixerAudio final : public Audio {
public:
    MixerAudio();
    ~MixerAudio() override;

    SoundId Load(ByteView wav) override;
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

    /// Null without a device.
    std::unique_ptr<Mixer> _mixer;
    bool _areEffectsPaused = false;
    bool _isSuspended = false;
};

}  // namespace orvalin::platform
