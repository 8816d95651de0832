'use strict';
// The page as its users meet it: its controls and texts, the window's
// behaviour of each, the picture menu's actions, keyboard, touch and screen
// readers, opened from a file with the network off.
const { test, before, after } = require('node:test');
const assert = require('node:assert/strict');
const crypto = require('node:crypto');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { launch, openPage } = require('./support/browser');
const { readBmp, readPng, canvasPicture, difference } = require('./support/pictures');
const { clinksOf, frameFile } = require('./support/frames');
const { setSpeed, setGuests, statusText, waitForEnd } = require('./support/controls');

const caption = 'Super hiper symulacja - ile potrzeba stuknięć kieliszków, aby każdy stuknął się z każdym';
const largestSeatedCount = 208;

let browser;
before(async () => { browser = await launch(); });
after(async () => { await browser.close(); });

async function text(page, selector) {
  return page.$eval(selector, (element) => element.textContent);
}

async function isDisabled(page, selector) {
  return page.$eval(selector, (element) => element.disabled);
}

// The link the page copies, from its note (the clipboard may be closed to it).
async function copiedLink(page) {
  // The copy is told once the clipboard answers: the note of the copy before must not pass for it.
  await page.$eval('#note', (note) => { note.textContent = ''; });
  await page.click('#copyLink');
  await page.waitForFunction(() => document.getElementById('note').textContent.includes('?guests='));
  return (await text(page, '#note')).match(/(file:\S+)/)[1];
}

test('the window\'s texts, and a name for every control a screen reader reads', async () => {
  const page = await openPage(browser);
  assert.equal(await page.title(), caption);
  const labels = await page.$$eval('label', (all) => all.map((l) => [l.htmlFor, l.textContent]));
  assert.deepEqual(labels, [['guests', 'Ilość biesiadników:'], ['speed', 'Szybkość:'], ['save', 'Zapisuj wyjście na dysk']]);
  assert.equal(await text(page, '#start'), 'Symuluj stuknięcia');
  const snapshot = await page.accessibility.snapshot({ interestingOnly: false });
  const controls = [];
  (function walk(node) {
    if (['button', 'textbox', 'slider', 'checkbox', 'spinbutton'].includes(node.role)) controls.push(node);
    (node.children || []).forEach(walk);
  })(snapshot);
  assert.ok(controls.length >= 8, `controls found: ${controls.map((c) => c.role).join(', ')}`);
  for (const control of controls) assert.ok(control.name, `a ${control.role} without a name`);
  assert.deepEqual(page.errors, []);
  await page.close();
});

test('opened from a file it asks nothing of the network', async () => {
  const requests = [];
  const page = await openPage(browser, '?guests=5&seed=3', {
    beforeLoad: (p) => p.on('request', (request) => requests.push(request.url())),
  });
  await setSpeed(page, 999);
  await waitForEnd(page);
  const elsewhere = requests.filter((url) => !url.startsWith('file:') && !url.startsWith('data:') && !url.startsWith('blob:'));
  assert.deepEqual(elsewhere, []);
  await page.close();
});

// The window's cases of the spin field (tests/support/spin-texts.json), as
// the page shows what it read: the count of the run it starts, or why it
// starts none.
test('the spin field\'s text is read as the window reads it', async () => {
  const cases = JSON.parse(fs.readFileSync(path.join(__dirname, '..', 'support', 'spin-texts.json'), 'utf8'));
  const page = await openPage(browser, '?seed=1');
  await setSpeed(page, 1000);
  for (const { name, text: typed, value } of cases) {
    const guests = value ?? 0;
    await setGuests(page, typed);
    await page.click('#start');
    if (guests < 0) {
      assert.equal(await text(page, '#message'), 'Range check error.', name);
    } else if (guests > largestSeatedCount) {
      assert.equal(await text(page, '#message'),
        `Nie da się rozsadzić ${guests} biesiadników: obraz pomieści najwyżej ${largestSeatedCount}.`, name);
    } else {
      assert.equal(await text(page, '#message'), '', name);
      assert.match(await copiedLink(page), new RegExp(`\\?guests=${guests}&seed=\\d+$`), name);
    }
  }
  await page.close();
});

test('a count that cannot be started is told, and the run going on goes on', async () => {
  const page = await openPage(browser, '?seed=2');
  await setSpeed(page, 1000);
  await page.click('#start');
  await page.click('#step');
  for (const [typed, message] of [['-3', 'Range check error.'],
    ['300', `Nie da się rozsadzić 300 biesiadników: obraz pomieści najwyżej ${largestSeatedCount}.`]]) {
    await setGuests(page, typed);
    await page.click('#start');
    assert.equal(await text(page, '#message'), message);
  }
  await page.click('#step');
  assert.equal(await statusText(page), 'Stuknięcia: 2');
  await page.close();
});

