/*
 * Converts images to WebP bytes and back through libwebp. The two encoders differ only in the
 * settings they prepare, and hand these to encode, which owns the library's picture and collects
 * the output in a string. A failure in either direction is thrown as a runtime_error.
 */
#include "Webp.h"

#include <webp/decode.h>
#include <webp/encode.h>

#include <stdexcept>

namespace bake {
namespace {

constexpr float PAGE_QUALITY = 86;

std::string encode(const Image& image, const WebPConfig& config) {
    std::string bytes;
    WebPPicture picture;
    WebPPictureInit(&picture);
    // Has the import fill the ARGB buffer instead of YUV planes. Lossless coding works on ARGB,
    // and the sharp conversion to YUV starts from it.
    picture.use_argb = true;
    picture.width = image.w;
    picture.height = image.h;
    picture.custom_ptr = &bytes;
    // The library may deliver the output in several pieces, so each is appended. Returning 1 tells
    // it to carry on.
    picture.writer = [](const uint8_t* data, size_t size, const WebPPicture* source) {
        static_cast<std::string*>(source->custom_ptr)->append(data, data + size);
        return 1;
    };
    const bool encoded = WebPPictureImportRGBA(&picture, image.bytes(), image.w * 4) &&
                         WebPEncode(&config, &picture);
    // Frees the picture's own buffers before the result is tested, so that the throw does not leak
    // them.
    WebPPictureFree(&picture);
    if (!encoded)
        throw std::runtime_error("WebP encoding failed");
    return bytes;
}

}  // namespace

std::string encodePage(const Image& image) {
    WebPConfig config;
    // The preset fills in the whole config, so the settings below must come after it or they would
    // be overwritten.
    WebPConfigPreset(&config, WEBP_PRESET_DEFAULT, PAGE_QUALITY);
    config.method = 5;
    config.use_sharp_yuv = true;
    config.exact = true;  // keeps the colour that was bled under transparent pixels
    return encode(image, config);
}

std::string encodeLossless(const Image& image) {
    WebPConfig config;
    WebPConfigInit(&config);
    // Level 0 is the fastest of the lossless levels, 0 to 9, and gives the largest files.
    WebPConfigLosslessPreset(&config, 0);
    return encode(image, config);
}

Image decodeWebp(const std::string& bytes) {
    const auto* data = reinterpret_cast<const uint8_t*>(bytes.data());
    int w = 0, h = 0;
    WebPGetInfo(data, bytes.size(), &w, &h);
    Image image(w, h);
    // The row length is w * 4 because a pixel takes four bytes. The decoder is told the buffer's
    // size and fails if the picture does not fit.
    if (!WebPDecodeRGBAInto(data, bytes.size(), image.bytes(), image.pixels.size() * 4, w * 4))
        throw std::runtime_error("a cached picture is damaged; delete the cache");
    return image;
}

}  // namespace bake
