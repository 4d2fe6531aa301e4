/*
 * Implements the desktop side of Platform: builds the devices, hands addresses to the browser and
 * times shares. A share opens the composer and notes a deadline; deliver, called between ticks,
 * runs the callback once that has passed.
 */
#include "hosts/desktop/DesktopPlatform.h"

#include <cstdlib>
#include <utility>

#include "hosts/desktop/Browser.h"
#include "shell/Folders.h"

namespace quarnith {
namespace {

// The browser never says how a post ended, so a share lasts about as long as it takes to come up.
constexpr Uint64 SHARE_MILLISECONDS = 1500;

std::filesystem::path userDataFolder() {
    const char* data = std::getenv("XDG_DATA_HOME");
    // The XDG rules ignore a relative path here, so one falls through to HOME.
    if (data && data[0] == '/')
        return std::filesystem::path(data) / "quarnith";
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home ? home : ".") / ".local/share/quarnith";
}

}  // namespace

DesktopPlatform::DesktopPlatform()
    : _reader(executableFolder() / "data", startFolders(Window::firstSize())),
      _package(_reader, _window.renderer(), _mixer),
      _storage(userDataFolder()) {}

void DesktopPlatform::deliver() {
    _package.deliver();
    // The callback is taken out before it runs, so it can start another share without that one
    // being erased.
    if (_shareDone && SDL_GetTicks64() >= _shareEnds)
        std::exchange(_shareDone, nullptr)();
}

void DesktopPlatform::openUrl(const std::string& url) {
    openInBrowser(url);
}

void DesktopPlatform::share(const std::string& text, const std::string& link,
                            std::function<void()> done) {
    openInBrowser(composerUrl(text, link));
    _shareDone = std::move(done);
    _shareEnds = SDL_GetTicks64() + SHARE_MILLISECONDS;
}

}  // namespace quarnith