test('pause holds the run, a step while paused draws one clink, resume goes on', async () => {
  const page = await openPage(browser, '?seed=9');
  await setGuests(page, '6');
  await setSpeed(page, 1000);
  assert.ok(await isDisabled(page, '#pause'), 'nothing to pause before a start');
  await page.click('#start');
  await page.click('#pause');
  await setSpeed(page, 900);
  assert.equal(await text(page, '#pause'), 'Wznów');
  assert.equal(await isDisabled(page, '#step'), false);
  const held = await canvasPicture(page);
  await new Promise((resolve) => setTimeout(resolve, 400));
  assert.equal(difference(await canvasPicture(page), held), undefined, 'a paused run draws nothing');
  await page.click('#step');
  assert.equal(await statusText(page), 'Stuknięcia: 1');
  assert.equal(difference(await canvasPicture(page), readBmp(fs.readFileSync(frameFile(6, 9, 1)))), undefined);
  await page.click('#pause');
  assert.equal(await text(page, '#pause'), 'Wstrzymaj');
  assert.ok(await isDisabled(page, '#step'), 'no step while running');
  await page.waitForFunction(() => /^Stuknięcia: ([2-9]|1[0-5])$/.test(document.getElementById('status').textContent),
    { timeout: 5000 });
  await page.close();
});

test('the slider at its right end pauses, and a start during a run begins again from 0', async () => {
  const page = await openPage(browser, '?seed=4');
  await setGuests(page, '5');
  await setSpeed(page, 1000);
  await page.click('#start');
  assert.equal(await isDisabled(page, '#step'), false);
  await page.click('#step');
  await page.click('#step');
  assert.equal(await statusText(page), 'Stuknięcia: 2');
  await page.click('#start');
  await page.click('#step');
  assert.equal(await statusText(page), 'Stuknięcia: 1');
  await page.close();
});

test('a copied link makes the same run', async () => {
  const first = await openPage(browser, '?seed=123456789012345678');
  await setGuests(first, '8');
  await setSpeed(first, 999);
  await first.click('#start');
  await waitForEnd(first);
  const link = await copiedLink(first);
  assert.ok(link.endsWith('?guests=8&seed=123456789012345678'), link);
  const again = await openPage(browser, new URL(link).search);
  await setSpeed(again, 999);
  await waitForEnd(again);
  assert.equal(difference(await canvasPicture(again), await canvasPicture(first)), undefined);
  await first.close();
  await again.close();
});

test('a seed the link gets wrong is told, and nothing starts', async () => {
  const page = await openPage(browser, '?guests=5&seed=18446744073709551616');
  assert.equal(await text(page, '#message'),
    'Link: „18446744073709551616” nie jest ziarnem (liczba całkowita od 0 do 18446744073709551615).');
  assert.equal(await page.$eval('#picture', (c) => c.width), 0);
  await page.close();
});

test('the picture saved is a PNG of exactly the picture\'s pixels', async () => {
  const downloads = fs.mkdtempSync(path.join(os.tmpdir(), 'stukniecia-downloads-'));
  const page = await openPage(browser, '?guests=5&seed=42');
  const session = await browser.target().createCDPSession();
  await session.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: downloads, eventsEnabled: true });
  await setSpeed(page, 999);
  await waitForEnd(page);
  await page.click('#savePicture');
  const file = path.join(downloads, 'stukniecia-5-10.png');
  for (let waited = 0; !fs.existsSync(file) && waited < 10000; waited += 100) await new Promise((r) => setTimeout(r, 100));
  const png = readPng(fs.readFileSync(file));
  assert.ok(png.opaque, 'every pixel opaque');
  for (const chunk of ['gAMA', 'iCCP', 'sRGB', 'cHRM']) assert.ok(!png.chunks.includes(chunk), `no ${chunk} chunk to colour-manage it`);
  assert.equal(difference(png, readBmp(fs.readFileSync(frameFile(5, 42, 10)))), undefined);
  await page.close();
  fs.rmSync(downloads, { recursive: true, force: true });
});

test('the live region tells the count at most once a second, and the final text at the end', async () => {
  const page = await openPage(browser, '?seed=5', {
    beforeLoad: (p) => p.evaluateOnNewDocument(() => {
      window.spoken = [];
      new MutationObserver(() => {
        const status = document.getElementById('status');
        if (status.textContent) window.spoken.push([performance.now(), status.textContent]);
      }).observe(document, { subtree: true, childList: true, characterData: true });
    }),
  });
  assert.equal(await page.$eval('#status', (s) => s.getAttribute('aria-live')), 'polite');
  await setGuests(page, '20');
  await setSpeed(page, 990);
  await page.click('#start');
  await waitForEnd(page);
  const spoken = await page.evaluate(() => window.spoken);
  const last = spoken.pop();
  assert.equal(last[1], 'Koniec symulacji. Ilość stuknięć=190');
  assert.ok(spoken.length >= 1, 'counts told while running');
  for (let i = 1; i < spoken.length; ++i) {
    assert.ok(spoken[i][0] - spoken[i - 1][0] >= 990, `told ${spoken[i - 1][1]} and ${spoken[i][1]} within a second`);
  }
  for (const [, said] of spoken) assert.match(said, /^Stuknięcia: \d+$/);
  await page.close();
});

