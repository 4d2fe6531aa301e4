#pragma once

#include <optional>
#include <string>

namespace quarnith {

// The device's place for small named texts that outlive the run.
class Storage {
public:
    virtual ~Storage() = default;

    // Nothing when no such text was ever written; an empty text when it is there but unreadable.
    virtual std::optional<std::string> read(const std::string& name) = 0;

    // All or nothing: after a failure or a kill at any step, `read` gives the old text or the new.
    virtual void write(const std::string& name, const std::string& text) = 0;

    // Keeps an unreadable text under another name, so that no later write destroys it.
    virtual void setAside(const std::string& name) = 0;
};

}  // namespace quarnith
