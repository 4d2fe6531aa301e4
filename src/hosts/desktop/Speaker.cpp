/*
 * Opens an SDL audio device that pulls samples from the mixer through a callback, and falls back
 * on a silent driver when none opens.
 */
#include "hosts/desktop/Speaker.h"

namespace quarnith {
namespace {

constexpr int BUFFER_SAMPLES = 1024;  // 23 ms

// Runs on SDL's audio thread. SDL gives the size in bytes, while mix takes a count of stereo
// samples.
void fill(void* mixer, Uint8* bytes, int size) {
    static_cast<Mixer*>(mixer)->mix(
        {reinterpret_cast<StereoSample*>(bytes), size / sizeof(StereoSample)});
}

SDL_AudioDeviceID openDevice(Mixer& mixer) {
    SDL_AudioSpec wanted{};
    wanted.freq = SAMPLE_RATE;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = 2;
    wanted.samples = BUFFER_SAMPLES;
    wanted.callback = fill;
    wanted.userdata = &mixer;

    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return 0;
    const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, false, &wanted, nullptr, 0);
    // Shut down so that the next attempt chooses its driver afresh, under the hint set in between.
    if (!device)
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return device;
}

}  // namespace

Speaker::Speaker(Mixer& mixer) : _device(openDevice(mixer)) {
    if (!_device) {
        // SDL's silent driver still takes samples in real time, so voices end as they should.
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        _device = openDevice(mixer);
    }
    // SDL opens devices paused.
    setPaused(false);
}

Speaker::~Speaker() {
    SDL_CloseAudioDevice(_device);
}

void Speaker::setPaused(bool paused) {
    SDL_PauseAudioDevice(_device, paused);
}

}  // namespace quarnith
