#include "levels/mechanisms/Pieces.h"

namespace quarnith {

TurningPiece::TurningPiece(const Texture& texture, Point corner, int stepsPerTurn)
    : Image(texture, corner), _stepsPerTurn(stepsPerTurn) {
    centerPivot();
}

void TurningPiece::setValue(int steps) {
    _steps = steps % _stepsPerTurn;
    setRotation(angle());
}

// Of the rotations that look the same, the first one clockwise from the one shown.
double TurningPiece::stepOn() {
    _steps = (_steps + 1) % _stepsPerTurn;
    return angle() + 2 * PI * std::ceil((rotation() - angle()) / (2 * PI));
}

}  // namespace quarnith
