#!/bin/sh
# SPDX-License-Identifier: GPL-2.0-or-later
# What the installation puts in place: exactly the expected files under
# DESTDIR and the prefix, each one valid for the tools that read it, and
# nothing of it left after the uninstallation.
# Usage: installation.sh BUILD_DIR SOURCE_DIR SYMBOLBILD_PROGRAM
set -eu
bau=$1
quellen=$2
symbolbild=$3

. "$(dirname "$0")/pruefung.sh"
# The installation goes into $ziel/wurzel, the scratch files beside it.
liste="$ziel/liste"
wurzel="$ziel/wurzel"
mkdir "$wurzel"
dateien() {
    (cd "$wurzel" && find . ! -type d | sed 's|^\./||' | LC_ALL=C sort)
}

# An unusual prefix, so that a path that ignores it shows up.
prefix=/opt/spurlix
DESTDIR="$wurzel" cmake --install "$bau" --prefix "$prefix" >/dev/null
p="$wurzel$prefix"

sprachliste=$(sprachdateien opt/spurlix/share)
erwartet="opt/spurlix/bin/spurlix
opt/spurlix/share/applications/spurlix.desktop
opt/spurlix/share/icons/hicolor/32x32/apps/spurlix.png
opt/spurlix/share/icons/hicolor/scalable/apps/spurlix.svg
opt/spurlix/share/man/man1/spurlix.1
opt/spurlix/share/metainfo/io.github.spurlix.spurlix.metainfo.xml
$sprachliste"
dateien >"$liste"
printf '%s\n' "$erwartet" | LC_ALL=C sort | diff -u - "$liste" >&2 || falsch "the installed files are not the expected ones"
[ -x "$p/bin/spurlix" ] || falsch "bin/spurlix is not executable"

# The desktop entry and the AppStream data, as the desktop and the
# software centres check them.
desktop="$p/share/applications/spurlix.desktop"
meldungen=$(desktop-file-validate "$desktop" 2>&1) || falsch "desktop-file-validate failed"
[ -z "$meldungen" ] || falsch "desktop-file-validate: $meldungen"
metainfo="$p/share/metainfo/io.github.spurlix.spurlix.metainfo.xml"
appstreamcli validate --pedantic --no-net "$metainfo" >&2 || falsch "appstreamcli validate failed"

# Both carry the English of the catalogue, besides the German.
for schluessel in Name GenericName Comment Keywords; do
    grep -q "^$schluessel=" "$desktop" || falsch "the desktop entry lacks $schluessel"
    grep -q "^$schluessel\[en\]=" "$desktop" || falsch "the desktop entry lacks $schluessel[en]"
done
grep -qx 'GenericName\[en\]=File Search' "$desktop" || falsch "the desktop entry's GenericName[en] is not English"
grep -q '<summary>Dateien mit find suchen</summary>' "$metainfo" || falsch "the AppStream summary is not German"
grep -q '<summary xml:lang="en">Search for files with find</summary>' "$metainfo" ||
    falsch "the AppStream data has no English summary"
# Every paragraph and list item, of the description and of the releases,
# in German and in English.
for element in p li; do
    [ "$(grep -c "<$element>" "$metainfo")" -eq "$(grep -c "<$element xml:lang=\"en\">" "$metainfo")" ] ||
        falsch "the AppStream data's <$element> are not all in English"
done

# The installed program finds its catalogues in its own prefix: in each
# language its --help is what the installed catalogue makes of the German
# one (English, being complete, is no longer German); in German and C it
# speaks German.
deutsch=$(LC_ALL=C.UTF-8 LANGUAGE= "$p/bin/spurlix" --help)
case "$deutsch" in
    "Aufruf: spurlix"*) ;;
    *) falsch "LC_ALL=C.UTF-8 spurlix --help begins with: $deutsch" ;;
esac
[ "$(LC_ALL=de_DE.UTF-8 LANGUAGE= "$p/bin/spurlix" --help)" = "$deutsch" ] ||
    falsch "LC_ALL=de_DE.UTF-8 spurlix --help is not German"
