#pragma once

#include <vector>

#include "engine/display/Image.h"

namespace quarnith {

// Shows one of several pictures: stepped by hand, or in a loop by a timeline (`animate`).
class MovieClip : public Image {
public:
    explicit MovieClip(std::vector<const Texture*> frames, Point position = {})
        : Image(*frames.front(), position), _frames(std::move(frames)) {}

    int currentFrame() const { return _currentFrame; }

    // The first frame follows the last.
    void setCurrentFrame(int frame) {
        _currentFrame = frame % static_cast<int>(_frames.size());
        setTexture(*_frames[_currentFrame]);
    }

    void nextFrame() { setCurrentFrame(_currentFrame + 1); }

private:
    std::vector<const Texture*> _frames;
    int _currentFrame = 0;
};

}  // namespace quarnith
