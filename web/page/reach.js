// Reaching the buttons from the keyboard. Tab is the program's (back to the main menu), so
// the page takes Shift+Tab, a key the program does not read: from the screen it moves to the
// last button, and on from there as Shift+Tab and Tab go among buttons; Shift+Tab from the
// first button comes back to the screen, and Esc on any button does too.

// The buttons in the page's order that can take the focus now.
function reachableButtons(groups) {
  return groups.flatMap((group) => (group.hidden ? [] : [...group.querySelectorAll('button')]))
    .filter((button) => !button.hidden && !button.disabled && button.getClientRects().length > 0);
}

export function isLeaveScreenKey(event) {
  return event.key === 'Tab' && event.shiftKey && !event.ctrlKey && !event.altKey && !event.metaKey;
}

export function reachButtonsFromScreen(term, holder, groups) {
  // On the holder, before the terminal's own handler on its text area hears the key.
  holder.addEventListener('keydown', (event) => {
    if (event.target !== term.textarea || !isLeaveScreenKey(event)) return;
    const buttons = reachableButtons(groups);
    if (buttons.length === 0) return;
    event.preventDefault();
    event.stopPropagation();
    buttons[buttons.length - 1].focus();
  }, true);
  for (const group of groups) {
    group.addEventListener('keydown', (event) => {
      if (!event.target.closest('button')) return;
      const buttons = reachableButtons(groups);
      const backFromFirst = isLeaveScreenKey(event) && event.target === buttons[0];
      if (event.key !== 'Escape' && !backFromFirst) return;
      event.preventDefault();
      term.focus();
    });
  }
}
