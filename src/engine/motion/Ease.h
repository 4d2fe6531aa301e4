#pragma once

namespace quarnith {

enum class Ease {
    linear,
    quadOut,
    quadInOut,
    cubicIn,
    quartIn,
    quartOut,
    quartInOut,
    backIn,   // draws back before it starts
    backOut,  // overshoots and settles
};

// The part of the way covered at time t, both from 0 to 1.
double eased(Ease ease, double t);

}  // namespace quarnith
