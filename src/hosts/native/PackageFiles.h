#pragma once

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace quarnith {

// A file of the package is missing or damaged; `what` is one line that names it.
class PackageError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
    PackageError(const std::string& problem, const std::filesystem::path& file)
        : runtime_error(problem + ": " + file.string()) {}
};

struct PagePixels {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;  // premultiplied, top row first
};

// The package lies in its "data" folder, and the pages that ship with the game beside that.
std::filesystem::path executableFolder();

// These throw PackageError, and may run on any thread.
void requirePackageFile(const std::filesystem::path& file);
std::string readPackageFile(const std::filesystem::path& file);
PagePixels decodePage(const std::filesystem::path& file);

}  // namespace quarnith
