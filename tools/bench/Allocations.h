#pragma once

#include <cstddef>

// How often this program has called `new`.
std::size_t allocationCount();
