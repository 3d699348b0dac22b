#!/usr/bin/env bash
# Installs the built package into a fresh minimal Debian 12 root with apt-get,
# as a user does, and runs the installed game there: its version, ten
# headless deals, and a screenshot of the menu under Xvfb. Prints the
# installed size and fails above 20 MB.
#   install.sh BUILD_DIR PNG_CHECK
# The root is made once by debootstrap (with xvfb and xauth) and kept as a
# tarball in BUILD_DIR/package-root/, with the packages apt-get downloads, so
# a second run in the same build folder fetches little. Every run unpacks a
# fresh copy and removes it, with its mounts, on every way out.
# LR_DEBIAN_MIRROR picks the mirror (default http://deb.debian.org/debian).
set -u
build=$(cd "$1" && pwd) || exit 1
check=$2
suite=bookworm
mirror=${LR_DEBIAN_MIRROR:-http://deb.debian.org/debian}
limit_kib=$((20 * 1024))

skip() {
  echo "$1: skipped"
  exit 77
}
fail() {
  echo "FAILED: $1"
  exit 1
}

[ "$(id -u)" -eq 0 ] || skip "needs root (debootstrap, chroot and mount)"
command -v debootstrap >/dev/null 2>&1 || skip "debootstrap is not installed"
shopt -s nullglob
debs=("$build"/lanternrook_*.deb)
shopt -u nullglob
[ ${#debs[@]} -gt 0 ] || skip "no package in $build (bash scripts/package.sh builds one)"
[ ${#debs[@]} -eq 1 ] || fail "more than one package in $build: ${debs[*]}"
deb=${debs[0]}

state=$build/package-root
base=$state/$suite-base.tar
archives=$state/archives
mkdir -p "$archives/partial" || fail "cannot make $archives"

# Unmounts whatever is mounted at or below $1, deepest first.
unmount_below() {
  local m
  while IFS= read -r m; do
    umount "$m" 2>/dev/null || umount -l "$m" 2>/dev/null || echo "could not unmount $m"
  done < <(awk -v top="$1" '$2 == top || index($2, top "/") == 1 { print $2 }' /proc/mounts | sort -r)
}
root=
cleanup() {
  [ -n "$root" ] || return 0
  unmount_below "$root"
  # --one-file-system: never into a mount that is still there.
  rm -rf --one-file-system "$root"
  root=
}
trap cleanup EXIT
trap 'exit 1' INT TERM HUP

in_root() {
  chroot "$root" /usr/bin/env -i PATH=/usr/local/bin:/usr/bin:/bin:/usr/sbin:/sbin:/usr/games \
    HOME=/root LANG=C.UTF-8 DEBIAN_FRONTEND=noninteractive "$@"
}

# A run that was killed outright leaves its root behind: clear it first.
for stale in "$state"/root.*; do
  [ -d "$stale" ] || continue
  unmount_below "$stale"
  rm -rf --one-file-system "$stale"
done

began=$SECONDS
if [ ! -f "$base" ]; then
  echo "making a minimal $suite root with debootstrap from $mirror (once per build folder)"
  root=$(mktemp -d "$state/root.XXXXXX") || fail "cannot make a folder in $state"
  if ! debootstrap --variant=minbase --include=xvfb,xauth "$suite" "$root" "$mirror" >"$state/debootstrap.log" 2>&1; then
    tail -20 "$state/debootstrap.log"
    fail "debootstrap did not finish (log: $state/debootstrap.log)"
  fi
  printf 'deb %s %s main\ndeb %s %s-updates main\ndeb http://deb.debian.org/debian-security %s-security main\n' \
    "$mirror" "$suite" "$mirror" "$suite" "$suite" >"$root/etc/apt/sources.list"
  rm -f "$root"/var/cache/apt/archives/*.deb
  tar -C "$root" -cf "$base.part" . || fail "cannot write $base"
  mv "$base.part" "$base"
  cleanup
  echo "root made in $((SECONDS - began)) s"
fi

root=$(mktemp -d "$state/root.XXXXXX") || fail "cannot make a folder in $state"
tar -C "$root" -xf "$base" || fail "cannot unpack $base"
# /proc, /dev and the kept packages.
mount -t proc proc "$root/proc" || skip "cannot mount /proc in the root (no mount permission here)"
mount --bind /dev "$root/dev" || fail "cannot bind /dev into the root"
mount --bind "$archives" "$root/var/cache/apt/archives" || fail "cannot bind the package cache"

size_before=$(du -sk --one-file-system "$root" | cut -f1)
cp "$deb" "$root/tmp/" || fail "cannot copy the package into the root"
in_root apt-get update -q >"$state/apt.log" 2>&1 || { tail -20 "$state/apt.log"; fail "apt-get update failed"; }
if ! in_root apt-get install -y -q "./tmp/$(basename "$deb")" >>"$state/apt.log" 2>&1; then
  tail -30 "$state/apt.log"
  fail "apt-get install of $(basename "$deb") failed (log: $state/apt.log)"
fi
rm -f "$root/tmp/$(basename "$deb")"
size_after=$(du -sk --one-file-system "$root" | cut -f1)
echo "installed with apt-get in $((SECONDS - began)) s"

# The package's own files, and what it claims.
own_kib=0
while IFS= read -r path; do
  [ -f "$root$path" ] && [ ! -L "$root$path" ] && own_kib=$((own_kib + $(du -k "$root$path" | cut -f1)))
done < <(in_root dpkg -L lanternrook)
claimed_kib=$(in_root dpkg-query -W -f='${Installed-Size}' lanternrook)
echo "installed size: $own_kib KiB of the package's own files (Installed-Size: $claimed_kib KiB);" \
  "the root grew by $((size_after - size_before)) KiB with its dependencies"
[ "$own_kib" -le "$limit_kib" ] || fail "the package installs $own_kib KiB, more than 20 MB"
[ "$claimed_kib" -le "$limit_kib" ] || fail "Installed-Size $claimed_kib KiB is more than 20 MB"

for path in /usr/games/lanternrook /usr/share/applications/lanternrook.desktop \
  /usr/share/metainfo/com.lanternrook.game.metainfo.xml /usr/share/man/man6/lanternrook.6.gz \
  /usr/share/icons/hicolor/48x48/apps/lanternrook.png /usr/share/icons/hicolor/256x256/apps/lanternrook.png \
  /usr/share/icons/hicolor/scalable/apps/lanternrook.svg; do
  [ -e "$root$path" ] || fail "the package did not install $path"
done

version=$(in_root lanternrook --version) || fail "lanternrook --version exited with $?"
echo "lanternrook --version: $version"
[[ $version =~ ^Lantern\ Rook\ [0-9]+\.[0-9]+\.[0-9]+\ \(commit\ [^\)]+\)$ ]] ||
  fail "lanternrook --version printed an unexpected line"

mkdir -p "$root/tmp/data"
summary=$(in_root XDG_DATA_HOME=/tmp/data lanternrook simulate --deals 10 --seed 1) ||
  fail "lanternrook simulate --deals 10 exited with $?: $summary"
echo "lanternrook simulate --deals 10: $summary"
[[ $summary == *'"deals":10'* && $summary == *'"errors":0'* ]] || fail "the simulation did not play 10 clean deals"

in_root XDG_DATA_HOME=/tmp/data SDL_AUDIODRIVER=dummy xvfb-run -a -s "-screen 0 1280x720x24" \
  lanternrook --language English --silent --log /tmp/game.log --probe-url http://127.0.0.1:9/ \
  --screenshot /tmp/menu.png --at 9 --quit-after 9.5 </dev/null || fail "the game under Xvfb exited with $?"
grep -qF "Toast: Check Your Internet Connection!" "$root/tmp/game.log" ||
  fail "the start-up screen did not reach the menu (log: $(tail -3 "$root/tmp/game.log"))"
"$check" "$root/tmp/menu.png" || fail "the screenshot of the menu is not a picture"
echo "passed in $((SECONDS - began)) s"
