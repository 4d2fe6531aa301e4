/*
 * Runs a Driver as a filter: options from the command line set up the game, then each line of
 * standard input gets one line of output until the input ends. Bad options end the program with
 * the usage and code 2, other errors with code 1. A bad command does neither, since the Driver
 * answers it.
 */
#include <iostream>

#include "Driver.h"

using namespace quarnith;

namespace {

constexpr char USAGE[] = "quarnith-drive [--screen WxH] [--store DIR] [--seed N] [--released N]";

// Both ends of the range are allowed.
int parseInRange(std::string_view word, int low, int high) {
    const int value = parseNumber<int>(word);
    if (value < low || value > high)
        throw BadInput(std::string(word) + " is not between " + std::to_string(low) + " and " +
                       std::to_string(high));
    return value;
}

Size parseScreen(std::string_view word) {
    constexpr int LONGEST_SIDE = 8192;
    // "640x480" splits at 3 into 640 and 480. A second 'x' stays in the right half, where
    // parseNumber refuses it.
    const std::size_t cross = word.find('x');
    if (cross == word.npos)
        throw BadInput("expected WxH, not '" + std::string(word) + "'");
    return {double(parseInRange(word.substr(0, cross), 1, LONGEST_SIDE)),
            double(parseInRange(word.substr(cross + 1), 1, LONGEST_SIDE))};
}

HeadlessGame::Options parseOptions(int argc, char** argv) {
    HeadlessGame::Options options{.draws = true, .traces = true};
    for (int i = 1; i < argc; i += 2) {
        const std::string name = argv[i];
        // Options come in pairs. A missing value becomes an empty string, which every option
        // refuses: the numbers and the screen fail to parse, and --store falls through to the last
        // branch.
        const std::string value = i + 1 < argc ? argv[i + 1] : "";
        if (name == "--screen")
            options.screen = parseScreen(value);
        else if (name == "--store" && !value.empty())
            options.storeFolder = value;
        else if (name == "--seed")
            options.seed = unsigned(parseNumber<long long>(value));
        else if (name == "--released")
            options.released = parseInRange(value, 1, ROOM_COUNT);
        else
            throw BadInput("bad option '" + name + "'");
    }
    return options;
}

}  // namespace

int main(int argc, char** argv) try {
    Driver driver(parseOptions(argc, argv));
    // endl flushes each reply, so a program at the other end of a pipe can wait for it before it
    // sends the next line.
    for (std::string line; std::getline(std::cin, line);)
        std::cout << driver.answer(line) << std::endl;
} catch (const BadInput& bad) {
    // BadInput is a std::exception too, so this handler must stand before the general one.
    std::cerr << "quarnith-drive: " << bad.what() << "\nusage: " << USAGE << '\n';
    return 2;
} catch (const std::exception& error) {
    std::cerr << "quarnith-drive: " << error.what() << '\n';
    return 1;
}
