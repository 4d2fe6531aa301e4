/*
 * Starts programs beside a test and compares a virtual screen with a picture. An XServer runs Xvfb
 * as its Process and has it write its display number and its screen into files in the sandbox. The
 * constructor waits for the number, since `env` needs it to point other programs at the display.
 * `difference` then reads the pixels straight from the screen's file.
 */
#include "XServer.h"

#include <signal.h>
#include <spawn.h>
#include <unistd.h>

#include <chrono>
#include <thread>

namespace quarnith {

using namespace std::chrono_literals;

bool eventually(const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + 60s;
    // The condition is tested before the clock, so it gets at least one try, and one more after
    // each sleep.
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(50ms);
    }
    return true;
}

Process::Process(const std::string& command) {
    // `exec` puts the command in the shell's place, so `_id` is the program itself and a signal
    // reaches it.
    std::string shell = "/bin/sh", flag = "-c", line = "exec " + command;
    char* arguments[] = {shell.data(), flag.data(), line.data(), nullptr};
    // This catches a shell that cannot start. A command the shell cannot run ends as a process
    // with a failing status.
    if (posix_spawn(&_id, shell.c_str(), nullptr, nullptr, arguments, environ) != 0)
        throw std::runtime_error("cannot run " + command);
}

int Process::stop() {
    // A process can be waited for once, and its id may then go to another, so the status is kept
    // for later calls, such as the destructor's.
    if (!_status) {
        int status = 0;
        kill(_id, SIGTERM);
        // With WNOHANG the result is 0 as long as the process runs.
        if (!eventually([&] { return waitpid(_id, &status, WNOHANG) != 0; })) {
            kill(_id, SIGKILL);
            waitpid(_id, &status, 0);
        }
        _status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    return *_status;
}

XServer::XServer(int width, int height)
    : _process("Xvfb -displayfd 1 -nocursor -noreset -screen 0 " + std::to_string(width) + "x" +
               std::to_string(height) + "x24 -fbdir '" + _sandbox.folder().string() + "' >'" +
               _sandbox.folder().string() + "/number' 2>/dev/null") {
    // The newline shows that the number is complete; until then the file may be missing, empty or
    // cut short.
    if (!eventually([this] { return (_number = _sandbox.read("number")).ends_with('\n'); }))
        throw std::runtime_error("Xvfb did not start");
    _number.pop_back();
}

bool XServer::xdotool(const std::string& arguments) const {
    return _sandbox.run(env() + "xdotool " + arguments).status == 0;
}

double XServer::difference(const PagePixels& picture) const {
    // The screen is an XWD file: big-endian header fields, a palette, then rows of BGRX.
    constexpr int HEADER_SIZE = 0, BYTES_PER_ROW = 12, COLORS = 19, BYTES_PER_COLOR = 12;
    const std::string screen = _sandbox.read("Xvfb_screen0");
    const auto byte = [&](std::size_t at) { return std::uint8_t(screen.at(at)); };
    // Reads the low two of a field's four bytes, which is enough below 65536: bytes 0, 0, 5, 0
    // give 1280, a row of 320 pixels.
    const auto field = [&](int index) { return byte(4 * index + 2) << 8 | byte(4 * index + 3); };
    const int firstRow = field(HEADER_SIZE) + field(COLORS) * BYTES_PER_COLOR;

    int different = 0;
    for (int y = 0; y < picture.height; ++y) {
        const int row = firstRow + y * field(BYTES_PER_ROW);
        for (int x = 0; x < picture.width; ++x) {
            // The picture has its rows packed without gaps, while the screen's rows are as long as
            // its header says.
            const std::uint8_t* rgb = &picture.rgba[(y * picture.width + x) * 4];
            int distance = 0;
            // Red is channel 0 in the picture but byte 2 on the screen, hence 2 - channel.
            for (int channel = 0; channel < 3; ++channel)
                distance += std::abs(rgb[channel] - byte(row + x * 4 + 2 - channel));
            // The three channels' differences are summed, so being off by 3 in each still counts
            // as equal.
            different += distance > 9;
        }
    }
    return double(different) / (picture.width * picture.height);
}

}  // namespace quarnith
