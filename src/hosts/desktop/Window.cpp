/*
 * Starts SDL's video, opens a resizable OpenGL ES 2 window and shows frames in it. firstSize can
 * run before a Window exists, so it starts the video itself, and the constructor calls it again.
 * Frames are fitted to the window in pixels, while pointer positions are measured in the units of
 * pointerSize.
 */
#include "hosts/desktop/Window.h"

#include <stdexcept>
#include <string>

namespace quarnith {
namespace {

constexpr char TITLE[] =
    "Quarnith - Arrows: tilt, Space: shake, Shift+clicks: several fingers, Esc: back";

[[noreturn]] void fail(const std::string& problem) {
    throw std::runtime_error(problem + " (" + SDL_GetError() + ")");
}

void startVideo() {
    // Makes repeated calls of firstSize harmless to a video system that is already running.
    if (SDL_WasInit(SDL_INIT_VIDEO))
        return;
    SDL_SetHint(SDL_HINT_APP_NAME, "Quarnith");
    // Otherwise a finger on the screen would arrive a second time as a mouse press.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0)
        fail("no display");

    // Without a display SDL falls back on a driver that shows nothing.
    const std::string driver = SDL_GetCurrentVideoDriver();
    if (driver == "offscreen" || driver == "dummy")
        throw std::runtime_error("no display (neither X11 nor Wayland answers)");

    // An input method would swallow the arrow keys and Space.
    SDL_StopTextInput();
}

}  // namespace

Size Window::firstSize() {
    startVideo();
    constexpr int TITLE_BAR = 48;
    // These values serve when the display's bounds cannot be read.
    SDL_Rect room{0, 0, 1920, 1080};
    SDL_GetDisplayUsableBounds(0, &room);
    const int best = room.h >= 1600 ? 480 : 320;
    // A unit is half the width and a third of the height. An area of 1920 x 1080 gives min(320,
    // 960, 344) = 320, so 640 x 960. The lower bound of 80 gives 160 x 240, the window's minimum
    // size.
    const int unit = std::max(80, std::min({best, room.w / 2, (room.h - TITLE_BAR) / 3}));
    return {2.0 * unit, 3.0 * unit};
}

Window::Window() {
    const Size size = firstSize();
    // SDL uses these attributes when it creates the window and the context, so they must be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    _window = SDL_CreateWindow(TITLE, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               int(size.width), int(size.height),
                               SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!_window)
        fail("cannot open a window");
    SDL_SetWindowMinimumSize(_window, 160, 240);

    // This also makes the context current, so it has to come before the renderer starts.
    _context = SDL_GL_CreateContext(_window);
    if (!_context || !_renderer.start())
        fail("cannot draw with OpenGL ES 2");
    SDL_GL_SetSwapInterval(1);
}

Window::~Window() {
    SDL_GL_DeleteContext(_context);
    SDL_DestroyWindow(_window);
    SDL_Quit();
}

Size Window::pixelSize() const {
    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(_window, &width, &height);
    return {double(width), double(height)};
}

Size Window::pointerSize() const {
    int width = 0, height = 0;
    SDL_GetWindowSize(_window, &width, &height);
    return {double(width), double(height)};
}

void Window::show(const DrawList& frame, Size stage) {
    _renderer.draw(frame, Viewport(stage, pixelSize()));
    SDL_GL_SwapWindow(_window);
}

}  // namespace quarnith
