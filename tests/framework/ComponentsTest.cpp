#include "framework/components/AutoParticleDestroyer.hpp"
#include "framework/components/GlyxHyperLink.hpp"
#include "framework/components/PositionEnableSetter.hpp"
#include "framework/components/RectTransformExt.hpp"
#include "framework/components/SafeAreaController.hpp"
#include "framework/components/ScoreTextInst.hpp"
#include "framework/components/SpawnEffect.hpp"
#include "framework/components/UIButtonParticleLead.hpp"
#include "support/EngineTest.hpp"
#include "support/NearVector.hpp"

namespace orvalin::framework {
namespace {

class ComponentsTest : public EngineTest {
protected:
    SceneObject& Root = SceneObject::Create("Root");
};

TEST_F(ComponentsTest, AnEffectOutlastsItsLongestChildAndThenGoesBackToItsPoolOrIsDestroyed) {
    const Template sparks = [](SceneObject& root) {
        root.Add<AutoParticleDestroyer>();
        root.Add<ParticleSystem>(ParticleSettings{.Burst = 1, .Lifetime = {0.1f}});
        root.AddChild("Smoke").Add<ParticleSystem>(ParticleSettings{.Burst = 1, .Lifetime = {0.5f}});
    };
    auto& pool = Root.AddChild("Pool").Add<ObjectPool>(sparks, 1);
    for (int outing = 0; outing < 2; ++outing) {
        const Handle<SceneObject> pooled = SpawnEffect(pool, {1, 2});
        const Handle<SceneObject> loose = Root.Instantiate(sparks);
        RunFor(0.5f);
        EXPECT_TRUE(loose && pooled->IsActive());
        RunFor(0.1f);
        EXPECT_FALSE(loose || pooled->IsActive());
        EXPECT_FALSE(pooled->Get<AutoParticleDestroyer>()->DestroyAction);
    }
    EXPECT_EQ(pool.Size(), 1u);
}

TEST_F(ComponentsTest, AScoreShowsAFrameLaterAndGoesBackWhenItsStateIsLeft) {
    const Template score = [](SceneObject& root) {
        root.Add<ScoreTextInst>();
        root.Add<AutoAnimatorDestroyer>();
        root.Add<Animator>(
            AnimatorController{{"Rise", {}, {{"Text", Animated::OffsetY, {{0.3f, 1}}}}, "End"}, {"End"}});
        root.AddChild("Text").Add<Label>();
    };
    auto& pool = Root.AddChild("Pool").Add<ObjectPool>(score, 0);
    ScoreTextInst& rising = SpawnScoreText(pool, {0, 0}, "Base Layer.Rise");
    ScoreTextInst& stray = SpawnScoreText(pool, {0, 0}, "Base Layer.Other");
    rising.Init(25, true);
    stray.Init(25, false);
    EXPECT_EQ(rising.TheText->Text() + stray.TheText->Text(), "+2525");
    EXPECT_FALSE(rising.TheText->IsLive());
    Frames(1);
    EXPECT_FALSE(stray.IsLive());
    RunFor(0.25f);
    EXPECT_TRUE(rising.TheText->IsLive());
    RunFor(0.1f);
    EXPECT_FALSE(rising.IsLive());
}

TEST_F(ComponentsTest, TheEmitterRunsClockwiseAroundItsButton) {
    Handle<ParticleSystem> emitter;
    SceneObject& button = Root.Instantiate([&](SceneObject& root) {
        emitter = root.AddChild("Emitter").Add<ParticleSystem>();
        auto& lead = root.Add<UIButtonParticleLead>();
        lead.TargetParticles = {emitter};
        lead.TargetRTTrans = root.SetPivot({0, 0}).SetSize({1, 0.5f});
    });
    Time::SetScale(24);
    for (const Vec2 stop : {Vec2{0.75f, 0.5f}, {1, 0}, {0.25f, 0}, {0, 0.5f}, {0.75f, 0.5f}}) {
        Frames(1, 1.0f / 32);
        EXPECT_THAT(emitter->Object().Position(), NearVector(stop.x, stop.y));
    }

    Time::SetScale(1);
    button.SetActive(false);
    button.SetActive(true);
    EXPECT_THAT(emitter->Object().Position(), NearVector(0, 0.5f));
    RunFor(0.45f);
    EXPECT_FALSE(emitter->IsLive() || emitter->IsEmitting);
    RunFor(0.1f);
    EXPECT_TRUE(emitter->IsLive() && emitter->IsEmitting);
}

TEST_F(ComponentsTest, PlacesObjectsBySafeAreaTargetAndMargins) {
    Outside.TheDevice.Facts.SafeArea = {{0, 128}, {540, 1280}};
    SceneObject& panel = Root.AddChild("Panel");
    SceneObject& object = Root.Instantiate([&](SceneObject& root) {
        root.Add<SafeAreaController>().PanelRoots = {panel};
        root.Add<PositionEnableSetter>().TargetTransform = Root.AddChild("Target").SetPosition({3, 4});
    });
    EXPECT_THAT(panel.AnchorMin(), NearVector(0, 0.1f));
    EXPECT_THAT(panel.AnchorMax(), NearVector(0.75f, 1));
    EXPECT_THAT(object.Position(), NearVector(3, 4));

    RectTransformExt::SetRectLTRB(panel, 10, 20, 30, 40);
    EXPECT_THAT(panel.OffsetMin(), NearVector(10, 40));
    EXPECT_THAT(panel.OffsetMax(), NearVector(-30, -20));
}

TEST_F(ComponentsTest, OnlyAClickOnALinkOpensIt) {
    Root.Add<Label>(R"(see <link="https://example.org">here</link>)").IsRich = true;
    auto& links = Root.Add<GlyxHyperLink>();
    links.OnPointerClick({{-0.3f, 0}});
    links.OnPointerClick({{0.3f, 0}});
    EXPECT_THAT(Outside.TheDevice.OpenedUrls, testing::ElementsAre("https://example.org"));
}

}  // namespace
}  // namespace orvalin::framework
