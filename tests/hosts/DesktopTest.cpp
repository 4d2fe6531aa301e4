/*
 * Plays the built desktop program in an X server of its own and compares its window with a
 * headless twin that gets the same input. Each step acts on the twin first, takes its picture as
 * the goal, and then sends the input to the window until it matches. Other tests start the program
 * without a display or with broken data, and check its exit status and its message.
 */
#include <gmock/gmock.h>

#include <chrono>
#include <cstring>
#include <nlohmann/json.hpp>

#include "XServer.h"
#include "hosts/headless/HeadlessGame.h"
#include "hosts/headless/OffscreenDisplay.h"

namespace quarnith {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using testing::HasSubstr;

// Just room for a window of 640 by 960, which is also the headless game's screen.
constexpr int SCREEN_WIDTH = 640, SCREEN_HEIGHT = 1010;

// Saved data goes to the sandbox, and SDL's disk driver writes the sound to a file there, so the
// test needs no audio device and can examine what was played.
std::string gameCommand(const Sandbox& home, const fs::path& folder = executableFolder()) {
    const std::string path = home.folder();
    return "env XDG_DATA_HOME='" + path + "' SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE='" + path +
           "/sound' '" + (folder / "quarnith").string() + "'";
}

// The lines that the game itself wrote, among those of the system's libraries.
std::vector<std::string> complaints(const Sandbox::Outcome& outcome) {
    std::vector<std::string> found;
    std::istringstream lines(outcome.err);
    for (std::string line; std::getline(lines, line);)
        if (line.starts_with("quarnith: "))
            found.push_back(line);
    return found;
}

// One sample more than the halved size makes room for an odd last byte and keeps the list from
// being empty, for which max is undefined: 5 bytes give 3 samples, none give 1.
int peak(const std::string& sound) {
    std::vector<std::int16_t> samples(sound.size() / 2 + 1);
    std::memcpy(samples.data(), sound.data(), sound.size());
    return std::ranges::max(samples);
}

// The real window, and a headless twin that is played alike and says what the window must show.
class DesktopWindow : public testing::Test {
protected:
    // Moving the window fails until it exists, so this is retried. At the corner its pixels line
    // up with the twin's picture.
    void SetUp() override {
        ASSERT_TRUE(eventually(
            [&] { return x.xdotool("search --name Quarnith windowmove 0 0") && shows(shown); }));
    }

    PagePixels frame() {
        twin.main().render();
        return twin.platform().display().draw(twin.main().drawList(), twin.main().stageSize());
    }

    // The margin is for the exit arrow, which never stands still.
    bool shows(const PagePixels& picture) { return x.difference(picture) < 0.03; }

    // The topmost picture whose name starts so.
    Point find(const std::string& name) {
        // Later objects are drawn over earlier ones, so the search runs backwards. Text must match
        // in full, a picture's name only at its start.
        const std::vector<SceneObject> objects = twin.scene().objects;
        for (auto object = objects.rbegin(); object != objects.rend(); ++object)
            if (object->picture.starts_with(name) || object->text == name)
                return object->bounds.center();
        throw std::runtime_error("the screen has no " + name);
    }

    bool click(Point point) {
        for (const TouchPhase phase : {TouchPhase::began, TouchPhase::ended})
            twin.main().touch(1, phase, point);
        // The stage is half the window's size in each direction, so the point (160, 240) is
        // clicked at pixel (320, 480).
        return follows("mousemove " + std::to_string(int(point.x * 2)) + " " +
                       std::to_string(int(point.y * 2)) + " click 1");
    }

    bool pressEscape() {
        twin.main().backKeyReleased();
        return follows("key Escape");
    }

    // A screen that has all but faded in ignores input, so it is repeated while nothing happens.
    bool follows(const std::string& input) {
        // Gives the twin four seconds of game time to finish its transition, so that its picture
        // is a settled goal.
        twin.tick(240);
        // Keeps the old goal to tell whether the window has reacted yet.
        const PagePixels before = std::exchange(shown, frame());
        auto repeatAt = std::chrono::steady_clock::now();
        return eventually([&] {
            // Input is sent again only while the old picture still stands and at most every five
            // seconds; otherwise a second click could land on the new screen. The first one goes
            // out as soon as the old picture shows.
            if (std::chrono::steady_clock::now() >= repeatAt && shows(before)) {
                x.xdotool(input);
                repeatAt = std::chrono::steady_clock::now() + 5s;
            }
            return shows(shown);
        });
    }

