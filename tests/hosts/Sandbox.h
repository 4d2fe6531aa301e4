/*
 * Gives a test a temporary folder that goes away with it, and runs shell commands there with their
 * input and output kept in files. A test can write files, run a program on them and read back what
 * it left.
 */
#pragma once

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace quarnith {

// Empty when there is no such file.
inline std::string contentsOf(const std::filesystem::path& file) {
    std::ostringstream text;
    // A file that did not open puts nothing into the stream, which leaves the text empty.
    text << std::ifstream(file, std::ios::binary).rdbuf();
    return text.str();
}

// A temporary folder to write files and run programs in.
class Sandbox {
public:
    struct Outcome {
        int status;
        std::string out;
        std::string err;
    };

    Sandbox() {
        // `mkdtemp` writes the name it chose over the X's, so it needs a string that can be
        // changed.
        std::string pattern = std::filesystem::temp_directory_path() / "quarnith-XXXXXX";
        _folder = mkdtemp(pattern.data());
    }
    ~Sandbox() { std::filesystem::remove_all(_folder); }

    const std::filesystem::path& folder() const { return _folder; }
    std::string read(const std::string& name) const { return contentsOf(_folder / name); }

    void write(const std::string& name, const std::string& text) const {
        // The temporary stream closes at the end of the statement, so the text is in the file
        // before a program runs.
        std::ofstream(_folder / name, std::ios::binary) << text;
    }

    // The names in, out and err are taken in the folder, and each run overwrites them.
    Outcome run(const std::string& command, const std::string& input = "") const {
        write("in", input);
        const std::string line = "cd '" + _folder.string() + "' && " + command + " <in >out 2>err";
        const int status = std::system(line.c_str());
        return {WEXITSTATUS(status), read("out"), read("err")};
    }

private:
    std::filesystem::path _folder;
};

}  // namespace quarnith
