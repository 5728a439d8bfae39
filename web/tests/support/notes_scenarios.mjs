// What a screen reader gets from the page: the polite live region's announcements, the menu
// list with its selected entry, the Czech name of the keyboard, and never a shade of the
// screen's background in a live region; fractions in words, a question asked again, never
// the answer typed, the viewer's page, the end, and the window heard again on asking.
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

// Every announcement of the live region from now on, each as its texts, in window.heard.
async function listenForAnnouncements(page) {
  await page.evaluate(() => {
    window.heard = [];
    const spoken = document.getElementById('spoken');
    new MutationObserver(() => window.heard.push([...spoken.querySelectorAll('p')].map((p) => p.textContent)))
      .observe(spoken, { childList: true });
  });
}

// The announcements made since the last look are these, in order.
async function expectHeard(page, announcements, what) {
  try {
    await page.waitForFunction((count) => window.heard.length >= count, announcements.length, { timeout: 5000 });
  } catch {
    // compared below
  }
  // Anything more that comes at once comes within a few frames.
  await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve))));
  assert.deepEqual(await page.evaluate(() => window.heard.splice(0)), announcements, what);
}

const END = 'Program VELDOR skončil. Znovu ho spustíte libovolnou klávesou nebo tlačítkem „Spustit znovu“.';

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

  test('a screen reader hears fractions as a pupil types them, in place of their three rows', async (t) => {
    const { page } = await open(t);
    await typeScript(page, toMenu.zlomky);
    await expectSpoken(page, ['Menu: SČÍTÁNÍ ZLOMKŮ, 1 z 9'], 'the fractions menu');
    await listenForAnnouncements(page);
    // Each from the entry before it: the way there, the question, the answers, what they say.
    for (const { name, place, way, question, answers, heard } of [
      {
        name: 'SČÍTÁNÍ ZLOMKŮ', place: 1, way: '', question: ['A,B,C,D : přirozená čísla  A,B,C,D>0', 'A/B + C/D', 'Zadejte A :'],
        answers: '1\n2\n1\n3\n', heard: [['Zadejte B :'], ['Zadejte C :'], ['Zadejte D :'], ['1/2 + 1/3 = 5/6 = 5/6']],
      },
      {
        name: 'ÚPRAVA ZLOMKU NA ZÁKL. TVAR', place: 5, way: downs(4), question: ['A,B : přirozená čísla  B>0, A<0', 'A/B', 'Zadejte A :'],
        answers: '6\n8\n', heard: [['Zadejte B :'], ['6/8 = 3/4']],
      },
      {
        name: 'ÚPRAVA ČÍSLA NA ZLOMEK', place: 6, way: downs(1), question: ['Zadejte desetinne cislo (12 nebo 2.3) :'],
        answers: '0.75\n', heard: [['0.75 = 75/100 = 3/4']],
      },
      {
        name: 'ZLOMEK => SMÍŠENÉ ČÍSLO', place: 8, way: downs(2), question: ['A,B : přirozená čísla  A,B>0', 'A/B', 'Zadejte A :'],
        answers: '7\n3\n', heard: [['Zadejte B :'], ['7/3 = 2 1/3']],
      },
    ]) {
      await typeScript(page, way);
      await page.waitForFunction((entry) => document.querySelector('#menu-entries [aria-selected="true"]')?.textContent === entry, name);
      await page.evaluate(() => { window.heard.length = 0; });
      await typeScript(page, '{Enter}');
      await expectHeard(page, [question], `the question of ${name}`);
      await typeScript(page, answers);
      await expectHeard(page, heard, `the answers and the result of ${name}`);
      await typeScript(page, 'x');
      await expectHeard(page, [[`${name}, ${place} z 9`]], `back from ${name}`);
    }
  });

  test('a refused answer asks its question again, heard again; the answer typed is never read', async (t) => {
    const { page } = await open(t);
    await typeScript(page, `${toMenu.zlomky}{Enter}`);
    await expectSpoken(page, ['A,B,C,D : přirozená čísla  A,B,C,D>0', 'A/B + C/D', 'Zadejte A :'], 'the question');
    await listenForAnnouncements(page);
    await typeScript(page, '-1');
    await typeScript(page, '\n');
    await expectHeard(page, [['Zadejte A :']], '-1 refused');
    await typeScript(page, '0\n');
    await expectHeard(page, [['Zadejte A :']], '0 refused');
    // SČÍTÁNÍ: Enter on an empty answer, then digits typed and one taken back.
    await typeScript(page, `1\n2\n1\n3\nx{Tab}${toMenu.zakladniPocitani}{Enter}`);
    await expectSpoken(page, ['Vybrali jste operaci +', 'Zadejte čísla (ukončená "0")', 'např.: "-32.3 48 12 9 -2 0" :'], 'the question of SČÍTÁNÍ');
    await page.evaluate(() => { window.heard.length = 0; });
    await typeScript(page, '\n1{Bksp}9 8');
    await expectHeard(page, [], 'what is typed');
    await typeScript(page, ' 0\n');
    await page.waitForFunction(() => window.heard.length > 0);
    const result = await page.evaluate(() => window.heard.splice(0));
    assert.ok(result.length === 1 && result[0].some((text) => text.includes('17')), JSON.stringify(result));
    assert.ok(!result[0].some((text) => /^(9|9 8|9 8 0)$/.test(text)), `the answer typed is not read: ${JSON.stringify(result)}`);
  });

  test('the window heard again on asking, the viewer\'s page, and the end', async (t) => {
    const { page } = await open(t);
    await expectSpoken(page, ['VELDOR, autoři: Tým VELDOR => veldor@example.org',
      'V případě jakýchkoliv stížností si stěžujte na nejbližší lampárně.',
      'Klávesy: KONEC <ESC> HLAVNÍ MENU <TAB> POHYB <ŠIPKY> POTVRDIT <ENTER>', 'Menu: MATEMATIKA, 1 z 4'], 'the start');
    await listenForAnnouncements(page);
    const mainMenu = ['Menu: MATEMATIKA, FYZIKA, HELP, KONEC!', 'MATEMATIKA, 1 z 4'];
    await page.keyboard.press('Alt+Enter');
    await expectHeard(page, [mainMenu], 'Alt+Enter');
    await page.getByRole('button', { name: 'Přečíst okno', exact: true }).click();
    await expectHeard(page, [mainMenu], 'the button');
    assert.equal(await page.evaluate(() => document.activeElement === window.veldor.term.textarea), true, 'the screen has the keyboard again');
    // HELP › EULA: the viewer with its page, then the next page.
    await typeScript(page, `${downs(2)}{Enter}{Down}`);
    await page.evaluate(() => { window.heard.length = 0; });
    await typeScript(page, '{Enter}');
    await page.waitForFunction(() => window.heard.length > 0);
    const [first] = await page.evaluate(() => window.heard.splice(0));
    assert.deepEqual(first.slice(0, 2), ['POHYB - PgUp, PgDown    ZPĚT DO MENU <ENTER>', 'strana 1 z 7'], 'the first page');
    await typeScript(page, '{PgDn}');
    await page.waitForFunction(() => window.heard.length > 0);
    const [second] = await page.evaluate(() => window.heard.splice(0));
    assert.equal(second[0], 'strana 2 z 7', 'the next page');
    await page.keyboard.press('Alt+Enter');
    await expectHeard(page, [['POHYB - PgUp, PgDown    ZPĚT DO MENU <ENTER>', ...second]], 'the viewer again');
    // The program heard none of it: Enter leaves the viewer, Esc the program.
    await typeScript(page, '\n{Tab}{Esc}');
    await page.waitForFunction(() => window.heard.length > 0 && window.heard.at(-1).length > 1);
    await page.evaluate(() => { window.heard.length = 0; });
    await typeScript(page, 'x');
    await expectHeard(page, [[END]], 'the end');
    assert.ok(await page.locator('#restart').isVisible());
    await page.keyboard.press('Alt+Enter');
    await expectHeard(page, [[END]], 'the end again');
    assert.notEqual(await page.evaluate(() => window.veldor.exitCode), null, 'Alt+Enter starts nothing');
  });
}
