/*
 * Provides a fixture that captures what the renderer submits, so tests can check geometry, order
 * and colour without a real display. The constructor hooks the fake graphics and unpacks each
 * batch into separate triangles. Draw then runs a single frame, and the helpers below summarise
 * its triangles. Their results describe the latest Draw, since it starts by clearing the list.
 */
#pragma once

#include "engine/render/Bounds.hpp"
#include "engine/render/SceneRenderer.hpp"
#include "engine/scene/Resources.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Image.hpp"
#include "support/EngineTest.hpp"

namespace orvalin {

/// Records the triangles that a frame draws.
class DrawingTest : public EngineTest {
protected:
    // Copies the corners along with the batch's texture, blend mode and clip, so a test can
    // inspect them after the frame.
    struct Triangle {
        std::array<Vertex, 3> Corners;
        Texture* Source;
        Blend Mode;
        std::optional<Rect> Clip;

        // Reads the first corner alone, so it suits triangles of one colour and not gradients.
        DrawContext::Shade Tint() const { return Corners[0].Tint; }
    };

    DrawingTest() {
        Outside.TheGraphics.OnDraw = [this](const TriangleBatch& batch) {
            for (std::size_t i = 0; i < batch.Indices.size(); i += 3) {
                // Indices come in threes and refer to vertices that triangles may share, so the
                // corners are looked up here.
                const auto corner = [&](std::size_t k) { return batch.Vertices[batch.Indices[i + k]]; };
                Drawn.push_back({{corner(0), corner(1), corner(2)}, batch.Source, batch.Mode, batch.Clip});
            }
        };
    }

    /// Runs one frame and draws it.
    void Draw() {
        Drawn.clear();
        Runtime::Current().Frame(kFrame, true);
    }

    static SceneObject& AddCanvas(Sorting sort = {SortingLayer::UI}) {
        return Canvas::AddTo(SceneObject::Create("Canvas"), sort).Object();
    }

    /// A solid box, told from others by the red of its tint.
    static Image& AddBox(SceneObject& parent, int red = 255, Vec2 size = {100, 100}) {
        Image& image = parent.AddChild("Box").SetSize(size).Add<Image>(SpriteNamed("white"));
        // The tint is a float from 0 to 1, while the drawn shade is compared as a whole number, so
        // 255 maps to 1 and comes back as 255 in Reds.
        image.Tint.r = static_cast<float>(red) / 255;
        return image;
    }

    /// The reds of what was drawn from back to front, without repeats in a row.
    std::vector<int> Reds() const {
        std::vector<int> reds;
        for (const Triangle& triangle : Drawn) reds.push_back(triangle.Tint()[0]);
        // Drops neighbours only: a box of two triangles gives one entry, while 255, 255, 0, 0, 255
        // becomes 255, 0, 255, which keeps the drawing order visible.
        reds.erase(std::unique(reds.begin(), reds.end()), reds.end());
        return reds;
    }

    Rect DrawnBounds() const {
        // With nothing drawn the empty bounds are returned as they are. The clip is not applied,
        // so clipped geometry counts in full.
        Rect bounds = kNoBounds;
        for (const Triangle& triangle : Drawn) {
            for (const Vertex& corner : triangle.Corners) bounds = Union(bounds, {corner.Position, corner.Position});
        }
        return bounds;
    }

    float DrawnArea() const {
        float area = 0;
        for (const Triangle& triangle : Drawn) {
            const auto& [a, b, c] = triangle.Corners;
            // Half the cross product is the area, and the absolute value accepts either winding.
            // Overlapping triangles are counted twice.
            area += std::abs(Cross(b.Position - a.Position, c.Position - a.Position)) / 2;
        }
        return area;
    }

    void ExpectBounds(const Rect& expected, float tolerance = 0.01f) const {
        const Rect bounds = DrawnBounds();
        EXPECT_THAT((std::array{bounds.Min.x, bounds.Min.y, bounds.Max.x, bounds.Max.y}),
                    testing::Pointwise(testing::FloatNear(tolerance),
                                       std::array{expected.Min.x, expected.Min.y, expected.Max.x, expected.Max.y}));
    }

    std::vector<Triangle> Drawn;
};

}  // namespace orvalin
