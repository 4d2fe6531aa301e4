#include "hosts/native/FilePackage.h"

namespace quarnith {

template <class Content, class Use>
void FilePackage::whenRead(std::future<Content> content, Use use) {
    _loads.push_back([future = std::make_shared<std::future<Content>>(std::move(content)), use] {
        if (future->wait_for(std::chrono::seconds(0)) != std::future_status::ready)
            return false;
        use(future->get());
        return true;
    });
}

// A folder's pictures and sounds start with its index, rather than after it has been read.
void FilePackage::expectFolder(const std::string& folder) {
    _reader.startFolder(folder);
}

void FilePackage::loadText(const std::string& path, std::function<void(std::string)> done) {
    whenRead(_reader.text(path), done);
}

void FilePackage::loadPage(const std::string& path, std::function<void(PageId)> done) {
    whenRead(_reader.page(path), [this, done](const PagePixels& pixels) {
        const PageId page = _nextPage++;
        _renderer.uploadPage(page, pixels.width, pixels.height, pixels.rgba.data());
        done(page);
    });
}

void FilePackage::loadSound(const std::string& path, std::function<void(ClipId)> done) {
    whenRead(_reader.clip(path), [this, done](Clip clip) { done(_mixer.add(std::move(clip))); });
}

void FilePackage::fail(const std::string& message) {
    throw PackageError(message);
}

// What a completion asks for joins the end of the list, and so may complete in this same call.
void FilePackage::deliver() {
    for (auto load = _loads.begin(); load != _loads.end();)
        load = (*load)() ? _loads.erase(load) : std::next(load);
}

}  // namespace quarnith
