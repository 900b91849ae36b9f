// Which tab of this browser owns the game's data. Every tab of the game keeps its own copy of
// the data folder in memory and copies it into the browser's IndexedDB, so two tabs running at
// once would overwrite each other's progress: only the owner loads and writes the data.
//
// Ownership is a Web Lock (navigator.locks) held for the page's life; the browser hands it on
// when the page goes, also when it is killed. Browsers without Web Locks (Safari before 15.4,
// Firefox before 96, Chrome before 69, and every browser on a page not served from https:// or
// localhost, such as a phone trying the game from a computer on its network) use a lease in
// localStorage instead: the owner renews it every second, a lease not renewed for a few seconds
// is free, and an owner that finds its lease taken (its timers were held while hidden) stops
// before it writes again.
//
// Tabs talk through localStorage's storage event (every browser has it): a tab asks the owner to
// hand the data over, and a new owner says it started, so other tabs waiting give up.
'use strict';

const tabOwner = (() => {
  const kLockName = 'glimmora-data';
  const kLeaseKey = 'glimmora-owner';
  const kMessageKey = 'glimmora-tab-message';
  // A page loading again (a reload) may find the lock still held by the page it replaces for a
  // moment: a new page waits this long before it counts the data as another tab's.
  const kClaimGraceMs = 1500;
  const kLeaseBeatMs = 1000;
  const kLeaseStaleMs = 5000;
  // After writing a lease, how long a tab waits to see whether another tab wrote over it.
  const kLeaseSettleMs = 150;
  const kLeasePollMs = 250;

  const tabId = Math.random().toString(36).slice(2) + Date.now().toString(36);
  const handlers = {message: new Map(), lost: () => {}};
  let releaseLock = null;  // ends the held lock's request
  let waiting = null;      // the AbortController of a claim still waiting
  let leaseBeat = 0;

  // localStorage, when the page may write it (a browser's settings can forbid it).
  const store = (() => {
    try {
      window.localStorage.setItem(kMessageKey, '');
      return window.localStorage;
    } catch (error) {
      return null;
    }
  })();
  // False when the browser refused the write (its storage is full).
  function write(key, value) {
    try {
      store.setItem(key, value);
      return true;
    } catch (error) {
      return false;
    }
  }

  function post(type) {
    if (store) write(kMessageKey, JSON.stringify({type, tab: tabId, at: Date.now()}));
  }

  window.addEventListener('storage', event => {
    if (event.key === kMessageKey && event.newValue) {
      const message = JSON.parse(event.newValue);
      const handler = message.tab !== tabId && handlers.message.get(message.type);
      if (handler) handler();
    } else if (event.key === kLeaseKey && leaseBeat && !leaseIsMine()) {
      loseLease();
    }
  });

  // A closed tab frees its lease at once rather than after it goes stale. A page kept by the
  // back-forward cache and shown again renews the lease only if no tab took it meanwhile.
  window.addEventListener('pagehide', () => {
    if (leaseBeat && leaseIsMine()) write(kLeaseKey, JSON.stringify({tab: tabId, at: 0}));
  });

  // ---- Web Locks ----

  // Resolves true once the lock is this tab's; false when `wait` is not set and another tab
  // keeps it past the grace time, or when the wait was given up.
  function claimLock(wait) {
    const controller = new AbortController();
    waiting = controller;
    if (!wait) setTimeout(() => controller.abort(), kClaimGraceMs);  // no effect once granted
    return new Promise((resolve, reject) => {
      navigator.locks.request(kLockName, {signal: controller.signal}, () => {
        waiting = null;
        resolve(true);
        return new Promise(release => { releaseLock = release; });
      }).catch(error => {
        waiting = null;
        if (error.name === 'AbortError') resolve(false);
        else reject(error);
      });
    });
  }

  // ---- The localStorage lease ----

  function readLease() {
    try {
      return JSON.parse(store.getItem(kLeaseKey));
    } catch (error) {
      return null;
    }
  }
  function leaseIsMine() {
    const lease = readLease();
    return Boolean(lease && lease.tab === tabId);
  }
  function leaseFree() {
    const lease = readLease();
    return !lease || lease.tab === tabId || Date.now() - lease.at > kLeaseStaleMs;
  }
  function writeLease() {
    return write(kLeaseKey, JSON.stringify({tab: tabId, at: Date.now()}));
  }
  function loseLease() {
    clearInterval(leaseBeat);
    leaseBeat = 0;
    handlers.lost();
  }

  function claimLease(wait) {
    const controller = {aborted: false, abort() { this.aborted = true; }};
    waiting = controller;
    const end = Date.now() + (wait ? Infinity : kClaimGraceMs);
    return new Promise(resolve => {
      const finish = owned => {
        waiting = null;
        resolve(owned);
      };
      const retry = () => {
        if (controller.aborted || Date.now() >= end) finish(false);
        else setTimeout(attempt, kLeasePollMs);
      };
      const attempt = () => {
        if (controller.aborted) return finish(false);
        if (!leaseFree()) return retry();
        if (!writeLease()) return retry();
        setTimeout(() => {
          if (!leaseIsMine()) return retry();
          // A renewal the browser refuses lets the lease go stale; then another tab may take it,
          // and the next beat sees that.
          leaseBeat = setInterval(() => (leaseIsMine() ? writeLease() : loseLease()), kLeaseBeatMs);
          finish(true);
        }, kLeaseSettleMs);
      };
      attempt();
    });
  }

  const locks = Boolean(navigator.locks && navigator.locks.request);

  return {
    // Resolves true once this tab owns the data. Without `wait` it gives up (false) when
    // another tab keeps it; with `wait` it waits until the owner lets go or the wait is given up.
    claim(wait) {
      if (locks) return claimLock(wait);
      if (!store) {
        console.warn('Glimmora: this browser can neither lock nor lease the data; two tabs of the game could overwrite each other');
        return Promise.resolve(true);
      }
      return claimLease(wait);
    },
    // Gives up a claim still waiting (it resolves false).
    stopWaiting() {
      if (waiting) waiting.abort();
    },
    // Lets the data go to the next tab that asks.
    release() {
      if (releaseLock) releaseLock();
      releaseLock = null;
      if (leaseBeat) {
        clearInterval(leaseBeat);
        leaseBeat = 0;
        if (leaseIsMine()) store.removeItem(kLeaseKey);
      }
    },
    // False once a lease was lost (locks are never taken away).
    stillOwner() {
      return locks || !store || leaseIsMine();
    },
    // Tells the other tabs: 'hand-over' (asks the owner to let go), 'started' (a new owner runs).
    post,
    on(type, handler) {
      handlers.message.set(type, handler);
    },
    // The lease was taken by another tab while this one could not renew it.
    onLost(handler) {
      handlers.lost = handler;
    },
  };
})();
