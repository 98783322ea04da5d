/*
 * Draws on the processor into a frame that it keeps, then copies the result to the window's
 * surface. Each call compares the new list with the last one and redraws just the box where they
 * differ, so the kept list must describe the kept frame. When the window is damaged, the whole
 * frame is redrawn on black.
 */
#include "platform/display/software_screen.h"

#include <stdexcept>

#include <fmt/format.h>

#include "platform/drawing/rasteriser.h"
#include "platform/support/c_handle.h"

namespace avg {

SoftwareScreen::SoftwareScreen(SDL_Window& window) : _window(window) {
    if (!SDL_GetWindowSurface(&_window)) {
        throw std::runtime_error(fmt::format("Cannot draw in the window: {}", SDL_GetError()));
    }
}

PixelSize SoftwareScreen::size() {
    const SDL_Surface* const surface = SDL_GetWindowSurface(&_window);
    return surface ? PixelSize{surface->w, surface->h} : _frame.size();
}

void SoftwareScreen::show(const DrawList& list, const PixelBox& area, bool damaged) {
    SDL_Surface* const surface = SDL_GetWindowSurface(&_window);
    if (!surface) return;
    if (_frame.size() != area.size()) _frame = Picture{area.size()};

    const PixelBox region = damaged ? PixelBox::of(area.size()) : difference(_shown, list);
    rasterise(list, region, _frame);
    _shown = list;

    // This surface borrows the frame's pixels, and its format without alpha makes the blit copy
    // instead of blend.
    const CHandle<SDL_Surface, SDL_FreeSurface> frame{
        SDL_CreateRGBSurfaceWithFormatFrom(_frame.row(0).data(), _frame.width(), _frame.height(), 32,
                                           _frame.width() * int{sizeof(Color)}, SDL_PIXELFORMAT_XBGR8888)};
    const SDL_Rect from{region.left, region.top, region.width(), region.height()};
    // SDL_BlitSurface cuts this rectangle down to what it really copied.
    SDL_Rect to{area.left + from.x, area.top + from.y, from.w, from.h};
    if (damaged) SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0, 0, 0));
    SDL_BlitSurface(frame.get(), &from, surface, &to);
    SDL_UpdateWindowSurfaceRects(&_window, damaged ? &surface->clip_rect : &to, 1);
}

}  // namespace avg
