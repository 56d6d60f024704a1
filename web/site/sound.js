// The audio trace of the graph shown, for pupils who cannot see the picture: the core's
// trace (the very samples `orvanta --sound` writes for the same graph) as one AudioBuffer
// of the whole trace, played by an AudioBufferSourceNode. Loaded at the first press of the
// sound key; the page stops the trace at any change of the graph or of the page.

// How long the device may take to start: Firefox without an audio output leaves the context
// suspended and never settles its resume, so after this wait the page says that no device
// is available.
const RESUME_WAIT_MS = 2000;

export class Trace {
  // core: the module (graph.js); announce(text): says a text through the live region.
  constructor(core, announce) {
    this.core = core;
    this.announce = announce;
    this.context = null;
    this.source = null;
    this.serial = 0; // a stop while a press still waits for the device cancels its sound
    this.waiting = false;
  }

  get playing() {
    return this.source !== null;
  }

  // The key: plays the trace of graph state `s`, or stops the one that plays.
  // A press while the previous one still waits for the device cancels it, as a press
  // during the sound stops it.
  async toggle(s) {
    if (this.playing || this.waiting) {
      this.stop();
      return;
    }
    const serial = ++this.serial;
    this.waiting = true;
    const ready = await this.ready();
    if (serial !== this.serial) {
      return;
    }
    this.waiting = false;
    if (!ready) {
      this.announce(this.core.facts.sound.noDevice);
      return;
    }
    const buffer = this.buffer(s);
    if (!buffer) {
      return;
    }
    const source = this.context.createBufferSource();
    source.buffer = buffer;
    source.connect(this.context.destination);
    source.onended = () => {
      if (this.source === source) {
        this.source = null;
      }
      source.disconnect();
    };
    this.source = source;
    source.start();
  }

  stop() {
    ++this.serial;
    this.waiting = false;
    const source = this.source;
    this.source = null;
    if (source) {
      source.stop();
    }
  }

  // Whether anything can play: an output device where the browser can tell (Chromium lists
  // its outputs without asking the user, and with none it would play into nothing; Firefox
  // lists no output before the user chooses one), asked before any audio context is made,
  // and an audio context running within RESUME_WAIT_MS. A context that cannot run is
  // closed: it would keep the browser trying to reach a device.
  async ready() {
    try {
      if ('setSinkId' in AudioContext.prototype && navigator.mediaDevices?.enumerateDevices) {
        const devices = await navigator.mediaDevices.enumerateDevices();
        if (!devices.some((d) => d.kind === 'audiooutput')) {
          return false;
        }
      }
      if (!this.context) {
        const { sampleRate } = this.core.facts.sound;
        this.context = new AudioContext({ sampleRate });
      }
      if (this.context.state !== 'running') {
        let timer = 0;
        await Promise.race([this.context.resume(),
                            new Promise((resolve) => { timer = setTimeout(resolve, RESUME_WAIT_MS); })]);
        clearTimeout(timer);
      }
      if (this.context.state === 'running') {
        return true;
      }
    } catch {
      // no context, or no device: said below
    }
    this.context?.close().catch(() => {});
    this.context = null;
    return false;
  }

  // The trace of `s` as a stereo AudioBuffer at the trace's own rate: each 16-bit sample
  // s stored as s / 32768, which a 16-bit output gives back exactly.
  buffer(s) {
    const { sampleRate, channels, frames } = this.core.facts.sound;
    const samples = this.core.trace(s);
    if (!samples) {
      return null;
    }
    const buffer = this.context.createBuffer(channels, frames, sampleRate);
    const channel = new Float32Array(frames);
    for (let c = 0; c < channels; ++c) {
      for (let n = 0; n < frames; ++n) {
        channel[n] = samples[n * channels + c] / 32768;
      }
      buffer.copyToChannel(channel, c);
    }
    return buffer;
  }
}
