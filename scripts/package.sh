#!/usr/bin/env bash
# Builds the Debian package of Lantern Rook and checks it.
#
#   bash scripts/package.sh          builds build-package/lanternrook_<version>_<arch>.deb
#                                    (Release, with Debian's hardening flags), then runs
#                                    lintian, desktop-file-validate and appstreamcli on it
#   bash scripts/package.sh --test   then installs it into a fresh Debian 12 root and runs
#                                    the installed game there (ctest -L package; needs root)
#
# LR_PACKAGE_BUILD_DIR picks another build folder. Exits non-zero when a step
# fails or lintian reports an error.
set -euo pipefail

source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
lr_start package --test "$@"
run_test=$flag_given

build_dir="${LR_PACKAGE_BUILD_DIR:-build-package}"
lr_ninja_folder package "$build_dir"

# The flags Debian builds its packages with (fortified, stack protector,
# read-only relocations, bind now), without -g: the package ships stripped.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
cxxflags="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)"
cxxflags="$(printf '%s\n' "$cxxflags" | sed -E 's/(^| )-g( |$)/ /g; s/(^| )-O2( |$)/ /g')"
ldflags="$(dpkg-buildflags --get LDFLAGS)"

cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=Release -DLR_PACKAGE=ON -DLR_BUILD_TESTS=ON \
  -DLR_BUILD_BENCH=OFF -DCMAKE_CXX_FLAGS="$cxxflags" -DCMAKE_EXE_LINKER_FLAGS="$ldflags"
cmake --build "$build_dir" --target lanternrook package_files png_check -j"$(nproc)"

rm -f "$build_dir"/lanternrook_*.deb
(cd "$build_dir" && cpack -G DEB)
deb=$(ls "$build_dir"/lanternrook_*.deb)
echo "package: $deb"
dpkg-deb --field "$deb" Package Version Installed-Size Depends Recommends

desktop-file-validate packaging/lanternrook.desktop
appstreamcli validate --no-net packaging/com.lanternrook.game.metainfo.xml
version=$(dpkg-deb --field "$deb" Version)
if ! grep -q "<release version=\"$version\"" packaging/com.lanternrook.game.metainfo.xml; then
  echo "package: packaging/com.lanternrook.game.metainfo.xml has no <release> for $version: add one" >&2
  exit 1
fi

# lintian as root says so on stderr; errors fail the build, the rest is listed.
report=$(lintian --info --display-info "$deb" 2>/dev/null) || true
if [ -n "$report" ]; then
  printf '%s\n' "$report"
fi
if printf '%s\n' "$report" | grep -q '^E: '; then
  echo "package: lintian reports errors" >&2
  exit 1
fi
echo "package: lintian reports no error"

if [ "$run_test" -eq 1 ]; then
  ctest --test-dir "$build_dir" -L package --output-on-failure --no-tests=error
fi
