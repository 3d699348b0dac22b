#!/usr/bin/env bash
# Cuts the game's Noto fonts down to the characters it shows, for the page:
#
#   bash scripts/web/fonts.sh FOLDER
#
# The characters: every one in the game's sources (the translation tables,
# the rules pages, the names), printable ASCII and Latin-1 (a typed name), the
# whole Devanagari and Gujarati blocks and the joiners their shaping uses. The
# fonts keep their layout tables and hinting, so text is shaped and drawn as
# on the desktop. Does nothing when FOLDER already holds this cut.
set -euo pipefail

out="${1:?usage: fonts.sh FOLDER}"
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
noto=/usr/share/fonts/truetype/noto
fonts=(NotoSans-Regular NotoSans-Bold NotoSansDisplay-Regular NotoSansDisplay-Bold
  NotoSansDevanagari-Regular NotoSansDevanagari-Bold NotoSansGujarati-Regular NotoSansGujarati-Bold
  NotoSerif-Regular NotoSerif-Bold NotoSerif-Italic NotoSerifDisplay-Regular NotoSerifDisplay-Bold
  NotoSerifDisplay-BoldItalic)

mkdir -p "$out"
chars="$(mktemp)"
trap 'rm -f "$chars"' EXIT
# Python 3 from the system: the one fonttools is installed for.
/usr/bin/python3 - "$root/src" >"$chars" <<'PY'
import pathlib, sys
seen = set()
for path in pathlib.Path(sys.argv[1]).rglob("*"):
    if path.suffix in (".cpp", ".h"):
        seen.update(path.read_text(encoding="utf-8"))
ranges = [(0x20, 0x7E), (0xA0, 0xFF), (0x900, 0x97F), (0xA80, 0xAFF), (0x200C, 0x200D), (0x25CC, 0x25CC)]
for lo, hi in ranges:
    seen.update(chr(c) for c in range(lo, hi + 1))
print("".join(sorted(c for c in seen if c.isprintable() or c in "\u200c\u200d")))
PY
key="$( { cat "$chars"; printf '%s\n' "${fonts[@]}"; } | sha256sum | cut -c1-16)"
if [ -f "$out/.cut-$key" ]; then exit 0; fi
rm -f "$out"/*.ttf "$out"/.cut-*
for f in "${fonts[@]}"; do
  [ -f "$noto/$f.ttf" ] || { echo "fonts: $noto/$f.ttf not found: install fonts-noto-core" >&2; exit 1; }
  pyftsubset "$noto/$f.ttf" --text-file="$chars" --layout-features='*' --output-file="$out/$f.ttf"
done
touch "$out/.cut-$key"
echo "fonts: $(du -cb "$out"/*.ttf | tail -1 | cut -f1) bytes in ${#fonts[@]} fonts ($(wc -m <"$chars") characters)" >&2
