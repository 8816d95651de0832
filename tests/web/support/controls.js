'use strict';
// The page driven as a user drives it.

// The slider moved to a position, as dragging it reports.
async function setSpeed(page, position) {
  await page.$eval('#speed', (slider, to) => {
    slider.value = String(to);
    slider.dispatchEvent(new Event('input', { bubbles: true }));
  }, position);
}

async function setGuests(page, text) {
  await page.$eval('#guests', (field, value) => { field.value = value; }, text);
}

async function statusText(page) {
  return page.$eval('#status', (element) => element.textContent);
}

// Waits for the live region's final text and gives it.
async function waitForEnd(page, timeout = 60000) {
  await page.waitForFunction(() => document.getElementById('status').textContent.startsWith('Koniec'), { timeout });
  return statusText(page);
}

module.exports = { setSpeed, setGuests, statusText, waitForEnd };
