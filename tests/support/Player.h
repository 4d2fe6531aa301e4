#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "hosts/headless/HeadlessGame.h"

namespace quarnith {

// Plays the real game as a person would: by touches, readings and time, going by what is on the
// screen. On the default screen, stage points are the room area's own. Whatever it looks for and
// does not find throws `Stuck`.
class Player {
public:
    struct Stuck : std::runtime_error {
        using std::runtime_error::runtime_error;
    };

    // On the home screen.
    explicit Player(const HeadlessOptions& options = {});

    // In a room whose fade cover has just gone, with every room released and no how-to-play popup.
    // `storeText` adds to that store.
    explicit Player(int room, unsigned seed = 1, const std::string& storeText = "{}");

    HeadlessGame& game() { return _game; }
    HeadlessPlatform& platform() { return _game.platform(); }

    void tick(int count = 1);
    void wait(Milliseconds time) { tick(ticksIn(time)); }
    void waitUntil(const std::function<bool()>& condition, Milliseconds limit = 30s);

    void down(Point at, int finger = 0);
    void move(Point to, int finger = 0);
    void up(int finger = 0);
    void tap(Point at, int times = 1);  // down, a tick, up, a tick
    void tapOn(const std::string& picture, int nth = 0);
    void press(const std::string& picture);  // a tap, and time for popups and fades to settle

    // Holds on long enough for a zoom to end, moves, and lets go.
    void drag(Point from, Point to);
    void dragCorner(const SceneObject& object, Point corner);  // its box's corner ends up there
    void swipe(Point from, Point offset);

    void accel(double x, double y, double z);
    void shake(int readings = 1);
    void back();

    void selectSlot(int slot);  // from 0

    // The skip picture; and "skip" on the popup, when one asks.
    void skip();

    // Waits for the way out to open, takes it, and waits until the room is gone.
    void leave();

    Scene scene() { return _game.scene(); }
    std::vector<SceneObject> findAll(const std::string& picture);  // visible, alpha 0 included
    SceneObject find(const std::string& picture, int nth = 0);
    bool sees(const std::string& picture);  // visible, and not at alpha 0
    bool seesText(const std::string& part);
    std::vector<std::string> texts();

    // The skip picture goes when the doors open.
    bool doorsOpened() { return !sees("skipBtn"); }
    std::vector<std::string> sounds() { return _game.takeSounds(); }  // since the last call
    int coins();

    // Runs before each touch phase, reading and key; it may throw to end a walkthrough early.
    std::function<void()> beforeInput;
    int mostDrawCalls() const { return _mostDrawCalls; }

private:
    void input();
    std::optional<Point> touchablePoint(const SceneObject& object);

    HeadlessGame _game;
    std::map<int, Point> _fingers;
    int _mostDrawCalls = 0;
};

}  // namespace quarnith
