// The browser build's test: serves the page on 127.0.0.1, drives the system's headless Chromium
// through puppeteer-core, and fails on any console error or page error.
//   node browser-test.js WEB_FOLDER SCENARIO_FOLDER OUT_FOLDER
// It never sleeps for a guessed time: every step waits for what the game reports through the
// page (window.glimmora: its state, where a node can be tapped, scenario checks), with a time
// limit that fails with what was awaited and what the game said last.
//
// The checks (kChecks at the end), each on pages of its own:
// - scenarios: save_avatar.scenario runs in the page (?script=) on fresh browser storage and
//   saves an avatar; the page reloads and album_kept.scenario finds it again (IndexedDB kept
//   it); restart_kept.scenario's `restart` reloads the page, keeping only what was flushed.
// - phone: the game as a phone opens it (390x844 at 3 device pixels a point, touch, a share
//   sheet for files, sound only after a touchend): the first touchend starts the sound; a
//   hidden page pauses the game and its sound and showing it resumes both; a setting changed
//   just before the page is hidden survives a reload; "Save to phone" hands each picture to the
//   share sheet as a PNG under a new name; turning the phone resizes the canvas.
// - download: without a share sheet, "Save to phone" downloads each picture under a new name.
// - latin: none of the above fetched the CJK fonts.
// - returning: the game opened again downloads nothing: the service worker keeps the build's files.
// - japanese: a Japanese phone fetches the CJK fonts and its home screen draws them without boxes.
// - tabs: a second tab of the game shows, in the game's language, that the game is open in
//   another tab, and neither loads nor writes the data; "Play here" moves the game to it: the
//   first tab stops and shows that screen, and the second loads the first's latest change; and
//   back again. On a Thai phone with Web Locks, and on an Arabic one without (the localStorage
//   lease).
// - hidden-save: an album save tapped with the page hidden in the frame it starts, before it is
//   stored, is in the album after a reload, the page never shown in between.
// - typed-name: a Latin-script player types a name of characters no game text uses; the font
//   pieces holding them are fetched (not the CJK package), the name waits blank, then draws.
// - piece-retry: a font piece whose first download is refused is tried again and lands.
// A file the game reads before its package arrived fails the test too.
// After the scenarios' road (home, editor, album) and in the game's editor the wasm heap must be
// within 160 MiB.
// To add a check: write `async function checkName(context)` (context: {browser, base}) that
// opens and closes its own pages, records what it finds wrong with `problems.push(...)` (or
// throws when it cannot go on), and append it to kChecks. Pictures go to OUT_FOLDER.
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
// Generous limits: the machine may be a loaded 2-core one drawing in software.
const kScenarioTimeoutMs = 5 * 60 * 1000;
const kStepTimeoutMs = 2 * 60 * 1000;
const kPollMs = 200;
// How long the phone test keeps the page hidden, and how many frames the game may still run
// after the page was hidden (one already under way when it was).
const kHiddenMs = 3000;
const kFramesAfterHiding = 1;
const kPhone = {width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true};
const kPngSignature = [0x89, 0x50, 0x4e, 0x47, 13, 10, 26, 10];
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
// The wasm heap only grows, so its size at the end of a road is the most that road needed.
const kHeapLimitMiB = 160;
function checkHeap(where, bytes) {
  const mib = bytes / 1048576;
  console.log(`wasm heap ${where}: ${mib.toFixed(1)} MiB`);
  if (mib > kHeapLimitMiB) problems.push(`the wasm heap reached ${mib.toFixed(1)} MiB ${where}, more than ${kHeapLimitMiB} MiB`);
}
// The picture names handed out so far: no later picture may take one of them.
const usedPictureNames = [];

// `tolerated`: console errors the check causes itself (a download it refuses).
function watch(page, step, tolerated = null) {
  page.on('console', message => {
    if (message.type() === 'error' && !(tolerated && tolerated.test(message.text()))) {
      problems.push(`${step}: console error: ${message.text()}`);
    }
    // A file read before its package arrived: web/first-package.txt misses it.
    if (/before (its|their) package arrived/.test(message.text())) problems.push(`${step}: ${message.text()}`);
    console.log(`[${step}] ${message.text()}`);
  });
  page.on('pageerror', error => problems.push(`${step}: page error: ${error.message}`));
}

// The pages the running check opened; they are closed once it ends, so no two pages of the game
// share the browser's storage at once.
const openPages = [];
async function newPhonePage(browser, step) {
  const page = await browser.newPage();
  openPages.push(page);
  await page.setViewport(kPhone);
  watch(page, step);
  return page;
}

// ---- Waiting on the game ----

const sleep = ms => new Promise(resolve => setTimeout(resolve, ms));

