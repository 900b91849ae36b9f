// The page around the game (index.html loads it; it loads the game's own script): downloads the
// game's files, starts the game with its data folder kept in IndexedDB and keeps that copy
// current, unlocks the audio on the first tap and pauses it while the page is hidden, and runs a
// scenario when the address names one (?script=NAME, a file served beside the page). Only the
// tab that owns the data (web/tab-owner.js) loads and writes it; another one offers to play here.
// `?consent=ask|yes|no` and `?remote-config=SOURCE` pass the game's options of those names.
// `window.glimmora` asks the running game where it is (see its comment below).
'use strict';

const kDataFolder = '/data';
// A scenario's output (screenshots, exported pictures); kept in IndexedDB too, so the pictures
// taken before a scenario's `restart` are still there after it.
const kOutFolder = '/out';
// The game's arguments for the next load of this tab, when it asked to be started again.
const kRelaunchKey = 'glimmora-relaunch';
const address = new URLSearchParams(location.search);
const scenarioName = address.get('script');
const statusLine = document.getElementById('status');
const statusMessage = document.getElementById('message');
const statusBar = document.querySelector('#bar div');

// One copy into IndexedDB at a time; a request during a copy makes one more copy after it, so
// the last change is always copied.
let persisting = false;
let persistAgain = false;
const persistWaiters = [];
function persist() {
  if (!owning) return;  // another tab's data
  if (!tabOwner.stillOwner()) {  // the lease ran out and another tab took it
    letGo(false);
    return;
  }
  if (persisting) {
    persistAgain = true;
    return;
  }
  persisting = true;
  FS.syncfs(false, error => {
    persisting = false;
    ++copies;
    if (error) console.error('Glimmora: could not save progress into the browser: ' + error);
    if (persistAgain) {
      persistAgain = false;
      persist();
      return;
    }
    persistWaiters.splice(0).forEach(resolve => resolve());
  });
}
// Resolves once every requested copy is done.
function persisted() {
  return persisting || persistAgain ? new Promise(resolve => persistWaiters.push(resolve)) : Promise.resolve();
}

// The game's files come in packages (packages.json, made by tools/web/pack-assets.py): the
// ones delivered at the start before the game starts, the background ones while its loading
// screen runs, and the on-demand ones (the CJK fonts, the font pieces) when the game asks for
// one of their files.
// A scenario starts once the background ones are in too, since it runs to its end at once.
const packages = {listing: null, arrived: new Set(), fetches: new Map()};

// The package's bytes; `progress(received)` follows the download.
function download(entry, progress) {
  return fetch(entry.file).then(response => {
    if (!response.ok) throw new Error(entry.file + ': ' + response.status + ' ' + response.statusText);
    const bytes = new Uint8Array(entry.size);
    const reader = response.body.getReader();
    let received = 0;
    const next = () => reader.read().then(chunk => {
      if (chunk.done) {
        if (received !== entry.size) throw new Error(entry.file + ' arrived cut short');
        return bytes;
      }
      if (received + chunk.value.length > entry.size) throw new Error(entry.file + ' is not the one this page lists');
      bytes.set(chunk.value, received);
      received += chunk.value.length;
      progress(received);
      return next();
    });
    return next();
  });
}

// Puts the package's files into the page's file system; they share the downloaded bytes.
function unpack(entry, bytes) {
  for (const file of entry.files) {
    const slash = file.path.lastIndexOf('/');
    const folder = file.path.slice(0, slash) || '/';
    FS.mkdirTree(folder);
    FS.createDataFile(folder, file.path.slice(slash + 1), bytes.subarray(file.offset, file.offset + file.size), true, false, true);
  }
  packages.arrived.add(entry.name);
}

// Downloads the packages, each once: their bytes in order; `progress(share)` follows them.
function downloadAll(entries, progress) {
  const total = entries.reduce((sum, entry) => sum + entry.size, 0) || 1;
  const received = new Map();
  const report = () => progress(Array.from(received.values()).reduce((a, b) => a + b, 0) / total);
  return Promise.all(entries.map(entry => {
    if (!packages.fetches.has(entry.name)) {
      packages.fetches.set(entry.name, download(entry, bytes => {
        received.set(entry.name, bytes);
        report();
      }));
    }
    return packages.fetches.get(entry.name);
  }));
}

