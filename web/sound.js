// The game's sound through the browser's audio: the page's audio pulls the frames the game's own
// mixer makes (game/sound, the desktop's synthesiser and mixer), at the mixer's rate. A browser
// lets audio start only after a key or a click: the audio begins on the first one after sound
// or the guide is turned on, and clips are started only once it runs.
const FramesPerBuffer = 512;  // about 23 ms at 22050 Hz: a clip is heard at most that late

// Copies the next `left.length` frames of the game's mixer into two channels of samples.
export function mixInto(module, left, right) {
    const frames = left.length;
    const samples = new Int16Array(module.HEAPU8.buffer, module._PageMixSound(frames), frames * 2);
    for (let i = 0; i < frames; ++i) {
        left[i] = samples[2 * i] / 32768;
        right[i] = samples[2 * i + 1] / 32768;
    }
}

export class PageAudio {
    constructor(module) {
        this.module = module;
        this.context = null;
        this.wanted = false;
        // The first key or click after sound is wanted starts the audio.
        const begin = () => this.begin();
        for (const type of ['keydown', 'pointerdown']) document.addEventListener(type, begin, true);
    }

    // Sound or the guide is on: the audio starts now if the browser allows, else at the
    // player's next key or click.
    want() {
        this.wanted = true;
        this.begin();
    }

    begin() {
        if (!this.wanted) return;
        if (!this.context) {
            const AudioContextClass = window.AudioContext || window.webkitAudioContext;
            if (!AudioContextClass) return;  // no audio: the game plays on silently
            this.context = new AudioContextClass({sampleRate: this.module._PageSoundSampleRate()});
            const node = this.context.createScriptProcessor(FramesPerBuffer, 1, 2);
            node.onaudioprocess = event => mixInto(this.module, event.outputBuffer.getChannelData(0),
                                                   event.outputBuffer.getChannelData(1));
            node.connect(this.context.destination);
            this.node = node;
            this.context.onstatechange = () => this.follow();
        }
        if (this.context.state === 'suspended') this.context.resume().catch(() => {});
        this.follow();
    }

    follow() {
        this.module._PageSetAudioRunning(this.context && this.context.state === 'running' ? 1 : 0);
    }
}
