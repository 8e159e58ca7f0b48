/*
 * Draws batches of triangles through an SDL renderer, at once or, while frames are held, from a
 * record. When held, Begin and Draw only append to the gathered frame, and ShowFrame swaps it with
 * the one shown last and compares the two. An identical frame isn't drawn; any other is replayed
 * whole or, if the output keeps its picture, drawn again where ScreenDamage finds a difference.
 * Textures report here before they are filled or destroyed, so that gathered triangles which need
 * the old pixels are drawn first. Held or not, triangles reach SDL through Submit.
 */
#include "platform/sdl/SdlGraphics.hpp"

#include <algorithm>
#include <array>
#include <cstring>
#include <string_view>
#include <utility>

#include "engine/core/Log.hpp"
#include "platform/sdl/PictureFile.hpp"
#include "platform/sdl/Sdl.hpp"

namespace orvalin::platform {
namespace {

// Max is exclusive, so the sides are plain differences: from (2, 3) to (10, 7) gives 8 by 4 at (2,
// 3). Areas that don't meet can give a negative side, which SDL_RectEmpty also counts as empty.
SDL_Rect Convert(const PixelArea& area) {
    return {area.Min.x, area.Min.y, area.Max.x - area.Min.x, area.Max.y - area.Min.y};
}

// Rounds through PixelsOf, as Redraw does for its clips, so that a batch is cut at the same pixels
// whether it is drawn whole or in parts.
SDL_Rect Convert(const Rect& area) {
    return Convert(PixelsOf(area));
}

// Turns blending off as well, so that a fill that follows replaces pixels instead of mixing with
// them. Channels are clamped, then rounded: 0.5 becomes 127.5 and so 128.
void SetDrawColor(SDL_Renderer* renderer, Color color) {
    const auto byte = [](float channel) { return static_cast<Uint8>(std::lround(Clamp01(channel) * 255)); };
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer, byte(color.r), byte(color.g), byte(color.b), byte(color.a));
}

}  // namespace

/// SDL makes it at its first use, so that a game that draws nothing never starts a renderer.
class SdlGraphics::SdlTexture final : public Texture {
public:
    // Only notes what to create. The graphics object is kept by reference and called again on
    // destruction, so it must outlive its textures.
    SdlTexture(SdlGraphics& graphics, SDL_TextureAccess access, int width, int height)
        : _graphics(graphics), _access(access), _size(width, height) {}
    // Gathered calls and refills know a texture by its address, so it must neither be copied nor
    // move.
    SdlTexture(const SdlTexture&) = delete;
    SdlTexture& operator=(const SdlTexture&) = delete;
    // The members still exist while this body runs, so gathered triangles can be drawn from the
    // texture one last time.
    ~SdlTexture() override { _graphics.BeforeRelease(*this); }

    /// Every texture that reaches this back end was made by it.
    static SDL_Texture* Of(Texture* texture) { return texture ? static_cast<SdlTexture*>(texture)->Get() : nullptr; }

    Vec2 Size() const override { return _size; }

    // Replaces the pixels at (x, y). BeforeFill has to run before SDL_UpdateTexture, because it
    // may draw gathered triangles that need the old pixels. An empty bitmap returns before that
    // and doesn't count as a fill.
    void Update(int x, int y, const Bitmap& pixels) override {
        if (pixels.Pixels.empty()) return;
        // With a pixel's margin all round, which filtering reads as well.
        const Vec2 size = _size;
        // In a texture 64 wide, 8 pixels written at x = 16 give the part from 15/64 to 25/64.
        _graphics.BeforeFill(*this,
                             {Vec2(x - 1, y - 1) / size, Vec2(x + pixels.Width + 1, y + pixels.Height + 1) / size});
        const SDL_Rect area{x, y, pixels.Width, pixels.Height};
        if (SDL_UpdateTexture(Get(), &area, pixels.Pixels.data(), pixels.Width * sdl::kBytesPerPixel) != 0) {
            sdl::Fail("Could not fill a texture");
        }
    }

private:
    SDL_Texture* Get() {
        if (_texture) return _texture.get();
        // SDL refuses a texture with a side of zero, so each side is at least 1 here, while Size
        // still reports what was asked for.
        _texture.reset(SDL_CreateTexture(_graphics.Renderer(), sdl::kPixelFormat, _access, std::max(_size.x, 1),
                                         std::max(_size.y, 1)));
        if (!_texture) sdl::Fail("Could not create a texture");
        SDL_SetTextureScaleMode(_texture.get(), SDL_ScaleModeLinear);
        return _texture.get();
    }

