#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Platform.h"
#include "engine/assets/FolderIndex.h"

namespace quarnith {

// Loads folders of the package without blocking, and finds their contents by name alone. Nothing is
// ever unloaded or replaced, so what a look-up returns stays good for the whole run.
class AssetManager {
public:
    // Told the part loaded so far; 1 is told once, when everything can be looked up.
    using Progress = std::function<void(double ratio)>;

    explicit AssetManager(Package& package) : _package(package) {}

    void load(const std::vector<std::string>& folders, Progress onProgress);

    // A name that no loaded folder holds ends the run, with a line that names it.
    const Texture& getTexture(const std::string& name) const;
    const BitmapFont& getFont(const std::string& name) const;
    ClipId getSound(const std::string& name) const;

    // Makes a picture known under one more name.
    void addTexture(const std::string& name, Texture texture);

private:
    struct Folder;

    void loadFiles(const std::shared_ptr<Folder>& folder);
    void fileLoaded(Folder& folder);

    template <class T>
    const T& find(const std::map<std::string, T>& table, const std::string& name) const;

    Package& _package;
    std::map<std::string, Texture> _textures;
    std::map<std::string, BitmapFont> _fonts;
    std::map<std::string, ClipId> _sounds;
};

}  // namespace quarnith
