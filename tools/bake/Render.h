#pragma once

#include "Image.h"
#include "Sheet.h"

namespace bake {

// The picture at two pixels a point.
Image render(const Picture& picture);

// Names all that decides render()'s result.
std::string rasterKey(const Picture& picture);

// Draws a flattened sheet on the stage colour.
void writePreview(const fs::path& sheet, const std::string& svg, double zoom, const fs::path& png);

}  // namespace bake