// Runs `probe(arg)` in the page until it answers {done: true, ...} and returns that answer. A
// miss may say why ({why}); the last reason goes into the message when time runs out. A page
// that is loading again (a reload, a scenario's restart) is waited for, not an error.
async function waitUntil(page, what, probe, arg, timeoutMs = kStepTimeoutMs) {
  let last = 'no answer yet';
  for (const end = Date.now() + timeoutMs; Date.now() < end; await sleep(kPollMs)) {
    try {
      const answer = await page.evaluate(probe, arg);
      if (answer && answer.done) return answer;
      if (answer && answer.why) last = answer.why;
    } catch (error) {
      if (!/context was destroyed|navigation|Cannot find context/i.test(error.message)) throw error;
      last = 'the page was loading';
    }
  }
  throw new Error(`timed out after ${timeoutMs / 1000} s waiting for ${what}; last: ${last}`);
}

// Where a finger can press the node a scenario PATH names, once it stands still: the game says
// a tap there reaches it (nothing covers it, it is interactable), and says so again at the same
// place after a frame has run.
function tapPointOf(page, nodePath) {
  return waitUntil(page, `${nodePath} to be tappable`, async nodePath => {
    if (!window.glimmora || !glimmora.state()) return {why: 'the game is not running yet'};
    const first = glimmora.tapPoint(nodePath);
    const frame = glimmora.state().frame;
    if (first.error) return {why: first.error};
    await new Promise(resolve => requestAnimationFrame(() => requestAnimationFrame(resolve)));
    const again = glimmora.tapPoint(nodePath);
    if (again.error) return {why: again.error};
    if (glimmora.state().frame === frame) return {why: 'no frame has run'};
    if (Math.abs(again.x - first.x) > 0.5 || Math.abs(again.y - first.y) > 0.5) {
      return {why: `it is moving (${first.x.toFixed(1)}, ${first.y.toFixed(1)}) → (${again.x.toFixed(1)}, ${again.y.toFixed(1)})`};
    }
    return {done: true, x: again.x, y: again.y};
  }, nodePath);
}

// A finger tap on the node PATH names, through the browser's own touch events.
async function tap(page, nodePath) {
  const point = await tapPointOf(page, nodePath);
  await page.touchscreen.tap(point.x, point.y);
}

function waitForGame(page) {
  return waitUntil(page, 'the game to run', () => {
    return window.glimmora && glimmora.state() ? {done: true} : {why: 'it is loading'};
  });
}

// Waits until the scenario check LINE (expect-...) holds in the running game.
function waitForCheck(page, line, timeoutMs) {
  return waitUntil(page, `"${line}"`, line => {
    if (!window.glimmora || !glimmora.state()) return {why: 'the game is not running yet'};
    const failure = glimmora.check(line);
    return failure ? {why: failure} : {done: true};
  }, line, timeoutMs);
}

function audioState(page) {
  return page.evaluate(() => (Module.SDL2 && Module.SDL2.audioContext ? Module.SDL2.audioContext.state : 'none'));
}

function waitForAudio(page, state) {
  return waitUntil(page, `the sound to be ${state}`, state => {
    const context = window.Module && Module.SDL2 && Module.SDL2.audioContext;
    if (!context) return {why: 'there is no audio context yet'};
    return context.state === state ? {done: true} : {why: `it is ${context.state}`};
  }, state);
}

// The page goes into the background (hidden) or comes back, as a phone's browser tells it.
// Returns the game's state just before.
function setHidden(page, hidden) {
  return page.evaluate(hidden => {
    const state = glimmora.state();
    Object.defineProperty(document, 'visibilityState', {value: hidden ? 'hidden' : 'visible', configurable: true});
    Object.defineProperty(document, 'hidden', {value: hidden, configurable: true});
    document.dispatchEvent(new Event('visibilitychange'));
    return state;
  }, hidden);
}

// The game's frame count before and after `count` of the page's animation frames.
function framesAcross(page, count) {
  return page.evaluate(async count => {
    const before = glimmora.state().frame;
    for (let i = 0; i < count; ++i) await new Promise(resolve => requestAnimationFrame(resolve));
    return {before, after: glimmora.state().frame};
  }, count);
}

function isPng(bytes) {
  return kPngSignature.every((byte, i) => bytes[i] === byte);
}

// ---- What a phone's browser does, set up before the page's own scripts run ----

