#!/bin/sh
# SPDX-License-Identifier: GPL-2.0-or-later
# One version everywhere: the project's (CMakeLists.txt) is the one that
# the program answers to --version, and the one that the AppStream data's
# newest release, the Debian changelog, the RPM spec (its Version and its
# newest changelog entry) and the PKGBUILD name. A release changes them
# together.
# Usage: versionsnummer.sh SOURCE_DIR VERSION PROGRAM
set -eu
quellen=$1
version=$2
programm=$3
fehler=0

# Each line: where, and the version found there.
gefunden() {
    printf '%s|%s\n' \
        "spurlix --version" "$("$programm" --version | sed -n 's/^spurlix //p')" \
        "AppStream data, newest release" \
        "$(sed -n 's/.*<release version="\([^"]*\)".*/\1/p' "$quellen/resources/io.github.spurlix.spurlix.metainfo.xml" |
            head -n 1)" \
        "debian/changelog" "$(sed -n '1s/^spurlix (\([^-)]*\)-[^)]*).*/\1/p' "$quellen/debian/changelog")" \
        "packaging/rpm/spurlix.spec, Version" "$(sed -n 's/^Version: *//p' "$quellen/packaging/rpm/spurlix.spec")" \
        "packaging/rpm/spurlix.spec, newest %changelog entry" \
        "$(sed -n '/^%changelog/,$ s/^\* .* - \([^-]*\)-[^-]*$/\1/p' "$quellen/packaging/rpm/spurlix.spec" | head -n 1)" \
        "packaging/arch/PKGBUILD" "$(sed -n 's/^pkgver=//p' "$quellen/packaging/arch/PKGBUILD")"
}
while IFS='|' read -r wo wert; do
    if [ "$wert" != "$version" ]; then
        echo "FAILED: $wo names version \"$wert\", the project $version" >&2
        fehler=1
    fi
done <<EOF
$(gefunden)
EOF
exit $fehler
