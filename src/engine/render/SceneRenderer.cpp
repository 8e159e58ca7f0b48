/*
 * Draws each camera that has a target into it, then the main view to the screen, adding up the
 * draw calls of all views.
 */
#include "engine/render/SceneRenderer.hpp"

#include "engine/render/Camera.hpp"
#include "engine/scene/Singleton.hpp"

namespace orvalin {

SceneRenderer& SceneRenderer::Instance() {
    return Singleton<SceneRenderer>();
}

void SceneRenderer::Draw() {
    _drawCalls = 0;
    // Targets come first, so that the screen shows this frame's picture of them.
    for (const Handle<Camera>& camera : Camera::All()) {
        // Passing the camera's object limits its picture to the canvases at or below it.
        if (camera->Target) DrawView(camera->Sees(), camera->Background, camera->Target.get(), &camera->Object());
    }
    const Camera* main = Camera::Main();
    DrawView(View::Main(), main ? main->Background : kBlack, nullptr, nullptr);
}

void SceneRenderer::DrawView(const View& view, Color background, Texture* target, const SceneObject* canvasOwner) {
    Graphics& graphics = Graphics::Instance();
    // The surface has to be begun before the context renders onto it.
    graphics.Begin(background, target);
    const Vec2 size = target ? target->Size() : graphics.OutputSize();
    _drawCalls += _context.Render(_list.Visible(canvasOwner), view.ToSurface(size), size);
}

}  // namespace orvalin