// A phone's share sheet for files, recording what it is handed (window.glimmoraShared); the
// phones' rule for sound: an AudioContext starts suspended and resumes only once the player has
// touched the page: a touchend, pointerup, click or key press, never a touchstart alone; and a
// hidden page gets no animation frames: they wait until it is shown again.
function phoneBrowser() {
  const nativeFrame = window.requestAnimationFrame.bind(window);
  const held = [];
  window.requestAnimationFrame = callback => nativeFrame(time => (document.hidden ? held.push(callback) : callback(time)));
  document.addEventListener('visibilitychange', () => {
    if (!document.hidden) held.splice(0).forEach(callback => nativeFrame(callback));
  });
  window.glimmoraShared = [];
  let lastTouchEnd = 0;
  window.addEventListener('touchend', () => { lastTouchEnd = performance.now(); }, true);
  Object.defineProperty(navigator, 'canShare', {configurable: true,
    value: data => Boolean(data && data.files && data.files.length)});
  Object.defineProperty(navigator, 'share', {configurable: true, value: async data => {
    for (const file of data.files) {
      const bytes = Array.from(new Uint8Array(await file.arrayBuffer()).subarray(0, 8));
      // A phone's share sheet opens only within a few seconds of the tap (transient activation).
      window.glimmoraShared.push({name: file.name, type: file.type, size: file.size, bytes,
        afterTapMs: Math.round(performance.now() - lastTouchEnd), activation: navigator.userActivation.isActive});
    }
  }});
  let activated = false;
  for (const type of ['touchend', 'pointerup', 'click', 'keydown']) {
    window.addEventListener(type, event => { activated = activated || event.isTrusted; }, true);
  }
  const NativeContext = window.AudioContext;
  const resume = NativeContext.prototype.resume;
  NativeContext.prototype.resume = function () { return activated ? resume.call(this) : Promise.resolve(); };
  window.AudioContext = class extends NativeContext {
    constructor(...options) {
      super(...options);
      this.suspend();
    }
  };
}

// A browser without a share sheet for files (a desktop one).
function browserWithoutShare() {
  delete Navigator.prototype.share;
  delete Navigator.prototype.canShare;
}

// ---- The checks ----

// Runs a scenario in the page and copies its screenshots out of the page's file system. A
// scenario's `restart` reloads the page on the way.
async function runScenario(page, base, name) {
  await page.goto(`${base}/index.html?script=${name}`);
  await waitUntil(page, `${name} to finish`, () => {
    return window.glimmoraScenario ? {done: true} : {why: 'it is running'};
  }, null, kScenarioTimeoutMs);
  const result = await page.evaluate(() => {
    const shots = {};
    const folder = '/out';
    if (FS.analyzePath(folder).exists) {
      for (const file of FS.readdir(folder)) {
        if (file.endsWith('.png')) shots[file] = btoa(Array.from(FS.readFile(folder + '/' + file), b => String.fromCharCode(b)).join(''));
      }
    }
    return {code: window.glimmoraScenario.code, shots, heap: HEAP8.length};
  });
  checkHeap(`after ${name}`, result.heap);
  const folder = path.join(outFolder, path.basename(name, '.scenario'));
  fs.rmSync(folder, {recursive: true, force: true});
  fs.mkdirSync(folder, {recursive: true});
  for (const [file, data] of Object.entries(result.shots)) fs.writeFileSync(path.join(folder, file), Buffer.from(data, 'base64'));
  if (result.code !== 0) problems.push(`${name} failed in the page (exit code ${result.code})`);
  return {passed: result.code === 0, shots: Object.keys(result.shots)};
}

async function checkScenarios({browser, base}) {
  const page = await newPhonePage(browser, 'scenarios');
  if ((await runScenario(page, base, 'save_avatar.scenario')).passed) await runScenario(page, base, 'album_kept.scenario');
  const restarted = await runScenario(page, base, 'restart_kept.scenario');
  for (const shot of ['01-before-restart.png', '02-after-restart.png']) {
    if (!restarted.shots.includes(shot)) problems.push(`restart_kept.scenario: ${shot} is not in its output (${restarted.shots.join(', ')})`);
  }
}