// Downloads and unpacks the packages.
function fetchPackages(entries, progress) {
  return downloadAll(entries, progress).then(contents => contents.forEach((bytes, i) => {
    if (!packages.arrived.has(entries[i].name)) unpack(entries[i], bytes);
  }));
}

function packagesDelivered(delivery) {
  return packages.listing.packages.filter(entry => entry.delivery === delivery);
}

// Tells the game a package's files are there.
function announce(entry) {
  Module.ccall('glimmora_package_arrived', null, ['string'], [entry.name]);
}

// What the game asks when it starts: the packages that have not arrived yet.
function pendingPackages() {
  return JSON.stringify({packages: packages.listing.packages.filter(entry =>
    entry.delivery !== 'start' && !packages.arrived.has(entry.name))});
}

// The game asks for an on-demand package when it needs one of its files. A download that fails
// (no network, an error answer, cut short) is tried again after 1 s, twice as long each time up
// to a minute, and at once when the browser is back online; the game meanwhile leaves what the
// package would show blank and plays on.
const kRetryFirstMs = 1000;
const kRetryMostMs = 60 * 1000;
const onDemand = new Map();  // name → {loading, delayMs, timer} of those asked for, not yet in
function fetchOnDemand(name) {
  const entry = packages.listing.packages.find(candidate => candidate.name === name);
  if (!entry) {
    console.error('Glimmora: the game asked for an unknown package ' + name);
    return;
  }
  if (!onDemand.has(name)) onDemand.set(name, {loading: false, delayMs: 0, timer: null});
  const state = onDemand.get(name);
  if (state.loading || packages.arrived.has(name)) return;
  clearTimeout(state.timer);
  state.loading = true;
  fetchPackages([entry], () => {})
    .then(() => {
      onDemand.delete(name);
      announce(entry);
    })
    .catch(error => {
      packages.fetches.delete(name);
      state.loading = false;
      state.delayMs = Math.min(Math.max(kRetryFirstMs, 2 * state.delayMs), kRetryMostMs);
      console.warn(`Glimmora: could not download ${name} (${error.message}); trying again in ${state.delayMs / 1000} s`);
      state.timer = setTimeout(() => fetchOnDemand(name), state.delayMs);
    });
}
window.addEventListener('online', () => Array.from(onDemand.keys()).forEach(fetchOnDemand));

// Typing (engine/platform/PageTextEntry.h): while the game takes text, a text field of the page
// has the focus, so a phone shows its keyboard and input methods compose into it; what is typed
// there goes to the game. The field always holds one space before what is being typed: a
// phone's keyboard deletes that (a key press the game does not see) when Backspace is touched,
// and the game is handed a Backspace instead. Keys a desktop keyboard presses (Backspace,
// Return) reach the game as they are; the field keeps its own key presses from the game, which
// would otherwise take them as typed text too.
const kTextEntryRest = ' ';
const textEntry = document.createElement('input');
textEntry.type = 'text';
textEntry.autocomplete = 'off';
textEntry.spellcheck = false;
textEntry.setAttribute('aria-hidden', 'true');
// 16px: a phone's browser zooms into a focused field with smaller text.
textEntry.style.cssText = 'position:fixed;left:0;top:0;width:1px;height:1px;opacity:0;border:0;padding:0;font-size:16px';
document.body.appendChild(textEntry);
let textEntryActive = false;
function restTextEntry() {
  textEntry.value = kTextEntryRest;
  textEntry.setSelectionRange(kTextEntryRest.length, kTextEntryRest.length);
}
function typeIntoGame() {
  const value = textEntry.value;
  if (value.length < kTextEntryRest.length) {
    Module.ccall('glimmora_text_backspace', null, [], []);
  } else {
    const typed = value.replace(kTextEntryRest, '');
    if (typed) Module.ccall('glimmora_text_typed', null, ['string'], [typed]);
  }
  restTextEntry();
}
textEntry.addEventListener('keypress', event => event.stopPropagation());
textEntry.addEventListener('input', event => {
  if (!event.isComposing) typeIntoGame();
});
textEntry.addEventListener('compositionend', typeIntoGame);
// A tap on the game's canvas takes the focus away; the game's field still takes text.
textEntry.addEventListener('blur', () => {
  if (textEntryActive) setTimeout(() => textEntryActive && textEntry.focus({preventScroll: true}));
});
function setTextEntry(active) {
  textEntryActive = active;
  if (active) {
    restTextEntry();
    textEntry.focus({preventScroll: true});
  } else {
    textEntry.blur();
  }
}

