#pragma once

#include <initializer_list>
#include <vector>

namespace quarnith {

// Remembers the last few touches, as many as the code is long. A wrong touch needs no reset: the
// right ones in a row open the lock whatever came before them.
class CodeWindow {
public:
    CodeWindow(std::initializer_list<int> solution) : _solution(solution) {}

    // True when the touches now spell the code.
    bool enter(int touched) {
        if (_clicks.size() == _solution.size())
            _clicks.erase(_clicks.begin());
        _clicks.push_back(touched);
        return _clicks == _solution;
    }

private:
    std::vector<int> _solution;
    std::vector<int> _clicks;
};

}  // namespace quarnith
