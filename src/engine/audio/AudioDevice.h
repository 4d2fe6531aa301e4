#pragma once

namespace quarnith {

using ClipId = int;   // a loaded sound
using VoiceId = int;  // one playing of a clip; never reused

// Plays clips side by side. A voice that has ended is ignored by every call.
class AudioDevice {
public:
    virtual ~AudioDevice() = default;

    // A gain above 1 is louder than the clip was recorded.
    virtual VoiceId play(ClipId clip, double gain, bool loop) = 0;

    // Both glide over a few milliseconds, so that neither clicks.
    virtual void setGain(VoiceId voice, double gain) = 0;
    virtual void stop(VoiceId voice) = 0;

    virtual bool isPlaying(VoiceId voice) = 0;
};

}  // namespace quarnith
