#pragma once

#include <string>

namespace quarnith {

// A store in which the skip of this room is paid for, so that it acts at once.
inline std::string skipped(int room) {
    std::string before;
    for (int i = 1; i < room; ++i)
        before += "null,";
    return R"({"levelInfos": [)" + before + R"({"completed": true, "skipped": true}]})";
}

}  // namespace quarnith
