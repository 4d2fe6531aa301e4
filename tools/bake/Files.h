#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace bake {

namespace fs = std::filesystem;

// A fault in the sources, worded as the one line that the artist sees.
struct Error : std::runtime_error {
    Error(const fs::path& file, const std::string& what)
        : std::runtime_error(file.string() + ": " + what) {}
};

std::string readFile(const fs::path& path);

// Writes beside the file and renames, so that no reader ever sees half of it.
void writeFile(const fs::path& path, std::string_view bytes);

// The SVG files in and below a folder, sorted; none if the folder is missing.
std::vector<fs::path> svgFilesIn(const fs::path& folder);

}  // namespace bake
