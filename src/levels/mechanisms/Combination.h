#pragma once

#include <initializer_list>
#include <vector>

namespace quarnith {

// Pieces that each have to be brought to a value of their own: a row of dials, a grid of toggles.
// It is the list of its pieces, in the order of the solution.
template <class Piece>
class Combination : public std::vector<Piece*> {
public:
    Combination(std::initializer_list<int> solution) : _solution(solution) {}

    bool isSolved() const {
        for (std::size_t i = 0; i < _solution.size(); ++i) {
            if ((*this)[i]->value() != _solution[i])
                return false;
        }
        return true;
    }

    // Moves one piece on; true when that has solved the combination.
    bool advance(int index) {
        (*this)[index]->setValue((*this)[index]->value() + 1);
        return isSolved();
    }

    void showSolution() {
        for (std::size_t i = 0; i < _solution.size(); ++i)
            (*this)[i]->setValue(_solution[i]);
    }

private:
    std::vector<int> _solution;
};

}  // namespace quarnith
