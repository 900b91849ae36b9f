// The browser build's test: serves the page on 127.0.0.1, drives the system's headless Chromium
// through puppeteer-core, and fails on any console error or page error.
//   node browser-test.js WEB_FOLDER SCENARIO_FOLDER OUT_FOLDER
// 1. save_avatar.scenario runs in the page (?script=) on fresh browser storage: free creation,
//    Save, the album holds the avatar.
// 2. The page reloads and album_kept.scenario finds the avatar again (IndexedDB kept it).
// 3. The game itself starts in a phone-sized window (390x844 at 3 device pixels a point), a
//    finger on Create opens the editor, Done and the camera button download the picture (no
//    share sheet here), and turning the phone resizes the canvas. None of it fetches the CJK fonts.
// 4. The game opened again downloads nothing: the service worker keeps the build's files.
// 5. A Japanese phone fetches the CJK fonts and its home screen draws them without boxes.
// A file the game reads before its package arrived fails the test too.
// The scenarios' screenshots and pictures of the page go to OUT_FOLDER.
'use strict';
const fs = require('fs');
const http = require('http');
const os = require('os');
const path = require('path');
const puppeteer = require('puppeteer-core');

const [webFolder, scenarioFolder, outFolder] = process.argv.slice(2);
if (!outFolder) {
  console.error('usage: node browser-test.js WEB_FOLDER SCENARIO_FOLDER OUT_FOLDER');
  process.exit(2);
}
const kScenarioTimeoutMs = 5 * 60 * 1000;
const kTypes = {'.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm',
  '.data': 'application/octet-stream', '.scenario': 'text/plain', '.txt': 'text/plain'};

// The page's files, and the scenarios by name beside it.
const served = [];  // the names asked for, in order
function serve(request, response) {
  const name = decodeURIComponent(new URL(request.url, 'http://127.0.0.1').pathname).replace(/^\/+/, '') || 'index.html';
  served.push(name);
  const folder = name.endsWith('.scenario') ? scenarioFolder : webFolder;
  const file = path.resolve(folder, name);
  if (!file.startsWith(path.resolve(folder) + path.sep) || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
    response.writeHead(404).end();
    return;
  }
  response.writeHead(200, {'Content-Type': kTypes[path.extname(file)] || 'application/octet-stream'});
  fs.createReadStream(file).pipe(response);
}

const problems = [];
function watch(page, step) {
  page.on('console', message => {
    if (message.type() === 'error') problems.push(`${step}: console error: ${message.text()}`);
    // A file read before its package arrived: web/first-package.txt misses it.
    if (/before (its|their) package arrived/.test(message.text())) problems.push(`${step}: ${message.text()}`);
    console.log(`[${step}] ${message.text()}`);
  });
  page.on('pageerror', error => problems.push(`${step}: page error: ${error.message}`));
}

// Runs a scenario in the page and copies its screenshots out of the page's file system.
async function runScenario(page, base, name) {
  await page.goto(`${base}/index.html?script=${name}`);
  await page.waitForFunction(() => window.glimmoraScenario && window.glimmoraScenario.done,
    {timeout: kScenarioTimeoutMs, polling: 500});
  const result = await page.evaluate(() => {
    const shots = {};
    const folder = '/out';
    if (FS.analyzePath(folder).exists) {
      for (const file of FS.readdir(folder)) {
        if (file.endsWith('.png')) shots[file] = btoa(Array.from(FS.readFile(folder + '/' + file), b => String.fromCharCode(b)).join(''));
      }
    }
    return {code: window.glimmoraScenario.code, shots};
  });
  const folder = path.join(outFolder, path.basename(name, '.scenario'));
  fs.mkdirSync(folder, {recursive: true});
  for (const [file, data] of Object.entries(result.shots)) fs.writeFileSync(path.join(folder, file), Buffer.from(data, 'base64'));
  if (result.code !== 0) problems.push(`${name} failed in the page (exit code ${result.code})`);
  return result.code === 0;
}

// The first file in `folder` whose name matches, once the browser has finished writing it.
async function waitForFile(folder, pattern, timeoutMs) {
  for (const end = Date.now() + timeoutMs; Date.now() < end;) {
    const found = fs.readdirSync(folder).find(name => pattern.test(name));
    if (found) return path.join(folder, found);
    await new Promise(resolve => setTimeout(resolve, 250));
  }
  return null;
}

const isCjkPackage = name => /^cjk-fonts-.*\.data$/.test(name);

// A Japanese phone (its own browser storage, consent answered): the CJK fonts are fetched for
// the Japanese texts, and the home screen then draws them, with no missing-glyph boxes (the
// text engine logs each box as "shows as a box").
async function checkJapanese(browser, base) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.evaluateOnNewDocument(() => {
    Object.defineProperty(navigator, 'language', {get: () => 'ja-JP'});
    Object.defineProperty(navigator, 'languages', {get: () => ['ja-JP']});
  });
  await page.setViewport({width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true});
  watch(page, 'japanese');
  const lines = [];
  page.on('console', message => lines.push(message.text()));
  const before = served.length;
  await page.goto(`${base}/index.html?consent=yes&remote-config=none`);
  await page.waitForFunction(() => packages.arrived.has('cjk-fonts'), {timeout: kScenarioTimeoutMs, polling: 250});
  for (const end = Date.now() + kScenarioTimeoutMs; !lines.some(line => line.includes('Loading done !')) && Date.now() < end;) {
    await new Promise(resolve => setTimeout(resolve, 250));
  }
  await new Promise(resolve => setTimeout(resolve, 2000));  // the home screen slides in
  await page.screenshot({path: path.join(outFolder, 'game-japanese.png')});
  if (!lines.some(line => line.includes('language Japanese'))) problems.push('japanese: the game did not start in Japanese');
  if (!served.slice(before).some(isCjkPackage)) problems.push('japanese: the CJK fonts were not downloaded');
  const boxes = lines.filter(line => line.includes('shows as a box'));
  if (boxes.length) problems.push(`japanese: ${boxes.length} characters drew as boxes: ${boxes[0]}`);
  await context.close();
}

