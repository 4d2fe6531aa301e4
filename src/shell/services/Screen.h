#pragma once

#include <optional>
#include <string>

#include "engine/State.h"
#include "engine/display/Button.h"
#include "engine/display/TextField.h"
#include "shell/services/Services.h"
#include "shell/services/Sounds.h"

namespace quarnith {

// Told which of several objects it is about, by its place in the list that was given.
using IndexAction = std::function<void(int index)>;

// A state of this game. What it adds goes on top of all that it holds so far.
class Screen : public State {
public:
    // The root does this before the set-up.
    void attach(Services& services) { _services = &services; }

protected:
    Services& services() const { return *_services; }
    const Assets& assets() const { return _services->assets(); }
    const Texture& texture(const std::string& name) const;

    // After `longest` the sound fades out quickly.
    void play(const char* sound, std::optional<Milliseconds> longest = {});

    Image* addImage(const std::string& name, Point position = {});
    Button* addButton(const std::string& name, Point position = {});  // pressed: name + "Down"
    TextField* addText(const Rect& box, const std::string& font, double size, Color color,
                       std::string text = {});

    // Unseen, but it takes touches.
    Quad* addTouchSquare(const Rect& area);

    // Each replaces the listener that the objects had.
    void onTouchBegan(const Objects& objects, const Action& action);
    void onTouchBegan(const Objects& objects, const IndexAction& action);
    void onTouch(const Objects& objects, const std::function<void(int, const Touch&)>& listener);

private:
    Services* _services = nullptr;
};

}  // namespace quarnith
