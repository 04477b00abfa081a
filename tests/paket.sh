#!/bin/sh
# SPDX-License-Identifier: GPL-2.0-or-later
# The Debian package, built as `make deb` builds it: it builds, lintian
# finds no error and no warning in it, and it holds exactly the expected
# files. With GTK 3, the package of the GTK 3 build (`make deb GTK=3`).
# Skipped (77) where the Debian packaging tools are missing.
# Usage: paket.sh SOURCE_DIR VERSION GTK
set -eu
quellen=$1
version=$2
gtk=$3

. "$(dirname "$0")/pruefung.sh"
brauche deb dpkg-buildpackage dh lintian

liste="$ziel/liste"
# The package build and lintian leave scratch files in TMPDIR (lintian its
# mldbm-elf-* files): they stay in this test's own directory.
mkdir "$ziel/tmp"
export TMPDIR="$ziel/tmp"

# The package's version is the project's, with the Debian revision.
paketversion=$(dpkg-parsechangelog -l "$quellen/debian/changelog" -S Version)
[ "${paketversion%-*}" = "$version" ] ||
    falsch "debian/changelog has version $paketversion, the project $version"

if ! "$quellen/packaging/debian-paket" "$ziel" 2 "$gtk" >"$ziel/bau.log" 2>&1; then
    tail -n 40 "$ziel/bau.log" >&2
    echo "FAILED: the package does not build (packaging/debian-paket)" >&2
    exit 1
fi
arch=$(dpkg --print-architecture)
deb="$ziel/spurlix_${paketversion}_$arch.deb"
dbgsym="$ziel/spurlix-dbgsym_${paketversion}_$arch.deb"
for datei in "$deb" "$dbgsym"; do
    [ -f "$datei" ] || { echo "FAILED: ${datei##*/} was not built" >&2; exit 1; }
done

# Both packages, the build information and the changes, as lintian sees
# them; the info and pedantic tags are shown but do not fail the test.
lintian --fail-on error,warning -I --pedantic "$ziel/spurlix_${paketversion}_$arch.changes" ||
    falsch "lintian reports errors or warnings"

inhalt() {
    dpkg-deb --fsys-tarfile "$1" | tar -tf - | grep -v '/$' | sed 's|^\./||' | LC_ALL=C sort
}
erwartet="usr/bin/spurlix
usr/share/applications/spurlix.desktop
usr/share/doc/spurlix/changelog.Debian.gz
usr/share/doc/spurlix/copyright
usr/share/icons/hicolor/32x32/apps/spurlix.png
usr/share/icons/hicolor/scalable/apps/spurlix.svg
usr/share/lintian/overrides/spurlix
usr/share/man/man1/spurlix.1.gz
usr/share/metainfo/io.github.spurlix.spurlix.metainfo.xml
$(sprachdateien usr/share .gz)"
inhalt "$deb" >"$liste"
printf '%s\n' "$erwartet" | LC_ALL=C sort | diff -u - "$liste" >&2 || falsch "the package does not hold the expected files"

# The program's debug symbols are in the -dbgsym package, found by its
# build ID as debuggers look them up.
dpkg-deb -x "$deb" "$ziel/paket"
id=$(readelf -n "$ziel/paket/usr/bin/spurlix" | sed -n 's/^ *Build ID: *//p')
inhalt "$dbgsym" | grep '\.debug$' >"$liste" || true
echo "usr/lib/debug/.build-id/$(echo "$id" | cut -c1-2)/$(echo "$id" | cut -c3-).debug" | diff -u - "$liste" >&2 ||
    falsch "the -dbgsym package does not hold the program's debug symbols alone"

# The toolkit it was built on, and what the program needs beside its
# libraries.
felder=$(dpkg-deb -f "$deb" Depends Recommends)
case $gtk in
    3) toolkit=libgtk-3-0 ;;
    *) toolkit=libgtk2.0-0 ;;
esac
printf '%s\n' "$felder" | grep -q "^Depends: .*\b$toolkit\b" || falsch "the package does not depend on $toolkit"
printf '%s\n' "$felder" | grep -q '^Depends: .*\bxterm\b' || falsch "the package does not depend on xterm"
printf '%s\n' "$felder" | grep -q '^Depends: .*\bfonts-liberation\b' || falsch "the package does not depend on fonts-liberation"
printf '%s\n' "$felder" | grep -qx 'Recommends: sudo' || falsch "the package does not recommend sudo"

exit $fehler
