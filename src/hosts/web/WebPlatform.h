/*
 * Declares one object that serves as the platform and also as its package, audio device and
 * storage. Loading and sharing do not return their results: a request number goes out with the
 * call and comes back through finish, which finds the waiting callback by it.
 */
#pragma once

#include <cstdint>
#include <map>

#include "engine/Platform.h"

namespace quarnith {

// The device as a browser offers it.
class WebPlatform final : public Platform, private Package, private AudioDevice, private Storage {
public:
    explicit WebPlatform(Size screenSize) : _screenSize(screenSize) {}

    // The page's answer to a request: a number, or the address of a text.
    void finish(int request, std::intptr_t result);

    // The three bases are private, so code outside the class reaches them through these accessors
    // and not by converting a WebPlatform.
    Package& package() override { return *this; }
    AudioDevice& audio() override { return *this; }
    Storage& storage() override { return *this; }

    // Fixed at construction; a later resize of the canvas does not change it.
    Size screenSize() override { return _screenSize; }
    void enterFullScreen() override;
    void keepAwake() override;
    void vibrate(double milliseconds) override;
    void openUrl(const std::string& url) override;
    bool canShare() override;
    void share(const std::string& text, const std::string& link,
               std::function<void()> done) override;
    void exit() override;
    void trace(const std::string& line) override;

private:
    using Answer = std::function<void(std::intptr_t)>;

    void loadText(const std::string& path, std::function<void(std::string)> done) override;
    void loadPage(const std::string& path, std::function<void(PageId)> done) override;
    void loadSound(const std::string& path, std::function<void(ClipId)> done) override;
    void fail(const std::string& message) override;

    VoiceId play(ClipId clip, double gain, bool loop) override;
    void setGain(VoiceId voice, double gain) override;
    void stop(VoiceId voice) override;
    bool isPlaying(VoiceId voice) override;

    std::optional<std::string> read(const std::string& name) override;
    void write(const std::string& name, const std::string& text) override;
    void setAside(const std::string& name) override;

    int newRequest(Answer answer);

    Size _screenSize;
    // Callbacks still waiting for the page, by request number; finish removes the one it answers.
    std::map<int, Answer> _requests;
    // The number given out last, or 0 before the first request.
    int _lastRequest = 0;
};

}  // namespace quarnith