    SdlGraphics& _graphics;
    SDL_TextureAccess _access;
    glm::ivec2 _size;
    Owner<SDL_Texture, SDL_DestroyTexture> _texture;
};

std::optional<Bitmap> SdlGraphics::Decode(ByteView file, int maxSide) {
    return DecodePicture(file, maxSide);
}

// The first fill goes through Update like any other, so it raises the count of fills, and the next
// frame shown can't pass for an unchanged one.
std::unique_ptr<Texture> SdlGraphics::CreateTexture(const Bitmap& pixels) {
    auto texture = std::make_unique<SdlTexture>(*this, SDL_TEXTUREACCESS_STATIC, pixels.Width, pixels.Height);
    texture->Update(0, 0, pixels);
    return texture;
}

std::unique_ptr<Texture> SdlGraphics::CreateTarget(int width, int height) {
    return std::make_unique<SdlTexture>(*this, SDL_TEXTUREACCESS_TARGET, width, height);
}

bool SdlGraphics::Frame::IsSameAs(const Frame& other) const {
    const auto same = [](const auto& a, const auto& b) {
        // memcmp may not be given the null data of an empty list.
        return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(a[0])) == 0);
    };
    return Calls == other.Calls && Screen == other.Screen && Fills == other.Fills && same(Vertices, other.Vertices) &&
           same(Indices, other.Indices);
}

// Keeps the capacity of the lists for the next frame. Screen and Fills may stay, since ShowFrame
// sets both before it compares.
void SdlGraphics::Frame::Clear() {
    Calls.clear();
    Vertices.clear();
    Indices.clear();
}

void SdlGraphics::Begin(Color background, Texture* target) {
    if (!_holdsFrames) return Start(background, target);
    _gathered.Calls.push_back({.IsStart = true, .Background = background, .Target = target});
}

// Copies the triangles when frames are held, as they are drawn only later. Indices still count
// from the batch's own first vertex, so whoever reads the record must cut out each call's vertices
// in turn.
void SdlGraphics::Draw(const TriangleBatch& batch) {
    if (!_holdsFrames) return Submit(batch);
    _gathered.Calls.push_back({.Target = batch.Source,
                               .Mode = batch.Mode,
                               .Clip = batch.Clip,
                               .VertexCount = batch.Vertices.size(),
                               .IndexCount = batch.Indices.size()});
    _gathered.Vertices.insert(_gathered.Vertices.end(), batch.Vertices.begin(), batch.Vertices.end());
    _gathered.Indices.insert(_gathered.Indices.end(), batch.Indices.begin(), batch.Indices.end());
}

bool SdlGraphics::ShowFrame(bool isOutputLost) {
    _gathered.Screen = ScreenArea();
    _gathered.Fills = _fills;
    // The last condition fails when keeping the picture was switched on or off since the frame
    // shown; after switching it on, there are no tiles of that frame to compare with.
    const bool isComparable = _hasShown && !isOutputLost && !_isPartlyDrawn && _gathered.Screen == _shown.Screen &&
                              _hasTiles == _keepsPicture;
    const bool isUnchanged = isComparable && _gathered.IsSameAs(_shown);
    // From here _shown is the new frame, and the old one's lists are emptied for gathering. What
    // DrawChanges needs of the old picture is in the damage's tiles.
    std::swap(_gathered, _shown);
    _gathered.Clear();
    if (isUnchanged) return false;

    if (_keepsPicture) {
        DrawChanges(_shown, isComparable);
    } else {
        RedrawWhole();
    }
    // What was drawn before a fill is not in the record, so the next frame can't be compared with it.
    _hasShown = !std::exchange(_isPartlyDrawn, false);
    _hasTiles = _keepsPicture;
    _refills.clear();
    return true;
}

void SdlGraphics::RedrawWhole() {
    const SDL_Rect screen = Convert(_shown.Screen);
    _drawnPixels += static_cast<std::uint64_t>(screen.w) * static_cast<std::uint64_t>(screen.h);
    Replay(_shown);
}

