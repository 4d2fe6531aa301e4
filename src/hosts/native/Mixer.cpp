/*
 * Mixes any number of voices into 16-bit stereo. The game's thread starts, fades and stops voices,
 * while the sound thread calls `mix`, which works block by block: each voice is added to float
 * sums, voices that have ended are erased, and the sums are limited to 16 bits. `_mutex` guards
 * the list of voices, which both threads use.
 */
#include "hosts/native/Mixer.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace quarnith {
namespace {

// Fixes the size of the buffers on the stack; a request for 1200 samples is mixed as 512, 512 and
// 176.
constexpr std::size_t BLOCK = 512;
// 352 samples, or 8 ms: a sudden jump in gain would be heard as a click.
constexpr int GLIDE = SAMPLE_RATE * 8 / 1000;

// Leaves all below the knee alone, and bends the rest smoothly towards full scale.
std::int16_t limit(float sample) {
    constexpr float FULL = 32767;
    constexpr float KNEE = 0.8f * FULL;
    // As tanh stays within 1, the result cannot pass FULL and the cast cannot overflow. An input
    // of 32767 has an excess of one full FULL - KNEE, and comes out as 31204.
    const float excess = std::abs(sample) - KNEE;
    if (excess > 0)
        sample = std::copysign(KNEE + (FULL - KNEE) * std::tanh(excess / (FULL - KNEE)), sample);
    return std::int16_t(sample);
}

}  // namespace

ClipId Mixer::add(Clip clip) {
    _clips.push_back(std::move(clip));
    return ClipId(_clips.size() - 1);
}

VoiceId Mixer::play(ClipId clip, double gain, bool loop) {
    // Made before locking, since opening a decoder takes time that the sound thread would spend
    // waiting.
    Voice voice{++_lastVoice, ClipReader(_clips.at(clip)), loop, float(gain), float(gain)};
    const std::lock_guard lock(_mutex);
    _voices.push_back(std::move(voice));
    return _lastVoice;
}

void Mixer::setGain(VoiceId id, double gain) {
    const std::lock_guard lock(_mutex);
    if (Voice* voice = find(id)) {
        voice->targetGain = float(gain);
        voice->glideLeft = GLIDE;
    }
}

void Mixer::stop(VoiceId id) {
    const std::lock_guard lock(_mutex);
    if (Voice* voice = find(id)) {
        voice->targetGain = 0;
        voice->glideLeft = GLIDE;
        // The voice stays in the list to fade out; `addVoice` ends it when the glide is over.
        voice->stopping = true;
    }
}

bool Mixer::isPlaying(VoiceId id) {
    const std::lock_guard lock(_mutex);
    return find(id) != nullptr;
}

void Mixer::mix(std::span<StereoSample> out) {
    const std::lock_guard lock(_mutex);
    for (std::size_t done = 0; done < out.size(); done += BLOCK)
        mixBlock(out.subspan(done, std::min(BLOCK, out.size() - done)));
}

Mixer::Voice* Mixer::find(VoiceId id) {
    const auto voice = std::ranges::find(_voices, id, &Voice::id);
    // A stopping voice counts as gone, so `isPlaying` is false at once and a later `setGain`
    // cannot bring it back.
    return voice == _voices.end() || voice->stopping ? nullptr : &*voice;
}

void Mixer::mixBlock(std::span<StereoSample> out) {
    std::array<Sum, BLOCK> sums;
    for (auto voice = _voices.begin(); voice != _voices.end();)
        voice = addVoice(*voice, {sums.data(), out.size()}) ? voice + 1 : _voices.erase(voice);
    for (std::size_t i = 0; i < out.size(); ++i)
        out[i] = {limit(sums[i].left), limit(sums[i].right)};
}

bool Mixer::addVoice(Voice& voice, std::span<Sum> sums) {
    std::array<StereoSample, BLOCK> buffer;
    const std::span samples(buffer.data(), sums.size());
    std::size_t count = voice.reader.read(samples);
    // A short loop may wrap several times in a block: 200 samples fill 512 as 200, 200 and 112.
    // The break keeps an empty clip from looping forever.
    while (voice.loop && count < samples.size()) {
        voice.reader.rewind();
        const std::size_t more = voice.reader.read(samples.subspan(count));
        if (more == 0)
            break;
        count += more;
    }

    for (std::size_t i = 0; i < count; ++i) {
        // Dividing by the samples left gives a straight line that lands on the target: from 0 to 1
        // in four steps, 0.25, 0.5, 0.75, 1.
        if (voice.glideLeft > 0)
            voice.gain += (voice.targetGain - voice.gain) / float(voice.glideLeft--);
        sums[i].left += voice.gain * samples[i].left;
        sums[i].right += voice.gain * samples[i].right;
    }
    // A block that could not be filled means that the clip has run out.
    return count == samples.size() && !(voice.stopping && voice.glideLeft == 0);
}

}  // namespace quarnith
