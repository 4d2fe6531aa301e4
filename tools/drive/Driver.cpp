/*
 * Turns a line of text into a call on the headless game and the outcome into JSON. answer wraps
 * the line in Words, run takes the first word and passes the remainder by value to a handler. Each
 * handler reads and checks its arguments before it touches the game. BadInput becomes an error
 * reply and the session goes on, while other exceptions leave answer.
 */
#include "Driver.h"

#include <limits>
#include <nlohmann/json.hpp>
#include <utility>

namespace quarnith {
namespace {

using Json = nlohmann::ordered_json;

// So that a tap leaves alone the fingers that are down.
constexpr int TAP_FINGER = std::numeric_limits<int>::max();

// Braces evaluate from left to right, so x is read before y. Function arguments would give no such
// order.
Point finalPoint(Words& words) {
    const Point point{words.real(), words.real()};
    words.expectEnd();
    return point;
}

// 104 rather than 104.0 or 103.99999999999999.
Json number(double value) {
    // Rounds to nine decimals, so 0.30000000000000004 becomes 0.3 and 103.99999999999999 becomes
    // the integer 104. The limit of 1e15 keeps the integer exact and within 64 bits, and keeps
    // infinity out of the conversion.
    const double rounded = std::round(value * 1e9) / 1e9;
    if (rounded == std::trunc(rounded) && std::abs(rounded) < 1e15)
        return std::int64_t(rounded);
    return rounded;
}

// A missing picture or text is written as null instead of being left out, so every object has the
// same keys.
Json describe(const SceneObject& object) {
    return {{"id", object.id},
            {"picture", object.picture.empty() ? Json() : Json(object.picture)},
            {"text", object.text ? Json(*object.text) : Json()},
            {"x", number(object.bounds.x)},
            {"y", number(object.bounds.y)},
            {"w", number(object.bounds.width)},
            {"h", number(object.bounds.height)},
            {"alpha", number(object.alpha)},
            {"rotation", number(object.rotation)}};
}

}  // namespace

std::string Driver::answer(std::string_view line) {
    Json reply;
    try {
        reply = run(Words(line));
    } catch (const BadInput& bad) {
        reply = {{"error", bad.what()}};
    }
    // -1 keeps the reply on one line. Error replies repeat the input, which may be invalid UTF-8;
    // with `replace` such bytes are substituted, where the default would throw.
    return reply.dump(-1, ' ', false, Json::error_handler_t::replace);
}

Json Driver::run(Words words) {
    const std::string_view command = words.word();
    // The two queries build their own replies. The commands below them return nothing, and an
    // empty object tells the caller that they succeeded.
    if (command == "scene")
        return scene(words);
    if (command == "hit")
        return hit(words);

    if (command == "room")
        room(words);
    else if (command == "tick")
        tick(words);
    else if (command == "down")
        touch(TouchPhase::began, words);
    else if (command == "move")
        touch(TouchPhase::moved, words);
    else if (command == "up")
        touch(TouchPhase::ended, words);
    else if (command == "tap")
        tap(words);
    else if (command == "accel")
        accel(words);
    else if (command == "back")
        back(words);
    else if (command == "shot")
        shot(words);
    else
        throw BadInput("unknown command '" + std::string(command) + "'");
    return Json::object();
}

void Driver::room(Words words) {
    const int number = words.integer();
    words.expectEnd();
    // Both limits apply: with 5 rooms released out of a larger number, 1 to 5 are accepted.
    if (number < 1 || number > std::min(_released, ROOM_COUNT))
        throw BadInput("there is no room " + std::to_string(number));
    _game.openRoom(number);
}

void Driver::tick(Words words) {
    const int count = words.integer();
    words.expectEnd();
    if (count < 0)
        throw BadInput("cannot tick backwards");
    _game.tick(count);
}

void Driver::touch(TouchPhase phase, Words words) {
    // Read in its own statement because the order in which arguments are evaluated is not fixed,
    // and the finger must be taken before the point.
    const int finger = words.integer();
    _game.main().touch(finger, phase, finalPoint(words));
}

void Driver::tap(Words words) {
    const Point point = finalPoint(words);
    // The tick after each phase lets the game run between press and release. A tap therefore moves
    // the game on, which "down" and "up" do not.
    for (const TouchPhase phase : {TouchPhase::began, TouchPhase::ended}) {
        _game.main().touch(TAP_FINGER, phase, point);
        _game.tick();
    }
}

void Driver::accel(Words words) {
    const Acceleration reading{words.real(), words.real(), words.real()};
    words.expectEnd();
    _game.main().accelerometerReading(reading);
}

void Driver::back(Words words) {
    words.expectEnd();
    _game.main().backKeyReleased();
}

void Driver::shot(Words words) {
    // Takes all that is left and not one word, so a file name may contain blanks.
    if (words.rest().empty())
        throw BadInput("expected a file name");
    try {
        _game.shot(std::string(words.rest()));
    } catch (const std::runtime_error& unwritable) {
        // As BadInput, a failed write is answered with an error; as a plain runtime_error it would
        // leave answer.
        throw BadInput(unwritable.what());
    }
}

Json Driver::hit(Words words) {
    const std::optional<int> id = _game.hit(finalPoint(words));
    // The id is null when nothing is hit.
    return {{"id", id ? Json(*id) : Json()}};
}

Json Driver::scene(Words words) {
    // Comes before the lists below are emptied, so a malformed "scene" line loses no events.
    words.expectEnd();
    const Scene scene = _game.scene();
    Json objects = Json::array();
    for (const SceneObject& object : scene.objects)
        objects.push_back(describe(object));
    Json vibrations = Json::array();
    // Takes the list and leaves an empty one, so each vibration is reported once, by the next
    // scene. The urls are handled the same way.
    for (const double milliseconds : std::exchange(_game.platform().vibrations, {}))
        vibrations.push_back(number(milliseconds));

    // Room 0 stands for no room and is written as null. The store's text is parsed so that it
    // nests as JSON and not as a quoted string.
    return {{"state", scene.state},
            {"room", scene.room ? Json(scene.room) : Json()},
            {"objects", objects},
            {"store", Json::parse(_game.main().store().text())},
            {"sounds", _game.takeSounds()},
            {"vibrations", vibrations},
            {"urls", std::exchange(_game.platform().urls, {})}};
}

}  // namespace quarnith
