/*
 * Stands in for a device: requests to share, load or store are recorded, and their results come at
 * moments the caller picks. The load functions queue closures that deliverLoads runs in order, and
 * tick advances the silent audio and the current share. Pages are decoded only when a display was
 * made, and the store is either a folder or one text in memory.
 */
#include "hosts/headless/HeadlessPlatform.h"

#include <cstdio>
#include <utility>

#include "engine/Ticks.h"
#include "hosts/headless/OffscreenDisplay.h"
#include "hosts/native/Clip.h"

namespace quarnith {

HeadlessPlatform::HeadlessPlatform(HeadlessOptions options)
    : _options(std::move(options)), _data(_options.dataFolder) {
    if (_data.empty())
        _data = executableFolder() / "data";
    if (!_options.storeFolder.empty())
        _files.emplace(_options.storeFolder);
    if (!_options.storeText.empty())
        _storeText = _options.storeText;
    if (_options.draws)
        _display = std::make_unique<OffscreenDisplay>(_options.screen);
}

// Defined here, where OffscreenDisplay is a complete type, as the unique_ptr needs to delete it.
HeadlessPlatform::~HeadlessPlatform() = default;

void HeadlessPlatform::deliverLoads() {
    // Both conditions are checked again after each load, so a completion can queue more loads or
    // hold the rest.
    while (!_holdLoads && !_loads.empty()) {
        // Taken off the queue before it runs, because it may add to the queue itself.
        const auto load = std::move(_loads.front());
        _loads.pop_front();
        load();
    }
}

void HeadlessPlatform::tick() {
    _audio.advance(TICK_SECONDS);
    // The countdown moves only while a share is pending. The callback is cleared before it runs,
    // so it can begin a new share.
    if (_shareDone && --_shareTicks == 0)
        std::exchange(_shareDone, nullptr)();
}

OffscreenDisplay& HeadlessPlatform::display() {
    if (!_display)
        throw std::logic_error("this game was started without drawing");
    return *_display;
}

Storage& HeadlessPlatform::storage() {
    if (_files)
        return *_files;
    // This object is itself the store in memory.
    return *this;
}

void HeadlessPlatform::share(const std::string& text, const std::string& link,
                             std::function<void()> done) {
    shares.push_back(text + " " + link);
    _shareDone = std::move(done);
    _shareTicks = TICKS_PER_SECOND / 2;
}

void HeadlessPlatform::trace(const std::string& line) {
    if (_options.traces)
        std::fprintf(stderr, "%s\n", line.c_str());
}

void HeadlessPlatform::loadText(const std::string& path, std::function<void(std::string)> done) {
    // The capture calls request at once, so the path is recorded when asked for, even while loads
    // are held; the file is read only on delivery.
    _loads.push_back([file = request(path), done] { done(readPackageFile(file)); });
}

void HeadlessPlatform::loadPage(const std::string& path, std::function<void(PageId)> done) {
    // The page id is also taken when asked for, so ids follow the order of the requests and not of
    // their completion.
    _loads.push_back([this, file = request(path), page = _nextPage++, done] {
        if (_display)
            _display->upload(page, decodePage(file));
        else
            requirePackageFile(file);
        done(page);
    });
}

void HeadlessPlatform::loadSound(const std::string& path, std::function<void(ClipId)> done) {
    // Only the clip's length is handed to the silent audio.
    _loads.push_back([this, file = request(path), done] { done(_audio.add(clipLength(file))); });
}

void HeadlessPlatform::fail(const std::string& message) {
    throw PackageError(message);
}

// The name is ignored: whatever is asked for, the store in memory holds a single text, or nothing
// before the first write if the options gave none.
std::optional<std::string> HeadlessPlatform::read(const std::string& /*name*/) {
    return _storeText;
}

void HeadlessPlatform::write(const std::string& /*name*/, const std::string& text) {
    _storeText = text;
    writes.push_back(text);
}

void HeadlessPlatform::setAside(const std::string& /*name*/) {
    // Reads find nothing from here until the next write; the record in writes stays.
    _storeText.reset();
}

std::filesystem::path HeadlessPlatform::request(const std::string& path) {
    requests.push_back(path);
    return _data / path;
}

}  // namespace quarnith
