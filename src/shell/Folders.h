#pragma once

// Which asset folders a screen of so many pixels uses.

#include <string>
#include <vector>

#include "engine/Geometry.h"

namespace quarnith {

constexpr Size DESIGN_SIZE{320, 480};

// The asset size, 1 or 2.
int scaleFactor(Size screen);

// The loading screen's pictures go by the screen's height alone.
int loadingScale(Size screen);
std::string loadingFolder(Size screen);

// Everything that is not a single room's.
std::vector<std::string> generalFolders(Size screen);
std::string roomFolder(Size screen, int levelNr);

// All that is loaded before the home screen, for a host that can read ahead.
std::vector<std::string> startFolders(Size screen);

}  // namespace quarnith
