#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <vector>

#include "engine/Platform.h"
#include "hosts/headless/SilentAudio.h"
#include "hosts/native/FileStorage.h"
#include "shell/Main.h"

namespace quarnith {

class OffscreenDisplay;

struct HeadlessOptions {
    Size screen = {640, 960};
    std::string storeFolder = {};  // without one, the store is in memory
    std::string storeText = {};    // what the store in memory starts with
    unsigned seed = 1;
    int released = RELEASED_ROOMS;
    bool draws = false;           // otherwise nothing is decoded, and no GL is needed
    std::string dataFolder = {};  // "data" beside the executable
    bool traces = false;          // to standard error
};

// A device that records what is asked of it. Loads complete only in `deliverLoads`, in the order of
// asking, so every run is the same. A damaged package throws std::runtime_error.
class HeadlessPlatform final : public Platform, public Package, private Storage {
public:
    explicit HeadlessPlatform(HeadlessOptions options = {});
    ~HeadlessPlatform() override;

    std::vector<double> vibrations;
    std::vector<std::string> urls;
    std::vector<std::string> shares;    // "text link"
    std::vector<std::string> writes;    // every text given to the store in memory
    std::vector<std::string> requests;  // every path asked of the package
    bool exited = false;
    bool sharing = true;

    // While held, no load completes.
    void holdLoads(bool hold) { _holdLoads = hold; }

    // Completes every load, and those that the completions ask for.
    void deliverLoads();

    // A tick's time passes: voices end, and so does a share, half a second after it began.
    void tick();

    // Throws unless the options say `draws`.
    OffscreenDisplay& display();

    Package& package() override { return *this; }
    AudioDevice& audio() override { return _audio; }
    Storage& storage() override;
    Size screenSize() override { return _options.screen; }
    void vibrate(double milliseconds) override { vibrations.push_back(milliseconds); }
    void openUrl(const std::string& url) override { urls.push_back(url); }
    bool canShare() override { return sharing; }
    void share(const std::string& text, const std::string& link,
               std::function<void()> done) override;
    void exit() override { exited = true; }
    void trace(const std::string& line) override;

    void loadText(const std::string& path, std::function<void(std::string)> done) override;
    void loadPage(const std::string& path, std::function<void(PageId)> done) override;
    void loadSound(const std::string& path, std::function<void(ClipId)> done) override;
    void fail(const std::string& message) override;

private:
    std::optional<std::string> read(const std::string& name) override;
    void write(const std::string& name, const std::string& text) override;
    void setAside(const std::string& name) override;

    std::filesystem::path request(const std::string& path);

    HeadlessOptions _options;
    std::filesystem::path _data;
    SilentAudio _audio;
    std::optional<FileStorage> _files;
    std::optional<std::string> _storeText;
    std::unique_ptr<OffscreenDisplay> _display;
    std::deque<std::function<void()>> _loads;
    bool _holdLoads = false;
    PageId _nextPage = 0;
    std::function<void()> _shareDone;
    int _shareTicks = 0;
};

}  // namespace quarnith