test('by keyboard alone, in the window\'s tab order', async () => {
  const page = await openPage(browser, '?seed=8');
  const focused = () => page.evaluate(() => document.activeElement.id);
  assert.equal(await focused(), 'start', 'the start button has the focus');
  const order = [];
  for (let i = 0; i < 3; ++i) {
    await page.keyboard.press('Tab');
    order.push(await focused());
  }
  assert.deepEqual(order, ['guests', 'speed', 'save']);
  await page.focus('#guests');
  await page.keyboard.press('ArrowUp');
  await page.keyboard.press('ArrowUp');
  assert.equal(await page.$eval('#guests', (f) => f.value), '6');
  await page.keyboard.type('x7');
  assert.equal(await page.$eval('#guests', (f) => f.value), '67', 'a letter typed is dropped');
  await page.$eval('#guests', (f) => { f.value = '5'; });
  await page.focus('#speed');
  await page.keyboard.press('End');
  await page.focus('#start');
  await page.keyboard.press('Enter');
  await page.focus('#step');
  await page.keyboard.press('Space');
  await page.keyboard.press('Space');
  assert.equal(await statusText(page), 'Stuknięcia: 2');
  assert.equal(difference(await canvasPicture(page), readBmp(fs.readFileSync(frameFile(5, 8, 2)))), undefined);
  await page.close();
});

test('on a phone held upright every control is in reach and works by touch', async () => {
  const page = await openPage(browser, '?seed=7', {
    viewport: { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true },
  });
  const ids = ['start', 'guests', 'guestsUp', 'guestsDown', 'speed', 'save', 'pause', 'step', 'savePicture', 'copyLink'];
  for (const id of ids) {
    const box = await (await page.$(`#${id}`)).boundingBox();
    assert.ok(box && box.x >= 0 && box.x + box.width <= 390 && box.width >= 20 && box.height >= 20,
      `#${id} at ${JSON.stringify(box)}`);
  }
  await page.tap('#guestsUp');
  assert.equal(await page.$eval('#guests', (f) => f.value), '5');
  await setSpeed(page, 1000);
  await page.tap('#start');
  await page.tap('#step');
  assert.equal(await statusText(page), 'Stuknięcia: 1');
  const shown = await page.$eval('#picture', (c) => c.getBoundingClientRect().width);
  assert.ok(shown <= 390, `the picture fits: ${shown} px wide`);
  await page.close();
});

// A folder the page is given where the browser lets it write: the File
// System Access API, here in memory; each file kept as its bytes' SHA-256.
function memoryFolder() {
  window.written = {};
  const hex = (digest) => Array.from(new Uint8Array(digest), (b) => b.toString(16).padStart(2, '0')).join('');
  const folder = (prefix) => ({
    name: prefix || 'klatki',
    async getDirectoryHandle(name) { return folder(`${prefix}${name}/`); },
    async getFileHandle(name) {
      const file = `${prefix}${name}`;
      return {
        async createWritable() {
          const parts = [];
          return {
            async write(bytes) { parts.push(new Uint8Array(bytes)); },
            async close() { window.written[file] = hex(await crypto.subtle.digest('SHA-256', await new Blob(parts).arrayBuffer())); },
          };
        },
      };
    },
  });
  window.showDirectoryPicker = async () => folder('');
}

test('with saving on, each clink\'s frame goes to the folder as N/k.bmp, byte for byte the program\'s', async () => {
  const page = await openPage(browser, '?seed=42', { beforeLoad: (p) => p.evaluateOnNewDocument(memoryFolder) });
  await page.click('#save');
  await page.waitForFunction(() => document.getElementById('saveNote').textContent.includes('klatki'));
  await setGuests(page, '5');
  await setSpeed(page, 999);
  await page.click('#start');
  await waitForEnd(page);
  const written = await page.evaluate(() => window.written);
  const expected = Array.from({ length: clinksOf(5) }, (_, i) => `5/${i + 1}.bmp`);
  assert.deepEqual(Object.keys(written).sort(), expected.sort());
  for (const name of expected) {
    const k = Number(name.split('/')[1].split('.')[0]);
    const expectedHash = crypto.createHash('sha256').update(fs.readFileSync(frameFile(5, 42, k))).digest('hex');
    assert.equal(written[name], expectedHash, `${name} differs`);
  }
  await page.close();
});

test('where the browser lets no page write to a folder, the box is off and says why', async () => {
  const page = await openPage(browser, '', { beforeLoad: (p) => p.evaluateOnNewDocument(() => { delete window.showDirectoryPicker; }) });
  assert.ok(await isDisabled(page, '#save'));
  assert.equal(await text(page, '#saveNote'), '(ta przeglądarka nie pozwala stronie zapisywać plików w wybranym folderze)');
  await page.close();
});