async function checkPhone({browser, base}) {
  const page = await newPhonePage(browser, 'phone');
  await page.evaluateOnNewDocument(phoneBrowser);
  const shot = name => page.screenshot({path: path.join(outFolder, `phone-${name}.png`)});
  // A new player: the consent form comes first. No remote values, so no first-time guide
  // covers the buttons this test taps.
  await page.goto(`${base}/index.html?remote-config=none`);
  const allow = await tapPointOf(page, 'ConsentPanel/**/buttonYes');
  await shot('consent');

  // The sound starts with the first touchend, not with the touchstart before it.
  await waitForAudio(page, 'suspended');
  await page.touchscreen.touchStart(allow.x, allow.y);
  await framesAcross(page, 2);
  const onTouchStart = await audioState(page);
  if (onTouchStart !== 'suspended') problems.push(`the sound is ${onTouchStart} after a touchstart alone`);
  await page.touchscreen.touchEnd();
  await waitForAudio(page, 'running');

  await tapPointOf(page, 'HomePanel/**/buttonCreateAvatar');
  await shot('home');
  const size = await page.evaluate(() => {
    const canvas = document.getElementById('canvas');
    return {width: canvas.width, height: canvas.height, ratio: window.devicePixelRatio};
  });
  console.log(`canvas ${size.width}x${size.height} at device pixel ratio ${size.ratio}`);
  if (size.width !== Math.round(kPhone.width * size.ratio) || size.height !== Math.round(kPhone.height * size.ratio)) {
    problems.push(`the canvas is ${size.width}x${size.height}, not the screen's pixels at ratio ${size.ratio}`);
  }

  // Hidden: the game runs no frames and its sound is suspended; shown, both go on, and the
  // game's clock is not handed the time away as one long frame.
  const before = await setHidden(page, true);
  await waitForAudio(page, 'suspended');
  await sleep(kHiddenMs);  // the time away, not a wait for something to happen
  const hiddenFrame = (await page.evaluate(() => glimmora.state())).frame;
  await setHidden(page, false);
  const back = await waitUntil(page, 'the game to run again', frame => {
    const state = glimmora.state();
    return state.frame > frame ? {done: true, ...state} : {why: `it is at frame ${state.frame}`};
  }, hiddenFrame);
  await waitForAudio(page, 'running');
  const away = (back.seconds - before.seconds).toFixed(2);
  console.log(`hidden ${kHiddenMs / 1000} s: the game ran ${hiddenFrame - before.frame} frames then, its clock moved ${away} s`);
  if (hiddenFrame - before.frame > kFramesAfterHiding) problems.push(`the hidden game ran ${hiddenFrame - before.frame} frames`);
  if (back.seconds - before.seconds >= kHiddenMs / 1000) problems.push(`the game's clock moved ${away} s over the time its page was hidden`);

  // A setting changed (and flushed) just before the page is hidden is there after a reload.
  await tap(page, 'HomePanel/buttonSetting');
  await tap(page, 'SettingPanel/**/toogleVibrate');
  await waitForCheck(page, 'expect-pref VIBRATION_OFF 1');
  await setHidden(page, true);
  await page.evaluate(() => glimmora.persisted());
  await page.reload();
  await waitForGame(page);
  const kept = await page.evaluate(() => glimmora.check('expect-pref VIBRATION_OFF 1\nexpect-no-pref VIBRATION'));
  if (kept) problems.push(`the setting changed before the page was hidden is lost after a reload: ${kept}`);

  // "Save to phone" hands each picture to the share sheet, a PNG under a name not used before.
  await tap(page, 'HomePanel/**/buttonCreateAvatar');
  await tapPointOf(page, 'CreateAvatarPanel/**/buttonSubmit');
  await shot('editor');
  checkHeap('in the editor', await page.evaluate(() => HEAP8.length));
  await tap(page, 'CreateAvatarPanel/**/buttonSubmit');
  await tapPointOf(page, 'SaveAvatarPanel/**/buttonSaveToPhone');
  await shot('save');
  for (let count = 1; count <= 2; ++count) {
    await tap(page, 'SaveAvatarPanel/**/buttonSaveToPhone');
    await waitUntil(page, `picture ${count} at the share sheet`, count => {
      return window.glimmoraShared.length >= count ? {done: true} : {why: `${window.glimmoraShared.length} shared`};
    }, count);
  }
  const shared = await page.evaluate(() => window.glimmoraShared);
  console.log(`shared: ${shared.map(file => `${file.name} (${file.type}, ${file.size} bytes, ${file.afterTapMs} ms after the tap${file.activation ? '' : ', no user activation left'})`).join(', ')}`);
  for (const file of shared) {
    if (!/^Glimmora_\d+\.png$/.test(file.name) || file.type !== 'image/png' || !isPng(file.bytes)) {
      problems.push(`the share sheet got ${file.name} (${file.type}), not a Glimmora PNG`);
    }
  }
  if (new Set(shared.map(file => file.name)).size !== shared.length) problems.push(`shared names repeat: ${shared.map(file => file.name)}`);
  usedPictureNames.push(...shared.map(file => file.name));

  // The phone turned: the canvas follows the new screen.
  await page.setViewport({...kPhone, width: kPhone.height, height: kPhone.width});
  await waitUntil(page, 'the canvas to turn', ([width, height]) => {
    const canvas = document.getElementById('canvas');
    return canvas.width === width && canvas.height === height ? {done: true} : {why: `it is ${canvas.width}x${canvas.height}`};
  }, [kPhone.height * kPhone.deviceScaleFactor, kPhone.width * kPhone.deviceScaleFactor]);
  await shot('turned');
}