// A service worker keeps this build's files (web/service-worker.js). On the first visit the page
// waits a moment for it to take over, so that the files downloaded now are the ones it keeps.
const kServiceWorkerWaitMs = 3000;
function serviceWorkerReady() {
  if (!('serviceWorker' in navigator) || !window.isSecureContext) return Promise.resolve();
  return navigator.serviceWorker.register('service-worker.js').then(() => {
    if (navigator.serviceWorker.controller) return undefined;
    return new Promise(resolve => {
      navigator.serviceWorker.addEventListener('controllerchange', resolve, {once: true});
      setTimeout(resolve, kServiceWorkerWaitMs);
    });
  }).catch(error => console.warn('Glimmora: the files are not kept for the next visit: ' + error.message));
}

// The arguments a scenario's `restart` left for this load, taken once.
function takeRelaunchArgs() {
  const stored = sessionStorage.getItem(kRelaunchKey);
  sessionStorage.removeItem(kRelaunchKey);
  return stored ? JSON.parse(stored) : null;
}
const relaunchArgs = takeRelaunchArgs();
let pendingRelaunch = null;  // set by the game when it asks to be started again
let running = false;         // the game has started and answers questions

// Starts the game again the way a phone does after killing it: what the game wrote is copied
// into IndexedDB (nothing else survives), then the page reloads and starts it with `args`.
function relaunch(args) {
  persist();
  persisted().then(() => {
    sessionStorage.setItem(kRelaunchKey, JSON.stringify(args));
    location.reload();
  });
}

function removeContents(folder) {
  for (const name of FS.readdir(folder)) {
    if (name === '.' || name === '..') continue;
    const entry = folder + '/' + name;
    if (FS.isDir(FS.stat(entry).mode)) {
      removeContents(entry);
      FS.rmdir(entry);
    } else {
      FS.unlink(entry);
    }
  }
}

function fail(message) {
  console.error('Glimmora: ' + message);
  statusMessage.textContent = message;
  statusLine.hidden = false;
}

function loadScenario() {
  if (!/^[A-Za-z0-9_-]+(\.[A-Za-z0-9_-]+)*$/.test(scenarioName)) {
    fail('the scenario name "' + scenarioName + '" holds characters other than letters, digits, - _ .');
    return;
  }
  Module.addRunDependency('glimmora-scenario');
  fetch(scenarioName)
    .then(response => {
      if (!response.ok) throw new Error(response.status + ' ' + response.statusText);
      return response.text();
    })
    .then(text => {
      FS.mkdirTree('/scenario');
      FS.writeFile('/scenario/' + scenarioName, text);
      Module.removeRunDependency('glimmora-scenario');
    })
    .catch(error => fail('cannot load the scenario ' + scenarioName + ': ' + error.message));
}

function start() {
  const background = fetchPackages(packagesDelivered('background'),
    share => Module.ccall('glimmora_package_progress', null, ['number'], [share]));
  background.catch(error => fail('cannot download the game: ' + error.message));
  if (scenarioName) {
    background.then(startGame);
  } else {
    background.then(() => packagesDelivered('background').forEach(announce));
    startGame();
  }
}

function startArgs() {
  const args = ['--data-dir', kDataFolder];
  if (scenarioName) args.push('--headless', '--script', '/scenario/' + scenarioName, '--out', kOutFolder);
  for (const option of ['consent', 'remote-config']) {
    if (address.has(option)) args.push('--' + option, address.get(option));
  }
  return args;
}

function startGame() {
  if (handedOver) return;  // another tab took the data over while this one was loading
  statusLine.hidden = true;
  // A scenario started afresh writes into an empty output folder.
  if (scenarioName && !relaunchArgs) removeContents(kOutFolder);
  const code = Module.callMain(relaunchArgs || startArgs());
  if (pendingRelaunch) {
    relaunch(pendingRelaunch);
    return;
  }
  running = true;
  if (!scenarioName) return;
  // A scenario runs to its end inside callMain; report once its progress is in IndexedDB.
  persisted().then(() => {
    window.glimmoraScenario = {done: true, code: code};
    console.log('Glimmora: scenario ' + scenarioName + (code === 0 ? ' passed' : ' failed (exit code ' + code + ')'));
  });
}

