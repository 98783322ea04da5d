#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <utility>

#include <SDL.h>

#include "platform/display/screen.h"
#include "platform/support/c_handle.h"

namespace avg {

// Draws with the graphics card.
class GpuScreen final : public Screen {
public:
    using Renderer = CHandle<SDL_Renderer, SDL_DestroyRenderer>;

    // Nothing when no graphics card will draw in the window.
    static std::unique_ptr<GpuScreen> open(SDL_Window& window);

    GpuScreen(Renderer renderer, int max_texture_side)
        : _renderer(std::move(renderer)), _tile_side(max_texture_side) {}

    PixelSize size() override;
    void show(const DrawList& list, const PixelBox& area, bool damaged) override;

private:
    // A texture holds just the part of a picture that is drawn, so filtering never reaches the pixels around
    // it.
    using TextureKey = std::pair<const Picture*, PixelBox>;
    struct Texture {
        CHandle<SDL_Texture, SDL_DestroyTexture> handle;
        std::weak_ptr<const Picture> picture;
        std::uint64_t last_frame = 0;
    };

    void draw_tile(const Quad& quad, const PixelBox& tile);
    SDL_Texture* texture_of(const PicturePtr& picture, const PixelBox& part);
    void drop_idle_textures();

    Renderer _renderer;
    int _tile_side;
    std::map<TextureKey, Texture> _textures;
    std::uint64_t _frame = 0;
};

}  // namespace avg
