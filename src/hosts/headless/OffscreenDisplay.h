#pragma once

#include <string>

#include "hosts/common/GlRenderer.h"
#include "hosts/native/PackageFiles.h"

namespace quarnith {

// The real renderer on a frame buffer that needs no window system. Throws std::runtime_error.
class OffscreenDisplay {
public:
    explicit OffscreenDisplay(Size pixels);
    ~OffscreenDisplay();
    OffscreenDisplay(const OffscreenDisplay&) = delete;
    OffscreenDisplay& operator=(const OffscreenDisplay&) = delete;

    void upload(PageId page, const PagePixels& pixels);

    // The frame as opaque RGBA, top row first.
    PagePixels draw(const DrawList& list, Size stage);

private:
    void makeCurrent();

    Size _size;
    void* _surface = nullptr;
    void* _context = nullptr;
    GlRenderer _renderer;
};

void writePng(const std::string& path, const PagePixels& pixels);

}  // namespace quarnith
