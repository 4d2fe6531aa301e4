/*
 * Passes the game's calls on to the browser functions, handing strings over as C pointers. A call
 * that is answered later stores its callback under a number from newRequest and gives that number
 * to the page; finish then runs the callback with the result. Texts coming from the page are
 * copied and their buffers freed here.
 */
#include "hosts/web/WebPlatform.h"

#include <cstdlib>

#include "hosts/web/Browser.h"

namespace quarnith {
namespace {

// Takes ownership: the pointer must be non-null and come from malloc, and is dead afterwards.
std::string takeText(char* fromPage) {
    std::string text = fromPage;
    std::free(fromPage);
    return text;
}

}  // namespace

int WebPlatform::newRequest(Answer answer) {
    // Numbers count up from 1, so a waiting callback is not overwritten by the next request.
    _requests[++_lastRequest] = std::move(answer);
    return _lastRequest;
}

void WebPlatform::finish(int request, std::intptr_t result) {
    // The entry leaves the map before its callback runs, so the callback may make new requests.
    // The number must still be waiting, because an unknown one gives an empty node that has no
    // mapped value.
    _requests.extract(request).mapped()(result);
}

void WebPlatform::enterFullScreen() {
    browserEnterFullScreen();
}

void WebPlatform::keepAwake() {
    browserKeepAwake();
}

void WebPlatform::vibrate(double milliseconds) {
    browserVibrate(milliseconds);
}

void WebPlatform::openUrl(const std::string& url) {
    browserOpenUrl(url.c_str());
}

bool WebPlatform::canShare() {
    return browserCanShare();
}

void WebPlatform::share(const std::string& text, const std::string& link,
                        std::function<void()> done) {
    browserShare(text.c_str(), link.c_str(), newRequest([done](std::intptr_t) { done(); }));
}

void WebPlatform::exit() {
    browserExit();
}

void WebPlatform::trace(const std::string& line) {
    browserTrace(line.c_str());
}

void WebPlatform::loadText(const std::string& path, std::function<void(std::string)> done) {
    const auto answer = [done](std::intptr_t text) {
        done(takeText(reinterpret_cast<char*>(text)));
    };
    browserLoadText(path.c_str(), newRequest(answer));
}

void WebPlatform::loadPage(const std::string& path, std::function<void(PageId)> done) {
    browserLoadPage(path.c_str(), newRequest(std::move(done)));
}

void WebPlatform::loadSound(const std::string& path, std::function<void(ClipId)> done) {
    browserLoadSound(path.c_str(), newRequest(std::move(done)));
}

void WebPlatform::fail(const std::string& message) {
    browserFail(message.c_str());
}

VoiceId WebPlatform::play(ClipId clip, double gain, bool loop) {
    return browserPlay(clip, gain, loop);
}

void WebPlatform::setGain(VoiceId voice, double gain) {
    browserSetGain(voice, gain);
}

void WebPlatform::stop(VoiceId voice) {
    browserStop(voice);
}

bool WebPlatform::isPlaying(VoiceId voice) {
    return browserIsPlaying(voice);
}

std::optional<std::string> WebPlatform::read(const std::string& name) {
    // Null means that there is no text, which is kept apart from a text that is empty.
    if (char* text = browserRead(name.c_str()))
        return takeText(text);
    return std::nullopt;
}

void WebPlatform::write(const std::string& name, const std::string& text) {
    browserWrite(name.c_str(), text.c_str());
}

void WebPlatform::setAside(const std::string& name) {
    browserSetAside(name.c_str());
}

}  // namespace quarnith
