#pragma once

#include <list>

#include "engine/Platform.h"
#include "hosts/common/GlRenderer.h"
#include "hosts/native/Mixer.h"
#include "hosts/native/PackageReader.h"

namespace quarnith {

// The package as a folder: hands what the reader has decoded to the renderer, the mixer and the
// game.
class FilePackage final : public Package {
public:
    FilePackage(PackageReader& reader, GlRenderer& renderer, Mixer& mixer)
        : _reader(reader), _renderer(renderer), _mixer(mixer) {}

    void expectFolder(const std::string& folder) override;
    void loadText(const std::string& path, std::function<void(std::string)> done) override;
    void loadPage(const std::string& path, std::function<void(PageId)> done) override;
    void loadSound(const std::string& path, std::function<void(ClipId)> done) override;
    void fail(const std::string& message) override;

    // Completes the loads that have finished; call between ticks. Throws PackageError.
    void deliver();

private:
    template <class Content, class Use>
    void whenRead(std::future<Content> content, Use use);

    PackageReader& _reader;
    GlRenderer& _renderer;
    Mixer& _mixer;
    PageId _nextPage = 0;
    std::list<std::function<bool()>> _loads;  // each tries to complete, and says whether it has
};

}  // namespace quarnith
