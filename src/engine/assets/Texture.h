#pragma once

#include <string>

#include "engine/render/DrawList.h"

namespace quarnith {

// A picture on a page. The asset manager owns it; display objects borrow it.
struct Texture {
    std::string name;
    PageId page = NO_PAGE;
    Rect region;  // 0 to 1 over the page
    Size size;    // points
};

}  // namespace quarnith