function audioContext() {
  return Module.SDL2 && Module.SDL2.audioContext;
}
// Phones count a touchend or pointerup as the user's go-ahead for sound, not a touchstart.
function unlockAudio() {
  if (handedOver) return;  // the game stopped for good
  const context = audioContext();
  if (context && context.state === 'suspended' && !document.hidden) context.resume();
}
['touchend', 'pointerup', 'keydown'].forEach(type => document.addEventListener(type, unlockAudio, true));
// Hidden, the page may be ended without another frame: the game brings what it is saving to the
// disk, then it is copied into IndexedDB.
function bringToDisk() {
  if (running && owning && !handedOver && !scenarioName) Module.ccall('glimmora_page_leaving', null, [], []);
  persist();
}
document.addEventListener('visibilitychange', () => {
  if (document.hidden) {
    const context = audioContext();
    if (context) context.suspend();
    bringToDisk();
  } else {
    unlockAudio();
  }
});
window.addEventListener('pagehide', bringToDisk);

const started = serviceWorkerReady();
const firstFiles = started
  .then(() => fetch('packages.json'))
  .then(response => {
    if (!response.ok) throw new Error('packages.json: ' + response.status + ' ' + response.statusText);
    return response.json();
  })
  .then(listing => {
    packages.listing = listing;
    // The first packages download beside the game's code, which unpacks them before it starts.
    return downloadAll(packagesDelivered('start'), share => {
      statusBar.style.width = Math.round(100 * share) + '%';
    });
  });
started.then(() => {
  const script = document.createElement('script');
  script.src = 'index.js';
  script.onerror = () => fail('cannot download the game (index.js)');
  document.body.appendChild(script);
});

// ---- One tab owns the data ----

// sessionStorage: this tab reloads to take the game over from another one.
const kPlayHereKey = 'glimmora-play-here';
// localStorage: the language the game last showed, for the screen of a tab that cannot run it.
const kLanguageKey = 'glimmora-language';
// The languages' tags, so the browser picks the right fonts.
const kLanguageTags = {Arabic: 'ar', Chinese: 'zh', English: 'en', French: 'fr', German: 'de', Hindi: 'hi',
  Italian: 'it', Japanese: 'ja', Korean: 'ko', Portuguese: 'pt', Russian: 'ru', Spanish: 'es', Thai: 'th', Vietnamese: 'vi'};
const otherTabScreen = document.getElementById('other-tab');
const otherTabMessage = document.getElementById('other-tab-message');
const playHereButton = document.getElementById('play-here');
let owning = false;     // this tab owns the data: it loads and writes it
let handedOver = false;  // this tab gave the data to another one and never writes again
let copies = 0;          // copies made into IndexedDB

function storedLanguage() {
  try {
    return localStorage.getItem(kLanguageKey) || 'English';
  } catch (error) {
    return 'English';
  }
}

// The game's texts in the language it last showed, read from the first package's tables.
function pageTexts() {
  return firstFiles.then(contents => {
    const entries = packagesDelivered('start');
    const table = language => {
      for (let i = 0; i < entries.length; ++i) {
        const file = entries[i].files.find(candidate => candidate.path === `/content/Localization/${language}.json`);
        if (file) return JSON.parse(new TextDecoder().decode(contents[i].subarray(file.offset, file.offset + file.size)));
      }
      return null;
    };
    const language = storedLanguage();
    const own = table(language);
    const texts = own || table('English');
    return {language: own ? language : 'English', get: key => texts[key] || key};
  });
}

// Shows that the game is open in another tab, with a button to play here instead; `onPlay`
// runs when it is pressed, the screen then saying it is loading.
function showOtherTab(onPlay) {
  pageTexts().then(texts => {
    otherTabScreen.lang = kLanguageTags[texts.language] || 'en';
    otherTabScreen.dir = texts.language === 'Arabic' ? 'rtl' : 'ltr';
    otherTabMessage.textContent = texts.get('The game is open in another tab');
    playHereButton.textContent = texts.get('Play here');
    playHereButton.disabled = false;
    playHereButton.onclick = () => {
      playHereButton.disabled = true;
      otherTabMessage.textContent = texts.get('Loading...');
      onPlay();
    };
    statusLine.hidden = true;
    otherTabScreen.hidden = false;
  });
}

// Asks the owner to hand the data over and waits for it; false when another tab got it first.
function takeOver() {
  tabOwner.post('hand-over');
  return tabOwner.claim(true);
}

