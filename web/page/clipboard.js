// Copy and paste as in a terminal. Ctrl+C with text selected on the screen copies it and
// clears the selection, and the program gets no key; with nothing selected Ctrl+C is the
// program's, which ends it. Ctrl+V is the browser's paste, whose text xterm.js types to
// the program as keys; Ctrl+Shift+C and Ctrl+Shift+V do the same, as in a terminal.
export function keepCopyAndPasteKeys(term) {
  term.element.addEventListener('keydown', (event) => {
    if (!event.ctrlKey || event.altKey || event.metaKey) return;
    const key = event.key.toLowerCase();
    if (key === 'c' && term.hasSelection()) {
      event.preventDefault();
      event.stopPropagation();
      copyToClipboard(term.getSelection());
      term.clearSelection();
    } else if (key === 'v') {
      // Kept from xterm.js, which would send ^V; the browser pastes instead.
      event.stopPropagation();
    }
  }, true);
}

// The clipboard API where the page may write to it; elsewhere (an older browser, a page
// the API refuses) the copy command, which a key press allows.
export function copyToClipboard(text) {
  const byCommand = () => {
    const put = (event) => {
      event.clipboardData.setData('text/plain', text);
      event.preventDefault();
      event.stopImmediatePropagation();
    };
    document.addEventListener('copy', put, true);
    try {
      document.execCommand('copy');
    } finally {
      document.removeEventListener('copy', put, true);
    }
  };
  if (navigator.clipboard?.writeText) navigator.clipboard.writeText(text).catch(byCommand);
  else byCommand();
}
