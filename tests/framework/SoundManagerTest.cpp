#include "engine/ui/Button.hpp"
#include "framework/components/PlayAudioSimple.hpp"
#include "framework/components/UIClickSoundController.hpp"
#include "framework/sound/SoundManager.hpp"
#include "support/EngineTest.hpp"
#include "support/Scripted.hpp"

namespace orvalin::framework {
namespace {

using testing::ElementsAre;

class SoundManagerTest : public EngineTest {
protected:
    SoundManagerTest() {
        Speaker.OnPlay = [this](int sound) { Heard.push_back(sound); };
    }

    static SoundManager& Sound() { return SoundManager::Instance(); }

    SilentAudio& Speaker = Outside.TheAudio;
    std::vector<int> Heard;
};

TEST_F(SoundManagerTest, EveryEffectNumberHasAPackagedFile) {
    for (int effect = 0; effect <= 26; ++effect) Sound().PlaySFX(effect);
    Sound().PlaySFX(26);
    EXPECT_EQ(Heard.size(), 26u);
    EXPECT_THAT(TakeErrors(), testing::SizeIs(1));
}

TEST_F(SoundManagerTest, AnEffectIsHeldUntilTheFourthStepAtSixtyFramesASecondEvenWhenMuted) {
    Time::SetScale(0);
    Sound().SetEnableSFX(false);
    Sound().PlaySFX(3);
    Sound().SetEnableSFX(true);
    Frames(3, 1.0f / 60);
    for (const int effect : {3, 13, 13}) Sound().PlaySFX(effect);
    Frames(1, 1.0f / 60);
    Sound().PlaySFX(3);
    EXPECT_THAT(Heard, ElementsAre(13, 3));
}

TEST_F(SoundManagerTest, TheMusicIsHeardOnlyWhileSwitchedOnAndInTheForeground) {
    auto& host = SceneObject::Create("Host").Add<Scripted>();
    host.StartRoutine(SoundManager::InitAsync());
    Frames(1);
    EXPECT_NE(Speaker.Music, Audio::kNoSound);
    EXPECT_EQ(Speaker.MusicVolume, 0);
    Sound().SetEnableBGM(true);
    Runtime::Current().SetPaused(true);
    EXPECT_EQ(Speaker.MusicVolume, 0);
    EXPECT_TRUE(Speaker.AreEffectsPaused);
    Runtime::Current().SetPaused(false);
    EXPECT_FLOAT_EQ(Speaker.MusicVolume, 0.4f);
    EXPECT_FALSE(Speaker.AreEffectsPaused);
}

TEST_F(SoundManagerTest, ComingBackDoesNotResumeEffectsThatAreSwitchedOff) {
    Sound().SetEnableSFX(false);
    Runtime::Current().SetPaused(true);
    Runtime::Current().SetPaused(false);
    EXPECT_TRUE(Speaker.AreEffectsPaused);
}

TEST_F(SoundManagerTest, ComponentsSoundWhenEnabledAndWhenAnUnlockedControlIsClicked) {
    SceneObject& object = SceneObject::Create("Button");
    object.Add<PlayAudioSimple>(5);
    auto& click = object.Add<UIClickSoundController>(1);
    object.Add<Button>();
    click.OnPointerClick({});
    RunFor(1);
    object.Get<Button>()->Interactable = false;
    click.OnPointerClick({});
    EXPECT_THAT(Heard, ElementsAre(5, 1));
}

}  // namespace
}  // namespace orvalin::framework
