/*
 * Checks how popups share one stack, how opening one blocks the pointer, how panels and template
 * popups open and close, and how messages reach a handler by their class. The window tests run in
 * a scene that already holds a raycaster, move time on with Frames or RunFor, and then look at the
 * top popup, the logged stack and the raycaster. Errors appear as logged conditions, which
 * TakeErrors hands over and clears.
 */
#include "engine/scene/Resources.hpp"
#include "engine/ui/Raycaster.hpp"
#include "framework/message/IMessageService.hpp"
#include "framework/windows/KelvoHelper.hpp"
#include "framework/windows/UIPanel.hpp"
#include "framework/windows/UIPopupPanel.hpp"
#include "framework/windows/UITemplatePopup.hpp"
#include "support/EngineTest.hpp"

namespace orvalin::framework {
namespace {

using testing::ElementsAre;

class WindowsTest : public EngineTest {
protected:
    template <class Popup = UIPopupPanel>
    static Popup& Opened(const char* name) {
        auto& popup = SceneObject::Create(name).Add<Popup>();
        popup.Open();
        return popup;
    }

    // The clip shrinks Scale from 1 to 0 in 0.2 seconds and belongs to the Close state alone, so
    // closing takes time here while opening has nothing to play.
    static void AddAnimator(SceneObject& object) {
        const AnimationClip clip{{"", Animated::Scale, {{0, 1}, {0.2f, 0}}}};
        object.Add<Animator>(AnimatorController{{"Idle"}, {"Open", {"Open"}}, {"Close", {"Close"}, clip, "Idle"}});
    }

    /// The names from the top down, each after a line feed.
    std::string Stack() {
        UIPopup::LogLastPopupStack();
        return LogLines.back();
    }

