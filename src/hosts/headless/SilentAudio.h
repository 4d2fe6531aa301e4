#pragma once

#include <limits>
#include <map>
#include <vector>

#include "engine/audio/AudioDevice.h"

namespace quarnith {

// Makes no sound, but its voices last as long as their clips, on the clock that it is given.
class SilentAudio final : public AudioDevice {
public:
    ClipId add(double seconds) {
        _lengths.push_back(seconds);
        return ClipId(_lengths.size() - 1);
    }

    void advance(double seconds) {
        _now += seconds;
        std::erase_if(_ends, [this](const auto& voice) { return voice.second <= _now; });
    }

    VoiceId play(ClipId clip, double /*gain*/, bool loop) override {
        _ends[++_lastVoice] = loop ? NEVER : _now + _lengths.at(clip);
        return _lastVoice;
    }

    void setGain(VoiceId /*voice*/, double /*gain*/) override {}
    void stop(VoiceId voice) override { _ends.erase(voice); }
    bool isPlaying(VoiceId voice) override { return _ends.contains(voice); }

private:
    static constexpr double NEVER = std::numeric_limits<double>::infinity();

    double _now = 0;
    VoiceId _lastVoice = 0;
    std::vector<double> _lengths;
    std::map<VoiceId, double> _ends;
};

}  // namespace quarnith