async function checkDownload({browser, base}) {
  const page = await newPhonePage(browser, 'download');
  await page.evaluateOnNewDocument(browserWithoutShare);
  const downloads = path.join(outFolder, 'downloads');
  fs.rmSync(downloads, {recursive: true, force: true});
  fs.mkdirSync(downloads);
  const cdp = await page.createCDPSession();
  await cdp.send('Browser.setDownloadBehavior', {behavior: 'allow', downloadPath: downloads});
  await page.goto(`${base}/index.html?remote-config=none`);
  await tap(page, 'HomePanel/**/buttonCreateAvatar');
  await tap(page, 'CreateAvatarPanel/**/buttonSubmit');
  const pictures = () => fs.readdirSync(downloads).filter(name => /^Glimmora.*\.png$/.test(name));
  for (let count = 1; count <= 2; ++count) {
    await tap(page, 'SaveAvatarPanel/**/buttonSaveToPhone');
    for (const end = Date.now() + kStepTimeoutMs; pictures().length < count; await sleep(kPollMs)) {
      if (Date.now() > end) throw new Error(`picture ${count} was not downloaded (${fs.readdirSync(downloads).join(', ') || 'nothing'})`);
    }
  }
  const names = pictures();
  console.log(`downloaded: ${names.join(', ')}`);
  for (const name of names) {
    if (!isPng(fs.readFileSync(path.join(downloads, name)))) problems.push(`the download ${name} is not a PNG`);
    if (usedPictureNames.includes(name)) problems.push(`the download ${name} takes the name of an earlier picture`);
  }
}

const isCjkPackage = name => /^cjk-fonts-.*\.data$/.test(name);

async function checkLatin() {
  if (served.some(isCjkPackage)) problems.push('a Latin-script player downloaded the CJK fonts');
}

// The same browser opens the game again: its service worker serves every file of the build from
// its cache (the browser only asks whether the worker changed).
async function checkReturning({browser, base}) {
  const before = served.length;
  const page = await newPhonePage(browser, 'returning');
  await page.goto(`${base}/index.html?remote-config=none`);
  await waitUntil(page, 'the game to run', () => (window.glimmora && glimmora.state() ? {done: true} : {why: 'not yet'}));
  const again = served.slice(before).filter(name => name !== 'service-worker.js');
  if (again.length) problems.push(`a returning player downloaded ${again.join(', ')} again`);
}

// A Japanese phone (storage of its own, consent answered): the CJK fonts are fetched for the
// Japanese texts, and the home screen then draws them with no missing-glyph boxes (the text
// engine logs each box as "shows as a box").
async function checkJapanese({browser, base}) {
  const context = await browser.createBrowserContext();
  try {
    const page = await context.newPage();
    await page.evaluateOnNewDocument(() => {
      Object.defineProperty(navigator, 'language', {get: () => 'ja-JP'});
      Object.defineProperty(navigator, 'languages', {get: () => ['ja-JP']});
    });
    await page.setViewport(kPhone);
    watch(page, 'japanese');
    const lines = [];
    page.on('console', message => lines.push(message.text()));
    const before = served.length;
    await page.goto(`${base}/index.html?consent=yes&remote-config=none`);
    await waitUntil(page, 'the CJK fonts to arrive', () => (packages.arrived.has('cjk-fonts') ? {done: true} : {why: 'not yet'}));
    await tapPointOf(page, 'HomePanel/**/buttonCreateAvatar');  // home shown and standing still
    await page.screenshot({path: path.join(outFolder, 'game-japanese.png')});
    if (!lines.some(line => line.includes('language Japanese'))) problems.push('japanese: the game did not start in Japanese');
    if (!served.slice(before).some(isCjkPackage)) problems.push('japanese: the CJK fonts were not downloaded');
    const boxes = lines.filter(line => line.includes('shows as a box'));
    if (boxes.length) problems.push(`japanese: ${boxes.length} characters drew as boxes: ${boxes[0]}`);
  } finally {
    await context.close();
  }
}

// ---- Names typed in any script: font pieces fetched on demand ----

// The font pieces (tools/web/font-pieces.py): on-demand packages of their own, by file name.
const kPieces = new Map(JSON.parse(fs.readFileSync(path.join(webFolder, 'packages.json'))).packages
  .filter(entry => entry.delivery === 'onDemand' && entry.name !== 'cjk-fonts').map(entry => [entry.file, entry.name]));
// A hangul syllable, a kanji and an emoji that no text of the game uses.
const kTypedName = 'Mi\uBDC1\u9F98\u{1F338}';

// A page in a browser context of its own (fresh storage) whose font-piece requests go to
// `onPiece(request, file)` instead of the network; the page's service worker is bypassed so
// that every request passes here. Returns {context, page, lines} (the console's lines).
async function newPiecePage(browser, step, onPiece, tolerated = null) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.setViewport(kPhone);
  watch(page, step, tolerated);
  const lines = [];
  page.on('console', message => lines.push(message.text()));
  await page.setBypassServiceWorker(true);
  await page.setRequestInterception(true);
  page.on('request', request => {
    const file = path.basename(new URL(request.url()).pathname);
    if (kPieces.has(file)) onPiece(request, file);
    else request.continue();
  });
  return {context, page, lines};
}

