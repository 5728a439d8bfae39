// What a screen reader gets from the page: the polite live region's announcements, the menu
// list with its selected entry, the Czech name of the keyboard, and never a shade of the
// screen's background in a live region.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import { waitForFirstScreen } from './browser.mjs';
import { typeScript } from './keys.mjs';

// Kept in the page from before its scripts run: every text a live region (aria-live, or a
// role that is one) has held with a shade in it.
function listenForShades() {
  window.shadesHeard = [];
  const live = '[aria-live]:not([aria-live="off"]), [role="status"], [role="log"], [role="alert"]';
  new MutationObserver(() => {
    for (const region of document.querySelectorAll(live)) {
      if (/[░▒▓]/.test(region.textContent)) window.shadesHeard.push(region.textContent.slice(0, 80));
    }
  }).observe(document, { subtree: true, childList: true, characterData: true, attributes: true });
}

const spokenTexts = (page) => page.evaluate(() => [...document.querySelectorAll('#spoken p')].map((p) => p.textContent));

async function expectSpoken(page, texts, what) {
  try {
    await page.waitForFunction((want) => JSON.stringify([...document.querySelectorAll('#spoken p')].map((p) => p.textContent)) === want,
      JSON.stringify(texts), { timeout: 5000 });
  } catch {
    assert.deepEqual(await spokenTexts(page), texts, what);
  }
}

export function defineNotesTests({ open, toMenu, downs }) {
  test('a screen reader hears the splash and each menu move, never a shade', async (t) => {
    const { page } = await open(t);
    await page.addInitScript(listenForShades);
    await page.reload();
    await waitForFirstScreen(page);
    await expectSpoken(page, [
      'VELDOR, autoři: Tým VELDOR => veldor@example.org',
      'V případě jakýchkoliv stížností si stěžujte na nejbližší lampárně.',
      'Klávesy: KONEC <ESC> HLAVNÍ MENU <TAB> POHYB <ŠIPKY> POTVRDIT <ENTER>',
      'Menu: MATEMATIKA, 1 z 4',
    ], 'the start');
    await typeScript(page, '{Down}');
    await expectSpoken(page, ['FYZIKA, 2 z 4'], 'a move');
    const snapshot = await page.locator('#screen').ariaSnapshot();
    for (const line of ['textbox "Klávesnice programu VELDOR"', 'listbox "Menu"', 'option "MATEMATIKA"', 'option "FYZIKA" [selected]', 'option "KONEC!"']) {
      assert.ok(snapshot.includes(line), `${line} in\n${snapshot}`);
    }
    assert.equal(await page.locator('#menu-entries [aria-current="true"]').textContent(), 'FYZIKA');
    // Into a calculator and out: the menu list goes with the menu and comes back with it.
    await typeScript(page, `{Up}${toMenu.zakladniPocitani}{Enter}`);
    await expectSpoken(page, ['Vybrali jste operaci +', 'Zadejte čísla (ukončená "0")', 'např.: "-32.3 48 12 9 -2 0" :'], 'the question of SČÍTÁNÍ');
    assert.equal(await page.locator('#menu-entries').isHidden(), true);
    await typeScript(page, '2 3 0\n');
    await page.waitForFunction(() => document.querySelector('#spoken').textContent.includes('5'));
    await typeScript(page, 'x');
    await expectSpoken(page, ['SČÍTÁNÍ, 1 z 9'], 'back in the menu');
    assert.equal(await page.locator('#menu-entries [aria-selected="true"]').textContent(), 'SČÍTÁNÍ');
    assert.deepEqual(await page.evaluate(() => window.shadesHeard), []);
  });

  test('a screen reader hears the working of a long division row by row', async (t) => {
    const { page } = await open(t);
    await typeScript(page, `${toMenu.zakladniPocitani}${downs(6)}{Enter}`);
    await expectSpoken(page, ['Zadejte dělenec (1.číslo) :'], 'the first question');
    await typeScript(page, '75284\n');
    await expectSpoken(page, ['Zadejte dělitel (2.číslo) :'], 'the second question');
    await typeScript(page, '23\n');
    await expectSpoken(page, ['75284 : 23 = 3273 (5)', '62', '168', '74', '5'], 'the working');
  });
}
