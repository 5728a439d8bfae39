// The screen's size at a font size, worked out the way xterm.js's renderer works it out,
// without giving the size to the terminal. Each size the terminal takes costs it a full
// redraw (every glyph measured again, every row laid out), which a slow device feels;
// this lets the screen try sizes for free and give the terminal only the one that fits.

// Measures a font's character cell as xterm.js does where the browser can: the advance of
// "W" and the font's line box, on an offscreen canvas. Null where the browser has no such
// canvas (xterm.js measures in the page then, and so must the caller).
export function createCellMeasure(fontFamily) {
  let context = null;
  try {
    context = new OffscreenCanvas(1, 1).getContext('2d');
    if (!('fontBoundingBoxAscent' in context.measureText('W'))) context = null;
  } catch {
    context = null;
  }
  if (context === null) return null;
  return (size) => {
    context.font = `${size}px ${fontFamily}`;
    const metrics = context.measureText('W');
    return { width: metrics.width, height: metrics.fontBoundingBoxAscent + metrics.fontBoundingBoxDescent };
  };
}

// The CSS pixels of columns x rows cells of the measured character on a screen of the
// device pixel ratio: whole device pixels for a row's height, and for a character's width
// where asked (the WebGL renderer), the whole screen rounded to CSS pixels (xterm.js's
// renderers' dimensions, with no letter spacing and a line height of 1).
export function predictScreenBox(char, columns, rows, pixelRatio, wholeWidth = false) {
  const cellWidth = wholeWidth ? Math.floor(char.width * pixelRatio) : char.width * pixelRatio;
  const cellHeight = Math.ceil(char.height * pixelRatio);
  return {
    width: Math.round((cellWidth * columns) / pixelRatio),
    height: Math.round((cellHeight * rows) / pixelRatio),
  };
}

// The largest size, in steps from the first one down to the smallest, whose predicted
// screen fits the room; the smallest when none does.
export function largestFittingSize(predict, room, first, smallest, step) {
  for (let size = first; size > smallest; size -= step) {
    const box = predict(size);
    if (box.width <= room.width && box.height <= room.height) return size;
  }
  return smallest;
}
