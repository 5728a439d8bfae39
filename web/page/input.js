// The program's input: what the keyboard, the key bar and the text area send, kept for the
// program's next read.

// Pieces of input in the order they came, for the program's next read. Pieces that come
// while the program is busy wait here; a read while none is there waits for the next one.
export function createInputQueue() {
  const pieces = [];
  let waiting = null;
  return {
    push(piece) {
      if (waiting === null) {
        pieces.push(piece);
        return;
      }
      const resolve = waiting;
      waiting = null;
      resolve(piece);
    },
    next() {
      if (pieces.length > 0) return Promise.resolve(pieces.shift());
      return new Promise((resolve) => { waiting = resolve; });
    },
  };
}
