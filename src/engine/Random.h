#pragma once

#include <cstdint>
#include <iterator>
#include <random>
#include <utility>

namespace quarnith {

// The standard distributions differ between libraries; these give one run per seed on every host.
class Random {
public:
    explicit Random(std::uint32_t seed) : _engine(seed) {}

    // From 0 up to, but not including, 1.
    double real() { return static_cast<double>(_engine()) / 4294967296.0; }

    // Both bounds included.
    int integer(int low, int high) { return low + static_cast<int>(real() * (high - low + 1)); }

    template <class List>
    void shuffle(List& list) {
        for (int i = static_cast<int>(std::size(list)) - 1; i > 0; --i)
            std::swap(list[i], list[integer(0, i)]);
    }

private:
    std::mt19937 _engine;
};

}  // namespace quarnith
