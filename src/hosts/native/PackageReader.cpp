#include "hosts/native/PackageReader.h"

#include <malloc.h>

namespace quarnith {

PackageReader::PackageReader(std::filesystem::path root, const std::vector<std::string>& soonNeeded)
    : _root(std::move(root)) {
    // Otherwise each thread's heap would hold on to the memory of the pages that it decoded.
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);

    for (const std::string& folder : soonNeeded)
        startFolder(folder);
}

void PackageReader::startFolder(const std::string& folder) {
    std::error_code missing;  // reported when the game asks for the folder
    for (const std::filesystem::path& file :
         std::filesystem::directory_iterator(_root / folder, missing)) {
        if (file.extension() == ".json")
            _texts.start(file);
        else if (file.extension() == ".webp")
            _pages.start(file);
        else if (file.extension() == ".ogg")
            _clips.start(file);
    }
}

}  // namespace quarnith
