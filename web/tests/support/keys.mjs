// Key scripts typed into the page as a user's keyboard would: the notation of the scripted
// keyboard and of veldor_reference (text as it stands, "\n" for Enter, {Name} for a key),
// each named key pressed as its browser key, each character typed.
const browserKeys = {
  Enter: 'Enter', Esc: 'Escape', Tab: 'Tab', Bksp: 'Backspace', Up: 'ArrowUp', Down: 'ArrowDown',
  Left: 'ArrowLeft', Right: 'ArrowRight', PgUp: 'PageUp', PgDn: 'PageDown', Home: 'Home', End: 'End',
  Ins: 'Insert', Del: 'Delete',
};

// The script as a list of { press: browser key } and { type: text }.
export function parseScript(script) {
  const keys = [];
  for (let rest = script; rest.length > 0; ) {
    if (rest.startsWith('{{')) {
      keys.push({ type: '{' });
      rest = rest.slice(2);
    } else if (rest[0] === '{') {
      const end = rest.indexOf('}');
      if (end < 0) throw new Error(`an unclosed brace in "${rest}"`);
      keys.push({ press: browserKey(rest.slice(1, end)) });
      rest = rest.slice(end + 1);
    } else if (rest[0] === '\n') {
      keys.push({ press: 'Enter' });
      rest = rest.slice(1);
    } else {
      const end = rest.search(/[{\n]/);
      keys.push({ type: end < 0 ? rest : rest.slice(0, end) });
      rest = end < 0 ? '' : rest.slice(end);
    }
  }
  return keys;
}

function browserKey(name) {
  if (browserKeys[name]) return browserKeys[name];
  if (/^\^[A-Z]$/.test(name)) return `Control+Key${name[1]}`;
  if (/^F([1-9]|1[0-2])$/.test(name)) return name;
  throw new Error(`no key {${name}}`);
}

export async function typeScript(page, script) {
  for (const key of parseScript(script)) {
    if (key.press) await page.keyboard.press(key.press);
    else await page.keyboard.type(key.type);
  }
}