void SdlGraphics::DrawChanges(const Frame& frame, bool isComparable) {
    // Searches from the back, so the screen's last start is found; what comes before it is
    // replayed in full.
    const auto screenStart = std::find_if(frame.Calls.rbegin(), frame.Calls.rend(),
                                          [](const Call& call) { return call.IsStart && !call.Target; });
    if (screenStart == frame.Calls.rend()) return Replay(frame);

    // What the frame draws before the screen goes into textures, which may look different under the same triangles.
    const std::size_t targetCallCount = static_cast<std::size_t>(frame.Calls.rend() - screenStart) - 1;
    // The record holds the triangles of all calls in one row, so those of the earlier calls are
    // counted to find where the screen's begin.
    std::size_t vertexCount = 0;
    std::size_t indexCount = 0;
    _targets.clear();
    for (const Call& call : std::span(frame.Calls).first(targetCallCount)) {
        if (call.IsStart) _targets.push_back(call.Target);
        vertexCount += call.VertexCount;
        indexCount += call.IndexCount;
    }
    // With the calls start of a target, draw, start of the screen, draw, the count is 2, and the
    // screen's draws begin at call 3. Their vertices and indices follow those of the first draw.
    const auto screenCalls = std::span(frame.Calls).subspan(targetCallCount + 1);
    const auto vertices = std::span(frame.Vertices).subspan(vertexCount);
    const auto indices = std::span(frame.Indices).subspan(indexCount);

    const SDL_Rect screen = Convert(frame.Screen);
    const Color background = screenStart->Background;
    // Runs even for a frame that can't be compared, so that the next one finds its tiles. Batches
    // must be added in drawing order, as the hashes depend on it.
    _damage.Begin({screen.w, screen.h}, background);
    std::size_t vertex = 0;
    std::size_t index = 0;
    for (const Call& call : screenCalls) {
        // A texture drawn into in this frame may have changed anywhere, one filled only where it was filled.
        const bool isDrawnInto = std::find(_targets.begin(), _targets.end(), call.Target) != _targets.end();
        _damage.Add({call.Target, call.Mode, call.Clip, vertices.subspan(vertex, call.VertexCount),
                     indices.subspan(index, call.IndexCount)},
                    isDrawnInto ? std::span(&ScreenDamage::kWholeTexture, 1) : RefilledParts(call.Target));
        vertex += call.VertexCount;
        index += call.IndexCount;
    }
    const std::vector<PixelArea> changes = _damage.Changes();
    // A new background colour also comes back as the whole screen. It needs the full replay, since
    // only the clear in Start reaches the bars beside the screen.
    if (!isComparable || changes == std::vector<PixelArea>{{{0, 0}, _damage.Size()}}) {
        _drawnPixels += static_cast<std::uint64_t>(screen.w) * static_cast<std::uint64_t>(screen.h);
        return Replay(frame);
    }

    // Textures are brought up to date first, because the screen's batches may read from them. This
    // can leave one of them as the render target, so the output and the screen's viewport are set
    // again. With no changes, the loop below draws nothing.
    Replay(std::span(frame.Calls).first(targetCallCount), frame.Vertices, frame.Indices);
    SDL_Renderer* const renderer = Renderer();
    SDL_SetRenderTarget(renderer, nullptr);
    SDL_RenderSetViewport(renderer, &screen);
    for (const PixelArea& area : changes) {
        _drawnPixels += static_cast<std::uint64_t>(area.Area());
        const SDL_Rect rect = Convert(area);
        // The batches drawn for the area before have left their own clip and blend mode behind, so
        // both are set again for each area.
        SDL_RenderSetClipRect(renderer, &rect);
        SetDrawColor(renderer, background.WithAlpha(1));
        // Starting again from the background keeps blended triangles from being added to their old
        // result. It also lets areas overlap: the shared pixels are drawn twice, with the same
        // outcome.
        SDL_RenderFillRect(renderer, &rect);
        Redraw(screenCalls, vertices, indices, area);
    }
}

