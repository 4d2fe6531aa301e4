/*
 * Stores texts so that an interrupted save leaves the old text or the new one, not a mixture. A
 * write goes to a temporary file, is synced, and takes the real name by a rename, after which the
 * folder is synced too. `setAside` moves an unreadable text to a free name; if that fails,
 * `_inTheWay` remembers the name, and writes to it are refused until a move succeeds.
 */
#include "hosts/native/FileStorage.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace quarnith {

namespace fs = std::filesystem;

int FileCalls::open(const fs::path& path, int flags) {
    // The mode counts only when the call creates a file. O_CLOEXEC keeps the descriptor from
    // programs that the process starts.
    return ::open(path.c_str(), flags | O_CLOEXEC, 0644);
}

ssize_t FileCalls::read(int file, char* bytes, std::size_t count) {
    return ::read(file, bytes, count);
}

ssize_t FileCalls::write(int file, const char* bytes, std::size_t count) {
    return ::write(file, bytes, count);
}

int FileCalls::sync(int file) {
    return ::fsync(file);
}

int FileCalls::close(int file) {
    return ::close(file);
}

int FileCalls::rename(const fs::path& from, const fs::path& to) {
    return ::rename(from.c_str(), to.c_str());
}

int FileCalls::unlink(const fs::path& path) {
    return ::unlink(path.c_str());
}

FileCalls& FileCalls::system() {
    static FileCalls calls;
    return calls;
}

std::optional<std::string> FileStorage::read(const std::string& name) {
    const int file = _calls.open(fileOf(name), O_RDONLY);
    // Only a missing file gives no value; other failures give an empty text, so that the caller
    // can tell them apart.
    if (file < 0)
        return errno == ENOENT ? std::nullopt : std::optional<std::string>("");

    std::string text;
    char buffer[4096];
    ssize_t count = 0;
    while ((count = _calls.read(file, buffer, sizeof buffer)) > 0)
        text.append(buffer, count);
    _calls.close(file);
    // After a failed read the part that did arrive is dropped, rather than passed off as the
    // whole.
    return count < 0 ? "" : text;
}

void FileStorage::write(const std::string& name, const std::string& text) {
    // Tries the failed move once more. The second check sees whether it worked, as `setAside`
    // erases the name on success.
    if (_inTheWay.contains(name))
        setAside(name);
    if (_inTheWay.contains(name) || !replace(name, text))
        std::fprintf(stderr, "quarnith: cannot save %s\n", fileOf(name).c_str());
}

void FileStorage::setAside(const std::string& name) {
    if (moveAside(name))
        _inTheWay.erase(name);
    else
        _inTheWay.insert(name);
}

fs::path FileStorage::fileOf(const std::string& name) const {
    return _folder / (name + ".json");
}

bool FileStorage::replace(const std::string& name, const std::string& text) {
    std::error_code showsWhenOpening;
    fs::create_directories(_folder, showsWhenOpening);

    // In the same folder, because a rename cannot cross file systems. The name "a" gives
    // a.json.new.
    const fs::path temporary = fileOf(name) += ".new";
    // The rename comes only after a successful sync; otherwise a power cut could leave the real
    // name on incomplete contents.
    if (!writeAndSync(temporary, text) || _calls.rename(temporary, fileOf(name)) != 0) {
        _calls.unlink(temporary);
        return false;
    }
    syncFolder();
    return true;
}

bool FileStorage::writeAndSync(const fs::path& path, std::string_view text) {
    const int file = _calls.open(path, O_WRONLY | O_CREAT | O_TRUNC);
    if (file < 0)
        return false;
    ssize_t count = 0;
    // A write may take only part of the text: if 4 of 10 bytes go, the next call offers the other
    // 6. A result of 0 or less ends the loop with text left over, which counts as failure.
    while (!text.empty() && (count = _calls.write(file, text.data(), text.size())) > 0)
        text.remove_prefix(count);
    const bool synced = text.empty() && _calls.sync(file) == 0;
    // The close stands first so that it runs even when the sync has failed.
    return _calls.close(file) == 0 && synced;
}

// Makes the rename outlast a power cut. Should it fail, the worst case is the old text.
void FileStorage::syncFolder() {
    const int folder = _calls.open(_folder, O_RDONLY | O_DIRECTORY);
    if (folder < 0)
        return;
    _calls.sync(folder);
    _calls.close(folder);
}

bool FileStorage::moveAside(const std::string& name) {
    for (int number = 1;; ++number) {
        // A rename replaces whatever has the name, so claim a free one first.
        const fs::path aside = fileOf(name + ".unreadable-" + std::to_string(number));
        // O_EXCL makes this fail with EEXIST if the name is taken, and the loop then tries the
        // next number. The empty file holds the name until the rename replaces it.
        const int claim = _calls.open(aside, O_WRONLY | O_CREAT | O_EXCL);
        if (claim < 0 && errno == EEXIST)
            continue;
        if (claim < 0)
            return false;
        _calls.close(claim);

        if (_calls.rename(fileOf(name), aside) == 0)
            return true;
        // Taken before unlink can change errno. If the text no longer exists, nothing is in the
        // way, which counts as success.
        const bool alreadyGone = errno == ENOENT;
        _calls.unlink(aside);
        return alreadyGone;
    }
}

}  // namespace quarnith
