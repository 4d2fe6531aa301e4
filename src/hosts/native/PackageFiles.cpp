/*
 * Reads package files whole and decodes WebP pictures, reporting a missing or damaged file as a
 * PackageError that names it. `decodePage` builds on `readPackageFile`, which first calls
 * `requirePackageFile`; they share no state.
 */
#include "hosts/native/PackageFiles.h"

#include <webp/decode.h>

#include <fstream>

namespace quarnith {

namespace fs = std::filesystem;

fs::path executableFolder() {
    // Linux links this to the running program, so the result does not depend on the current
    // directory.
    return fs::read_symlink("/proc/self/exe").parent_path();
}

void requirePackageFile(const fs::path& file) {
    std::error_code error;
    // With an error code the check returns false instead of throwing its own exception.
    if (!fs::is_regular_file(file, error))
        throw PackageError("missing file", file);
}

std::string readPackageFile(const fs::path& file) {
    requirePackageFile(file);
    std::string bytes(fs::file_size(file), '\0');
    if (!std::ifstream(file, std::ios::binary).read(bytes.data(), std::ssize(bytes)))
        throw PackageError("unreadable file", file);
    return bytes;
}

PagePixels decodePage(const fs::path& file) {
    const std::string bytes = readPackageFile(file);
    const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.data());

    PagePixels page;
    WebPDecoderConfig config;
    if (WebPInitDecoderConfig(&config) &&
        WebPGetInfo(data, bytes.size(), &page.width, &page.height)) {
        page.rgba.resize(std::size_t(page.width) * page.height * 4);
        config.options.use_threads = true;
        config.output.colorspace = MODE_rgbA;  // premultiplied
        // The decoder writes straight into `page.rgba`, which must therefore have its full size
        // beforehand, and there is no buffer of its own to free.
        config.output.is_external_memory = true;
        config.output.u.RGBA = {page.rgba.data(), page.width * 4, page.rgba.size()};
        if (WebPDecode(data, bytes.size(), &config) == VP8_STATUS_OK)
            return page;
    }
    throw PackageError("damaged picture", file);
}

}  // namespace quarnith
