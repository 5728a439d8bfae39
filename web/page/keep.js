// Keeping the working: the screen as a PNG picture, and the screen on paper. Both draw the
// terminal's buffer cell by cell, the letters and colours as shown; neither sends anything
// to the program.
import { SCREEN_FONT, SCREEN_PALETTE, SCREEN_THEME } from './screen.js';

// The picture's cell: 12 x 24 pixels, 960 x 600 for the whole screen, whatever the window.
// The font is sized to the cell's width and every glyph's box is stretched to the cell, so
// box lines and shades meet their neighbours.
const PICTURE_CELL_WIDTH = 12;
const PICTURE_CELL_HEIGHT = 24;
const PICTURE_FONT_SIZE = 20;

export function cellColours(cell) {
  let fg = cell.isFgPalette() ? SCREEN_PALETTE[cell.getFgColor()] :
    cell.isFgRGB() ? rgbColour(cell.getFgColor()) : SCREEN_THEME.foreground;
  let bg = cell.isBgPalette() ? SCREEN_PALETTE[cell.getBgColor()] :
    cell.isBgRGB() ? rgbColour(cell.getBgColor()) : SCREEN_THEME.background;
  if (cell.isInverse()) [fg, bg] = [bg, fg];
  return { fg, bg };
}

function rgbColour(value) {
  return '#' + value.toString(16).padStart(6, '0');
}

// Draws the screen as it stands onto a new canvas.
function drawScreenPicture(term) {
  const canvas = document.createElement('canvas');
  canvas.width = term.cols * PICTURE_CELL_WIDTH;
  canvas.height = term.rows * PICTURE_CELL_HEIGHT;
  const ctx = canvas.getContext('2d');
  ctx.font = `${PICTURE_FONT_SIZE}px ${SCREEN_FONT}`;
  ctx.textBaseline = 'alphabetic';
  // The full block's ink is the box every box line and shade of the font is drawn in.
  const block = ctx.measureText('\u2588');
  const ascent = block.actualBoundingBoxAscent;
  const glyphHeight = ascent + block.actualBoundingBoxDescent;
  const scaleX = PICTURE_CELL_WIDTH / ctx.measureText('M').width;
  const scaleY = PICTURE_CELL_HEIGHT / glyphHeight;
  const buffer = term.buffer.active;
  const cell = buffer.getNullCell();
  for (let y = 0; y < term.rows; y++) {
    const line = buffer.getLine(buffer.viewportY + y);
    for (let x = 0; x < term.cols; x++) {
      line.getCell(x, cell);
      const { fg, bg } = cellColours(cell);
      const left = x * PICTURE_CELL_WIDTH;
      const top = y * PICTURE_CELL_HEIGHT;
      ctx.fillStyle = bg;
      ctx.fillRect(left, top, PICTURE_CELL_WIDTH, PICTURE_CELL_HEIGHT);
      const chars = cell.getChars();
      if (chars === '' || chars === ' ' || cell.isInvisible()) continue;
      ctx.save();
      ctx.beginPath();
      ctx.rect(left, top, PICTURE_CELL_WIDTH, PICTURE_CELL_HEIGHT);
      ctx.clip();
      ctx.setTransform(scaleX, 0, 0, scaleY, left, top);
      ctx.fillStyle = fg;
      ctx.fillText(chars, 0, ascent);
      ctx.restore();
    }
  }
  return canvas;
}

// The picture's file name from the local date and time: veldor-YYYY-MM-DD-HHMMSS.png.
export function pictureName(now) {
  const two = (n) => String(n).padStart(2, '0');
  return `veldor-${now.getFullYear()}-${two(now.getMonth() + 1)}-${two(now.getDate())}-` +
    `${two(now.getHours())}${two(now.getMinutes())}${two(now.getSeconds())}.png`;
}

export function saveScreenPicture(term) {
  const name = pictureName(new Date());
  drawScreenPicture(term).toBlob((blob) => {
    const url = URL.createObjectURL(blob);
    const link = document.createElement('a');
    link.href = url;
    link.download = name;
    document.body.append(link);
    link.click();
    link.remove();
    // The download has its own copy once it has started.
    setTimeout(() => URL.revokeObjectURL(url), 1000);
  }, 'image/png');
}

// Paper gets the picture (print CSS shows it in place of the terminal): it fits the page
// whatever the window's size, and needs no background printing of the terminal's rows.
export async function preparePrintout(term, image) {
  image.src = drawScreenPicture(term).toDataURL('image/png');
  await image.decode();
}

export async function printScreen(term, image) {
  await preparePrintout(term, image);
  window.print();
}
