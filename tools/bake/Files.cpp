/*
 * Reads and writes whole files as raw bytes and lists SVG files, throwing an Error that names the
 * path when the bytes cannot be read or written.
 */
#include "Files.h"

#include <algorithm>
#include <fstream>
#include <random>
#include <sstream>

namespace bake {

std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw Error(path, "cannot be read");
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return std::move(bytes).str();
}

void writeFile(const fs::path& path, std::string_view bytes) {
    fs::create_directories(fs::absolute(path).parent_path());
    // A random suffix keeps two writers of the same path out of each other's draft.
    const fs::path draft = path.string() + "." + std::to_string(std::random_device{}());
    std::ofstream out(draft, std::ios::binary);
    out << bytes;
    // Closing flushes, so a full disk shows up in the test below.
    out.close();
    if (!out) {
        fs::remove(draft);
        throw Error(path, "cannot be written");
    }
    fs::rename(draft, path);
}

std::vector<fs::path> svgFilesIn(const fs::path& folder) {
    std::vector<fs::path> files;
    if (fs::is_directory(folder))
        for (const auto& entry : fs::recursive_directory_iterator(folder))
            if (entry.path().extension() == ".svg")
                files.push_back(entry.path());
    // Directory order is unspecified, and readSources() hashes the sheets in this order.
    std::sort(files.begin(), files.end());
    return files;
}

}  // namespace bake
