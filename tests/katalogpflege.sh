#!/bin/sh
# SPDX-License-Identifier: GPL-2.0-or-later
# The translators' rules of po/vorlage, tried on a copy of the sources: a
# new language is one catalogue (and one for the manual) and one line of
# po/LINGUAS, and may be partial; English must be complete; `make pot`
# leaves a template alone whose texts did not change.
# Usage: katalogpflege.sh SOURCE_DIR
set -eu
quellen=$1
. "$(dirname "$0")/pruefung.sh"

kopie="$ziel/quellen"
mkdir "$kopie"
(cd "$quellen" && cp -r CMakeLists.txt src resources po doc "$kopie/")
vorlage="$kopie/po/vorlage"

# The templates stay byte for byte as they are, date and all.
cp "$kopie/po/spurlix.pot" "$ziel/vorher.pot"
cp "$kopie/po/man/spurlix.pot" "$ziel/man-vorher.pot"
sh "$vorlage" || falsch "po/vorlage failed"
cmp -s "$ziel/vorher.pot" "$kopie/po/spurlix.pot" || falsch "make pot changed a template whose texts are the same"
cmp -s "$ziel/man-vorher.pot" "$kopie/po/man/spurlix.pot" || falsch "make pot changed the manual's template"

# Interlingua (a language that spurlix will not be translated into),
# translated in part: one file and one line, and the check passes with its
# percentage. The texts that it leaves out fall back to German.
msginit --no-translator -l ia -i "$kopie/po/spurlix.pot" -o "$kopie/po/ia.po" >/dev/null 2>&1
awk '/^msgid "Suchdatei:"/ { ziel = 1 } ziel && /^msgstr ""/ { print "msgstr \"Nomine de file:\""; ziel = 0; next } { print }' \
    "$kopie/po/ia.po" >"$ziel/ia.po"
mv "$ziel/ia.po" "$kopie/po/ia.po"
handbuecher=$(sh "$vorlage" --handbuecher)
echo ia >>"$kopie/po/LINGUAS"
ausgabe=$(sh "$vorlage" --check 2>&1) || falsch "a partial catalogue fails the check: $ausgabe"
printf '%s\n' "$ausgabe" | grep -q '^translation ia: program [0-9]* % (1 of [0-9]*), manual none$' ||
    falsch "the check does not report how far Interlingua is: $ausgabe"
# Its manual's catalogue, empty so far: reported, and no page for it.
msginit --no-translator -l ia -i "$kopie/po/man/spurlix.pot" -o "$kopie/po/man/ia.po" >/dev/null 2>&1
ausgabe=$(sh "$vorlage" --check 2>&1) || falsch "a partial manual catalogue fails the check: $ausgabe"
printf '%s\n' "$ausgabe" | grep -q '^translation ia: .*, manual 0 % (0 of [0-9]*)$' ||
    falsch "the check does not report how far Interlingua's manual is: $ausgabe"
[ "$(sh "$vorlage" --handbuecher)" = "$handbuecher" ] || falsch "a manual page from a partial catalogue"
# Complete, it gives a page.
msgen -o "$kopie/po/man/ia.po" "$kopie/po/man/ia.po"
sh "$vorlage" --handbuecher | grep -qx ia || falsch "no manual page from a complete catalogue"
rm "$kopie/po/man/ia.po"
# A catalogue that LINGUAS does not list, or a language without one, fails.
sed -i '/^ia$/d' "$kopie/po/LINGUAS"
sh "$vorlage" --check >/dev/null 2>&1 && falsch "a catalogue outside po/LINGUAS passes"
rm "$kopie/po/ia.po"
echo ia >>"$kopie/po/LINGUAS"
sh "$vorlage" --check >/dev/null 2>&1 && falsch "a language of po/LINGUAS without a catalogue passes"
sed -i '/^ia$/d' "$kopie/po/LINGUAS"

# English lacking one text, or holding a fuzzy one, fails.
cp "$kopie/po/en.po" "$ziel/en.po"
awk '/^msgid "Suchdatei:"/ { ziel = 1 } ziel && /^msgstr / { print "msgstr \"\""; ziel = 0; next } { print }' \
    "$ziel/en.po" >"$kopie/po/en.po"
sh "$vorlage" --check >/dev/null 2>&1 && falsch "an English catalogue with an untranslated text passes"
awk '/^msgid "Suchdatei:"/ { print "#, fuzzy" } { print }' "$ziel/en.po" >"$kopie/po/en.po"
sh "$vorlage" --check >/dev/null 2>&1 && falsch "an English catalogue with a fuzzy text passes"
cp "$ziel/en.po" "$kopie/po/en.po"
cp "$kopie/po/man/en.po" "$ziel/man-en.po"
awk '/^msgid "BESCHREIBUNG"/ { print "#, fuzzy" } { print }' "$ziel/man-en.po" >"$kopie/po/man/en.po"
sh "$vorlage" --check >/dev/null 2>&1 && falsch "an English manual catalogue with a fuzzy text passes"
cp "$ziel/man-en.po" "$kopie/po/man/en.po"
sh "$vorlage" --check >/dev/null 2>&1 || falsch "the copy's own catalogues fail the check"

# A changed German text: the template is out of date until make pot.
sed -i 's/Suchdatei geändert\./Suchdatei neu./' "$kopie/src/Hauptfenster.cpp"
sh "$vorlage" --check >/dev/null 2>&1 && falsch "an out-of-date template passes"
sh "$vorlage"
grep -q '^msgid "Suchdatei neu\."' "$kopie/po/spurlix.pot" || falsch "make pot did not take the changed text"
sed -i 's/^Gibt die Version aus und endet\./Gibt die Version aus./' "$kopie/doc/spurlix.1.in"
sh "$vorlage" --check >/dev/null 2>&1 && falsch "an out-of-date manual template passes"
sh "$vorlage"
grep -q '^msgid "Gibt die Version aus\."' "$kopie/po/man/spurlix.pot" || falsch "make pot did not take the manual's change"

exit $fehler
