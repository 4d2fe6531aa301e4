#pragma once

#include <string>

#include "Image.h"

namespace bake {

// Lossy colour and exact alpha: small, for the game.
std::string encodePage(const Image& image);

// Exact and quick, for the cache.
std::string encodeLossless(const Image& image);

Image decodeWebp(const std::string& bytes);

}  // namespace bake
