/*
 * Keeps a JSON object in step with one named text in a Storage. refresh() replaces the values only
 * when the device's text differs from the one last seen, and drops unflushed changes when it does.
 * So a change goes in the order refresh, edit, flush.
 */
#include "engine/storage/Store.h"

#include <nlohmann/json.hpp>

namespace quarnith {
namespace {

using Json = nlohmann::json;

// Writing JSON recurses, so a text nested without bound would overflow the stack at the next flush.
bool isShallow(const Json& value, int levelsLeft = 32) {
    return !value.is_structured() ||
           (levelsLeft > 0 && std::all_of(value.begin(), value.end(), [&](const Json& child) {
                return isShallow(child, levelsLeft - 1);
            }));
}

}  // namespace

Store::Store(Storage& storage, std::string name)
    : _storage(storage), _name(std::move(name)), _values(std::make_unique<Json>(Json::object())) {
    refresh();
}

void Store::refresh() {
    const std::optional<std::string> text = _storage.read(_name);
    if (!text || text == _onDevice)
        return;
    _onDevice = text;
    // With exceptions off, malformed text gives a discarded value, which is no object and is set
    // aside like one nested too deeply.
    Json stored = Json::parse(*text, nullptr, false);
    if (stored.is_object() && isShallow(stored))
        *_values = std::move(stored);
    else
        _storage.setAside(_name);
}

Store::~Store() = default;

bool Store::flag(const char* key) const {
    const auto found = _values->find(key);
    return found != _values->end() && found->is_boolean() && found->get<bool>();
}

void Store::setFlag(const char* key, bool value) {
    refresh();
    (*_values)[key] = value;
    flush();
}

void Store::flush() {
    _storage.write(_name, text());
    // Reading back records what is really there: after a failed write that is the old text, so the
    // next refresh() keeps the newer values.
    _onDevice = _storage.read(_name);
}

std::string Store::text() const {
    return _values->dump();
}

}  // namespace quarnith
