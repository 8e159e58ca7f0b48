/*
 * Checks that VisibleTexts() returns only what a player could read, by setting labels hidden in
 * various ways beside three that show.
 */
#include "drive/VisibleTexts.hpp"
#include "engine/render/Label.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/ClipRect.hpp"
#include "support/EngineTest.hpp"

namespace orvalin::drive {
namespace {

using VisibleTextsTest = EngineTest;

TEST_F(VisibleTextsTest, ListsOnlyWhatCanBeSeen) {
    SceneObject& root = SceneObject::Create("Root");
    Canvas::AddTo(root, {});
    const auto add = [&root](const char* text) -> Label& {
        return root.AddChild("Holder").SetSize({100, 100}).AddChild("Text").SetSize({50, 20}).Add<Label>(text);
    };
    // Changing the holder instead of the label shows that a hidden, faded or shrunk ancestor hides
    // the text too.
    const auto holderOf = [](const Label& label) -> SceneObject& { return *label.Object().Parent(); };

    add("plain");
    add("a <link=\"https://example.org\">link</link>").IsRich = true;
    holderOf(add("in its clip")).Add<ClipRect>();
    add("");
    add("disabled").SetEnabled(false);
    add("clear").Tint.a = 0;
    holderOf(add("inactive")).SetActive(false);
    holderOf(add("faded")).Add<CanvasGroup>().Alpha = 0;
    holderOf(add("shrunk")).SetLocalScale(0);
    holderOf(add("off the screen")).SetAnchoredPosition({400, 0});
    Canvas::AddTo(holderOf(add("canvas off")), {}).SetEnabled(false);
    // The text is 20 high and is moved 70 up in a holder 100 high, so it lies wholly outside the
    // clip.
    add("clipped").Object().SetAnchoredPosition({0, 70}).Parent()->Add<ClipRect>();
    Frames(1);

    EXPECT_THAT(VisibleTexts(), testing::ElementsAre("plain", "a link", "in its clip"));
}

}  // namespace
}  // namespace orvalin::drive
