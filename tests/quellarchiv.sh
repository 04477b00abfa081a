#!/bin/sh
# SPDX-License-Identifier: GPL-2.0-or-later
# The release tarball as `make dist` makes it: one folder spurlix-VERSION/
# with every file of the checkout (what git tracks, and new files it does
# not ignore) and nothing else, a .sha256 that sha256sum accepts, the
# PKGBUILD beside it with the same checksum, the same bytes when made
# twice; and unpacked alone, away from the checkout, it configures, builds
# and installs with CMake on the toolkit GTK, and makes the same tarball
# again. Skipped (77) where tar cannot compress with xz.
# Usage: quellarchiv.sh SOURCE_DIR VERSION GTK
set -eu
quellen=$1
version=$2
gtk=$3
. "$(dirname "$0")/pruefung.sh"
brauche dist tar xz sha256sum

name=spurlix-$version
archiv=$name.tar.xz

if ! "$quellen/packaging/quellarchiv" "$ziel/eins" >"$ziel/dist.log" 2>&1; then
    cat "$ziel/dist.log" >&2
    echo "FAILED: packaging/quellarchiv failed" >&2
    exit 1
fi
"$quellen/packaging/quellarchiv" "$ziel/zwei" >/dev/null 2>&1 || falsch "packaging/quellarchiv failed the second time"
cmp -s "$ziel/eins/$archiv" "$ziel/zwei/$archiv" || falsch "two runs of packaging/quellarchiv made different tarballs"
(cd "$ziel/eins" && sha256sum -c --quiet "$archiv.sha256") || falsch "$archiv.sha256 does not fit the tarball"
summe=$(cut -d' ' -f1 "$ziel/eins/$archiv.sha256")
grep -qx "sha256sums=('$summe')" "$ziel/eins/PKGBUILD" || falsch "the PKGBUILD beside the tarball lacks its checksum"
bash -n "$ziel/eins/PKGBUILD" || falsch "the PKGBUILD is no valid bash"

# One folder, holding exactly the checkout's files.
tar -tJf "$ziel/eins/$archiv" | LC_ALL=C sort >"$ziel/inhalt"
grep -v "^$name/" "$ziel/inhalt" >&2 && falsch "these entries lie outside $name/"
sed -n "s|^$name/||p" "$ziel/inhalt" >"$ziel/dateien"
if git -C "$quellen" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    (cd "$quellen" && git ls-files --cached --others --exclude-standard | while IFS= read -r datei; do
        [ -e "$datei" ] && printf '%s\n' "$datei"
    done) | LC_ALL=C sort >"$ziel/erwartet"
    diff -u "$ziel/erwartet" "$ziel/dateien" >&2 || falsch "the tarball does not hold exactly the checkout's files"
fi
for datei in CMakeLists.txt COPYING README.md HACKING.md src/main.cpp resources/spurlix.ui doc/spurlix.1.in \
    debian/control packaging/rpm/spurlix.spec packaging/arch/PKGBUILD setup/einrichten; do
    grep -qx "$datei" "$ziel/dateien" || falsch "the tarball lacks $datei"
done
[ ! -d "$quellen/po" ] || grep -q '^po/' "$ziel/dateien" || falsch "the tarball lacks po/"
grep -E '(^|/)\.git(/|$)|^build(-[^/]*)?/|^obj-' "$ziel/dateien" >&2 && falsch "the tarball holds git or build output"

# Unpacked alone: configure, build, install; the program answers with the
# version.
mkdir "$ziel/auspacken"
tar -C "$ziel/auspacken" -xJf "$ziel/eins/$archiv"
quelle="$ziel/auspacken/$name"
if ! { cmake -S "$quelle" -B "$ziel/bau" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DSPURLIX_GTK="$gtk" &&
    cmake --build "$ziel/bau" -j 2 && DESTDIR="$ziel/wurzel" cmake --install "$ziel/bau" --prefix /usr; } \
    >"$ziel/bau.log" 2>&1; then
    tail -n 40 "$ziel/bau.log" >&2
    echo "FAILED: the unpacked tarball does not configure, build and install on GTK $gtk" >&2
    exit 1
fi
antwort=$("$ziel/wurzel/usr/bin/spurlix" --version) || falsch "the installed spurlix --version failed"
[ "$antwort" = "spurlix $version" ] || falsch "the installed program says \"$antwort\", not spurlix $version"
for datei in applications/spurlix.desktop man/man1/spurlix.1 metainfo/io.github.spurlix.spurlix.metainfo.xml; do
    [ -f "$ziel/wurzel/usr/share/$datei" ] || falsch "the installation lacks share/$datei"
done

# Outside git, packaging/quellarchiv takes everything but the build output: the
# unpacked tarball makes one of the same files.
"$quelle/packaging/quellarchiv" "$ziel/nochmal" >/dev/null 2>&1 || falsch "packaging/quellarchiv fails in the unpacked tarball"
tar -tJf "$ziel/nochmal/$archiv" | LC_ALL=C sort | diff -u "$ziel/inhalt" - >&2 ||
    falsch "the unpacked tarball makes a tarball of other files"

exit $fehler
