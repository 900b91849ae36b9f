#!/usr/bin/env bash
# Prints what the browser build's page downloads: each file raw, gzip -9 and brotli -q 11, then
# what comes before the game starts and the whole (what a Latin-script player downloads).
set -euo pipefail
out=${1:?usage: sizes.sh WEB_FOLDER}
mib() { awk -v b="$1" 'BEGIN { printf "%.2f MiB", b / 1048576 }'; }
first=0; all=0
printf '%-22s %12s %12s %12s\n' file raw gzip brotli
for f in index.html glimmora-page.js index.js index.wasm index.data; do
  [ -f "$out/$f" ] || continue
  raw=$(stat -c %s "$out/$f")
  gz=$(gzip -9 -c "$out/$f" | wc -c)
  br=$(brotli -q 11 -c "$out/$f" | wc -c)
  printf '%-22s %12d %12d %12d\n' "$f" "$raw" "$gz" "$br"
  [ "$f" != index.data ] && first=$((first + br))
  all=$((all + br))
done
echo "code before the game starts (brotli): $(mib "$first")"
echo "everything (brotli): $(mib "$all")"
