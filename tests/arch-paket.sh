#!/bin/sh
# SPDX-License-Identifier: GPL-2.0-or-later
# The Arch package, built as an Arch user builds it: makepkg with the
# PKGBUILD and the release tarball that `make dist` puts side by side, as
# an unprivileged user (makepkg refuses root), without the check for
# dependencies (pacman knows no packages here). makepkg checks the
# tarball's checksum; the package holds the expected files, depends on
# gtk3, xterm and ttf-liberation, and its program answers with the
# version. Skipped (77) without root (to become the user nobody) or where
# makepkg, pacman, bsdtar or fakeroot is missing.
# Usage: arch-paket.sh SOURCE_DIR VERSION
set -eu
quellen=$1
version=$2
. "$(dirname "$0")/pruefung.sh"

if [ "$(id -u)" -ne 0 ]; then
    echo "SKIPPED: makepkg runs as the user nobody, and becoming nobody needs root"
    exit 77
fi
# Debian's makepkg needs the pacman program even with --nodeps: without
# it, it stops at once with nothing but "An unknown error has occurred".
brauche test makepkg pacman bsdtar fakeroot runuser xz

"$quellen/packaging/quellarchiv" "$ziel/dist" >/dev/null 2>&1 || { echo "FAILED: packaging/quellarchiv failed" >&2; exit 1; }
chown -R nobody "$ziel"
cd "$ziel/dist"
# makepkg writes to the home's cache; the package lands beside the PKGBUILD.
als_nobody() {
    runuser -u nobody -- env -i PATH=/usr/bin:/bin HOME="$ziel" LC_ALL=C.UTF-8 "$@"
}
als_nobody makepkg --printsrcinfo >"$ziel/srcinfo" || falsch "makepkg --printsrcinfo failed"
for zeile in "depends = gtk3" "depends = xterm" "depends = ttf-liberation" "makedepends = cmake" "optdepends = sudo: .*" \
    "license = GPL-2.0-or-later" "pkgver = $version" \
    "sha256sums = $(cut -d' ' -f1 "spurlix-$version.tar.xz.sha256")"; do
    grep -qx "	$zeile" "$ziel/srcinfo" || falsch "the PKGBUILD lacks \"$zeile\""
done
if ! als_nobody makepkg --nodeps --noconfirm --noprogressbar >"$ziel/bau.log" 2>&1; then
    tail -n 40 "$ziel/bau.log" >&2
    echo "FAILED: makepkg failed" >&2
    exit 1
fi
paket=$(find "$ziel/dist" -maxdepth 1 -name "spurlix-$version-*.pkg.tar.*")
if [ -z "$paket" ] || [ ! -f "$paket" ]; then
    echo "FAILED: no package spurlix-$version-*.pkg.tar.* was built" >&2
    exit 1
fi

erwartet="usr/bin/spurlix
usr/share/applications/spurlix.desktop
usr/share/doc/spurlix/README.md
usr/share/icons/hicolor/32x32/apps/spurlix.png
usr/share/icons/hicolor/scalable/apps/spurlix.svg
usr/share/man/man1/spurlix.1.gz
usr/share/metainfo/io.github.spurlix.spurlix.metainfo.xml
$(sprachdateien usr/share .gz)"
bsdtar -tf "$paket" | grep -v -e '/$' -e '^\.' | LC_ALL=C sort >"$ziel/liste"
printf '%s\n' "$erwartet" | LC_ALL=C sort | diff -u - "$ziel/liste" >&2 || falsch "the package does not hold the expected files"
bsdtar -xOf "$paket" .PKGINFO >"$ziel/pkginfo"
for zeile in "depend = gtk3" "depend = xterm" "depend = ttf-liberation" "optdepend = sudo: .*" "license = GPL-2.0-or-later"; do
    grep -qx "$zeile" "$ziel/pkginfo" || falsch "the package's .PKGINFO lacks \"$zeile\""
done
mkdir "$ziel/wurzel"
bsdtar -C "$ziel/wurzel" -xf "$paket" usr/bin/spurlix
antwort=$("$ziel/wurzel/usr/bin/spurlix" --version) || falsch "the packaged spurlix --version failed"
[ "$antwort" = "spurlix $version" ] || falsch "the packaged program says \"$antwort\", not spurlix $version"

exit $fehler
