#pragma once

#include <deque>
#include <mutex>
#include <span>
#include <vector>

#include "engine/audio/AudioDevice.h"
#include "hosts/native/Clip.h"

namespace quarnith {

// Sums the playing voices. `mix` is for the sound device's thread, all else for the game's.
class Mixer final : public AudioDevice {
public:
    ClipId add(Clip clip);

    VoiceId play(ClipId clip, double gain, bool loop) override;
    void setGain(VoiceId voice, double gain) override;
    void stop(VoiceId voice) override;
    bool isPlaying(VoiceId voice) override;

    void mix(std::span<StereoSample> out);

private:
    struct Voice {
        VoiceId id;
        ClipReader reader;
        bool loop;
        float gain;
        float targetGain;
        int glideLeft = 0;  // samples until the gain is the target
        bool stopping = false;
    };

    struct Sum {
        float left = 0;
        float right = 0;
    };

    Voice* find(VoiceId id);
    void mixBlock(std::span<StereoSample> out);
    static bool addVoice(Voice& voice, std::span<Sum> sums);  // false once it has ended

    std::deque<Clip> _clips;  // never move, since readers point at them
    VoiceId _lastVoice = 0;
    std::mutex _mutex;
    std::vector<Voice> _voices;
};

}  // namespace quarnith
