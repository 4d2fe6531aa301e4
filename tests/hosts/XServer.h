#pragma once

#include <sys/types.h>

#include <functional>
#include <optional>
#include <string>

#include "Sandbox.h"
#include "hosts/native/PackageFiles.h"

namespace quarnith {

// Polls, with patience enough for a loaded machine; false when that ran out.
bool eventually(const std::function<bool()>& condition);

// A shell command that runs beside the test, and no longer.
class Process {
public:
    explicit Process(const std::string& command);
    ~Process() { stop(); }

    // Asks it to end, and gives its exit status (-1 when a signal ended it).
    int stop();

private:
    pid_t _id;
    std::optional<int> _status;
};

// A virtual X display whose pixels can be read.
class XServer {
public:
    XServer(int width, int height);

    // To put before a command that is to use the display.
    std::string env() const { return "env -u WAYLAND_DISPLAY DISPLAY=:" + _number + " "; }

    bool xdotool(const std::string& arguments) const;

    // The share of the picture's pixels that differ from those at the screen's top left.
    double difference(const PagePixels& picture) const;

private:
    Sandbox _sandbox;
    Process _process;
    std::string _number;
};

}  // namespace quarnith
