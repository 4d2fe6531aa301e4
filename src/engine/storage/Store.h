#pragma once

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "engine/storage/Storage.h"

namespace quarnith {

// Named values that outlive the run, kept as one JSON object. A stored text that cannot be read is
// set aside, and the store starts empty.
class Store {
public:
    Store(Storage& storage, std::string name);
    ~Store();

    // Always an object; its values can be of any type, whatever the game once wrote.
    nlohmann::json& values() { return *_values; }
    const nlohmann::json& values() const { return *_values; }

    // Set only when the key holds true. The setter refreshes and flushes.
    bool flag(const char* key) const;
    void setFlag(const char* key, bool value);

    // Takes up what another running copy of the game has stored since. Call it before a change,
    // or the flush would erase that copy's progress.
    void refresh();

    // Writes every change at once. If that fails, the values stay in effect for this run.
    void flush();

    std::string text() const;

private:
    Storage& _storage;
    std::string _name;
    std::unique_ptr<nlohmann::json> _values;
    std::optional<std::string> _onDevice;  // as last seen; behind the values after a failed flush
};

}  // namespace quarnith
