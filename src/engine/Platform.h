#pragma once

#include <functional>
#include <string>

#include "engine/Geometry.h"
#include "engine/audio/AudioDevice.h"
#include "engine/render/DrawList.h"
#include "engine/storage/Storage.h"

namespace quarnith {

// The files that ship with the game. Paths are relative to the package ("assets/2x/index.json").
// Nothing here blocks: `done` runs later, on the game's thread and between two ticks. A file that
// cannot be had never completes; the host tries again or ends the run with a line that names it.
class Package {
public:
    virtual ~Package() = default;
    // A folder is about to be loaded: a package that reads ahead may start on all of its files.
    virtual void expectFolder(const std::string& /*folder*/) {}
    virtual void loadText(const std::string& path, std::function<void(std::string)> done) = 0;
    virtual void loadPage(const std::string& path, std::function<void(PageId)> done) = 0;
    virtual void loadSound(const std::string& path, std::function<void(ClipId)> done) = 0;

    // Ends the run: the package is damaged, and `message` says where.
    virtual void fail(const std::string& message) = 0;
};

// Everything that the game asks of the device. What a device lacks, it ignores.
class Platform {
public:
    virtual ~Platform() = default;

    virtual Package& package() = 0;
    virtual AudioDevice& audio() = 0;
    virtual Storage& storage() = 0;

    // In pixels; read once, at start.
    virtual Size screenSize() = 0;
    virtual void enterFullScreen() {}
    virtual void keepAwake() {}
    virtual void vibrate(double /*milliseconds*/) {}

    // An address without a scheme is a page that ships beside the package ("guide/...").
    virtual void openUrl(const std::string& url) = 0;

    // Opens a post composer; `done` runs when it has finished or was cancelled.
    virtual bool canShare() = 0;
    virtual void share(const std::string& text, const std::string& link,
                       std::function<void()> done) = 0;

    virtual void exit() = 0;

    // A line for developers; players never see it.
    virtual void trace(const std::string& /*line*/) {}
};

}  // namespace quarnith
