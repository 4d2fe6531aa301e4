import { downloadBytes } from './download.js';

const GLIDE_SECONDS = 0.01;

// Clips and voices on Web Audio, both known to the game by number.
export class Mixer {
    #context = new AudioContext();
    #clips = [];
    #voices = new Map();
    #lastVoice = 0;

    // A clip that this browser cannot decode stays silent; the game plays all the same.
    async load(path) {
        const bytes = await downloadBytes(path);
        const buffer = await this.#context.decodeAudioData(bytes).catch((error) => {
            console.warn(`Could not decode a sound: ${error.message}`);
            return this.#context.createBuffer(1, 1, this.#context.sampleRate);
        });
        return this.#clips.push(buffer) - 1;
    }

    play(clip, gain, loop) {
        const voice = ++this.#lastVoice;
        const source = new AudioBufferSourceNode(this.#context, { buffer: this.#clips[clip], loop });
        const volume = new GainNode(this.#context, { gain });
        source.connect(volume).connect(this.#context.destination);
        source.onended = () => {
            volume.disconnect();
            this.#voices.delete(voice);
        };
        source.start();
        this.#voices.set(voice, { source, volume });
        return voice;
    }

    setGain(voice, gain) {
        const now = this.#context.currentTime;
        this.#voices.get(voice)?.volume.gain.setTargetAtTime(gain, now, GLIDE_SECONDS / 3);
    }

    stop(voice) {
        this.setGain(voice, 0);
        this.#voices.get(voice)?.source.stop(this.#context.currentTime + 2 * GLIDE_SECONDS);
        this.#voices.delete(voice);
    }

    isPlaying(voice) {
        return this.#voices.has(voice);
    }

    // Browsers refuse this until the player has touched the page.
    resume() {
        this.#context.resume().catch(() => {});
    }

    suspend() {
        this.#context.suspend().catch(() => {});
    }
}
