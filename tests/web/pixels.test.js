'use strict';
// The page draws the very pictures the program writes: after the end, the
// last frame of --frames for the same count and seed; after k steps from a
// pause, k.bmp. Every pixel's red, green and blue.
const { test, before, after } = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const { launch, openPage } = require('./support/browser');
const { readBmp, canvasPicture, difference } = require('./support/pictures');
const { clinksOf, frameFile } = require('./support/frames');
const { setSpeed, setGuests, waitForEnd } = require('./support/controls');

let browser;
before(async () => { browser = await launch(); });
after(async () => { await browser.close(); });

function expectFrame(actual, guests, seed, k) {
  const expected = readBmp(fs.readFileSync(frameFile(guests, seed, k)));
  assert.equal(difference(actual, expected), undefined, `${guests} guests, seed ${seed}, frame ${k}.bmp`);
}

const runs = [
  { guests: 0, seed: 3 },
  { guests: 1, seed: 11 },
  { guests: 2, seed: 5 },
  { guests: 5, seed: 42 },
  { guests: 30, seed: 7 },
  { guests: 100, seed: 1 },
];

for (const { guests, seed } of runs) {
  test(`a link's run of ${guests} guests, seed ${seed}, ends on the program's last frame`, async () => {
    const page = await openPage(browser, `?guests=${guests}&seed=${seed}`);
    await setSpeed(page, 999);
    const final = await waitForEnd(page);
    assert.equal(final, `Koniec symulacji. Ilość stuknięć=${clinksOf(guests)}`);
    expectFrame(await canvasPicture(page), guests, seed, clinksOf(guests));
    assert.deepEqual(page.errors, []);
    await page.close();
  });
}

test('steps from a pause show the program\'s frames one by one', async () => {
  const guests = 30;
  const seed = 7;
  const page = await openPage(browser, `?seed=${seed}`);
  await setGuests(page, String(guests));
  await setSpeed(page, 1000);
  await page.click('#start');
  let k = 0;
  for (const at of [1, 2, 3, 40, 41]) {
    while (k < at) {
      await page.click('#step');
      ++k;
    }
    expectFrame(await canvasPicture(page), guests, seed, k);
  }
  await page.close();
});
