#pragma once

#include <functional>

#include "engine/io/Audio.hpp"

namespace orvalin {

/// No sound device. It numbers the sounds in the order of their loading, and shows what it was asked to do.
class SilentAudio final : public Audio {
public:
    std::function<void(SoundId)> OnPlay;
    bool AreEffectsPaused = false;
    SoundId Music = kNoSound;
    float MusicVolume = 1;

    SoundId Load(ByteView wav) override { return wav.empty() ? kNoSound : _loadedCount++; }
    void SetStreamCount(int /*count*/) override {}
    void Play(SoundId sound, float /*volume*/) override {
        if (OnPlay && sound != kNoSound) OnPlay(sound);
    }
    void PauseEffects() override { AreEffectsPaused = true; }
    void ResumeEffects() override { AreEffectsPaused = false; }
    void PlayMusic(SoundId sound) override { Music = sound; }
    void StopMusic() override { Music = kNoSound; }
    void SetMusicVolume(float volume) override { MusicVolume = volume; }

private:
    int _loadedCount = 0;
};

}  // namespace orvalin
