/*
 * Draws with OpenGL ES 2 into a pbuffer, which needs no window, and copies the result back into
 * memory. The constructor picks a config, creates surface and context from it, makes them current
 * and only then starts the renderer. Uploads and draws make the context current again first, as
 * another display may have been used in between. What `draw` returns can go straight to
 * `writePng`.
 */
#include "hosts/headless/OffscreenDisplay.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <stb_image_write.h>

#include <algorithm>

namespace quarnith {
namespace {

// One for the process, shared by every game in it.
EGLDisplay display() {
    // Initialised on first use, once even with several threads; if EGL fails to start, the
    // exception leaves it unset and the next call tries again.
    static const EGLDisplay display = [] {
        const EGLDisplay surfaceless =
            eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
        if (!eglInitialize(surfaceless, nullptr, nullptr))
            throw std::runtime_error("cannot start EGL without a display");
        return surfaceless;
    }();
    return display;
}

EGLConfig chooseConfig() {
    // clang-format off
    constexpr EGLint WANTED[] = {
        EGL_SURFACE_TYPE, EGL_PBUFFER_BIT,
        EGL_RENDERABLE_TYPE, EGL_OPENGL_ES2_BIT,
        EGL_RED_SIZE, 8, EGL_GREEN_SIZE, 8, EGL_BLUE_SIZE, 8,
        EGL_NONE};
    // clang-format on

    // Deeper colours are offered first, and would round differently from a screen.
    EGLConfig configs[256];
    // Stays 0 if eglChooseConfig fails, so that the loop is skipped and the throw below reports
    // it.
    EGLint count = 0;
    eglChooseConfig(display(), WANTED, configs, std::size(configs), &count);
    // The sizes in WANTED are minimums, so a config with 10 bits of red matches too; the first
    // with exactly 8 is taken.
    for (EGLint i = 0, bits = 0; i < count; ++i)
        if (eglGetConfigAttrib(display(), configs[i], EGL_RED_SIZE, &bits) && bits == 8)
            return configs[i];
    throw std::runtime_error("EGL offers no frame buffer for OpenGL ES 2");
}

}  // namespace

OffscreenDisplay::OffscreenDisplay(Size pixels) : _size(pixels) {
    const EGLConfig config = chooseConfig();
    const EGLint size[] = {EGL_WIDTH, EGLint(pixels.width), EGL_HEIGHT, EGLint(pixels.height),
                           EGL_NONE};
    const EGLint version[] = {EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE};
    _surface = eglCreatePbufferSurface(display(), config, size);
    _context = eglCreateContext(display(), config, EGL_NO_CONTEXT, version);
    // Has to precede the renderer's start, whose OpenGL calls go to whichever context is current.
    // It also catches a failed creation above.
    makeCurrent();
    if (!_renderer.start())
        throw std::runtime_error("OpenGL ES 2 cannot run the shaders");
}

OffscreenDisplay::~OffscreenDisplay() {
    // EGL puts off destroying a context or surface that is still current, so both are released
    // first.
    eglMakeCurrent(display(), EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    eglDestroyContext(display(), _context);
    eglDestroySurface(display(), _surface);
}

void OffscreenDisplay::upload(PageId page, const PagePixels& pixels) {
    makeCurrent();
    _renderer.uploadPage(page, pixels.width, pixels.height, pixels.rgba.data());
}

PagePixels OffscreenDisplay::draw(const DrawList& list, Size stage) {
    makeCurrent();
    _renderer.draw(list, Viewport(stage, _size));

    const int width = int(_size.width), height = int(_size.height);
    const std::size_t stride = std::size_t(width) * 4;
    PagePixels frame{width, height, std::vector<std::uint8_t>(stride * height)};
    // OpenGL gives the bottom row first. Rows are a multiple of 4 bytes long, so its default
    // packing adds no padding between them.
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, frame.rgba.data());

    const auto row = [&](int y) { return frame.rgba.data() + stride * y; };
    // Turns the picture over in place: of 5 rows, 0 swaps with 4 and 1 with 3, while row 2 stays.
    for (int y = 0; y < height / 2; ++y)
        std::swap_ranges(row(y), row(y + 1), row(height - 1 - y));
    // Blending may leave any alpha in the frame buffer, which would show as transparency in a
    // saved picture.
    for (std::size_t alpha = 3; alpha < frame.rgba.size(); alpha += 4)
        frame.rgba[alpha] = 255;
    return frame;
}

void OffscreenDisplay::makeCurrent() {
    // The null checks are needed, since EGL takes no surface together with no context as a request
    // to release, and reports success.
    if (!_surface || !_context || !eglMakeCurrent(display(), _surface, _surface, _context))
        throw std::runtime_error("cannot make an OpenGL ES 2 context");
}

void writePng(const std::string& path, const PagePixels& pixels) {
    stbi_write_force_png_filter = 1;  // trying all five on every row is much slower
    // The final 0 is the stride, which stb then takes as width times 4, for rows without gaps.
    if (!stbi_write_png(path.c_str(), pixels.width, pixels.height, 4, pixels.rgba.data(), 0))
        throw std::runtime_error("cannot write " + path);
}

}  // namespace quarnith
