#pragma once

#include <SDL.h>

#include "platform/display/screen.h"

namespace avg {

// Draws with the processor, and only the part of the window that has changed. It keeps no copies of pictures.
class SoftwareScreen final : public Screen {
public:
    // Throws std::runtime_error when the window has no pixels to write to.
    explicit SoftwareScreen(SDL_Window& window);

    PixelSize size() override;
    void show(const DrawList& list, const PixelBox& area, bool damaged) override;

private:
    SDL_Window& _window;
    DrawList _shown;
    Picture _frame{{1, 1}};
};

}  // namespace avg
