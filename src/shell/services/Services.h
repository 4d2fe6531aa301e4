/*
 * An abstract access point: code holding a reference reaches the shared assets, sounds, storage
 * and random numbers without knowing the class behind it.
 */
#pragma once

#include <string>

#include "engine/Random.h"
#include "shell/services/Assets.h"
#include "shell/services/Popup.h"
#include "shell/services/Progress.h"

namespace quarnith {

// What the root lends to screens and rooms.
class Services {
public:
    virtual const Assets& assets() const = 0;
    virtual SoundManager& soundManager() = 0;
    virtual Store& store() = 0;
    virtual Popup& popup() = 0;
    virtual Random& random() = 0;

    virtual void vibrate(Milliseconds duration) = 0;
    virtual void openSitePage(const std::string& path) = 0;
    virtual void trace(const std::string& line) = 0;

    // Built anew over store() at each call.
    Progress progress() { return Progress(store()); }

protected:
    // Protected and not virtual: nobody can delete the implementer through this interface.
    ~Services() = default;
};

}  // namespace quarnith
