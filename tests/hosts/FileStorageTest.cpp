/*
 * Checks that saved texts survive failures of the file system. `FailingCalls` stands between
 * FileStorage and the real calls and counts them down to a fault. `withEveryFault` repeats a
 * scenario in a fresh sandbox with the fault one call later each time, until the scenario ends
 * before reaching it. The scenarios then look at the files that are left, through plain reads that
 * no fault touches.
 */
#include "hosts/native/FileStorage.h"

#include <gmock/gmock.h>
#include <unistd.h>

#include "Sandbox.h"

namespace quarnith {
namespace {

namespace fs = std::filesystem;
using testing::AnyOf;
using testing::Contains;
using testing::UnorderedElementsAre;

// Fails the Nth call, or as a kill would, that one and all after it. Writes are short, so that a
// text takes several.
class FailingCalls final : public FileCalls {
public:
    FailingCalls(int nth, bool killed) : _left(nth), _killed(killed) {}

    // True from the faulty call on. It stays false when the scenario made fewer than `nth` calls.
    bool hasFailed() const { return _left <= 0; }
    bool renamedUnsynced = false;

    int open(const fs::path& path, int flags) override {
        return fails() ? -1 : FileCalls::open(path, flags);
    }
    ssize_t read(int file, char* bytes, std::size_t count) override {
        return fails() ? -1 : FileCalls::read(file, bytes, count);
    }
    // At most 3 bytes go out at a time, so the 12 bytes of "the new text" take four calls, each a
    // place for a fault.
    ssize_t write(int file, const char* bytes, std::size_t count) override {
        _unsynced = true;
        return fails() ? -1 : FileCalls::write(file, bytes, std::min<std::size_t>(count, 3));
    }
    // Nothing is really synced; what is tested is that a sync comes between the writes and the
    // rename.
    int sync(int /*file*/) override {
        if (fails())
            return -1;
        _unsynced = false;
        return 0;
    }
    // The file is closed even when a failure is reported, or the many repetitions would leak
    // descriptors.
    int close(int file) override {
        ::close(file);
        return fails() ? -1 : 0;
    }
    // Noted before the fault is considered, so a rename that fails counts as well.
    int rename(const fs::path& from, const fs::path& to) override {
        renamedUnsynced |= _unsynced;
        return fails() ? -1 : FileCalls::rename(from, to);
    }
    int unlink(const fs::path& path) override { return fails() ? -1 : FileCalls::unlink(path); }

private:
    // With `nth` 2 the first call leaves 1 and passes, and the second leaves 0 and fails. The
    // third leaves -1, which fails only when killed.
    bool fails() {
        --_left;
        errno = EIO;
        return _left == 0 || (_killed && _left < 0);
    }

    int _left;
    bool _killed;
    bool _unsynced = false;
};

// Runs `attempt` with a fault at each call in turn, and last with none.
void withEveryFault(const std::function<void(const Sandbox&, FailingCalls&)>& attempt) {
    for (const bool killed : {false, true}) {
        for (int nth = 1;; ++nth) {
            SCOPED_TRACE((killed ? "killed at call " : "failed call ") + std::to_string(nth));
            FailingCalls calls(nth, killed);
            // The temporary sandbox lives until `attempt` returns and then removes its folder.
            attempt(Sandbox(), calls);
            if (!calls.hasFailed())
                break;
        }
    }
}

// The order of a directory's entries is unspecified, so compare the result without regard to
// order. Leftover temporary files show up here too.
std::vector<std::string> allTexts(const Sandbox& sandbox) {
    std::vector<std::string> texts;
    for (const auto& file : fs::directory_iterator(sandbox.folder()))
        texts.push_back(contentsOf(file));
    return texts;
}

TEST(FileStorage, MakesItsFolderAndKeepsTextsBetweenRuns) {
    const Sandbox sandbox;
    const fs::path folder = sandbox.folder() / "not/there";
    const std::string text(10000, 'x');
    // Each line makes a new FileStorage, as a new run would, so a text must come from the disk.
    EXPECT_EQ(FileStorage(folder).read("Save"), std::nullopt);
    FileStorage(folder).write("Save", text);
    EXPECT_EQ(FileStorage(folder).read("Save"), text);
}

TEST(FileStorage, AFaultAtAnyStepLeavesTheOldTextOrTheNew) {
    withEveryFault([](const Sandbox& sandbox, FailingCalls& calls) {
        sandbox.write("Save.json", "the old text");
        FileStorage(sandbox.folder(), calls).write("Save", "the new text");
        // After a fault both texts will do, since it may strike before or after the new one is in
        // place. Without a fault both alternatives are the new text.
        EXPECT_THAT(sandbox.read("Save.json"),
                    AnyOf("the new text", calls.hasFailed() ? "the old text" : "the new text"));
        EXPECT_FALSE(calls.renamedUnsynced);

        // Whatever the broken write left behind must not block the next one, nor remain beside it.
        FileStorage(sandbox.folder()).write("Save", "next");
        EXPECT_THAT(allTexts(sandbox), UnorderedElementsAre("next"));
    });
}

TEST(FileStorage, AFailedReadNeverLooksLikeAFirstRun) {
    withEveryFault([](const Sandbox& sandbox, FailingCalls& calls) {
        sandbox.write("Save.json", "progress");
        // No value at all means that nothing was ever saved. A read that fails must therefore give
        // a text, even if an empty one.
        EXPECT_THAT(FileStorage(sandbox.folder(), calls).read("Save"),
                    testing::Optional(AnyOf("progress", "")));
    });
}

TEST(FileStorage, NoFaultDestroysAnUnreadableTextOrAnEarlierOne) {
    withEveryFault([](const Sandbox& sandbox, FailingCalls& calls) {
        sandbox.write("Save.json", "earlier");
        // Puts one text aside before the faults begin, so that the second `setAside` could
        // overwrite it.
        FileStorage(sandbox.folder()).setAside("Save");
        sandbox.write("Save.json", "unreadable");

        FileStorage storage(sandbox.folder(), calls);
        storage.setAside("Save");
        storage.write("Save", "fresh");
        EXPECT_THAT(allTexts(sandbox), Contains("earlier"));
        EXPECT_THAT(allTexts(sandbox), Contains("unreadable"));
        // A fault may cost the fresh text, but not the two older ones.
        if (!calls.hasFailed()) {
            EXPECT_EQ(sandbox.read("Save.json"), "fresh");
        }
    });
}

}  // namespace
}  // namespace quarnith
