#!/usr/bin/env bash
# Prints what the browser build's page downloads: each file raw, gzip -9 and brotli -q 11; then
# the first download (what comes before the game starts), everything a player of a Latin-script
# language downloads (that and the background packages), and each font file of the on-demand
# packages (the CJK fonts, fetched only for a text that needs them); the font pieces (one
# package each, fetched for a character of their range) are summed up per font, with brotli
# -q 9 (16 times as fast as -q 11 on fonts, 5-10% larger), so the sum of 45 MB stays quick.
set -euo pipefail
out=${1:?usage: sizes.sh WEB_FOLDER}
mib() { awk -v b="$1" 'BEGIN { printf "%.2f MiB", b / 1048576 }'; }
row() { printf '%-34s %12d %12d %12d\n' "$1" "$(wc -c <"$2")" "$(gzip -9 -c "$2" | wc -c)" "$3"; }
brotli_size() { brotli -q 11 -c "$1" | wc -c; }

# Package file names by delivery (start, background, onDemand), from packages.json.
packages() {
  /usr/bin/python3 -c 'import json, sys
for package in json.load(open(sys.argv[1]))["packages"]:
    if package["delivery"] == sys.argv[2]: print(package["file"])' "$out/packages.json" "$1"
}

first=0; latin=0
printf '%-34s %12s %12s %12s\n' file raw gzip brotli
for f in index.html tab-owner.js glimmora-page.js service-worker.js index.js index.wasm packages.json $(packages start); do
  br=$(brotli_size "$out/$f"); row "$f" "$out/$f" "$br"
  first=$((first + br))
done
latin=$first
for f in $(packages background); do
  br=$(brotli_size "$out/$f"); row "$f" "$out/$f" "$br"
  latin=$((latin + br))
done
echo "first download, before the game starts (brotli): $(mib "$first")"
echo "everything a Latin-script player downloads (brotli): $(mib "$latin")"

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
declare -A piece_count piece_raw piece_brotli piece_largest
for f in $(packages onDemand); do
  # A font piece: NAME-NN-HASH.data, summed up per font.
  if [[ $f =~ ^(.+)-[0-9]+-[0-9a-f]+\.data$ ]]; then
    font=${BASH_REMATCH[1]}
    br=$(brotli -q 9 -c "$out/$f" | wc -c)
    piece_count[$font]=$((${piece_count[$font]:-0} + 1))
    piece_raw[$font]=$((${piece_raw[$font]:-0} + $(wc -c <"$out/$f")))
    piece_brotli[$font]=$((${piece_brotli[$font]:-0} + br))
    [ "$br" -gt "${piece_largest[$font]:-0}" ] && piece_largest[$font]=$br
    continue
  fi
  br=$(brotli_size "$out/$f")
  row "$f" "$out/$f" "$br"
  # Each file of the package on its own.
  /usr/bin/python3 -c 'import json, os, sys
out, name, scratch = sys.argv[1:]
package = next(p for p in json.load(open(os.path.join(out, "packages.json")))["packages"] if p["file"] == name)
data = open(os.path.join(out, name), "rb").read()
for file in package["files"]:
    with open(os.path.join(scratch, os.path.basename(file["path"])), "wb") as part:
        part.write(data[file["offset"]:file["offset"] + file["size"]])
    print(os.path.basename(file["path"]))' "$out" "$f" "$scratch" | while read -r part; do
    row "  $part" "$scratch/$part" "$(brotli_size "$scratch/$part")"
  done
done
for font in "${!piece_count[@]}"; do
  echo "$font in ${piece_count[$font]} pieces: $(mib "${piece_raw[$font]}") raw, $(mib "${piece_brotli[$font]}") brotli -q 9, the largest $((${piece_largest[$font]} / 1024)) KiB"
done | sort
