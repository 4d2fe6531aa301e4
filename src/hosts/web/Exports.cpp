// What the page may call, each under its name with a leading underscore; `start` comes first.

#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include "hosts/web/WebHost.h"

using namespace quarnith;

namespace {

// Null until `start` has a context; the other exports use it unchecked.
WebHost* host = nullptr;  // lives as long as the page

bool createContext() {
    EmscriptenWebGLContextAttributes attributes;
    emscripten_webgl_init_context_attributes(&attributes);
    // Makes the canvas opaque, so that the page behind it cannot show through.
    attributes.alpha = false;
    attributes.depth = false;
    attributes.antialias = false;
    attributes.enableExtensionsByDefault = false;
    const auto context = emscripten_webgl_create_context("canvas", &attributes);
    // A handle above 0 means success. The context must be current before any OpenGL call, so this
    // precedes `startGraphics`.
    return context > 0 &&
           emscripten_webgl_make_context_current(context) == EMSCRIPTEN_RESULT_SUCCESS;
}

}  // namespace

extern "C" {

// False when the browser has no WebGL.
EMSCRIPTEN_KEEPALIVE bool start(double width, double height, unsigned seed) {
    if (!createContext())
        return false;
    host = new WebHost({width, height}, seed);
    return host->startGraphics();
}

EMSCRIPTEN_KEEPALIVE void contextRestored() {
    // A lost WebGL context comes back without its textures and shaders, but the host and its game
    // live on, so only the graphics start again.
    host->startGraphics();
}

EMSCRIPTEN_KEEPALIVE void resize(double width, double height) {
    host->resize({width, height});
}

EMSCRIPTEN_KEEPALIVE void frame(double seconds) {
    host->frame(seconds);
}

EMSCRIPTEN_KEEPALIVE void interrupt() {
    host->interrupt();
}

// The result is as wide as a pointer, so it can carry either a number or the address of a text.
EMSCRIPTEN_KEEPALIVE void finish(int request, std::intptr_t result) {
    host->platform().finish(request, result);
}

// The phase crosses from JavaScript as a plain number, so renumbering the enum changes what the
// page must send; the same goes for the key in `setKey`.
EMSCRIPTEN_KEEPALIVE void touch(int id, TouchPhase phase, double x, double y) {
    host->touch(id, phase, {x, y});
}

EMSCRIPTEN_KEEPALIVE void cancelTouch(int id) {
    host->game().cancelTouch(id);
}

EMSCRIPTEN_KEEPALIVE void accelerometerReading(double x, double y, double z) {
    host->game().accelerometerReading({x, y, z});
}

EMSCRIPTEN_KEEPALIVE void setKey(StandIns::Key key, bool down) {
    host->standIns().setKey(key, down);
}

EMSCRIPTEN_KEEPALIVE void backKeyReleased() {
    host->game().backKeyReleased();
}
}