// Types NAME into the home screen's name field as a player does: a tap on it, the page's text
// field takes the keyboard, Backspace clears the old name, one more letter is typed and deleted
// the way a phone's keyboard deletes (in the page's field, with no key pressed), Return ends
// the editing.
async function typeName(page, name) {
  await tap(page, 'HomePanel/**/namePlayer');
  await waitUntil(page, 'the page\'s text field to take the typing', () => {
    return document.activeElement && document.activeElement.tagName === 'INPUT' ? {done: true} : {why: 'the focus is elsewhere'};
  });
  for (let i = 0; i < 20; ++i) await page.keyboard.press('Backspace');
  await page.keyboard.type(name + 'x');
  await page.evaluate(() => {
    const field = document.activeElement;
    field.value = field.value.slice(0, -1);
    field.dispatchEvent(new InputEvent('input', {inputType: 'deleteContentBackward'}));
  });
  await page.keyboard.press('Enter');
  await waitForCheck(page, `expect-pref KEY_DATA_NAME_PLAYER ${name}`);
}

async function waitInTest(what, test) {
  for (const end = Date.now() + kStepTimeoutMs; !test(); await sleep(kPollMs)) {
    if (Date.now() > end) throw new Error(`timed out waiting for ${what}`);
  }
}

// How many pixels of two PNG pictures of one size differ clearly.
function differingPixels(page, a, b) {
  return page.evaluate(async (a, b) => {
    const pixels = async data => {
      const image = new Image();
      image.src = 'data:image/png;base64,' + data;
      await image.decode();
      const canvas = document.createElement('canvas');
      canvas.width = image.width;
      canvas.height = image.height;
      const context = canvas.getContext('2d');
      context.drawImage(image, 0, 0);
      return context.getImageData(0, 0, canvas.width, canvas.height).data;
    };
    const [x, y] = [await pixels(a), await pixels(b)];
    let count = 0;
    for (let i = 0; i < x.length; i += 4) {
      if (Math.abs(x[i] - y[i]) + Math.abs(x[i + 1] - y[i + 1]) + Math.abs(x[i + 2] - y[i + 2]) > 96) ++count;
    }
    return count;
  }, a.toString('base64'), b.toString('base64'));
}

// The pieces' downloads are held back until the name has been looked at waiting for them.
async function checkTypedName({browser, base}) {
  const held = [];
  let holding = true;
  const {context, page, lines} = await newPiecePage(browser, 'typed-name', (request, file) => {
    if (holding) held.push({request, file});
    else request.continue();
  });
  try {
    const before = served.length;
    await page.goto(`${base}/index.html?consent=yes&remote-config=none`);
    await typeName(page, kTypedName);
    await waitInTest('the game to ask for the font pieces of the name', () => held.length >= 3);
    const point = await tapPointOf(page, 'HomePanel/**/namePlayer');
    const clip = {x: point.x - 70, y: point.y - 18, width: 140, height: 36};
    await framesAcross(page, 2);
    const waiting = await page.screenshot({clip, path: path.join(outFolder, 'typed-name-waiting.png')});
    console.log(`typed-name: the name asked for ${held.map(entry => kPieces.get(entry.file)).join(', ')}`);
    // The pieces land in two steps, and the name draws more with each.
    let drawn = waiting;
    for (const [what, wanted] of [['hangul and kanji', file => !/Emoji/.test(file)], ['emoji', file => /Emoji/.test(file)]]) {
      const group = held.filter(entry => wanted(entry.file));
      if (!group.length) {
        problems.push(`typed-name: the name asked for no ${what} piece`);
        continue;
      }
      group.forEach(entry => entry.request.continue());
      await waitUntil(page, `the ${what} pieces to arrive`, names => {
        const missing = names.filter(name => !packages.arrived.has(name));
        return missing.length ? {why: `${missing.join(', ')} not in`} : {done: true};
      }, group.map(entry => kPieces.get(entry.file)));
      // The name is laid out again once its pieces are in: until then the picture stays as it was.
      const previous = drawn;
      for (const end = Date.now() + kStepTimeoutMs; ; await sleep(kPollMs)) {
        drawn = await page.screenshot({clip});
        if (await differingPixels(page, previous, drawn) > 150) break;
        if (Date.now() > end) {
          problems.push(`typed-name: the name did not draw more once its ${what} pieces arrived`);
          break;
        }
      }
    }
    holding = false;
    fs.writeFileSync(path.join(outFolder, 'typed-name.png'), drawn);
    await page.screenshot({path: path.join(outFolder, 'typed-name-home.png')});
    if (served.slice(before).some(isCjkPackage)) problems.push('typed-name: the CJK package of the game\'s texts was fetched for a typed name');
    const boxes = lines.filter(line => line.includes('shows as a box'));
    if (boxes.length) problems.push(`typed-name: ${boxes.length} characters drew as boxes: ${boxes[0]}`);
  } finally {
    await context.close();
  }
}

