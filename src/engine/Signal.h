#pragma once

#include <functional>
#include <vector>

namespace quarnith {

// Calls its listeners in the order in which they were added. A listener may add
// listeners, or destroy the signal, while it runs; that tells from the next dispatch on.
template <class... Args>
class Signal {
public:
    using Listener = std::function<void(Args...)>;

    void add(Listener listener) { _entries.push_back({std::move(listener), false}); }
    void addOnce(Listener listener) { _entries.push_back({std::move(listener), true}); }

    void dispatch(Args... args) {
        const std::vector<Entry> entries = _entries;
        std::erase_if(_entries, [](const Entry& entry) { return entry.once; });
        for (const Entry& entry : entries)
            entry.listener(args...);
    }

private:
    struct Entry {
        Listener listener;
        bool once;
    };
    std::vector<Entry> _entries;
};

}  // namespace quarnith
