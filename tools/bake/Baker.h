#pragma once

#include "Cache.h"
#include "Kit.h"

namespace bake {

// One line each. A fault fails the folders that it touches and no others.
using Faults = std::vector<std::string>;

struct Report {
    int picturesRendered = 0;
    int foldersPacked = 0;
    Faults faults;
};

// The kit and the icons of the project at `root`, less the files that have a fault.
Kit loadKit(const fs::path& root, Faults& faults);

// Bakes the art of the project at `root` into `data`.
Report bakeAll(const fs::path& root, const fs::path& data, const Cache& cache);

}  // namespace bake
