#pragma once

#include <optional>

#include "engine/Signal.h"
#include "engine/display/Container.h"
#include "engine/display/Image.h"

namespace quarnith {

// Shows its down picture while it is pressed, and acts when the finger is lifted over it. A caption
// is simply one more child.
class Button : public Container {
public:
    Button(const Texture& up, const Texture& down, Point position = {});

    Signal<> triggered;
    bool enabled = true;

private:
    void onTouched(const Touch& touch);
    bool isUnder(Point stagePosition);
    void showPressed(bool pressed);

    const Texture& _up;
    const Texture& _down;
    Image* _face;
    std::optional<int> _finger;
};

}  // namespace quarnith