async function checkPieceRetry({browser, base}) {
  const requests = new Map();  // file → how often the page asked for it
  const {context, page, lines} = await newPiecePage(browser, 'piece-retry', (request, file) => {
    requests.set(file, (requests.get(file) || 0) + 1);
    if (requests.get(file) === 1) request.abort('internetdisconnected');
    else request.continue();
  }, /Failed to load resource/);
  try {
    await page.goto(`${base}/index.html?consent=yes&remote-config=none`);
    await typeName(page, '\uBDC1');
    await waitInTest('the game to ask for the hangul piece', () => requests.size > 0);
    const name = kPieces.get(Array.from(requests.keys())[0]);
    await waitUntil(page, `${name} to arrive after its refused download`, name => {
      return packages.arrived.has(name) ? {done: true} : {why: 'not yet'};
    }, name);
    if (!lines.some(line => line.includes('trying again'))) problems.push('piece-retry: the refused download was not reported as retried');
    for (const [file, count] of requests) {
      if (count !== 2) problems.push(`piece-retry: ${file} was asked for ${count} times, not once refused and once more`);
    }
    await page.screenshot({path: path.join(outFolder, 'piece-retry.png')});
  } finally {
    await context.close();
  }
}

// A tab of the game in `context` (storage of its own), as the phone `navigatorLanguage` speaks;
// without Web Locks when `locks` is false.
async function newTab(context, step, navigatorLanguage, locks = true) {
  const page = await context.newPage();
  await page.evaluateOnNewDocument(phoneBrowser);
  await page.evaluateOnNewDocument((language, locks) => {
    Object.defineProperty(navigator, 'language', {get: () => language});
    Object.defineProperty(navigator, 'languages', {get: () => [language]});
    if (!locks) delete Navigator.prototype.locks;
  }, navigatorLanguage, locks);
  await page.setViewport(kPhone);
  watch(page, step);
  return page;
}

function waitForTab(page, what, wanted) {
  return waitUntil(page, what, wanted => {
    if (!window.glimmora) return {why: 'the page is loading'};
    const tab = glimmora.tab();
    return tab.owner === wanted.owner && tab.otherTab === wanted.otherTab ? {done: true, ...tab} : {why: JSON.stringify(tab)};
  }, wanted);
}

const kTabCases = [
  {step: 'tabs', phone: 'th-TH', language: 'Thai', locks: true},
  {step: 'tabs-without-locks', phone: 'ar-EG', language: 'Arabic', locks: false},
];

// Turns the vibration setting over in tab `from` until `changed` holds there, then presses
// "Play here" in tab `to`: `from` lets go of the data and `to` owns it. `names` name the two
// tabs in what a wait that runs out says.
async function changeThenPlayElsewhere(from, to, changed, names) {
  await from.bringToFront();
  await tap(from, 'HomePanel/buttonSetting');
  await tap(from, 'SettingPanel/**/toogleVibrate');
  await waitForCheck(from, changed);
  await to.bringToFront();
  await to.tap('#play-here');
  await waitForTab(from, `the ${names[0]} tab to let go`, {owner: false, otherTab: true});
  await waitForTab(to, `the ${names[1]} tab to own the data`, {owner: true, otherTab: false});
}

async function checkTabs({browser, base}) {
  for (const tabCase of kTabCases) await checkTwoTabs(browser, base, tabCase);
}

async function checkTwoTabs(browser, base, {step, phone, language, locks}) {
  const texts = JSON.parse(fs.readFileSync(path.join(__dirname, `../../content/Localization/${language}.json`), 'utf8'));
  const shot = (page, name) => page.screenshot({path: path.join(outFolder, `${step}-${name}.png`)});
  const context = await browser.createBrowserContext();
  try {
    const address = `${base}/index.html?consent=yes&remote-config=none`;
    const first = await newTab(context, `${step}-first`, phone, locks);
    await first.goto(address);
    await tapPointOf(first, 'HomePanel/**/buttonCreateAvatar');

    // The second tab waits on the first's data: it shows so, and loads and writes nothing.
    const second = await newTab(context, `${step}-second`, phone, locks);
    await second.goto(address);
    await waitForTab(second, 'the second tab to show the game is open in another tab', {owner: false, otherTab: true});
    await shot(second, 'other-tab');
    const waiting = await second.evaluate(() => ({
      tab: glimmora.tab(), running: glimmora.state() !== null, message: document.getElementById('other-tab-message').textContent,
      button: document.getElementById('play-here').textContent, files: FS.readdir('/data').filter(name => !name.startsWith('.'))}));
    if (waiting.running || waiting.tab.copies || waiting.files.length) {
      problems.push(`${step}: the second tab ran the game or touched the data: ${JSON.stringify(waiting)}`);
    }
    if (waiting.message !== texts['The game is open in another tab'] || waiting.button !== texts['Play here']) {
      problems.push(`${step}: the second tab does not speak the game's ${language}: "${waiting.message}", "${waiting.button}"`);
    }

    // A change in the first tab, then "Play here" in the second: the first brings it to the
    // disk, stops and lets go; the second then loads it.
    await changeThenPlayElsewhere(first, second, 'expect-pref VIBRATION_OFF 1', ['first', 'second']);
    await waitForCheck(second, 'expect-visible HomePanel/**/buttonCreateAvatar');
    const kept = await second.evaluate(() => glimmora.check('expect-pref VIBRATION_OFF 1'));
    if (kept) problems.push(`${step}: the second tab did not load the first tab's last change: ${kept}`);
    // Shown again, the first tab runs no frame and copies nothing.
    await first.bringToFront();
    const stopped = await first.evaluate(async () => {
      const before = {frame: glimmora.state().frame, copies: glimmora.tab().copies};
      for (let i = 0; i < 3; ++i) await new Promise(resolve => requestAnimationFrame(resolve));
      return {before, after: {frame: glimmora.state().frame, copies: glimmora.tab().copies}};
    });
    if (stopped.after.frame !== stopped.before.frame || stopped.after.copies !== stopped.before.copies) {
      problems.push(`${step}: the first tab goes on after letting go: ${JSON.stringify(stopped)}`);
    }
    await shot(first, 'let-go');

    // And back: "Play here" in the first tab loads it again, and it takes over the second's change.
    await changeThenPlayElsewhere(second, first, 'expect-pref VIBRATION 1', ['second', 'first']);
    await waitForCheck(first, 'expect-pref VIBRATION 1\nexpect-no-pref VIBRATION_OFF');
  } finally {
    await context.close();
  }
}