void SdlGraphics::Redraw(std::span<const Call> calls, std::span<const Vertex> vertices, std::span<const int> indices,
                         const PixelArea& area) {
    // Where each triangle lies was found as the frame was compared with the one before.
    std::span<const PixelArea> triangles = _damage.TriangleAreas();
    // Vertices, indices and triangle areas advance together for each call, before any batch is
    // skipped; otherwise the batches after it would get the wrong triangles.
    for (const Call& call : calls) {
        const auto batchVertices = vertices.first(call.VertexCount);
        const auto batchIndices = indices.first(call.IndexCount);
        const auto batchTriangles = triangles.first(call.IndexCount / 3);
        vertices = vertices.subspan(call.VertexCount);
        indices = indices.subspan(call.IndexCount);
        triangles = triangles.subspan(call.IndexCount / 3);
        const PixelArea clip = call.Clip ? PixelsOf(*call.Clip).Meet(area) : area;
        if (clip.IsEmpty()) continue;

        _within.clear();
        for (std::size_t i = 0; i < batchTriangles.size(); ++i) {
            // Triangles that miss the area are left out, and the rest keep their order, on which
            // blending depends. The clip still cuts those that reach beyond the area.
            if (batchTriangles[i].Meet(area).IsEmpty()) continue;
            const auto first = batchIndices.begin() + static_cast<std::ptrdiff_t>(i * 3);
            _within.insert(_within.end(), first, first + 3);
        }
        const SDL_Rect clipRect = Convert(clip);
        Submit({call.Target, call.Mode, call.Clip, batchVertices, _within}, &clipRect);
    }
}

// Every fill is counted, but its part is noted only while frames are held, for RefilledParts.
void SdlGraphics::BeforeFill(Texture& texture, const Rect& part) {
    ++_fills;
    if (_holdsFrames) _refills.emplace_back(&texture, part);
    // The triangles gathered so far must still see the old pixels.
    if (_holdsFrames && IsInUse(texture, part)) DrawGathered();
}

void SdlGraphics::BeforeRelease(const Texture& texture) {
    if (!_holdsFrames) return;
    if (IsInUse(texture, ScreenDamage::kWholeTexture)) DrawGathered();
    // Another texture may come to the same address, and would pass for this one in the frame shown.
    const bool isShown = std::any_of(_shown.Calls.begin(), _shown.Calls.end(),
                                     [&](const Call& call) { return call.Target == &texture; });
    if (isShown) _hasShown = false;
    std::erase_if(_refills, [&](const auto& refill) { return refill.first == &texture; });
}

// Draws early what a texture is about to change. Later calls are gathered into the emptied record
// and go on with the target and viewport set here. The flag tells ShowFrame that its record is
// incomplete.
void SdlGraphics::DrawGathered() {
    Replay(_gathered);
    _gathered.Clear();
    _isPartlyDrawn = true;
}

bool SdlGraphics::IsInUse(const Texture& texture, const Rect& part) const {
    std::size_t vertex = 0;
    std::size_t index = 0;
    for (const Call& call : _gathered.Calls) {
        // A pending start counts whatever the part, because drawn later it would clear away the
        // new pixels.
        if (call.IsStart && call.Target == &texture) return true;
        const auto callVertices = std::span(_gathered.Vertices).subspan(vertex, call.VertexCount);
        const auto callIndices = std::span(_gathered.Indices).subspan(index, call.IndexCount);
        vertex += call.VertexCount;
        index += call.IndexCount;
        if (call.IsStart || call.Target != &texture) continue;
        // The clip isn't considered, so a triangle that is clipped away still counts; at worst the
        // frame is drawn early without need.
        for (std::size_t i = 0; i + 2 < callIndices.size(); i += 3) {
            const auto corner = [&](std::size_t k) -> const Vertex& {
                return callVertices[static_cast<std::size_t>(callIndices[i + k])];
            };
            if (ReadsFrom(corner(0), corner(1), corner(2), part)) return true;
        }
    }
    return false;
}

// The span shows a list that the next call overwrites. A batch without a texture finds no parts,
// as refills hold only real textures.
std::span<const Rect> SdlGraphics::RefilledParts(const Texture* texture) {
    _refilledParts.clear();
    for (const auto& [filled, part] : _refills) {
        if (filled == texture) _refilledParts.push_back(part);
    }
    return _refilledParts;
}

// Each draw takes its share from the front of both lists, so they must begin with the first call's
// triangles and may hold more than the calls use.
void SdlGraphics::Replay(std::span<const Call> calls, std::span<const Vertex> vertices, std::span<const int> indices) {
    for (const Call& call : calls) {
        if (call.IsStart) {
            Start(call.Background, call.Target);
            continue;
        }
        Submit({call.Target, call.Mode, call.Clip, vertices.first(call.VertexCount), indices.first(call.IndexCount)});
        vertices = vertices.subspan(call.VertexCount);
        indices = indices.subspan(call.IndexCount);
    }
}

