/*
 * Gives the tests of the user interface a screen-wide canvas, areas to hit and a pointer to move.
 * Each action is posted to Input and followed by one frame, so its effects can be checked as soon
 * as the call returns; a Tap takes two frames.
 */
#pragma once

#include "engine/scene/Input.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Image.hpp"
#include "support/EngineTest.hpp"

namespace orvalin {

/// A canvas, and a pointer whose every action takes a frame.
class PointerTest : public EngineTest {
protected:
    // The middle of a canvas of 720 x 1280, where an area lies unless it is moved.
    static constexpr Vec2 kMiddle{360, 640};

    /// An area that takes the pointer.
    static SceneObject& AddArea(SceneObject& parent, Vec2 size = {200, 100}) {
        SceneObject& area = parent.AddChild("Area").SetSize(size);
        area.Add<Image>().TakesPointer = true;
        return area;
    }

    void Press(Vec2 point = kMiddle) { Act({PointerInput::Kind::Press, point}); }
    void Move(Vec2 point) { Act({PointerInput::Kind::Move, point}); }
    // Lets go where the last action left the pointer, so a drag ends at the point of its last
    // Move.
    void Release() { Act({PointerInput::Kind::Release, Input::Instance().PointerPosition()}); }
    void Tap(Vec2 point = kMiddle) {
        Press(point);
        Release();
    }
    void Act(PointerInput input) {
        Input::Instance().Post(input);
        Frames(1);
    }

    SceneObject& Screen = Canvas::AddTo(SceneObject::Create("Screen"), {SortingLayer::UI}).Object();
};

}  // namespace orvalin
