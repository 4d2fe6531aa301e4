/*
 * Gathers the window, sound, package and storage of a desktop game behind the Platform interface.
 * Members are built in the order they are declared and destroyed in reverse, and some are given
 * earlier ones, so their order matters.
 */
#pragma once

#include "engine/Platform.h"
#include "hosts/desktop/Speaker.h"
#include "hosts/desktop/Window.h"
#include "hosts/native/FilePackage.h"
#include "hosts/native/FileStorage.h"

namespace quarnith {

class DesktopPlatform final : public Platform {
public:
    DesktopPlatform();

    Window& window() { return _window; }
    Speaker& speaker() { return _speaker; }
    bool exited() const { return _exited; }

    // Completes the loads and the share that have finished; call between ticks.
    void deliver();

    Package& package() override { return _package; }
    AudioDevice& audio() override { return _mixer; }
    Storage& storage() override { return _storage; }
    Size screenSize() override { return _window.pixelSize(); }
    void keepAwake() override { SDL_DisableScreenSaver(); }
    void openUrl(const std::string& url) override;
    bool canShare() override { return true; }
    void share(const std::string& text, const std::string& link,
               std::function<void()> done) override;
    // Only sets a flag, which the loop looks at after handling events.
    void exit() override { _exited = true; }

private:
    PackageReader _reader;  // first, so that it works while the window opens
    Window _window;
    Mixer _mixer;
    // Declared after the mixer and the window, so that it closes the device before the mixer it
    // calls back into is gone and before the window quits SDL.
    Speaker _speaker{_mixer};
    FilePackage _package;
    FileStorage _storage;
    std::function<void()> _shareDone;
    Uint64 _shareEnds = 0;
    bool _exited = false;
};

}  // namespace quarnith
