#pragma once

#include "Files.h"

namespace bake {

std::string hashOf(std::string_view bytes);

// Results of slow steps, each filed under a hash of all that it was made from. An entry never
// changes, so any number of threads and bakers may share one cache, and it may be deleted at will.
class Cache {
public:
    explicit Cache(fs::path folder) : _folder(std::move(folder)) {}

    bool has(const std::string& key) const { return fs::exists(_folder / key); }
    std::string get(const std::string& key) const { return readFile(_folder / key); }
    void put(const std::string& key, std::string_view bytes) const {
        writeFile(_folder / key, bytes);
    }

private:
    fs::path _folder;
};

}  // namespace bake
