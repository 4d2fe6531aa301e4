#pragma once

// The pieces of a `Combination`. Each has a value that starts at 0 and comes round to it again.

#include "engine/display/MovieClip.h"
#include "engine/display/TextField.h"

namespace quarnith {

// Shows one digit.
class DigitDial : public TextField {
public:
    using TextField::TextField;

    int value() const { return text().front() - '0'; }
    void setValue(int digit) { setText(std::to_string(digit % 10)); }
};

// Shows one of its pictures.
class PictureCycle : public MovieClip {
public:
    using MovieClip::MovieClip;

    int value() const { return currentFrame(); }
    void setValue(int picture) { setCurrentFrame(picture); }
};

// Lit (1), or transparent (0) and still taking touches.
class Toggle : public Image {
public:
    Toggle(const Texture& texture, Point position) : Image(texture, position) { setAlpha(0); }

    int value() const { return alpha() > 0 ? 1 : 0; }
    void setValue(int lit) { setAlpha(lit % 2); }
};

// Turns about its centre in equal steps; its value counts them clockwise from upright.
class TurningPiece : public Image {
public:
    TurningPiece(const Texture& texture, Point corner, int stepsPerTurn);

    int value() const { return _steps; }
    void setValue(int steps);

    // Counts one step on without turning yet, and returns the rotation for a tween to reach.
    double stepOn();

private:
    double angle() const { return 2 * PI * _steps / _stepsPerTurn; }

    int _stepsPerTurn;
    int _steps = 0;
};

}  // namespace quarnith
