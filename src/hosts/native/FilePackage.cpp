#include "hosts/native/FilePackage.h"

namespace quarnith {

FilePackage::FilePackage(std::filesystem::path folder, GlRenderer& renderer, Mixer& mixer)
    : _folder(std::move(folder)),
      _renderer(renderer),
      _mixer(mixer),
      _worker([this](std::stop_token stop) { work(stop); }) {}

void FilePackage::loadText(const std::string& path, std::function<void(std::string)> done) {
    enqueue([file = _folder / path, done]() -> Completion {
        return [text = readPackageFile(file), done] { done(text); };
    });
}

void FilePackage::loadPage(const std::string& path, std::function<void(PageId)> done) {
    enqueue([this, file = _folder / path, done]() -> Completion {
        return [this, pixels = decodePage(file), done] {
            const PageId page = _nextPage++;
            _renderer.uploadPage(page, pixels.width, pixels.height, pixels.rgba.data());
            done(page);
        };
    });
}

void FilePackage::loadSound(const std::string& path, std::function<void(ClipId)> done) {
    enqueue([this, file = _folder / path, done]() -> Completion {
        return [this, clip = loadClip(file), done]() mutable { done(_mixer.add(std::move(clip))); };
    });
}

void FilePackage::fail(const std::string& message) {
    throw PackageError(message);
}

void FilePackage::deliver() {
    std::vector<Completion> finished;
    {
        const std::lock_guard lock(_mutex);
        finished.swap(_finished);
    }
    for (const Completion& complete : finished)
        complete();
}

void FilePackage::enqueue(Job job) {
    const std::lock_guard lock(_mutex);
    _jobs.push_back(std::move(job));
    _wake.notify_one();
}

void FilePackage::work(std::stop_token stop) {
    std::unique_lock lock(_mutex);
    while (_wake.wait(lock, stop, [this] { return !_jobs.empty(); }) && !stop.stop_requested()) {
        const Job job = std::move(_jobs.front());
        _jobs.pop_front();
        lock.unlock();

        Completion completion;
        try {
            completion = job();
        } catch (...) {
            completion = [error = std::current_exception()] { std::rethrow_exception(error); };
        }

        lock.lock();
        _finished.push_back(std::move(completion));
    }
}

}  // namespace quarnith
