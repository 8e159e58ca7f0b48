#pragma once

#include <functional>

#include "engine/io/Graphics.hpp"

namespace orvalin {

/// Draws nothing, and shows each batch to whoever wants to see it. Every picture decodes as one white pixel, unless
/// a test decodes it.
class NullGraphics final : public Graphics {
public:
    Vec2 Output{720, 1280};
    bool Filters = true;
    std::function<void(const TriangleBatch&)> OnDraw;
    std::function<std::optional<Bitmap>(ByteView)> OnDecode;

    Vec2 OutputSize() override { return Output; }
    std::optional<Bitmap> Decode(ByteView file, int /*maxSide*/) override {
        if (OnDecode) return OnDecode(file);
        return file.empty() ? std::nullopt : std::optional(Bitmap{1, 1, Bytes(4, 0xFF)});
    }
    std::unique_ptr<Texture> CreateTexture(const Bitmap& pixels) override {
        return CreateTarget(pixels.Width, pixels.Height);
    }
    std::unique_ptr<Texture> CreateTarget(int width, int height) override {
        return std::make_unique<Blank>(Vec2(width, height));
    }
    void Begin(Color /*background*/, Texture* /*target*/) override {}
    void Draw(const TriangleBatch& batch) override {
        if (OnDraw) OnDraw(batch);
    }
    bool FiltersTextures() override { return Filters; }

private:
    class Blank final : public Texture {
    public:
        explicit Blank(Vec2 size) : _size(size) {}
        Vec2 Size() const override { return _size; }
        void Update(int /*x*/, int /*y*/, const Bitmap& /*pixels*/) override {}

    private:
        Vec2 _size;
    };
};

}  // namespace orvalin
