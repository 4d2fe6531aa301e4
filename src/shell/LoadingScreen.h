#pragma once

#include "engine/display/Container.h"
#include "engine/motion/Timeline.h"
#include "shell/services/Assets.h"

namespace quarnith {

// Covers everything while the game starts, and while a room waits for its folder.
class LoadingScreen : public Container {
public:
    // The lettering is drawn pixel for pixel; `textScale` is what makes it so.
    LoadingScreen(const Assets& assets, double textScale, Timeline& timeline);
};

}  // namespace quarnith
