/*
 * Brings in each folder in two steps: its index first, then the pages and sounds that the index
 * lists. Callbacks share one `Folder` and count down its files; the last one turns page indexes
 * into page ids and moves pictures and fonts into the look-up tables. Sounds enter their table as
 * they arrive. The manager must outlive its loads, since the callbacks hold a plain `this`.
 */
#include "engine/assets/AssetManager.h"

namespace quarnith {

// A folder on its way in.
struct AssetManager::Folder {
    std::string path;
    std::function<void()> done;
    FolderIndex index = {};
    std::vector<PageId> pages = {};
    std::size_t filesToCome = 0;
};

void AssetManager::load(const std::vector<std::string>& folders, Progress onProgress) {
    // Copies of this callback share one counter, so with four folders the listener hears 0.25,
    // 0.5, 0.75 and 1, in whatever order they finish.
    const auto done = [loaded = std::make_shared<double>(0), count = folders.size(), onProgress] {
        onProgress(++*loaded / static_cast<double>(count));
    };
    for (const std::string& path : folders) {
        const auto folder = std::make_shared<Folder>(Folder{path, done});
        _package.expectFolder(path);
        _package.loadText(path + "/index.json", [this, folder](const std::string& text) {
            std::optional<FolderIndex> index = FolderIndex::parse(text);
            if (!index)
                return _package.fail(folder->path + "/index.json is damaged");
            folder->index = std::move(*index);
            loadFiles(folder);
        });
    }
}

void AssetManager::loadFiles(const std::shared_ptr<Folder>& folder) {
    const FolderIndex& index = folder->index;
    folder->pages.resize(index.pages.size());
    // The extra one stands for the index and is taken off last, so a folder that lists no files
    // still completes.
    folder->filesToCome = index.pages.size() + index.sounds.size() + 1;
    for (std::size_t i = 0; i < index.pages.size(); ++i) {
        _package.loadPage(folder->path + "/" + index.pages[i], [this, folder, i](PageId page) {
            // Pages may arrive in any order; the slot keeps them matched to the index.
            folder->pages[i] = page;
            fileLoaded(*folder);
        });
    }
    for (const auto& sound : index.sounds) {
        _package.loadSound(folder->path + "/" + sound.second,
                           [this, folder, name = sound.first](ClipId clip) {
                               _sounds.emplace(name, clip);
                               fileLoaded(*folder);
                           });
    }
    fileLoaded(*folder);  // the index itself
}

void AssetManager::fileLoaded(Folder& folder) {
    if (--folder.filesToCome > 0)
        return;
    // Page ids must be in place before the copy goes into the table. `emplace` keeps the first
    // holder of a name, so references already handed out do not change.
    for (Texture& picture : folder.index.pictures) {
        picture.page = folder.pages[picture.page];
        _textures.emplace(picture.name, picture);
    }
    for (auto& [name, font] : folder.index.fonts) {
        for (auto& [character, glyph] : font.glyphs)
            glyph.texture.page = folder.pages[glyph.texture.page];
        _fonts.emplace(name, std::move(font));
    }
    // Comes last, so that a listener told 1 finds every name.
    folder.done();
}

template <class T>
const T& AssetManager::find(const std::map<std::string, T>& table, const std::string& name) const {
    static const T blank{};  // for hosts that end the run only after this tick
    const auto found = table.find(name);
    if (found != table.end())
        return found->second;
    _package.fail("no asset folder holds \"" + name + "\"");
    return blank;
}

const Texture& AssetManager::getTexture(const std::string& name) const {
    return find(_textures, name);
}

const BitmapFont& AssetManager::getFont(const std::string& name) const {
    return find(_fonts, name);
}

ClipId AssetManager::getSound(const std::string& name) const {
    return find(_sounds, name);
}

void AssetManager::addTexture(const std::string& name, Texture texture) {
    // The copy carries its new name; a name already taken keeps its old picture.
    texture.name = name;
    _textures.emplace(name, std::move(texture));
}

}  // namespace quarnith
