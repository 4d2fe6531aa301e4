#pragma once

#include <sys/types.h>

#include <filesystem>
#include <set>

#include "engine/storage/Storage.h"

namespace quarnith {

// The system calls that FileStorage makes, so that a test can fail any one of them.
class FileCalls {
public:
    virtual ~FileCalls() = default;
    virtual int open(const std::filesystem::path& path, int flags);
    virtual ssize_t read(int file, char* bytes, std::size_t count);
    virtual ssize_t write(int file, const char* bytes, std::size_t count);
    virtual int sync(int file);
    virtual int close(int file);
    virtual int rename(const std::filesystem::path& from, const std::filesystem::path& to);
    virtual int unlink(const std::filesystem::path& path);

    static FileCalls& system();
};

// Keeps each text as NAME.json in one folder. A write commits at its rename; one that fails is
// reported on standard error, and the game plays on.
class FileStorage final : public Storage {
public:
    explicit FileStorage(std::filesystem::path folder, FileCalls& calls = FileCalls::system())
        : _folder(std::move(folder)), _calls(calls) {}

    std::optional<std::string> read(const std::string& name) override;
    void write(const std::string& name, const std::string& text) override;
    void setAside(const std::string& name) override;

private:
    std::filesystem::path fileOf(const std::string& name) const;
    bool replace(const std::string& name, const std::string& text);
    bool writeAndSync(const std::filesystem::path& path, std::string_view text);
    void syncFolder();
    bool moveAside(const std::string& name);

    std::filesystem::path _folder;
    FileCalls& _calls;
    std::set<std::string> _inTheWay;  // unreadable texts that could not be set aside yet
};

}  // namespace quarnith
