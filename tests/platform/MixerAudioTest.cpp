#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include "engine/io/DiskFiles.hpp"
#include "platform/sdl/MixerAudio.hpp"

namespace orvalin::platform {
namespace {

/// Long enough to outlast any test.
Bytes LongSound() {
    return DiskFiles().Read(ORVALIN_RESOURCES "/Sounds/music.wav", kAnySize).value();
}

TEST(MixerAudioTest, EffectsTakeEachOthersStreamsButNeverTheMusic) {
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    MixerAudio audio;
    const Audio::SoundId sound = audio.Load(LongSound());
    audio.SetStreamCount(3);
    audio.PlayMusic(sound);
    for (int i = 0; i < 5; ++i) audio.Play(sound, 1);
    EXPECT_EQ(Mix_Playing(-1), 4);

    audio.PauseEffects();
    audio.SetSuspended(true);
    EXPECT_EQ(Mix_Paused(-1), 4);
    audio.SetSuspended(false);
    EXPECT_EQ(Mix_Paused(-1), 3);

    audio.StopMusic();
    EXPECT_EQ(Mix_Playing(-1), 3);
}

TEST(MixerAudioTest, WithoutADeviceItIsSilent) {
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "absent", SDL_HINT_OVERRIDE);
    MixerAudio audio;
    const Audio::SoundId sound = audio.Load(LongSound());
    EXPECT_EQ(sound, Audio::kNoSound);
    audio.Play(sound, 1);
    audio.PlayMusic(sound);
    audio.SetSuspended(true);
}

}  // namespace
}  // namespace orvalin::platform