// Resolves once this tab owns the data: at once when no other tab has it, else once the
// player chose to play here and the other tab let go.
function becomeOwner() {
  const playHere = sessionStorage.getItem(kPlayHereKey);
  sessionStorage.removeItem(kPlayHereKey);
  return (playHere ? takeOver() : tabOwner.claim(false)).then(owned => owned || new Promise(resolve => {
    const offer = () => showOtherTab(() => takeOver().then(owned => (owned ? resolve() : offer())));
    offer();
  })).then(() => {
    owning = true;
    otherTabScreen.hidden = true;
    statusLine.hidden = false;
    tabOwner.post('started');
  });
}

// This tab stops for good: the game runs no more frames and plays nothing, and its data is
// never written again. With `save`, what the game is saving is brought to the disk and copied
// into IndexedDB before the data goes to the next tab.
function letGo(save) {
  if (!owning || handedOver) return;
  handedOver = true;
  if (running && !scenarioName) {
    if (save) Module.ccall('glimmora_page_leaving', null, [], []);
    Module.pauseMainLoop();
    const context = audioContext();
    if (context) context.suspend();
  }
  if (save) persist();
  persisted().then(() => {
    owning = false;
    tabOwner.release();
    showOtherTab(() => {
      sessionStorage.setItem(kPlayHereKey, '1');
      location.reload();
    });
  });
}
tabOwner.on('hand-over', () => letGo(true));
// A tab waiting for the data gives up when another one got it first.
tabOwner.on('started', () => tabOwner.stopWaiting());
// Without Web Locks: the lease ran out while this tab could not renew it, and another tab has
// the data now; what this one has not copied yet is another tab's past.
tabOwner.onLost(() => letGo(false));

// The running game's answers (the game's PageProbe): `state()` is {frame, paused, screens},
// `tapPoint(PATH)` where a finger would press the node a scenario PATH names, in CSS pixels, or
// {error}; `check(LINE)` runs scenario checks (expect-...) and returns '' when they hold, else
// the failure. `persisted()` resolves once every copy into IndexedDB asked for so far is done.
// Before the game runs, `state()` is null and the others say so. `tab()` is {owner, copies,
// otherTab}: whether this tab owns the data, how many copies into IndexedDB it made, and whether
// it shows that the game is open in another tab.
window.glimmora = {
  ask(question, argument) {
    if (!running) return null;
    return Module.ccall('glimmora_ask', 'string', ['string', 'string'], [question, argument || '']);
  },
  state() {
    const answer = this.ask('state');
    return answer === null ? null : JSON.parse(answer);
  },
  tapPoint(path) {
    const answer = this.ask('tap-point', path);
    return answer === null ? {error: 'the game is not running yet'} : JSON.parse(answer);
  },
  check(line) {
    const answer = this.ask('check', line);
    return answer === null ? 'the game is not running yet' : answer;
  },
  persisted,
  tab() {
    return {owner: owning, copies, otherTab: !otherTabScreen.hidden};
  },
};

var Module = {
  canvas: document.getElementById('canvas'),
  glimmoraPersist: persist,
  glimmoraLanguage: language => {
    try {
      localStorage.setItem(kLanguageKey, language);
    } catch (error) {
      // the screen of another tab then speaks English
    }
  },
  glimmoraPendingPackages: pendingPackages,
  glimmoraFetchPackage: fetchOnDemand,
  glimmoraTextEntry: setTextEntry,
  // The game's arguments (the program first) for starting it again.
  glimmoraRelaunch: args => { pendingRelaunch = args.slice(1); },
  preRun: [() => {
    Module.addRunDependency('glimmora-first');
    firstFiles
      .then(() => fetchPackages(packagesDelivered('start'), () => {}))
      .then(() => Module.removeRunDependency('glimmora-first'))
      .catch(error => fail('cannot download the game: ' + error.message));
    FS.mkdirTree(kDataFolder);
    FS.mount(IDBFS, {}, kDataFolder);
    if (scenarioName) {
      FS.mkdirTree(kOutFolder);
      FS.mount(IDBFS, {}, kOutFolder);
    }
    Module.addRunDependency('glimmora-data');
    becomeOwner().then(() => FS.syncfs(true, error => {
      if (error) console.error('Glimmora: could not read saved progress from the browser: ' + error);
      Module.removeRunDependency('glimmora-data');
    })).catch(error => fail('cannot tell whether another tab has the game open: ' + error.message));
    if (scenarioName) loadScenario();
  }],
  postRun: [start],
};
window.addEventListener('error', event => fail('stopped: ' + event.message));
