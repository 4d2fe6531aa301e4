#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/Signal.h"
#include "engine/Ticks.h"
#include "engine/audio/AudioDevice.h"

namespace quarnith {

// Plays named sounds, each at a volume of its own under the master volume. An id that was never
// added is ignored.
class SoundManager {
public:
    // Music has one voice at a time; effects overlap.
    enum class Group { effects, music };

    struct Options {
        double volume = 1;  // above 1 is louder than recorded
        bool endless = false;
        Group group = Group::effects;
    };

    explicit SoundManager(AudioDevice& device) : _device(device) {}

    Signal<const std::string&> played;

    void add(const std::string& id, ClipId clip, Options options);

    // After `longest` the sound fades out quickly.
    void play(const std::string& id, std::optional<Milliseconds> longest = {});
    void stop(const std::string& id);

    // At once, or in a straight line over some seconds; either ends a change under way.
    void setVolume(const std::string& id, double volume, double seconds = 0);

    void setMasterVolume(double volume);
    void setMasterMute(bool mute);
    bool masterMute() const { return _masterMute; }

    // Once per tick.
    void advance();

private:
    struct Sound {
        ClipId clip;
        Options options;
        double targetVolume = 0;
        int ticksToTarget = 0;
    };
    struct Voice {
        VoiceId id;
        const Sound* sound;
        std::optional<int> ticksLeft;  // to the end of its fade
        double gain = 0;
    };

    Sound* find(const std::string& id);
    double gainOf(const Voice& voice) const;
    void applyGains();

    AudioDevice& _device;
    std::map<std::string, Sound> _sounds;
    std::vector<Voice> _voices;
    double _masterVolume = 1;
    bool _masterMute = false;
};

}  // namespace quarnith