// The same phone opens the game again: its service worker serves every file of the build from
// its cache (the browser only asks whether the worker changed).
async function checkReturningPlayer(page) {
  const before = served.length;
  const started = new Promise(resolve => page.on('console', message => {
    if (message.text().includes('Glimmora started')) resolve();
  }));
  await page.goto(page.url());
  await Promise.race([started, new Promise(resolve => setTimeout(resolve, kScenarioTimeoutMs))]);
  const again = served.slice(before).filter(name => name !== 'service-worker.js');
  if (again.length) problems.push(`a returning player downloaded ${again.join(', ')} again`);
}

async function main() {
  fs.mkdirSync(outFolder, {recursive: true});
  const server = http.createServer(serve);
  await new Promise(resolve => server.listen(0, '127.0.0.1', resolve));
  const base = `http://127.0.0.1:${server.address().port}`;
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'glimmora-chromium-'));
  let browser;
  try {
    browser = await puppeteer.launch({
      executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
      headless: true,
      userDataDir: profile,
      args: ['--no-sandbox', '--enable-unsafe-swiftshader', '--use-angle=swiftshader', '--mute-audio'],
    });
    const page = await browser.newPage();
    await page.setViewport({width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true});
    watch(page, 'scenarios');
    page.setDefaultTimeout(kScenarioTimeoutMs);
    if (await runScenario(page, base, 'save_avatar.scenario')) await runScenario(page, base, 'album_kept.scenario');

    // The game itself, as a phone opens it.
    const game = await browser.newPage();
    await game.setViewport({width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true});
    watch(game, 'game');
    // A new player: the consent form comes first. No remote values, so no first-time guide
    // covers the buttons this test taps.
    await game.goto(`${base}/index.html?remote-config=none`);
    await game.waitForFunction(() => document.getElementById('status').hidden, {timeout: kScenarioTimeoutMs});
    await new Promise(resolve => setTimeout(resolve, 2000));
    await game.screenshot({path: path.join(outFolder, 'game-consent.png')});
    await game.touchscreen.tap(195, 557);  // Allow
    await new Promise(resolve => setTimeout(resolve, 10000));  // the loading bar, then home
    await game.screenshot({path: path.join(outFolder, 'game-home.png')});
    const size = await game.evaluate(() => {
      const canvas = document.getElementById('canvas');
      return {width: canvas.width, height: canvas.height, ratio: window.devicePixelRatio};
    });
    console.log(`canvas ${size.width}x${size.height} at device pixel ratio ${size.ratio}`);
    if (size.width !== Math.round(390 * size.ratio) || size.height !== Math.round(844 * size.ratio)) {
      problems.push(`the canvas is ${size.width}x${size.height}, not the screen's pixels at ratio ${size.ratio}`);
    }
    // A finger on Create (drawn at 50 %, 81 % of the screen) opens the editor.
    await game.touchscreen.tap(195, 684);
    await new Promise(resolve => setTimeout(resolve, 4000));
    await game.screenshot({path: path.join(outFolder, 'game-editor.png')});
    const heap = await game.evaluate(() => HEAP8.length);
    console.log(`wasm heap in the editor: ${(heap / 1048576).toFixed(0)} MiB`);
    // Done, then the camera button: a browser without a share sheet for files downloads the picture.
    const downloads = path.join(outFolder, 'downloads');
    fs.rmSync(downloads, {recursive: true, force: true});
    fs.mkdirSync(downloads);
    const cdp = await game.createCDPSession();
    await cdp.send('Browser.setDownloadBehavior', {behavior: 'allow', downloadPath: downloads});
    await game.touchscreen.tap(336, 33);
    await new Promise(resolve => setTimeout(resolve, 3000));
    await game.screenshot({path: path.join(outFolder, 'game-save.png')});
    await game.touchscreen.tap(314, 752);
    const picture = await waitForFile(downloads, /^Glimmora.*\.png$/, 20000);
    if (!picture) {
      problems.push('"Save to phone" downloaded no Glimmora*.png');
    } else if (!fs.readFileSync(picture).subarray(0, 8).equals(Buffer.from([0x89, 0x50, 0x4e, 0x47, 13, 10, 26, 10]))) {
      problems.push(`${picture} is not a PNG`);
    }
    // The phone turned: the canvas follows the new screen.
    await game.setViewport({width: 844, height: 390, deviceScaleFactor: 3, isMobile: true, hasTouch: true});
    await new Promise(resolve => setTimeout(resolve, 1500));
    const turned = await game.evaluate(() => [document.getElementById('canvas').width, document.getElementById('canvas').height]);
    await game.screenshot({path: path.join(outFolder, 'game-turned.png')});
    if (turned[0] !== 844 * 3 || turned[1] !== 390 * 3) problems.push(`after turning, the canvas is ${turned.join('x')}`);
    if (served.some(isCjkPackage)) problems.push('a Latin-script player downloaded the CJK fonts');
    await checkReturningPlayer(game);
    await checkJapanese(browser, base);
  } finally {
    if (browser) await browser.close();
    server.close();
    fs.rmSync(profile, {recursive: true, force: true});
  }
  if (problems.length) {
    console.error('browser test failed:\n  ' + problems.join('\n  '));
    process.exit(1);
  }
  console.log('browser test passed');
}

main().catch(error => {
  console.error('browser test failed: ' + (error.stack || error));
  process.exit(1);
});
