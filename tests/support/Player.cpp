/*
 * Turns a player's actions into touches, readings and ticks of a headless game, and reads the
 * screen back from its scene. Gestures are built from `down`, `move` and `up`, which remember
 * where each finger is and first run the `beforeInput` hook. Time passes only through `tick`,
 * which also renders, so a gesture without a tick happens within one moment of the game. Searches
 * look at the current scene on each call, and a failed one throws `Stuck`.
 */
#include "support/Player.h"

#include <nlohmann/json.hpp>

namespace quarnith {
namespace {

constexpr int SPARE_FINGER = 9;  // for what is done while other fingers may be down

HeadlessOptions roomOptions(unsigned seed, const std::string& storeText) {
    nlohmann::json store = nlohmann::json::parse(storeText);
    // `emplace` leaves an existing key alone, so a store text that sets this flag itself has the
    // last word.
    store.emplace(INSTRUCTIONS_SHOWED, true);
    return {.storeText = store.dump(), .seed = seed, .released = ROOM_COUNT};
}

}  // namespace

Player::Player(const HeadlessOptions& options) : _game(options) {
    // Takes the sounds of the start and drops them, so the first call by a test returns only later
    // ones. The room constructor opens its room after this, so the sounds of that are kept.
    sounds();
}

Player::Player(int room, unsigned seed, const std::string& storeText)
    : Player(roomOptions(seed, storeText)) {
    _game.openRoom(room);
    wait(350ms);
}

void Player::tick(int count) {
    // All ticks run before the one render, so a long `wait` adds only its last frame to the draw
    // call maximum.
    _game.tick(count);
    _game.main().render();
    _mostDrawCalls = std::max<int>(_mostDrawCalls, _game.main().drawList().batches.size());
}

void Player::waitUntil(const std::function<bool()>& condition, Milliseconds limit) {
    // The condition is tested before the first tick and again after the last. With a limit of 2
    // ticks it is tested three times, and the third failure throws.
    for (int left = ticksIn(limit); !condition(); tick()) {
        if (left-- == 0)
            throw Stuck("waited in vain");
    }
}

void Player::input() {
    if (beforeInput)
        beforeInput();
}

void Player::down(Point at, int finger) {
    input();
    _game.main().touch(finger, TouchPhase::began, _fingers[finger] = at);
}

void Player::move(Point to, int finger) {
    input();
    _game.main().touch(finger, TouchPhase::moved, _fingers[finger] = to);
}

void Player::up(int finger) {
    input();
    // Lifts the finger where it last was, since an end has no position of its own here.
    _game.main().touch(finger, TouchPhase::ended, _fingers[finger]);
}

void Player::tap(Point at, int times) {
    for (int i = 0; i < times; ++i) {
        down(at);
        tick();
        up();
        tick();
    }
}

void Player::tapOn(const std::string& picture, int nth) {
    tap(find(picture, nth).bounds.center());
}

void Player::press(const std::string& picture) {
    tapOn(picture);
    wait(900ms);
}

void Player::drag(Point from, Point to) {
    down(from);
    wait(200ms);
    // Stops halfway, so that the game sees the object pass between the two ends and not just jump.
    move({(from.x + to.x) / 2, (from.y + to.y) / 2});
    tick();
    move(to);
    tick();
    up();
    tick();
}

void Player::dragCorner(const SceneObject& object, Point corner) {
    const std::optional<Point> grip = touchablePoint(object);
    if (!grip)
        throw Stuck("no finger can reach " + object.picture);
    // The grip is seldom the corner, so the finger's target is shifted by the distance between
    // them. With the corner at (10, 10), the grip at (30, 30) and a goal of (100, 50), the finger
    // goes to (120, 70).
    drag(*grip, *grip + corner - object.bounds.corner());
}

void Player::swipe(Point from, Point offset) {
    down(from);
    tick();
    move(from + offset);
    tick();
    up();
    tick();
}

void Player::accel(double x, double y, double z) {
    input();
    _game.main().accelerometerReading({x, y, z});
}

void Player::shake(int readings) {
    for (int i = 0; i < readings; ++i) {
        // This reading is about 1.66 long; the next one, of length 1, is a device at rest, so each
        // shake is a separate jolt.
        accel(1.2, 1.1, 0.3);
        tick();
        accel(0, 0, 1);
        tick();
    }
}

void Player::back() {
    input();
    _game.main().backKeyReleased();
}

void Player::selectSlot(int slot) {
    // Slot centres are 62 apart: slot 0 is at x = 34, slot 2 at 158.
    tap({34 + 62.0 * slot, 401});
}

void Player::skip() {
    const auto tapAside = [this](const std::string& picture) {
        const SceneObject button = find(picture);
        // The spare finger leaves the remembered place of finger 0 alone, so a skip can come in
        // the middle of a drag. If nothing of the button can be reached, its centre is touched
        // anyway.
        down(touchablePoint(button).value_or(button.bounds.center()), SPARE_FINGER);
        up(SPARE_FINGER);
    };
    tapAside("skipBtn");
    // No tick has run since the tap, so a popup that asks must already be in the scene. Without
    // one the skip has acted at once.
    if (findAll("popupBtnSkip").empty())
        return;
    wait(400ms);
    tapAside("popupBtnSkip");
}

void Player::leave() {
    const int room = scene().room;
    for (int tries = 0; scene().room == room; ++tries) {
        // Each try takes 4 ticks, and 2 more if it taps, so this gives up after 800 to 1200 ticks.
        if (tries == 200)
            throw Stuck("there is no way out");
        // A room without an arrow ends in a story, which is touched through.
        const std::vector<SceneObject> arrows = findAll("arrow");
        if (arrows.empty())
            tap({160, 200});
        else if (const std::optional<Point> point = touchablePoint(arrows.front()))
            tap(*point);
        tick(4);
    }
}

// The centre if a touch there reaches the object, else some other point where one does.
std::optional<Point> Player::touchablePoint(const SceneObject& object) {
    const Rect& box = object.bounds;
    // Tries up to 25 points, the centre first, and takes the first whose topmost hit is this
    // object. None is left when something covers them all.
    for (const double down : {0.5, 0.3, 0.7, 0.1, 0.9}) {
        for (const double across : {0.5, 0.3, 0.7, 0.1, 0.9}) {
            const Point point{box.x + across * box.width, box.y + down * box.height};
            if (_game.hit(point) == object.id)
                return point;
        }
    }
    return std::nullopt;
}

std::vector<SceneObject> Player::findAll(const std::string& picture) {
    std::vector<SceneObject> objects = scene().objects;
    std::erase_if(objects, [&](const SceneObject& object) { return object.picture != picture; });
    return objects;
}

SceneObject Player::find(const std::string& picture, int nth) {
    const std::vector<SceneObject> objects = findAll(picture);
    if (nth >= static_cast<int>(objects.size()))
        throw Stuck("the screen does not show " + picture);
    return objects[nth];
}

bool Player::sees(const std::string& picture) {
    return std::ranges::any_of(findAll(picture), [](const auto& found) { return found.alpha > 0; });
}

std::vector<std::string> Player::texts() {
    std::vector<std::string> texts;
    for (const SceneObject& object : scene().objects) {
        if (object.text && object.alpha > 0)
            texts.push_back(*object.text);
    }
    return texts;
}

bool Player::seesText(const std::string& part) {
    return std::ranges::any_of(
        texts(), [&](const std::string& text) { return text.find(part) != std::string::npos; });
}

int Player::coins() {
    return Configurations::getUserCoins(_game.main().store());
}

}  // namespace quarnith
