#pragma once

#include "engine/assets/Texture.h"
#include "engine/render/DrawList.h"

namespace quarnith {

struct Paint {
    Color color = 0xFFFFFF;
    const Texture* texture = nullptr;  // none for a plain rectangle
    BlendMode blend = BlendMode::normal;
};

// What an object inherits from its parents while the display list is drawn.
struct Pen {
    DrawList* list;
    Rect clip;  // on the stage
    Matrix matrix = {};
    double alpha = 1;
    bool silhouette = false;  // shapes only, in white

    void drawQuad(const Rect& area, const Paint& paint) const;

    // Draws a list that was recorded in this pen's own coordinates.
    void replay(const DrawList& recording) const;
};

}  // namespace quarnith
