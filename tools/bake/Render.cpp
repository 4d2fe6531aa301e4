/*
 * Draws SVG text with librsvg onto a cairo surface, for a picture's pixels or for a PNG preview.
 * render() and writePreview() share draw() and differ in the zoom and background they pass.
 * Cairo's pixels are premultiplied, so render() converts them to the straight alpha that Image
 * holds.
 */
#include "Render.h"

#include <librsvg/rsvg.h>

#include <cmath>
#include <memory>

#include "Cache.h"

namespace bake {
namespace {

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;
using Context = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;
using Handle = std::unique_ptr<RsvgHandle, decltype(&g_object_unref)>;

constexpr uint32_t TRANSPARENT = 0, STAGE_COLOUR = 0xFF241A0E;

[[noreturn]] void fail(const std::string& source, GError* error) {
    std::string message = error->message;
    g_error_free(error);
    // An Error is a single line, so the message is cut at its first line break.
    throw Error(source, message.substr(0, message.find('\n')));
}

Surface draw(const std::string& source, const std::string& svg, double zoom, uint32_t background) {
    GError* error = nullptr;
    const Handle handle(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error),
        g_object_unref);
    if (!handle)
        fail(source, error);
    RsvgRectangle box{};
    if (!rsvg_handle_get_intrinsic_size_in_pixels(handle.get(), &box.width, &box.height))
        throw Error(source, "has no width and height");

    // Sizes are rounded to whole pixels: 10.5 points at zoom 2 make 21.
    Surface surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, std::lround(box.width * zoom),
                                               std::lround(box.height * zoom)),
                    cairo_surface_destroy);
    const Context context(cairo_create(surface.get()), cairo_destroy);
    const auto channel = [&](int shift) { return (background >> shift & 255) / 255.0; };
    cairo_set_source_rgba(context.get(), channel(16), channel(8), channel(0), channel(24));
    cairo_paint(context.get());
    // `box` stays in unscaled units, so the zoom has to be set on the context.
    cairo_scale(context.get(), zoom, zoom);
    if (!rsvg_handle_render_document(handle.get(), context.get(), &box, &error))
        fail(source, error);
    // Cairo may hold drawing back until a flush, and render() reads the memory directly.
    cairo_surface_flush(surface.get());
    return surface;
}

Pixel unpremultiplied(uint32_t argb) {
    const uint32_t alpha = argb >> 24;
    // No colour survives at alpha 0, and the division below needs another value.
    if (alpha == 0)
        return {};
    const auto channel = [&](int shift) {
        // Rounds to nearest: 64 at alpha 128 gives (16320 + 64) / 128 = 128.
        return uint8_t(std::min(((argb >> shift & 255) * 255 + alpha / 2) / alpha, 255u));
    };
    return {channel(16), channel(8), channel(0), uint8_t(alpha)};
}

}  // namespace

Image render(const Picture& picture) {
    const Surface surface =
        draw(picture.sheet.string() + ": " + picture.name, picture.svg, 2, TRANSPARENT);
    Image image(cairo_image_surface_get_width(surface.get()),
                cairo_image_surface_get_height(surface.get()));
    // Rows of 32-bit pixels have no padding.
    const auto* argb = reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(surface.get()));
    for (Pixel& pixel : image.pixels)
        pixel = unpremultiplied(*argb++);
    return image;
}

// Equal drawings share one raster, whatever their names. The zoom and the pixel conversion in
// render() are not part of the key, so a change to them alone would leave old rasters in use.
std::string rasterKey(const Picture& picture) {
    return "rasters/" + hashOf(LIBRSVG_VERSION + picture.svg) + ".webp";
}

void writePreview(const fs::path& sheet, const std::string& svg, double zoom, const fs::path& png) {
    const Surface surface = draw(sheet, svg, zoom, STAGE_COLOUR);
    if (cairo_surface_write_to_png(surface.get(), png.c_str()) != CAIRO_STATUS_SUCCESS)
        throw Error(png, "cannot be written");
}

}  // namespace bake