for sprache in $(grep -v '^#' "$quellen/po/LINGUAS"); do
    locale=$(sh "$quellen/setup/locale-zur-sprache" "$sprache")
    erwartet=$(TEXTDOMAINDIR="$p/share/locale" LC_ALL=$locale LANGUAGE= gettext -e -d spurlix -- "$deutsch\n")
    hilfe=$(LC_ALL=$locale LANGUAGE= "$p/bin/spurlix" --help)
    [ "$hilfe" = "$erwartet" ] || falsch "LC_ALL=$locale spurlix --help is not what its catalogue says: $hilfe"
    [ "$sprache" != en ] || [ "$hilfe" != "$deutsch" ] || falsch "LC_ALL=$locale spurlix --help is German"
done

# What the entries name must be installed.
programm=$(sed -n 's/^Exec=//p' "$desktop")
[ -x "$p/bin/${programm%% *}" ] || falsch "Exec=$programm names no installed program"
symbol=$(sed -n 's/^Icon=//p' "$desktop")
for bild in "32x32/apps/$symbol.png" "scalable/apps/$symbol.svg"; do
    [ -f "$p/share/icons/hicolor/$bild" ] || falsch "Icon=$symbol: hicolor/$bild is missing"
done
grep -q '<launchable type="desktop-id">spurlix.desktop</launchable>' "$metainfo" ||
    falsch "the AppStream data does not launch spurlix.desktop"
for gesucht in "Terminal=false" "Categories=Utility;FileTools;"; do
    grep -qx "$gesucht" "$desktop" || falsch "the desktop entry lacks $gesucht"
done

# The PNG holds the very pixels of the program's .ico, at 32 x 32; the SVG
# is drawn by the toolkit's loader at any size.
"$symbolbild" "$quellen/resources/spurlix.ico" "$ziel/ico.png" 32 || falsch "the .ico cannot be read"
"$symbolbild" "$p/share/icons/hicolor/32x32/apps/spurlix.png" "$ziel/png.png" 32 ||
    falsch "the installed PNG is not a 32 x 32 picture"
cmp -s "$ziel/ico.png" "$ziel/png.png" || falsch "the installed PNG differs from the .ico"
for groesse in 32 256; do
    "$symbolbild" "$p/share/icons/hicolor/scalable/apps/spurlix.svg" "$ziel/svg.png" $groesse ||
        falsch "the SVG cannot be drawn at $groesse"
done

# The manual pages, German and each translation, format without a warning.
handbuch="$p/share/man/man1/spurlix.1"
seiten="$handbuch $(printf '%s\n' "$sprachliste" | sed -n "/\/man1\//s|^opt/spurlix|$p|p")"
for seite in $seiten; do
    warnungen=$(preconv "$seite" | groff -man -Tutf8 -ww -z 2>&1) || falsch "groff failed on $seite"
    [ -z "$warnungen" ] || falsch "groff: $seite: $warnungen"
    if grep -q '@' "$seite"; then falsch "$seite holds an unreplaced @VARIABLE@"; fi
done

# The program, its manual page (with a date) and its AppStream data name
# the same version.
version=$("$p/bin/spurlix" --version) || falsch "spurlix --version failed"
version=${version#spurlix }
# (A translated page writes the date's hyphens as \- and leaves out quotes
# that it does not need.)
for seite in $seiten; do
    sed 's/\\-/-/g; s/"//g' "$seite" | grep -q "^\.TH SPURLIX 1 [0-9]\{4\}-[0-9][0-9]-[0-9][0-9] spurlix $version " ||
        falsch "$seite has no date or not the version $version"
done
grep -q "<release version=\"$version\" date=\"[0-9-]*\"" "$metainfo" ||
    falsch "the AppStream data has no release $version"

# Uninstalling removes every installed file and nothing else.
touch "$p/bin/fremd"
DESTDIR="$wurzel" cmake -DBAU="$bau" -DPREFIX="$prefix" -P "$quellen/cmake/Deinstallieren.cmake" >/dev/null
rest=$(dateien)
[ "$rest" = "opt/spurlix/bin/fremd" ] || falsch "after uninstalling, these files are left: $rest"

exit $fehler
