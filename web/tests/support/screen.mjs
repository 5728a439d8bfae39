// The page's screen read from xterm.js's buffer in the shape veldor_reference prints for
// the terminal (its header comment defines the shape and the colour indices): 25 rows of
// 80 characters, each cell's text and background colour as a hex digit of the xterm
// palette ("." the default colour), and the cursor. The comparison and the diff a failing
// test prints.
import assert from 'node:assert/strict';

// Runs inside the page (serialised there by browser.mjs): self-contained.
export function readScreenInPage() {
  const term = window.veldor.term;
  const buffer = term.buffer.active;
  const digits = '0123456789abcdef';
  const colour = (isDefault, isPalette, index) => (isDefault ? '.' : isPalette && index < 16 ? digits[index] : '?');
  const screen = { text: [], fg: [], bg: [] };
  let cell;
  for (let y = 0; y < term.rows; ++y) {
    const line = buffer.getLine(buffer.baseY + y);
    let text = '';
    let fg = '';
    let bg = '';
    for (let x = 0; x < term.cols; ++x) {
      cell = line.getCell(x, cell);
      text += cell.getChars() || ' ';
      fg += colour(cell.isFgDefault(), cell.isFgPalette(), cell.getFgColor());
      bg += colour(cell.isBgDefault(), cell.isBgPalette(), cell.getBgColor());
    }
    screen.text.push(text);
    screen.fg.push(fg);
    screen.bg.push(bg);
  }
  // xterm.js keeps whether the program hid the cursor (DECTCEM) out of its public API.
  screen.cursor = { visible: !term._core.coreService.isCursorHidden, column: buffer.cursorX + 1, row: buffer.cursorY + 1 };
  return screen;
}

// Text and colours cell for cell; the cursor's place only where it shows. Self-contained:
// it runs inside the page too.
export function screensMatch(actual, expected) {
  const same = (a, b) => a.length === b.length && a.every((row, i) => row === b[i]);
  return (
    same(actual.text, expected.text) &&
    same(actual.fg, expected.fg) &&
    same(actual.bg, expected.bg) &&
    actual.cursor.visible === expected.cursor.visible &&
    (!expected.cursor.visible ||
      (actual.cursor.column === expected.cursor.column && actual.cursor.row === expected.cursor.row))
  );
}

// The rows that differ, the page's above the terminal's.
export function describeDifference(actual, expected) {
  const lines = [];
  for (const layer of ['text', 'fg', 'bg']) {
    expected[layer].forEach((row, i) => {
      if (actual[layer][i] !== row) lines.push(`${layer} row ${i + 1}:\n  page:     ${actual[layer][i]}\n  terminal: ${row}`);
    });
  }
  const [a, e] = [actual.cursor, expected.cursor];
  if (a.visible !== e.visible || (e.visible && (a.column !== e.column || a.row !== e.row))) {
    const cursor = (c) => `${c.visible ? 'shown' : 'hidden'} at column ${c.column}, row ${c.row}`;
    lines.push(`cursor:\n  page:     ${cursor(a)}\n  terminal: ${cursor(e)}`);
  }
  return lines.join('\n');
}

export function readScreen(page) {
  return page.evaluate(() => window.veldorTest.readScreen());
}

export function screenText(screen) {
  return screen.text.map((row) => row.trimEnd()).join('\n');
}

// Waits until the page shows the screen expected; fails with the rows that differ.
export async function expectScreen(page, expected, what = 'the screen', timeout = 5000) {
  try {
    await page.waitForFunction(
      (wanted) => window.veldorTest.screensMatch(window.veldorTest.readScreen(), wanted),
      expected,
      { timeout, polling: 'raf' },
    );
  } catch (error) {
    if (error.name !== 'TimeoutError') throw error;
    const actual = await readScreen(page);
    assert.fail(`${what}: the page differs from the terminal\n${describeDifference(actual, expected)}\nthe page:\n${screenText(actual)}`);
  }
}

// Waits until a row (1-based, or any row) of the page shows the text.
export async function expectText(page, text, row = 0, timeout = 5000) {
  try {
    await page.waitForFunction(
      ([wanted, r]) => {
        const rows = window.veldorTest.readScreen().text;
        return (r ? [rows[r - 1]] : rows).some((line) => line.includes(wanted));
      },
      [text, row],
      { timeout, polling: 'raf' },
    );
  } catch (error) {
    if (error.name !== 'TimeoutError') throw error;
    assert.fail(`"${text}" did not appear${row ? ` on row ${row}` : ''}; the page:\n${screenText(await readScreen(page))}`);
  }
}
