#pragma once

#include <GLES2/gl2.h>

#include <cstdint>
#include <vector>

#include "engine/render/DrawList.h"
#include "hosts/common/Viewport.h"

namespace quarnith {

// Draws a draw list with OpenGL ES 2 or WebGL, one call to a batch. The host owns the context and
// keeps it current; everything made here goes when the context goes.
class GlRenderer {
public:
    // Call with a new context, the first or one that replaces a lost one; then upload every page
    // (again). False when the context cannot run the shaders.
    bool start();

    // Binds the page's texture, for a host that calls glTexImage2D itself. Pixels are premultiplied
    // RGBA, top row first.
    GLuint bindPage(PageId page);
    void uploadPage(PageId page, int width, int height, const std::uint8_t* pixels);

    // The viewport is in pixels of the frame buffer. Batches whose page is not uploaded are left
    // out.
    void draw(const DrawList& list, const Viewport& viewport);

private:
    GLuint textureOf(PageId page) const;

    GLint _stageToClip = 0;
    GLuint _blank = 0;           // bound for batches without a page
    std::vector<GLuint> _pages;  // by PageId; 0 until uploaded
};

}  // namespace quarnith
