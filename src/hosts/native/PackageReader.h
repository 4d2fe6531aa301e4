#pragma once

#include <future>
#include <map>
#include <vector>

#include "hosts/native/Clip.h"
#include "hosts/native/PackageFiles.h"

namespace quarnith {

// Reads and decodes the package's files, each on a thread of its own. A future throws PackageError.
class PackageReader {
public:
    // The files of `soonNeeded` start at once, and so are decoded while the window opens.
    PackageReader(std::filesystem::path root, const std::vector<std::string>& soonNeeded);

    std::future<std::string> text(const std::string& path) { return _texts.take(_root / path); }
    std::future<PagePixels> page(const std::string& path) { return _pages.take(_root / path); }
    std::future<Clip> clip(const std::string& path) { return _clips.take(_root / path); }

    // Starts every file of the folder that is not started yet.
    void startFolder(const std::string& folder);

private:
    template <class Content>
    struct Kind {
        Content (*read)(const std::filesystem::path&);
        std::map<std::filesystem::path, std::future<Content>> started = {};

        void start(const std::filesystem::path& file) {
            if (!started.contains(file))
                started[file] = std::async(std::launch::async, read, file);
        }

        std::future<Content> take(const std::filesystem::path& file) {
            start(file);
            return std::move(started.extract(file).mapped());
        }
    };

    std::filesystem::path _root;
    Kind<std::string> _texts{readPackageFile};
    Kind<PagePixels> _pages{decodePage};
    Kind<Clip> _clips{loadClip};
};

}  // namespace quarnith
