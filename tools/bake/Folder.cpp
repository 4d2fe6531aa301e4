/*
 * Turns the sheets of the art into folders of atlas files under the data directory. listFolders()
 * names the folders, readSources() gives each its pictures, fonts and key, and install() bakes a
 * bundle only if the cache has none under that key, then copies it out. Baking takes each
 * picture's raster from the cache, so the rasters must be stored between readSources() and
 * install(). removeOrphans() needs only the folders' paths.
 */
#include "Folder.h"

#include "Atlas.h"
#include "Packer.h"
#include "Render.h"
#include "Webp.h"

namespace bake {
namespace {

// Part of every folder's key. Raise it with any change to packing, glyphs, encoding or the index.
constexpr int FORMAT_VERSION = 3;

constexpr const char* ROOMS = "roomAssets";
constexpr const char* LOADING = "loading";
constexpr const char* SCREENS = "assets";

fs::path scaleName(int scale) {
    return std::to_string(scale) + "x";
}

// The files of both scales as one cache entry.
std::string bakeBundle(const Folder& folder, const Cache& cache) {
    nlohmann::json bundle;
    for (int scale : SCALES) {
        // The shell's folders load before anything is shown, and keep the fewest pages.
        const bool isRoom = folder.group == ROOMS && folder.name != "general";
        Atlas atlas(scale, isRoom ? ROOM_PAGE_PIXELS : MAX_PAGE_SIDE * MAX_PAGE_SIDE);
        for (const Picture& picture : folder.pictures) {
            // Rasters hold two pixels a point, so scale 2 takes them as they are and scale 1
            // halves them: 21 pixels become 11.
            Image raster = decodeWebp(cache.get(rasterKey(picture)));
            atlas.addPicture(picture, scale == 2 ? std::move(raster) : halved(raster));
        }
        for (const FontRecipe& font : folder.fonts)
            atlas.addFont(font);
        bundle[scaleName(scale)] = atlas.files();
    }
    std::string bytes;
    nlohmann::json::to_msgpack(bundle, bytes);
    return bytes;
}

void mirror(const FolderFiles& files, const fs::path& directory) {
    for (const auto& [name, bytes] : files)
        if (!fs::exists(directory / name) || readFile(directory / name) != bytes)
            writeFile(directory / name, bytes);
    // Sweeps out files that the bundle no longer has. The listing throws if the directory is
    // missing, so the writes above must come first.
    for (const auto& entry : fs::directory_iterator(directory))
        if (!files.contains(entry.path().filename()))
            fs::remove(entry);
}

}  // namespace

fs::path Folder::path(int scale) const {
    return name.empty() ? group / scaleName(scale) : group / scaleName(scale) / name;
}

std::vector<Folder> listFolders(const fs::path& art) {
    std::vector<Folder> folders{
        {ROOMS, "general", svgFilesIn(art / "shell/general"), art / "fonts.json"},
        {LOADING, "", svgFilesIn(art / "shell/loading")},
        {SCREENS, "", svgFilesIn(art / "shell/screens")},
    };
    // "general" has a font list and so stays even without sheets.
    std::erase_if(folders, [](const Folder& f) { return f.sheets.empty() && f.fontList.empty(); });
    for (const fs::path& sheet : svgFilesIn(art / "rooms"))
        folders.push_back({ROOMS, sheet.stem(), {sheet}});
    return folders;
}

void readSources(Folder& folder, const Kit& kit) {
    std::string contents = std::to_string(FORMAT_VERSION);
    for (const fs::path& file : folder.sheets)
        for (Picture& picture : Sheet(file, readFile(file), kit).pictures()) {
            // Checked at scale 2, the larger: 1022 points make 2044 pixels and fit, 1022.5 make
            // 2045 and fail.
            if (std::max(picture.width, picture.height) * 2 > MAX_PICTURE_SIDE)
                throw Error(file, picture.name + " is larger than a page, which holds " +
                                      std::to_string(MAX_PICTURE_SIDE / 2) + " points each way");
            // The raster's key stands for the drawing, so the folder's key is known before
            // anything is rendered.
            contents += " " + picture.name + " " + rasterKey(picture);
            folder.pictures.push_back(std::move(picture));
        }
    if (!folder.fontList.empty())
        folder.fonts = readFontRecipes(folder.fontList);
    for (const FontRecipe& font : folder.fonts)
        contents += " " + font.key;
    folder.key = "folders/" + hashOf(contents);
}

void install(const Folder& folder, const Cache& cache, const fs::path& data) {
    if (!cache.has(folder.key))
        cache.put(folder.key, bakeBundle(folder, cache));
    const auto bundle = nlohmann::json::from_msgpack(cache.get(folder.key));
    for (int scale : SCALES)
        mirror(bundle.at(scaleName(scale)).get<FolderFiles>(), data / folder.path(scale));
}

void removeOrphans(const std::vector<Folder>& folders, const fs::path& data) {
    for (int scale : SCALES) {
        // These two groups have no named folders, so the whole scale directory is the candidate;
        // among the rooms it is each entry.
        std::set<fs::path> orphans{data / LOADING / scaleName(scale),
                                   data / SCREENS / scaleName(scale)};
        if (const fs::path rooms = data / ROOMS / scaleName(scale); fs::is_directory(rooms))
            orphans.insert(fs::directory_iterator(rooms), fs::directory_iterator());
        // Paths compare by their text, which works because both sides start from `data`.
        for (const Folder& folder : folders)
            orphans.erase(data / folder.path(scale));
        for (const fs::path& orphan : orphans)
            fs::remove_all(orphan);
    }
}

}  // namespace bake
