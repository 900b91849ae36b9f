// The page around the game (index.html loads it before the game's own script): starts the game
// with its data folder kept in IndexedDB and keeps that copy current, unlocks the audio on the
// first tap and pauses it while the page is hidden, and runs a scenario when the address names
// one (?script=NAME, a file served beside the page). `?consent=ask|yes|no` and
// `?remote-config=SOURCE` pass the game's options of those names.
'use strict';

const kDataFolder = '/data';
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
  statusLine.hidden = true;
  const args = ['--data-dir', kDataFolder];
  if (scenarioName) args.push('--headless', '--script', '/scenario/' + scenarioName, '--out', '/out');
  for (const option of ['consent', 'remote-config']) {
    if (address.has(option)) args.push('--' + option, address.get(option));
  }
  const code = Module.callMain(args);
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

var Module = {
  canvas: document.getElementById('canvas'),
  glimmoraPersist: persist,
  preRun: [() => {
    FS.mkdirTree(kDataFolder);
    FS.mount(IDBFS, {}, kDataFolder);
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
