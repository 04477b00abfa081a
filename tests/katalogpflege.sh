#!/bin/sh
# SPDX-License-Identifier: GPL-2.0-or-later
# The translators' rules of po/vorlage, tried on a copy of the sources: a
# new language is one catalogue and one line of po/LINGUAS, and may be
# partial; English must be complete; `make pot` leaves a template alone
# whose texts did not change.
# Usage: katalogpflege.sh SOURCE_DIR
set -eu
quellen=$1
. "$(dirname "$0")/pruefung.sh"

kopie="$ziel/quellen"
mkdir "$kopie"
(cd "$quellen" && cp -r CMakeLists.txt src resources po doc "$kopie/")
vorlage="$kopie/po/vorlage"

# The template stays byte for byte as it is, date and all.
cp "$kopie/po/spurlix.pot" "$ziel/vorher.pot"
sh "$vorlage" || falsch "po/vorlage failed"
cmp -s "$ziel/vorher.pot" "$kopie/po/spurlix.pot" || falsch "make pot changed a template whose texts are the same"

# Danish, translated in part: one file and one line, and the check passes
# with its percentage. The texts that it leaves out fall back to German.
msginit --no-translator -l da -i "$kopie/po/spurlix.pot" -o "$kopie/po/da.po" >/dev/null 2>&1
awk '/^msgid "Suchdatei:"/ { ziel = 1 } ziel && /^msgstr ""/ { print "msgstr \"Søgefil:\""; ziel = 0; next } { print }' \
    "$kopie/po/da.po" >"$ziel/da.po"
mv "$ziel/da.po" "$kopie/po/da.po"
echo da >>"$kopie/po/LINGUAS"
ausgabe=$(sh "$vorlage" --check 2>&1) || falsch "a partial catalogue fails the check: $ausgabe"
printf '%s\n' "$ausgabe" | grep -q '^translation da: program [0-9]* % (1 of [0-9]*)' ||
    falsch "the check does not report how far Danish is: $ausgabe"
# A catalogue that LINGUAS does not list, or a language without one, fails.
sed -i '/^da$/d' "$kopie/po/LINGUAS"
sh "$vorlage" --check >/dev/null 2>&1 && falsch "a catalogue outside po/LINGUAS passes"
rm "$kopie/po/da.po"
echo da >>"$kopie/po/LINGUAS"
sh "$vorlage" --check >/dev/null 2>&1 && falsch "a language of po/LINGUAS without a catalogue passes"
sed -i '/^da$/d' "$kopie/po/LINGUAS"

# English lacking one text, or holding a fuzzy one, fails.
cp "$kopie/po/en.po" "$ziel/en.po"
awk '/^msgid "Suchdatei:"/ { ziel = 1 } ziel && /^msgstr / { print "msgstr \"\""; ziel = 0; next } { print }' \
    "$ziel/en.po" >"$kopie/po/en.po"
sh "$vorlage" --check >/dev/null 2>&1 && falsch "an English catalogue with an untranslated text passes"
awk '/^msgid "Suchdatei:"/ { print "#, fuzzy" } { print }' "$ziel/en.po" >"$kopie/po/en.po"
sh "$vorlage" --check >/dev/null 2>&1 && falsch "an English catalogue with a fuzzy text passes"
cp "$ziel/en.po" "$kopie/po/en.po"
sh "$vorlage" --check >/dev/null 2>&1 || falsch "the copy's own catalogues fail the check"

# A changed German text: the template is out of date until make pot.
sed -i 's/Suchdatei geändert\./Suchdatei neu./' "$kopie/src/Hauptfenster.cpp"
sh "$vorlage" --check >/dev/null 2>&1 && falsch "an out-of-date template passes"
sh "$vorlage"
grep -q '^msgid "Suchdatei neu\."' "$kopie/po/spurlix.pot" || falsch "make pot did not take the changed text"

exit $fehler