    // The order matters: the game's command needs the server and the folder, and as members are
    // destroyed in reverse, the game goes before both.
    Sandbox home;
    XServer x{SCREEN_WIDTH, SCREEN_HEIGHT};
    Process game{x.env() + gameCommand(home)};
    HeadlessGame twin{{.draws = true}};
    PagePixels shown = frame();
};

TEST_F(DesktopWindow, IsPlayedFromTheHomeScreenThroughRoomOne) {
    ASSERT_TRUE(click(find("playBtn"))) << "the story";
    ASSERT_TRUE(click({160, 240})) << "its text";
    ASSERT_TRUE(click(find("closePopupBtn"))) << "the list of rooms";
    ASSERT_TRUE(click(find("1"))) << "room 1, and how to play";
    ASSERT_TRUE(click(find("popupBtnOk"))) << "room 1";
    ASSERT_TRUE(click({156, 122})) << "the open door";
    ASSERT_TRUE(click(find("arrow"))) << "room 2";
    EXPECT_EQ(twin.scene().room, 2);
    ASSERT_TRUE(pressEscape()) << "the home screen";

    // Stopped first, so that the saved file is read after the program has finished.
    EXPECT_EQ(game.stop(), 0);
    // Compared as parsed values, so spacing and the order of keys do not matter.
    EXPECT_EQ(nlohmann::json::parse(home.read("quarnith/Quarnith.json")),
              nlohmann::json::parse(twin.main().store().text()));
    // Shows that the game was not silent.
    EXPECT_GT(peak(home.read("sound")), 3000);
}

TEST(Desktop, WithoutADisplayItSaysSoAndFails) {
    const Sandbox home;
    // Neither X11 nor Wayland can be reached. The offscreen driver would still start, but the game
    // must not settle for a display that nobody sees.
    const auto outcome =
        home.run("env -u DISPLAY -u WAYLAND_DISPLAY XDG_RUNTIME_DIR=/nowhere " +
                 std::string("SDL_VIDEODRIVER=x11,offscreen ") + gameCommand(home));
    EXPECT_EQ(outcome.status, 1);
    EXPECT_THAT(complaints(outcome), testing::ElementsAre(HasSubstr("no display")));
}

TEST(Desktop, AMissingOrDamagedFileIsNamedAndEndsTheRun) {
    const XServer x(SCREEN_WIDTH, SCREEN_HEIGHT);
    // The files are damaged in a copy, since the build's own folder serves other tests.
    const Sandbox copy;
    fs::copy(executableFolder() / "quarnith", copy.folder());
    fs::copy(executableFolder() / "data", copy.folder() / "data", fs::copy_options::recursive);

    for (const std::string name :
         {"assets/2x/index.json", "assets/2x/page0.webp", "sounds/tomb.ogg"}) {
        const std::string file = "data/" + name;
        const std::string whole = copy.read(file);
        fs::remove(copy.folder() / file);
        // Removed in the first round, cut to half its length in the second.
        for (const bool missing : {true, false}) {
            SCOPED_TRACE(name + (missing ? " missing" : " cut short"));
            if (!missing)
                copy.write(file, whole.substr(0, whole.size() / 2));
            // A game that keeps running is ended after a minute with status 124, which fails the
            // check for 1.
            const auto outcome =
                copy.run("timeout 60 " + x.env() + gameCommand(copy, copy.folder()));
            EXPECT_EQ(outcome.status, 1);
            EXPECT_THAT(complaints(outcome), testing::ElementsAre(HasSubstr(name)));
        }
        // Restored, so the next round has a single faulty file and exactly one complaint.
        copy.write(file, whole);
    }
}

}  // namespace
}  // namespace quarnith
