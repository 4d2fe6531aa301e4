/*
 * Draws the batches of a DrawList with one shader program and one vertex buffer. start() leaves
 * the program, the buffer, the attribute layout and the blend function set, and draw() relies on
 * them without setting them again. A page gets its texture at its first bindPage(), and draw()
 * skips batches whose page has none. Each frame first clears the bars and the background, then
 * uploads all vertices at once, and the batches draw ranges of them.
 */
#include "hosts/common/GlRenderer.h"

#include <cstddef>

namespace quarnith {
namespace {

// stageToClip is (2 / width, -2 / height), which flips y: on a stage 400 wide, x = 400 gives 2 - 1
// = 1, the right edge, and y = 0 gives 1, the top.
constexpr char VERTEX_SHADER[] = R"(
uniform vec2 stageToClip;
attribute vec4 place;  // x, y, u, v
attribute vec4 color;
attribute vec2 style;  // silhouette, solid
varying vec4 uvAndStyle;
varying vec4 tint;
void main() {
    uvAndStyle = vec4(place.zw, style);
    tint = color;
    gl_Position = vec4(place.xy * stageToClip + vec2(-1.0, 1.0), 0.0, 1.0);
})";

// Medium precision cannot address every texel of a large page.
constexpr char FRAGMENT_SHADER[] = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
uniform sampler2D page;
varying vec4 uvAndStyle;
varying vec4 tint;
void main() {
    vec4 texel = texture2D(page, uvAndStyle.xy);
    gl_FragColor = tint * max(mix(texel, texel.aaaa, uvAndStyle.z), uvAndStyle.w);
})";

struct Attribute {
    const char* name;
    GLint size;
    GLenum type;
    std::size_t offset;
};

// One attribute can span several fields: place reads x, y, u and v as four floats in a row, style
// reads silhouette and solid as two bytes. Those fields of Vertex must stay adjacent and in this
// order.
constexpr Attribute ATTRIBUTES[] = {
    {"place", 4, GL_FLOAT, offsetof(Vertex, x)},
    {"color", 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color)},
    {"style", 2, GL_UNSIGNED_BYTE, offsetof(Vertex, silhouette)},
};

// A compile error is not reported here; it makes the link fail, which start() checks.
void attachShader(GLuint program, GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
}

// Without mipmaps and repeats, a texture may have any size.
GLuint newTexture() {
    // The new texture stays bound, so fillTexture() can follow directly.
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return texture;
}

void fillTexture(int width, int height, const std::uint8_t* pixels) {
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
}

void clear(Color color) {
    const auto channel = [color](int shift) { return float(color >> shift & 0xff) / 255; };
    glClearColor(channel(16), channel(8), channel(0), 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

// Paints the background, and black bars where the window has another shape than the stage.
void beginFrame(Color background, const Viewport& viewport) {
    const Rect area = viewport.area();
    const Size window = viewport.window();
    // GL measures from the bottom of the window: in one 800 high, an area that ends at 700 starts
    // at 100.
    const auto fromBottom = GLint(window.height - area.bottom());
    glViewport(GLint(area.x), fromBottom, GLsizei(area.width), GLsizei(area.height));
    // glClear ignores the viewport, so the scissor has to keep the background off the bars.
    if (area.width < window.width || area.height < window.height) {
        clear(0x000000);
        glScissor(GLint(area.x), fromBottom, GLsizei(area.width), GLsizei(area.height));
        glEnable(GL_SCISSOR_TEST);
    }
    clear(background);
    glDisable(GL_SCISSOR_TEST);
}

}  // namespace

bool GlRenderer::start() {
    // The old names belonged to the lost context, so they are forgotten, not deleted.
    _pages.clear();

    const GLuint program = glCreateProgram();
    attachShader(program, GL_VERTEX_SHADER, VERTEX_SHADER);
    attachShader(program, GL_FRAGMENT_SHADER, FRAGMENT_SHADER);

    GLuint buffer = 0;
    glGenBuffers(1, &buffer);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    GLuint index = 0;
    for (const Attribute& attribute : ATTRIBUTES) {
        // Locations take effect only when bound before the link.
        glBindAttribLocation(program, index, attribute.name);
        glEnableVertexAttribArray(index);
        // The offset refers to the buffer bound above. Bytes are normalized, so 255 reaches the
        // shader as 1.0.
        glVertexAttribPointer(index++, attribute.size, attribute.type, attribute.type != GL_FLOAT,
                              sizeof(Vertex), reinterpret_cast<const void*>(attribute.offset));
    }

    GLint linked = GL_FALSE;
    glLinkProgram(program);
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked)
        return false;
    glUseProgram(program);
    _stageToClip = glGetUniformLocation(program, "stageToClip");

    constexpr std::uint8_t WHITE[] = {255, 255, 255, 255};
    // The shader samples a texture even for solid vertices, so batches without a page need one
    // bound.
    _blank = newTexture();
    fillTexture(1, 1, WHITE);

    glDisable(GL_DITHER);
    // The source factor is one because colours already carry their alpha.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    return true;
}

GLuint GlRenderer::bindPage(PageId page) {
    // Needs a real page, not NO_PAGE. Growing fills the gap with zeros, so if page 3 comes first,
    // pages 0 to 2 still count as not uploaded.
    if (page >= int(_pages.size()))
        _pages.resize(page + 1);
    if (!_pages[page])
        _pages[page] = newTexture();
    glBindTexture(GL_TEXTURE_2D, _pages[page]);
    return _pages[page];
}

void GlRenderer::uploadPage(PageId page, int width, int height, const std::uint8_t* pixels) {
    bindPage(page);
    fillTexture(width, height, pixels);
}

void GlRenderer::draw(const DrawList& list, const Viewport& viewport) {
    beginFrame(list.background, viewport);
    const Size stage = viewport.stage();
    glUniform2f(_stageToClip, float(2 / stage.width), float(-2 / stage.height));
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(list.vertices.size() * sizeof(Vertex)),
                 list.vertices.data(), GL_STREAM_DRAW);

    for (const Batch& batch : list.batches) {
        const GLuint texture = textureOf(batch.page);
        if (!texture)
            continue;
        glBindTexture(GL_TEXTURE_2D, texture);
        if (batch.blend == BlendMode::opaque)
            glDisable(GL_BLEND);
        else
            glEnable(GL_BLEND);
        glDrawArrays(GL_TRIANGLES, batch.first, batch.count);
    }
}

GLuint GlRenderer::textureOf(PageId page) const {
    if (page == NO_PAGE)
        return _blank;
    return page < int(_pages.size()) ? _pages[page] : 0;
}

}  // namespace quarnith
