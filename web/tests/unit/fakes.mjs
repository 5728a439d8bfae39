// Stand-ins for the parts of an xterm.js terminal the page's helpers read: the rows of its
// buffer and the box of its drawn screen.

// A terminal whose screen shows the given rows of text (missing rows and columns blank).
export function fakeTerminal(rows, box = { left: 0, top: 0, width: 800, height: 500 }) {
  const line = (text) => ({ getCell: (x) => ({ getChars: () => [...text][x] ?? '' }) });
  return {
    cols: 80,
    rows: 25,
    buffer: { active: { getLine: (row) => (row < rows.length ? line(rows[row]) : undefined) } },
    element: { querySelector: () => ({ getBoundingClientRect: () => box }) },
  };
}
