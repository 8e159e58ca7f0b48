#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <thread>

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

TEST(MixerAudioTest, APauseInTheFirstMillisecondAfterTheDeviceOpensHolds) {
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    const Bytes wav = DiskFiles().Read(ORVALIN_RESOURCES "/Sounds/ui_buy.wav", kAnySize).value();
    // Each test runs in a process of its own, so SDL's millisecond count starts here, with the device.
    MixerAudio audio;
    const Audio::SoundId sound = audio.Load(wav);
    audio.PlayMusic(sound);
    audio.SetSuspended(true);
    EXPECT_EQ(Mix_Paused(0), 1);
    audio.SetSuspended(false);
    EXPECT_EQ(Mix_Paused(0), 0);
}

/// Waits for what another thread brings about, for at most ten seconds.
bool Eventually(const std::function<bool()>& condition) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

TEST(MixerAudioTest, MusicAskedForWhileItLoadsStartsOnceLoadedUnlessOtherMusicWasAskedForSince) {
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    MixerAudio audio;
    std::promise<void> opening;
    const auto afterOpening = [opened = opening.get_future().share()](const char* name) {
        return [opened, name] {
            opened.wait();
            return DiskFiles().Read(std::string(ORVALIN_RESOURCES "/Sounds/") + name, kAnySize);
        };
    };
    const Audio::SoundId music = audio.LoadInBackground(afterOpening("music.wav"));
    const Audio::SoundId tune = audio.LoadInBackground(afterOpening("ui_buy.wav"));
    audio.PlayMusic(music);
    audio.PlayMusic(tune);
    audio.SetSuspended(true);
    EXPECT_EQ(Mix_Playing(-1), 0);

    opening.set_value();
    // The loader starts it and pauses it at once, which another thread may see in between.
    ASSERT_TRUE(Eventually([] { return Mix_Playing(0) == 1 && Mix_Paused(0) == 1; }));
    audio.SetSuspended(false);
    // The first, once it has loaded, plays as an effect and leaves the music alone.
    ASSERT_TRUE(Eventually([&] {
        audio.Play(music, 1);
        return Mix_Playing(-1) > 1;
    }));
    EXPECT_LT(Mix_GetChunk(0)->alen, 1'000'000u);
}

TEST(MixerAudioTest, WithoutADeviceItIsSilent) {
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "absent", SDL_HINT_OVERRIDE);
    MixerAudio audio;
    const Audio::SoundId sound = audio.Load(LongSound());
    EXPECT_EQ(sound, Audio::kNoSound);
    EXPECT_EQ(audio.LoadInBackground([] { return LongSound(); }), Audio::kNoSound);
    audio.Play(sound, 1);
    audio.PlayMusic(sound);
    audio.SetSuspended(true);
}

}  // namespace
}  // namespace orvalin::platform
