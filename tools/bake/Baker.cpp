/*
 * Bakes the art folders under a root into a data folder, rendering only what the cache lacks.
 * Folders are read, checked for name clashes, rendered picture by picture and installed. Each
 * parallel stage goes through `sift`, which passes on just the items that succeeded and gathers
 * the faults of the others, so one bad source doesn't stop the rest. Rendered pictures reach the
 * install stage through the cache and not in memory.
 */
#include "Baker.h"

#include <algorithm>
#include <atomic>
#include <thread>

#include "Folder.h"
#include "Render.h"
#include "Webp.h"

namespace bake {
namespace {

constexpr const char* ICONS = "node_modules/@iconify-json/game-icons/icons.json";

// Runs `work` for each item on all cores. Items for which it throws are dropped and reported.
template <class Item, class Work>
void sift(std::vector<Item>& items, Faults& faults, Work work) {
    // One slot per item, so threads never write to the same string and need no lock. An empty slot
    // means success.
    std::vector<std::string> failures(items.size());
    std::atomic<size_t> next = 0;
    // `hardware_concurrency` may return 0 when the number is unknown.
    std::vector<std::jthread> threads(std::max(std::thread::hardware_concurrency(), 1u));
    for (std::jthread& thread : threads)
        thread = std::jthread([&] {
            // The atomic increment hands each index to one thread only. A thread stops at the
            // first index past the end.
            for (size_t i; (i = next++) < items.size();) {
                try {
                    work(items[i]);
                } catch (const std::exception& fault) {
                    failures[i] = fault.what();
                }
            }
        });
    // Destroying a `jthread` joins it, so the failures below are read only after all work is done.
    threads.clear();

    std::vector<Item> sound;
    for (size_t i = 0; i < items.size(); ++i) {
        if (failures[i].empty())
            sound.push_back(std::move(items[i]));
        else
            faults.push_back(failures[i]);
    }
    items = std::move(sound);
}

// The game asks for a picture by its name alone.
void dropNameClashes(std::vector<Folder>& folders, Faults& faults) {
    // Shared by all folders and never cleared: the first sheet to use a name keeps it, and a later
    // folder that repeats it is dropped whole. Names of a dropped folder stay taken.
    std::map<std::string, fs::path> sheets;
    std::erase_if(folders, [&](const Folder& folder) {
        const size_t before = faults.size();
        for (const Picture& picture : folder.pictures)
            if (const auto [first, isNew] = sheets.emplace(picture.name, picture.sheet); !isNew)
                faults.push_back(picture.sheet.string() + ": the picture " + picture.name +
                                 " is also in " + first->second.string());
        return faults.size() > before;
    });
}

// Largest first, so that no core is left alone with a background at the end.
std::vector<const Picture*> picturesToRender(const std::vector<Folder>& folders,
                                             const Cache& cache) {
    std::vector<const Picture*> pictures;
    Names seen;
    for (const Folder& folder : folders) {
        if (cache.has(folder.key))
            continue;
        for (const Picture& picture : folder.pictures)
            if (const auto key = rasterKey(picture); !cache.has(key) && seen.insert(key).second)
                pictures.push_back(&picture);
    }
    std::ranges::sort(pictures, std::greater(), [](auto* p) { return p->width * p->height; });
    return pictures;
}

bool isRendered(const Folder& folder, const Cache& cache) {
    // A picture that failed to render has no cache entry, which rules out its whole folder unless
    // the packed folder is already cached.
    return cache.has(folder.key) || std::ranges::all_of(folder.pictures, [&](const Picture& p) {
               return cache.has(rasterKey(p));
           });
}

}  // namespace

Kit loadKit(const fs::path& root, Faults& faults) {
    if (!fs::exists(root / ICONS))
        throw Error(root / ICONS, "is missing; run scripts/setup");
    Kit kit;
    kit.addIcons(root / ICONS, readFile(root / ICONS));
    for (const fs::path& file : svgFilesIn(root / "art/kit")) {
        try {
            kit.add(file, readFile(file));
        } catch (const Error& fault) {
            faults.push_back(fault.what());
        }
    }
    return kit;
}

Report bakeAll(const fs::path& root, const fs::path& data, const Cache& cache) {
    Report report;
    const Kit kit = loadKit(root, report.faults);
    std::vector<Folder> folders = listFolders(root / "art");
    // Runs while the list still holds every folder, so one that fails in a later step is not taken
    // for an orphan.
    removeOrphans(folders, data);

    sift(folders, report.faults, [&](Folder& folder) { readSources(folder, kit); });
    dropNameClashes(folders, report.faults);

    // These point into `folders`, which must not change until the rendering is over; the folders
    // that lack a picture are erased only after that.
    std::vector<const Picture*> pictures = picturesToRender(folders, cache);
    sift(pictures, report.faults, [&](const Picture* picture) {
        cache.put(rasterKey(*picture), encodeLossless(render(*picture)));
    });
    // `sift` has already dropped the failures, so only successful renders are counted.
    report.picturesRendered = int(pictures.size());
    std::erase_if(folders, [&](const Folder& folder) { return !isRendered(folder, cache); });

    // Counted before the install stage, while the cache still shows which folders were not packed
    // earlier.
    report.foldersPacked =
        int(std::ranges::count_if(folders, [&](const Folder& f) { return !cache.has(f.key); }));
    sift(folders, report.faults, [&](const Folder& folder) { install(folder, cache, data); });
    return report;
}

}  // namespace bake
