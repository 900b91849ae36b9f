// The page around the game (index.html loads it before the game's own script): starts the game
// with its data folder kept in IndexedDB and keeps that copy current, unlocks the audio on the
// first tap and pauses it while the page is hidden, and runs a scenario when the address names
// one (?script=NAME, a file served beside the page). `?consent=ask|yes|no` and
// `?remote-config=SOURCE` pass the game's options of those names. `window.glimmora` asks the
// running game where it is (see its comment below).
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
  if (persisting) {
    persistAgain = true;
    return;
  }
  persisting = true;
  FS.syncfs(false, error => {
    persisting = false;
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

function startArgs() {
  const args = ['--data-dir', kDataFolder];
  if (scenarioName) args.push('--headless', '--script', '/scenario/' + scenarioName, '--out', kOutFolder);
  for (const option of ['consent', 'remote-config']) {
    if (address.has(option)) args.push('--' + option, address.get(option));
  }
  return args;
}

function start() {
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
  const context = audioContext();
  if (context && context.state === 'suspended' && !document.hidden) context.resume();
}
['touchend', 'pointerup', 'keydown'].forEach(type => document.addEventListener(type, unlockAudio, true));
document.addEventListener('visibilitychange', () => {
  if (document.hidden) {
    const context = audioContext();
    if (context) context.suspend();
    persist();
  } else {
    unlockAudio();
  }
});
window.addEventListener('pagehide', persist);

// The running game's answers (the game's PageProbe): `state()` is {frame, paused, screens},
// `tapPoint(PATH)` where a finger would press the node a scenario PATH names, in CSS pixels, or
// {error}; `check(LINE)` runs scenario checks (expect-...) and returns '' when they hold, else
// the failure. `persisted()` resolves once every copy into IndexedDB asked for so far is done.
// Before the game runs, `state()` is null and the others say so.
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
};

var Module = {
  canvas: document.getElementById('canvas'),
  glimmoraPersist: persist,
  // The game's arguments (the program first) for starting it again.
  glimmoraRelaunch: args => { pendingRelaunch = args.slice(1); },
  preRun: [() => {
    FS.mkdirTree(kDataFolder);
    FS.mount(IDBFS, {}, kDataFolder);
    if (scenarioName) {
      FS.mkdirTree(kOutFolder);
      FS.mount(IDBFS, {}, kOutFolder);
    }
    Module.addRunDependency('glimmora-data');
    FS.syncfs(true, error => {
      if (error) console.error('Glimmora: could not read saved progress from the browser: ' + error);
      Module.removeRunDependency('glimmora-data');
    });
    if (scenarioName) loadScenario();
  }],
  postRun: [start],
  // Emscripten reports the download as "Downloading data... (DONE/TOTAL)".
  setStatus: text => {
    const progress = /\(([\d.]+)\/([\d.]+)\)/.exec(text || '');
    if (progress) statusBar.style.width = Math.round(100 * progress[1] / progress[2]) + '%';
  },
};
window.addEventListener('error', event => fail('stopped: ' + event.message));
