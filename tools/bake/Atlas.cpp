/*
 * Collects pictures and font glyphs as images, then packs them into pages and writes an index of
 * where each one lies. Adding an image records its measures in the index at once and queues its
 * pixels with a pointer to that entry. `files` packs the queue, pastes the pixels and completes
 * the entries through those pointers.
 */
#include "Atlas.h"

#include "Packer.h"
#include "Webp.h"

namespace bake {

using Pointer = nlohmann::json::json_pointer;

void Atlas::addPicture(const Picture& picture, Image image) {
    // Appending the name as a token keeps it a single key, even if it contains a slash.
    const Pointer entry = Pointer("/pictures") / picture.name;
    _index["pictures"][picture.name] = {{"width", picture.width}, {"height", picture.height}};
    bleed(image);
    _items.push_back({entry, std::move(image)});
}

void Atlas::addFont(const FontRecipe& recipe) {
    Font font = rasterize(recipe, _scale);
    nlohmann::json& entry = _index["fonts"][recipe.name];
    entry = {{"size", recipe.size}, {"lineHeight", recipe.lineHeight}};
    for (const Kerning& pair : font.kerning)
        entry["kerning"].push_back({pair.first, pair.second, pair.amount});
    for (Glyph& glyph : font.glyphs) {
        const std::string code = std::to_string(glyph.code);
        // The cast keeps fractions: 31 pixels at scale 2 are 15.5 units, not 15.
        entry["glyphs"][code] = {{"width", double(glyph.image.w) / _scale},
                                 {"height", double(glyph.image.h) / _scale},
                                 {"left", glyph.left},
                                 {"top", glyph.top},
                                 {"advance", glyph.advance}};
        _items.push_back(
            {Pointer("/fonts") / recipe.name / "glyphs" / code, std::move(glyph.image)});
    }
}

FolderFiles Atlas::files() const {
    std::vector<Size> sizes;
    for (const Item& item : _items)
        sizes.push_back({item.image.w, item.image.h});
    const Layout layout = pack(sizes, _pagePixels);

    // Works on a copy, so `files` can be called again without adding the pages twice.
    nlohmann::json index = _index;
    std::vector<Image> pages;
    for (const Size& size : layout.pages)
        pages.emplace_back(size.w, size.h);
    for (size_t i = 0; i < _items.size(); ++i) {
        const auto& [entry, image] = _items[i];
        // Places come in the order of the sizes, which is that of the items.
        const auto [page, x, y] = layout.places[i];
        pasteExtruded(pages[page], image, x, y, MARGIN);
        index[entry].update({{"page", page}, {"x", x}, {"y", y}, {"w", image.w}, {"h", image.h}});
    }

    FolderFiles files;
    for (const Image& page : pages) {
        // Only pages are in the map so far, so its size is the next page number. The index file
        // must be added after this loop.
        const std::string name = "page" + std::to_string(files.size()) + ".webp";
        files[name] = encodePage(page);
        index["pages"].push_back({{"file", name}, {"w", page.w}, {"h", page.h}});
    }
    files["index.json"] = index.dump() + "\n";
    return files;
}

}  // namespace bake