async function checkHiddenSave({browser, base}) {
  const context = await browser.createBrowserContext();
  try {
    const page = await newTab(context, 'hidden-save', 'en-US');
    await page.goto(`${base}/index.html?consent=yes&remote-config=none`);
    await tap(page, 'HomePanel/**/buttonCreateAvatar');
    await tap(page, 'CreateAvatarPanel/**/buttonSubmit');
    const save = await tapPointOf(page, 'SaveAvatarPanel/**/buttonSaveAvatar');
    // The page is hidden after the frame that starts the save (its picture queued), before the
    // frame that would store it; no frame runs after that.
    await page.evaluate(() => {
      requestAnimationFrame(function hideOnceSaving() {
        if (glimmora.check('expect-log Album entries: 1')) {
          requestAnimationFrame(hideOnceSaving);
          return;
        }
        const hiding = {frame: glimmora.state().frame, stored: !glimmora.check('expect-log Save complete')};
        Object.defineProperty(document, 'visibilityState', {value: 'hidden', configurable: true});
        Object.defineProperty(document, 'hidden', {value: true, configurable: true});
        const start = performance.now();
        document.dispatchEvent(new Event('visibilitychange'));  // the page's handler runs in it
        window.glimmoraHiding = {...hiding, handlerMs: performance.now() - start};
      });
    });
    await page.touchscreen.tap(save.x, save.y);
    const hiding = await waitUntil(page, 'the page to be hidden with the save under way', () => {
      return window.glimmoraHiding ? {done: true, ...window.glimmoraHiding} : {why: 'the save has not started'};
    });
    await page.evaluate(() => glimmora.persisted());
    const hidden = await page.evaluate(() => ({frame: glimmora.state().frame, stored: !glimmora.check('expect-log Save complete')}));
    console.log(`hidden-save: hidden at frame ${hiding.frame} (stored then: ${hiding.stored}), the hide took ${hiding.handlerMs.toFixed(1)} ms; now at frame ${hidden.frame}, stored: ${hidden.stored}`);
    if (hiding.stored) problems.push('hidden-save: the save was stored before the page was hidden, so this check proves nothing');
    if (!hidden.stored) problems.push('hidden-save: the hidden page did not store the save');
    if (hidden.frame !== hiding.frame) problems.push(`hidden-save: the hidden page ran ${hidden.frame - hiding.frame} frames`);
    await page.reload();
    await tap(page, 'buttonAlbum');
    await waitForCheck(page, 'expect-text _content/ItemAlbum/nameItem New Avatar');
  } finally {
    await context.close();
  }
}

const kChecks = [
  ['scenarios', checkScenarios],
  ['phone', checkPhone],
  ['download', checkDownload],
  ['latin', checkLatin],
  // Before japanese: once a second browser context has closed, Chromium may send page loads
  // past the service worker.
  ['returning', checkReturning],
  ['japanese', checkJapanese],
  ['tabs', checkTabs],
  ['hidden-save', checkHiddenSave],
  ['typed-name', checkTypedName],
  ['piece-retry', checkPieceRetry],
];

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
      protocolTimeout: kScenarioTimeoutMs,
      args: ['--no-sandbox', '--enable-unsafe-swiftshader', '--use-angle=swiftshader', '--mute-audio'],
    });
    for (const [name, check] of kChecks) {
      console.log(`== ${name}`);
      try {
        await check({browser, base});
      } catch (error) {
        problems.push(`${name}: ${error.message}`);
      }
      for (const page of openPages.splice(0)) await page.close();
    }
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
