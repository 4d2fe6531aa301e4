#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "engine/Platform.h"
#include "hosts/common/GlRenderer.h"
#include "hosts/native/Mixer.h"
#include "hosts/native/PackageFiles.h"

namespace quarnith {

// The package as a folder, read and decoded on a thread of its own.
class FilePackage final : public Package {
public:
    FilePackage(std::filesystem::path folder, GlRenderer& renderer, Mixer& mixer);

    void loadText(const std::string& path, std::function<void(std::string)> done) override;
    void loadPage(const std::string& path, std::function<void(PageId)> done) override;
    void loadSound(const std::string& path, std::function<void(ClipId)> done) override;
    void fail(const std::string& message) override;

    // Completes the loads that have finished; call between ticks. Throws PackageError.
    void deliver();

private:
    using Completion = std::function<void()>;  // runs on the game's thread
    using Job = std::function<Completion()>;   // runs on the worker

    void enqueue(Job job);
    void work(std::stop_token stop);

    std::filesystem::path _folder;
    GlRenderer& _renderer;
    Mixer& _mixer;
    PageId _nextPage = 0;

    std::mutex _mutex;
    std::condition_variable_any _wake;
    std::deque<Job> _jobs;
    std::vector<Completion> _finished;
    std::jthread _worker;  // last, so that it stops first
};

}  // namespace quarnith