    Raycaster& TheRaycaster = SceneObject::Create("Canvas").Add<Raycaster>();
};

TEST_F(WindowsTest, ReopeningAndClosingKeepTheOrderOfTheOthers) {
    UIPopup& a = Opened("A");
    UIPopup& b = Opened("B");
    UIPopup& c = Opened("C");
    a.Open();
    // From the top the stack was C, B, A; reopening A lifts its one entry instead of adding a
    // second.
    EXPECT_EQ(Stack(), "\nA\nC\nB");
    c.Close();
    EXPECT_EQ(Stack(), "\nA\nB");
    EXPECT_FALSE(c.Object().IsActive());
    a.Close();
    EXPECT_EQ(UIPopup::TopPopup(), &b);
}

TEST_F(WindowsTest, EveryCloseIsAnnouncedAndOnlyAStrayOneIsAnError) {
    std::string events;
    UIPopup::OnPopupOpened().Add([&](UIPopup& popup) { events += "+" + popup.Object().Name; });
    UIPopup::OnPopupClosed().Add([&](UIPopup& popup) { events += "-" + popup.Object().Name; });
    UIPopup& a = Opened("A");
    a.Close();
    a.Close();
    Opened("B");
    a.Close();
    EXPECT_EQ(events, "+A-A-A+B-A");
    // A is closed three times and announced each time, but the two closes without an entry yield
    // one error between them.
    EXPECT_THAT(TakeErrors(), ElementsAre("if(null != foundPopup)"));
}

TEST_F(WindowsTest, DestroyedPopupsAreDroppedOnlyFromTheTop) {
    Opened("A").Object().Destroy();
    Opened("B");
    UIPopup& c = Opened("C");
    Opened("D").Object().Destroy();
    Frames(1);
    c.Close();
    // D, destroyed at the top, was cleared away with an error when C closed, while A stays at the
    // bottom as a null entry under B.
    EXPECT_EQ(Stack(), "\nB\nnull");
    EXPECT_THAT(TakeErrors(), ElementsAre("while (null == lastPopup)"));
    UIPopup::DestroyAllPopup();
    EXPECT_EQ(Stack(), "");
}

TEST_F(WindowsTest, OpeningBlocksThePointerUntilTheFirstHalfSecondOfRealTimeIsOver) {
    Time::SetScale(0);
    Opened("A").Object().Add<Raycaster>();
    RunFor(0.2f);
    UIPopup& b = Opened("B");
    SceneObject::Create("Doomed").Add<Raycaster>().Object().Destroy();
    const auto restore = KelvoHelper::PreventUIRaycastEventsFunc();
    RunFor(0.25f);
    // 0.2 + 0.25 = 0.45 seconds have passed, and 0.06 more makes 0.51; B, opened at 0.2, does not
    // stretch the block to 0.7.
    EXPECT_FALSE(TheRaycaster.IsEnabled());
    RunFor(0.06f);
    EXPECT_TRUE(TheRaycaster.IsEnabled());
    b.Close();
    EXPECT_TRUE(TheRaycaster.IsEnabled());

    TheRaycaster.SetEnabled(false);
    EXPECT_TRUE(restore());
    EXPECT_TRUE(TheRaycaster.IsEnabled());
}

TEST_F(WindowsTest, APanelOpensWhenCreatedAndStaysActiveWhenClosed) {
    Frames(1, 0.03f);
    const auto build = [](SceneObject& root) {
        // Flag and animator must be set up inside the builder, because the panel opens during
        // Instantiate, before the caller gets hold of it.
        root.Add<UIPanel>().IsAwakeOpen = true;
        AddAnimator(root);
    };
    UIPanel& panel = *SceneObject::Create("Root").Instantiate(build).Get<UIPanel>();
    EXPECT_TRUE(panel.RootAnimator->IsIn("Base Layer.Open"));
    EXPECT_FLOAT_EQ(panel.OpenedTime, 0.03f);
    EXPECT_TRUE(panel.Close());
    EXPECT_TRUE(panel.RootAnimator->IsIn("Base Layer.Close") && panel.IsLive());
}

TEST_F(WindowsTest, ATemplatePopupOpensByPathObeysItsLockAndIsDestroyedByClosing) {
    UIPopup::PopupRoot() = SceneObject::Create("Popups");
    Resources::Instance().AddTemplate("Popup/UITemplatePopup", [](SceneObject& root) { root.Add<UITemplatePopup>(); });
    Handle<UITemplatePopup> popup;
    UIPopup::OpenTemplatePopup("Missing", [](UITemplatePopup&) { FAIL(); });
    UIPopup::OpenPopup<UITemplatePopup>([&](UITemplatePopup& built) { popup = built; });
    Frames(1);
    EXPECT_EQ(popup->Object().Parent(), UIPopup::PopupRoot().Get());

    popup->Open([](UITemplatePopup& opened) { opened.isCloseLock = true; });
    EXPECT_FALSE(popup->Close());
    EXPECT_EQ(UIPopup::TopPopup(), popup.Get());
    // Longer than the half-second block of the first opening, so that the block expected at the
    // end stems from the later openings without an action.
    RunFor(1);
    const Handle<UITemplatePopup> unwired = SceneObject::Create("Unwired").Add<UITemplatePopup>();
    unwired->Open(nullptr);
    EXPECT_EQ(UIPopup::TopPopup(), popup.Get());
    EXPECT_THAT(TakeErrors(), ElementsAre("if(null == initAction)"));
    popup->isCloseLock = false;
    popup->Open(nullptr);
    Frames(1);
    EXPECT_FALSE(popup || unwired || TheRaycaster.IsEnabled());
    EXPECT_THAT(TakeErrors(), ElementsAre("if(null == initAction)"));
}

TEST_F(WindowsTest, TheAnimatedCloseDestroysOnceItsClipIsOver) {
    SceneObject& object = SceneObject::Create("Popup");
    AddAnimator(object.AddChild("Body"));
    const Handle<UIPopup> popup = object.Add<UIPopup>();
    popup->StartRoutine(popup->etorCloseRoutine());
    // The clip lasts 0.2 seconds: the popup outlives 0.15 and is gone by 0.25, although the
    // animator sits on a child.
    RunFor(0.15f);
    EXPECT_TRUE(popup);
    RunFor(0.1f);
    EXPECT_FALSE(popup);
}

struct PingMessage : IMessage {};
struct LoudPingMessage : PingMessage {};

struct Receiver : IMessageService {
    int Pings = 0;

    void SendMessage(const IMessage& message) override {
        // The handler is picked by the message's exact class, so a LoudPingMessage does not fall
        // back to the handler of its base, and its name is logged.
        DispatchMessage(*this, message, &Receiver::OnMsg_PingMessage);
    }
    void OnMsg_PingMessage(const PingMessage& /*message*/) { ++Pings; }
};

using MessageTest = EngineTest;

TEST_F(MessageTest, AMessageWithoutAHandlerOfItsVeryClassIsLoggedByName) {
    Receiver receiver;
    receiver.SendMessage(PingMessage());
    receiver.SendMessage(LoudPingMessage());
    EXPECT_EQ(receiver.Pings, 1);
    EXPECT_THAT(TakeErrors(), ElementsAre("LoudPingMessage"));
}

}  // namespace
}  // namespace orvalin::framework
