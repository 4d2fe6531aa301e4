/*
 * Turns elapsed time into progress using a few curves that start slowly; the others are made from
 * these by reversing them or joining two halves.
 */
#include "engine/motion/Ease.h"

namespace quarnith {
namespace {

double quad(double t) {
    return t * t;
}

double quart(double t) {
    return quad(quad(t));
}

double back(double t) {
    constexpr double OVERSHOOT = 1.70158;  // a tenth of the way
    // Falls below zero at first: about -0.088 at t = 0.5.
    return t * t * ((OVERSHOOT + 1) * t - OVERSHOOT);
}

double out(double (*in)(double), double t) {
    return 1 - in(1 - t);
}

double inOut(double (*in)(double), double t) {
    // With quad, 0.25 gives 0.125 and 0.75 gives 0.875.
    return t < 0.5 ? in(2 * t) / 2 : 0.5 + out(in, 2 * t - 1) / 2;
}

}  // namespace

double eased(Ease ease, double t) {
    // Times outside the range hold at exact ends, free of rounding.
    if (t <= 0 || t >= 1)
        return t <= 0 ? 0 : 1;
    switch (ease) {
        case Ease::linear: return t;
        case Ease::quadOut: return out(quad, t);
        case Ease::quadInOut: return inOut(quad, t);
        case Ease::cubicIn: return t * t * t;
        case Ease::quartIn: return quart(t);
        case Ease::quartOut: return out(quart, t);
        case Ease::quartInOut: return inOut(quart, t);
        case Ease::backIn: return back(t);
        case Ease::backOut: return out(back, t);
    }
    return t;
}

}  // namespace quarnith
