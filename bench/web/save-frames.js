// How long the browser's main thread is held by each game frame while the player saves an
// avatar to the album and exports a picture with "Save to phone" (web build, headless Chromium).
//   node bench/web/save-frames.js WEB_FOLDER [RUNS]
// Each animation frame callback is timed (the game's frame plus the background work run after
// it); the script prints the longest ones of each save, from the tap until the save has landed.
'use strict';
const fs = require('fs');
const http = require('http');
const path = require('path');
const puppeteer = require(path.join(__dirname, '../../tools/web/node_modules/puppeteer-core'));

const [webFolder, runsArg] = process.argv.slice(2);
if (!webFolder) {
  console.error('usage: node bench/web/save-frames.js WEB_FOLDER [RUNS]');
  process.exit(2);
}
const runs = Number(runsArg || 3);
const kTypes = {'.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm'};
const kLimitMs = 120000;

function serve(request, response) {
  const name = decodeURIComponent(new URL(request.url, 'http://127.0.0.1').pathname).replace(/^\/+/, '') || 'index.html';
  const file = path.resolve(webFolder, name);
  if (!file.startsWith(path.resolve(webFolder) + path.sep) || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
    response.writeHead(404).end();
    return;
  }
  response.writeHead(200, {'Content-Type': kTypes[path.extname(file)] || 'application/octet-stream'});
  fs.createReadStream(file).pipe(response);
}

// Set up before the page's scripts: every animation frame callback records how long it ran.
function timeFrames() {
  const native = window.requestAnimationFrame.bind(window);
  window.frameMs = [];
  window.requestAnimationFrame = callback => native(time => {
    const start = performance.now();
    callback(time);
    window.frameMs.push(performance.now() - start);
  });
}

async function waitFor(page, what, probe, arg) {
  for (const end = Date.now() + kLimitMs; Date.now() < end; await new Promise(r => setTimeout(r, 100))) {
    try {
      if (await page.evaluate(probe, arg)) return;
    } catch (error) {
      if (!/context was destroyed|navigation/i.test(error.message)) throw error;
    }
  }
  throw new Error(`timed out waiting for ${what}`);
}

async function tap(page, nodePath) {
  await waitFor(page, nodePath, p => window.glimmora && glimmora.state() && !glimmora.tapPoint(p).error, nodePath);
  // Two frames still at the same place: the node has stopped moving in.
  await page.evaluate(() => new Promise(r => requestAnimationFrame(() => requestAnimationFrame(r))));
  const point = await page.evaluate(p => glimmora.tapPoint(p), nodePath);
  await page.touchscreen.tap(point.x, point.y);
}

// Taps `nodePath`, waits until the log says `landed`, and returns the frame times in between.
async function timedSave(page, nodePath, landed) {
  await page.evaluate(() => { window.frameMs.length = 0; });
  await tap(page, nodePath);
  await waitFor(page, landed, line => glimmora.check(line) === '', `expect-log ${landed}`);
  await page.evaluate(() => new Promise(r => requestAnimationFrame(() => requestAnimationFrame(r))));
  return page.evaluate(() => window.frameMs.slice());
}

function summary(times) {
  const sorted = [...times].sort((a, b) => b - a);
  return `${times.length} frames, longest ${sorted.slice(0, 4).map(t => t.toFixed(1)).join(' / ')} ms`;
}

async function main() {
  const server = http.createServer(serve);
  await new Promise(resolve => server.listen(0, '127.0.0.1', resolve));
  const base = `http://127.0.0.1:${server.address().port}`;
  const browser = await puppeteer.launch({executablePath: '/usr/bin/chromium', headless: true,
    args: ['--no-sandbox', '--enable-unsafe-swiftshader', '--use-angle=swiftshader', '--mute-audio']});
  try {
    for (let run = 1; run <= runs; ++run) {
      const context = await browser.createBrowserContext();
      const page = await context.newPage();
      await page.setViewport({width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true});
      await page.evaluateOnNewDocument(timeFrames);
      await page.evaluateOnNewDocument(() => { delete Navigator.prototype.share; delete Navigator.prototype.canShare; });
      const cdp = await page.createCDPSession();
      await cdp.send('Browser.setDownloadBehavior', {behavior: 'deny'});
      await page.goto(`${base}/index.html?remote-config=none`);
      await tap(page, 'ConsentPanel/**/buttonYes');
      await tap(page, 'HomePanel/**/buttonCreateAvatar');
      await tap(page, 'CreateAvatarPanel/**/buttonSubmit');
      console.log(`run ${run} save to phone: ${summary(await timedSave(page, 'SaveAvatarPanel/**/buttonSaveToPhone', 'Media save result: True'))}`);
      console.log(`run ${run} save to album: ${summary(await timedSave(page, 'SaveAvatarPanel/**/buttonSaveAvatar', 'Save complete'))}`);
      await context.close();
    }
  } finally {
    await browser.close();
    server.close();
  }
}

main().catch(error => {
  console.error(error);
  process.exit(1);
});
