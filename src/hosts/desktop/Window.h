#pragma once

#include <SDL.h>

#include "hosts/common/GlRenderer.h"

namespace quarnith {

// Starts SDL and opens the game's window. Throws std::runtime_error when it cannot.
class Window {
public:
    Window();
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // 2:3, as high as fits with a title bar, up to the size at which the 2x pictures are sharpest.
    static Size firstSize();

    // The two differ on a dense display.
    Size pixelSize() const;
    Size pointerSize() const;

    GlRenderer& renderer() { return _renderer; }
    void show(const DrawList& frame, Size stage);

private:
    SDL_Window* _window = nullptr;
    SDL_GLContext _context = nullptr;
    GlRenderer _renderer;
};

}  // namespace quarnith
