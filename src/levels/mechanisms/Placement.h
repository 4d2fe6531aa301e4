#pragma once

#include <vector>

#include "engine/display/DisplayObject.h"

namespace quarnith {

// Pieces that each have to be dragged onto a place of their own, in any order. It is the list of
// its pieces; how a piece moves onto its place, and with what sound, is the room's affair.
class Placement : public std::vector<DisplayObject*> {
public:
    // The piece fits when its position is less than `tolerance` from `place` on each axis.
    void add(DisplayObject* piece, Point place, double tolerance) {
        push_back(piece);
        _places.push_back({place, tolerance});
    }

    Point place(int index) const { return _places[index].position; }

    // True when the piece fits where it is now; it then counts as placed and takes no more drags.
    bool drop(int index) {
        DisplayObject* piece = (*this)[index];
        if (!piece->position().isNear(place(index), _places[index].tolerance))
            return false;
        piece->removeTouchListener();
        ++_placed;
        return true;
    }

    bool isSolved() const { return _placed == size(); }

private:
    struct Place {
        Point position;
        double tolerance;
    };

    std::vector<Place> _places;
    std::size_t _placed = 0;
};

}  // namespace quarnith