void SdlGraphics::Start(Color background, Texture* target) {
    SDL_Renderer* const renderer = Renderer();
    SDL_SetRenderTarget(renderer, SdlTexture::Of(target));
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_RenderSetViewport(renderer, nullptr);
    // Clearing costs far less than filling, so the screen's background is a clear. The bars beside a letterboxed
    // screen take the same colour, so that a wide window and a tall one look alike.
    SetDrawColor(renderer, target ? background : background.WithAlpha(1));
    SDL_RenderClear(renderer);
    if (target) return;

    const SDL_Rect screen = Convert(ScreenArea());
    // Set after the clear; from here coordinates count from the screen's top left instead of the
    // output's.
    SDL_RenderSetViewport(renderer, &screen);
}

void SdlGraphics::Submit(const TriangleBatch& batch) {
    const SDL_Rect clip = batch.Clip ? Convert(*batch.Clip) : SDL_Rect{};
    Submit(batch, batch.Clip ? &clip : nullptr);
}

// The batch's own clip is ignored in favour of the parameter, which lets Redraw pass a narrower
// one.
void SdlGraphics::Submit(const TriangleBatch& batch, const SDL_Rect* clip) {
    // To SDL an empty clip rectangle means none.
    if (batch.Indices.empty() || (clip && SDL_RectEmpty(clip))) return;

    SDL_Renderer* const renderer = Renderer();
    SDL_Texture* const texture = SdlTexture::Of(batch.Source);
    const SDL_BlendMode mode = batch.Mode == Blend::Additive ? SDL_BLENDMODE_ADD
                               : batch.Mode == Blend::Opaque ? SDL_BLENDMODE_NONE
                                                             : SDL_BLENDMODE_BLEND;
    SDL_RenderSetClipRect(renderer, clip);
    // SDL takes the renderer's blend mode for triangles without a texture and the texture's own
    // for the others, so both are set.
    SDL_SetRenderDrawBlendMode(renderer, mode);
    if (texture) SDL_SetTextureBlendMode(texture, mode);

    const Vertex& first = batch.Vertices.front();
    constexpr int kStride = sizeof(Vertex);
    // Position, tint and texture coordinates lie side by side in each Vertex, so SDL gets the
    // address of each in the first vertex and steps by the size of a whole one.
    const int result = SDL_RenderGeometryRaw(
        renderer, texture, &first.Position.x, kStride, reinterpret_cast<const SDL_Color*>(first.Tint.data()), kStride,
        texture ? &first.Uv.x : nullptr, kStride, static_cast<int>(batch.Vertices.size()), batch.Indices.data(),
        static_cast<int>(batch.Indices.size()), sizeof(int));
    // Said once, because it would recur in every frame.
    if (result != 0 && !std::exchange(_hasFailedToDraw, true)) Log::Error("Could not draw: {}", SDL_GetError());
}

bool SdlGraphics::FiltersTextures() {
    if (!_filtersTextures) {
        // SDL's own renderer draws triangles with the nearest pixel, whatever the texture's scale mode.
        SDL_RendererInfo info{};
        // The answer is asked for once and kept. If SDL can't describe the renderer, it counts as
        // filtering, and the name, still null then, isn't read.
        _filtersTextures = SDL_GetRendererInfo(Renderer(), &info) != 0 || std::string_view(info.name) != "software";
    }
    return *_filtersTextures;
}

// Reads only what has reached the output; a frame still being gathered isn't in it.
Bitmap SdlGraphics::ReadScreen() {
    SDL_Renderer* const renderer = Renderer();
    const SDL_Rect screen = Convert(ScreenArea());
    Bitmap picture = sdl::BlankBitmap(screen.w, screen.h);
    SDL_SetRenderTarget(renderer, nullptr);
    const int pitch = picture.Width * sdl::kBytesPerPixel;
    if (SDL_RenderReadPixels(renderer, &screen, sdl::kPixelFormat, picture.Pixels.data(), pitch) != 0) {
        sdl::Fail("Could not read the screen");
    }
    // The format stores red, green, blue, alpha in that byte order, so alpha lies at 3, 7, 11 and
    // so on. Blending may have left other values there.
    for (std::size_t alpha = 3; alpha < picture.Pixels.size(); alpha += sdl::kBytesPerPixel) {
        picture.Pixels[alpha] = 0xFF;
    }
    return picture;
}

}  // namespace orvalin::platform
