// The PC speaker: a square wave at the tone's frequency while the program holds the tone.
// Browsers allow sound only after the user has pressed a key or tapped, so the audio
// context is made on the first key or tap; until then tones are skipped, silently and
// without waiting.

// Loud enough to hear, well below the full scale of a square wave.
const SPEAKER_VOLUME = 0.08;

export function createSpeaker() {
  let context = null;
  let volume = null;
  let oscillator = null;

  function wake() {
    const Context = window.AudioContext || window.webkitAudioContext;
    if (!Context) return;
    // Not every key counts as the user's permission (Esc does not): asking before it has
    // been given only earns a warning in the console.
    if (navigator.userActivation && !navigator.userActivation.isActive) return;
    if (context === null) {
      context = new Context();
      volume = context.createGain();
      volume.gain.value = SPEAKER_VOLUME;
      volume.connect(context.destination);
    }
    if (context.state === 'suspended') context.resume().catch(() => {});
  }
  window.addEventListener('keydown', wake, true);
  window.addEventListener('pointerdown', wake, true);

  function off() {
    if (oscillator === null) return;
    oscillator.stop();
    oscillator.disconnect();
    oscillator = null;
  }

  function on(frequency) {
    off();
    if (context === null || context.state !== 'running' || !(frequency > 0)) return;
    oscillator = context.createOscillator();
    oscillator.type = 'square';
    oscillator.frequency.value = frequency;
    oscillator.connect(volume);
    oscillator.start();
  }

  return { on, off };
}
