// Hearing the window being worked in again, whole: a listener hears each announcement once
// and may have missed it. Alt+Enter on the screen (a key the program does not read, which
// the page keeps from it) or the button does it.

export function isReadAgainKey(event) {
  return event.key === 'Enter' && event.altKey && !event.ctrlKey && !event.shiftKey && !event.metaKey;
}

export function listenForReadAgain(term, holder, button, readAgain) {
  // On the holder, before the terminal's own handler on its text area hears the key.
  holder.addEventListener('keydown', (event) => {
    if (event.target !== term.textarea || !isReadAgainKey(event)) return;
    event.preventDefault();
    event.stopPropagation();
    readAgain();
  }, true);
  button.addEventListener('click', () => {
    readAgain();
    term.focus();
  });
}
