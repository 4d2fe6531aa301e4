/*
 * Keeps a table of named sounds and a list of the voices now playing them. A voice's gain is
 * worked out afresh from master volume, mute, sound volume and fade, and the device is told only
 * when it changes. `advance` must run once per tick, as it moves volume changes and fades along
 * and drops finished voices. Voices point into the table, which works because map entries stay put
 * and none is erased.
 */
#include "engine/audio/SoundManager.h"

#include <algorithm>

namespace quarnith {
namespace {

constexpr int FADE_TICKS = 9;

}  // namespace

void SoundManager::add(const std::string& id, ClipId clip, Options options) {
    _sounds.emplace(id, Sound{clip, options});
}

SoundManager::Sound* SoundManager::find(const std::string& id) {
    const auto found = _sounds.find(id);
    return found == _sounds.end() ? nullptr : &found->second;
}

void SoundManager::play(const std::string& id, std::optional<Milliseconds> longest) {
    const Sound* sound = find(id);
    if (!sound)
        return;
    if (sound->options.group == Group::music)
        stop(id);
    Voice voice{0, sound, {}};
    // The fade is added after the wanted time: 500 ms gives 30 + 9 = 39 ticks, with full gain
    // until the last nine.
    if (longest)
        voice.ticksLeft = ticksIn(*longest) + FADE_TICKS;
    voice.gain = gainOf(voice);
    voice.id = _device.play(sound->clip, voice.gain, sound->options.endless);
    _voices.push_back(voice);
    played.dispatch(id);
}

void SoundManager::stop(const std::string& id) {
    const Sound* sound = find(id);
    std::erase_if(_voices, [&](const Voice& voice) {
        if (voice.sound == sound)
            _device.stop(voice.id);
        return voice.sound == sound;
    });
}

void SoundManager::setVolume(const std::string& id, double volume, double seconds) {
    Sound* sound = find(id);
    if (!sound)
        return;
    sound->targetVolume = volume;
    sound->ticksToTarget = ticksIn(seconds);
    // Zero ticks would leave `advance` nothing to do, so the volume is set here.
    if (sound->ticksToTarget == 0)
        sound->options.volume = volume;
    applyGains();
}

void SoundManager::setMasterVolume(double volume) {
    _masterVolume = volume;
    applyGains();
}

void SoundManager::setMasterMute(bool mute) {
    _masterMute = mute;
    applyGains();
}

void SoundManager::advance() {
    for (auto& [id, sound] : _sounds) {
        // Dividing what is left by the ticks left gives equal steps that land on the target: from
        // 1 to 0 in three ticks, the volume goes 0.67, 0.33, 0.
        if (sound.ticksToTarget > 0)
            sound.options.volume +=
                (sound.targetVolume - sound.options.volume) / sound.ticksToTarget--;
    }
    for (Voice& voice : _voices) {
        if (voice.ticksLeft && --*voice.ticksLeft == 0)
            _device.stop(voice.id);
    }
    std::erase_if(_voices, [this](const Voice& voice) {
        // An empty `ticksLeft` never equals 0, so voices without a limit stay until the device
        // reports their end, and endless ones until `stop`.
        return voice.ticksLeft == 0 ||
               (!voice.sound->options.endless && !_device.isPlaying(voice.id));
    });
    applyGains();
}

double SoundManager::gainOf(const Voice& voice) const {
    const int fade = std::min(voice.ticksLeft.value_or(FADE_TICKS), FADE_TICKS);
    return _masterMute ? 0 : _masterVolume * voice.sound->options.volume * fade / FADE_TICKS;
}

void SoundManager::applyGains() {
    for (Voice& voice : _voices) {
        if (const double gain = gainOf(voice); gain != voice.gain) {
            voice.gain = gain;
            _device.setGain(voice.id, gain);
        }
    }
}

}  // namespace quarnith
