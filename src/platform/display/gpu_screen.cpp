/*
 * Draws a list of quads through SDL's renderer, from textures that are kept between frames. A
 * frame clears the window, cuts the source of each quad into tiles that fit a texture, draws the
 * visible pixels of each tile as two triangles, and presents. Textures are found by picture
 * address and part, and stamped with the frame that last used them, which tells the idle ones to
 * drop. Textures and tints both carry premultiplied colours, as the blend mode requires.
 */
#include "platform/display/gpu_screen.h"

#include <algorithm>
#include <array>
#include <vector>

namespace avg {
namespace {

// A texture that is not drawn stays for so many frames, unless the idle ones together pass the budget.
constexpr std::uint64_t kIdleFrames = 300;
constexpr std::int64_t kIdlePixels = 8 << 20;
// Every card that SDL can drive holds a texture of this size.
constexpr int kSafeTextureSide = 2048;

// Filtering colours that are weighted by their alpha keeps the colour of transparent pixels out of the
// result.
SDL_Color premultiplied(Color color) {
    // Adding 127 rounds to the nearest: 200 at alpha 128 gives 25727 / 255 = 100, and full alpha
    // leaves a channel as it is.
    const auto weighted = [&](Uint8 channel) { return static_cast<Uint8>((channel * color.a + 127) / 255); };
    return {weighted(color.r), weighted(color.g), weighted(color.b), color.a};
}

SDL_BlendMode premultiplied_blending() {
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                      SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                      SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

void upload(SDL_Texture* texture, const Picture& picture, const PixelBox& part) {
    std::vector<SDL_Color> pixels(static_cast<std::size_t>(part.width() * part.height()));
    auto out = pixels.begin();
    for (int y = part.top; y < part.bottom; ++y) {
        const auto row = picture.row(y).begin();
        out = std::transform(row + part.left, row + part.right, out, premultiplied);
    }
    SDL_UpdateTexture(texture, nullptr, pixels.data(), part.width() * int{sizeof(SDL_Color)});
    SDL_SetTextureBlendMode(texture, premultiplied_blending());
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
}

}  // namespace

std::unique_ptr<GpuScreen> GpuScreen::open(SDL_Window& window) {
    Renderer renderer{SDL_CreateRenderer(&window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC)};
    SDL_RendererInfo info{};
    // Setting the blend mode here also finds out whether the renderer can do it, as SDL reports an
    // error for a custom mode that it does not support.
    if (!renderer || SDL_GetRendererInfo(renderer.get(), &info) != 0 ||
        SDL_SetRenderDrawBlendMode(renderer.get(), premultiplied_blending()) != 0) {
        return nullptr;
    }
    const int side = std::min(info.max_texture_width, info.max_texture_height);
    return std::make_unique<GpuScreen>(std::move(renderer), side > 0 ? side : kSafeTextureSide);
}

PixelSize GpuScreen::size() {
    PixelSize size;
    SDL_GetRendererOutputSize(_renderer.get(), &size.width, &size.height);
    return size;
}

void GpuScreen::show(const DrawList& list, const PixelBox& area, bool /*damaged*/) {
    ++_frame;
    // First of all, since a new picture may have the address of a dead one.
    std::erase_if(_textures, [](const auto& entry) { return entry.second.picture.expired(); });

    // The viewport moves the origin to the corner of `area`, whereas SDL_RenderClear ignores it
    // and blackens the whole window.
    const SDL_Rect viewport{area.left, area.top, area.width(), area.height()};
    SDL_RenderSetViewport(_renderer.get(), &viewport);
    SDL_SetRenderDrawColor(_renderer.get(), 0, 0, 0, SDL_ALPHA_OPAQUE);
    SDL_RenderClear(_renderer.get());
    for (const Quad& quad : list) {
        // With a tile side of 2048, a source from 0 to 5000 is cut at 2048 and 4096, and its last
        // tile is 904 wide.
        for (int y = quad.source.top; y < quad.source.bottom; y += _tile_side) {
            for (int x = quad.source.left; x < quad.source.right; x += _tile_side) {
                draw_tile(quad, quad.source.intersected({x, y, x + _tile_side, y + _tile_side}));
            }
        }
    }
    SDL_RenderPresent(_renderer.get());
    drop_idle_textures();
}

void GpuScreen::draw_tile(const Quad& quad, const PixelBox& tile) {
    // The transform is the whole quad's, so neighbouring tiles get the same number for the edge
    // they share, and no pixel falls between them or is painted twice.
    const Box target = Transform::between(quad.source.edges(), quad.target).apply(tile.edges());
    const PixelBox visible = quad.visible.covered_by(target);
    if (visible.empty()) return;
    SDL_Texture* const texture = texture_of(quad.picture, tile);
    if (!texture) return;

    const Box corners = visible.edges();
    // Whole pixels can stick out of the target by up to half a pixel, so the coordinates are
    // clamped below. For a target from 10.4 to 20.4, the pixel edges 10 and 20 give -0.04, used as
    // 0, and 0.96.
    const Box texels = Transform::between(target, {0, 0, 1, 1}).apply(corners);
    const auto vertex = [color = premultiplied(quad.tint)](double x, double y, double u, double v) {
        const auto inside = [](double value) { return static_cast<float>(std::clamp(value, 0.0, 1.0)); };
        return SDL_Vertex{{static_cast<float>(x), static_cast<float>(y)}, color, {inside(u), inside(v)}};
    };
    const std::array vertices{vertex(corners.left, corners.top, texels.left, texels.top),
                              vertex(corners.right, corners.top, texels.right, texels.top),
                              vertex(corners.right, corners.bottom, texels.right, texels.bottom),
                              vertex(corners.left, corners.bottom, texels.left, texels.bottom)};
    constexpr std::array kTriangles{0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(_renderer.get(), texture, vertices.data(), int{vertices.size()}, kTriangles.data(),
                       int{kTriangles.size()});
}

SDL_Texture* GpuScreen::texture_of(const PicturePtr& picture, const PixelBox& part) {
    // A texture that could not be created leaves an entry without a handle, so the next call tries
    // again.
    Texture& texture = _textures[{picture.get(), part}];
    if (!texture.handle) {
        texture.picture = picture;
        texture.handle.reset(SDL_CreateTexture(_renderer.get(), SDL_PIXELFORMAT_RGBA32,
                                               SDL_TEXTUREACCESS_STATIC, part.width(), part.height()));
        if (texture.handle) upload(texture.handle.get(), *picture, part);
    }
    texture.last_frame = _frame;
    return texture.handle.get();
}

void GpuScreen::drop_idle_textures() {
    std::int64_t idle_pixels = 0;
    for (const auto& [key, texture] : _textures) {
        if (texture.last_frame != _frame) {
            idle_pixels += std::int64_t{key.second.width()} * key.second.height();
        }
    }
    // Over the budget, a limit of 0 drops whatever this frame did not draw; textures just drawn
    // have a difference of 0 and stay.
    const std::uint64_t frames = idle_pixels > kIdlePixels ? 0 : kIdleFrames;
    std::erase_if(_textures, [&](const auto& entry) { return _frame - entry.second.last_frame > frames; });
}

}  // namespace avg
