'use strict';
// Debian's Chromium, headless, with a profile of its own that is thrown away.
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { pathToFileURL } = require('node:url');
const puppeteer = require('puppeteer-core');

const pagePath = process.env.STUKNIECIA_PAGE;
if (!pagePath || !fs.existsSync(pagePath)) {
  throw new Error(`STUKNIECIA_PAGE must name the built stukniecia.html (it is ${pagePath})`);
}

function pageUrl(query = '') {
  return pathToFileURL(pagePath).href + query;
}

async function launch() {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'stukniecia-chromium-'));
  const args = [
    '--headless', '--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
    '--disable-component-update', '--disable-sync', `--user-data-dir=${profile}`,
    // A hidden or unfocused page must keep its display frames.
    '--disable-renderer-backgrounding', '--disable-background-timer-throttling',
    '--disable-backgrounding-occluded-windows',
  ];
  // Chromium's sandbox refuses to run as root.
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  const browser = await puppeteer.launch({
    executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
    headless: true,
    args,
    defaultViewport: { width: 1400, height: 1000 },
  });
  const close = browser.close.bind(browser);
  browser.close = async () => {
    await close();
    fs.rmSync(profile, { recursive: true, force: true });
  };
  return browser;
}

// Opens the page from its file, offline, and waits until its start button works.
async function openPage(browser, query = '', { viewport, beforeLoad } = {}) {
  const page = await browser.newPage();
  if (viewport) await page.setViewport(viewport);
  const errors = [];
  page.on('pageerror', (error) => errors.push(error));
  page.errors = errors;
  await page.setOfflineMode(true);
  if (beforeLoad) await beforeLoad(page);
  await page.goto(pageUrl(query));
  await page.waitForFunction(() => !document.getElementById('start').disabled);
  return page;
}

module.exports = { launch, openPage, pageUrl, pagePath };
