#pragma once

#include <memory>

namespace quarnith {

// A pointer that turns null when its object is gone.
template <class T>
class Watch {
public:
    Watch() = default;
    explicit Watch(std::shared_ptr<T*> cell) : _cell(std::move(cell)) {}

    T* get() const { return _cell ? *_cell : nullptr; }

private:
    std::shared_ptr<T*> _cell;
};

}  // namespace quarnith
