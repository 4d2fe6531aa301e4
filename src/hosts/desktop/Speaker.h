#pragma once

#include <SDL.h>

#include "hosts/native/Mixer.h"

namespace quarnith {

// Feeds the sound device from a mixer. Without a device the game is silent.
class Speaker {
public:
    explicit Speaker(Mixer& mixer);
    ~Speaker();
    Speaker(const Speaker&) = delete;
    Speaker& operator=(const Speaker&) = delete;

    void setPaused(bool paused);

private:
    SDL_AudioDeviceID _device = 0;
};

}  // namespace quarnith
