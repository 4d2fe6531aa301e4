#pragma once

#include "engine/display/Container.h"
#include "engine/motion/Timeline.h"
#include "shell/services/Assets.h"

namespace quarnith {

// Covers everything while the game starts, and while a room waits for its folder.
class LoadingScreen : public Container {
public:
    // `pixel` is one screen pixel in points. The lettering, made for `loadingScale`, is drawn pixel
    // for pixel.
    LoadingScreen(const Assets& assets, double pixel, int loadingScale, Timeline& timeline);
};

}  // namespace quarnith
