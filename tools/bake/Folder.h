#pragma once

#include "Cache.h"
#include "Font.h"
#include "Sheet.h"

namespace bake {

constexpr int SCALES[] = {1, 2};

// What the game loads in one go: a room's pictures, or a part of the shell's.
struct Folder {
    // Where it lies in the data folder: group/2x/name, or group/2x if it has no name.
    fs::path path(int scale) const;

    fs::path group, name;
    std::vector<fs::path> sheets;
    fs::path fontList{};  // empty if it holds no fonts

    std::vector<Picture> pictures{};
    std::vector<FontRecipe> fonts{};
    std::string key{};  // of its baked files in the cache
};

// The folders that the sheets under `art` call for, with nothing read yet.
std::vector<Folder> listFolders(const fs::path& art);

// Fills in the pictures, the fonts and the key.
void readSources(Folder& folder, const Kit& kit);

// Brings the folder's files under `data` up to date; unchanged ones keep their dates. Either the
// folder or all its rasters must be in the cache.
void install(const Folder& folder, const Cache& cache, const fs::path& data);

// Removes the baked folders that none of `folders` accounts for.
void removeOrphans(const std::vector<Folder>& folders, const fs::path& data);

}  // namespace bake
