#!/bin/sh
# SPDX-License-Identifier: GPL-2.0-or-later
# setup/einrichten on each family of systems, as far as it can be tried here: a
# stand-in os-release names the system, and the print-only mode shows the
# command and the package names it would install. Beside that: the RPM
# spec's build dependencies are the Fedora names of the groups, the
# PKGBUILD's dependencies the Arch names, and `make run` installs only
# what building and running need.
# Usage: einrichtung.sh SOURCE_DIR
set -eu
quellen=$1
setup="$quellen/setup/einrichten"
. "$(dirname "$0")/pruefung.sh"

# Prints what setup/einrichten --print says for the os-release lines $1 and
# the groups in the rest.
zeigen() {
    printf '%b\n' "$1" >"$ziel/os-release"
    shift
    SPURLIX_OS_RELEASE="$ziel/os-release" sh "$setup" --print "$@" 2>"$ziel/fehler"
}

# Each line: os-release | the command | a package of the build and gtk3
# groups that only this family calls so.
while IFS='|' read -r os befehl paket; do
    ausgabe=$(zeigen "$os" build gtk3) || { falsch "$os: setup/einrichten failed: $(cat "$ziel/fehler")"; continue; }
    case "$ausgabe" in
        "$befehl "*) ;;
        *) falsch "$os: \"$ausgabe\" does not start with $befehl" ;;
    esac
    case " $ausgabe " in
        *" $paket "*) ;;
        *) falsch "$os: \"$ausgabe\" lacks $paket" ;;
    esac
done <<'EOF_FAELLE'
ID=debian|apt-get install|libgtk-3-dev
ID=ubuntu\nID_LIKE=debian|apt-get install|libgtk-3-dev
ID=linuxmint\nID_LIKE="ubuntu debian"|apt-get install|libgtk-3-dev
ID=fedora|dnf install|'pkgconfig(gtk+-3.0)'
ID="rhel"\nID_LIKE="fedora"|dnf install|gcc-c++
ID="almalinux"\nID_LIKE="rhel centos fedora"|dnf install|pkgconf-pkg-config
ID="opensuse-tumbleweed"\nID_LIKE="opensuse suse"|zypper --non-interactive install|gettext-tools
ID="sles"\nID_LIKE="suse"|zypper --non-interactive install|'pkgconfig(gtk+-3.0)'
ID=arch|pacman -S|gtk3
ID=manjaro\nID_LIKE=arch|pacman -S|gtk3
EOF_FAELLE

# An unknown system, an unknown group, a missing os-release file and GTK 2
# where the system ships none are refused with a message.
zeigen "ID=alpine" build >/dev/null && falsch "an unknown system was not refused"
grep -q "ID=alpine" "$ziel/fehler" || falsch "the message for an unknown system does not name it"
zeigen "ID=debian" bauen >/dev/null && falsch "an unknown group was not refused"
grep -q 'no group "bauen"' "$ziel/fehler" || falsch "the message for an unknown group does not name it"
SPURLIX_OS_RELEASE="$ziel/fehlt" sh "$setup" --print build >/dev/null 2>&1 && falsch "a missing os-release was not refused"
zeigen "ID=arch" build gtk2 >/dev/null && falsch "GTK 2 on Arch, which ships none, was not refused"
grep -q "GTK=3" "$ziel/fehler" || falsch "the message for GTK 2 on Arch does not point to GTK=3"

# Words of an install line, one a line, without the command's options.
namen() {
    tr ' ' '\n' | grep -v -e '^-' -e '^install$' -e '^apt-get$' -e '^dnf$' -e '^pacman$' | tr -d "'" | LC_ALL=C sort -u
}
zeigen "ID=fedora" build gtk3 test | namen >"$ziel/fedora"
sed -n 's/^BuildRequires: *//p' "$quellen/packaging/rpm/spurlix.spec" | LC_ALL=C sort -u >"$ziel/spec"
fehlt=$(LC_ALL=C comm -23 "$ziel/spec" "$ziel/fedora")
[ -z "$fehlt" ] || falsch "the spec's BuildRequires that setup/pakete-fedora lacks: $fehlt"
zeigen "ID=arch" build gtk3 run | namen >"$ziel/arch"
# shellcheck disable=SC2016
bash -c '. "$1"; printf "%s\n" "${depends[@]}" "${makedepends[@]}"' sh "$quellen/packaging/arch/PKGBUILD" |
    LC_ALL=C sort -u >"$ziel/pkgbuild"
fehlt=$(LC_ALL=C comm -23 "$ziel/pkgbuild" "$ziel/arch")
[ -z "$fehlt" ] || falsch "the PKGBUILD's dependencies that setup/pakete-arch lacks: $fehlt"

# Each target sets up the groups it needs, and `make run` none of the
# tools for testing, linting and packaging.
while IFS='|' read -r ziel_make gruppen; do
    # shellcheck disable=SC2086
    zeile=$(make -C "$quellen" -n $ziel_make 2>/dev/null | grep 'setup/einrichten' | head -n 1)
    [ "$zeile" = "setup/einrichten $gruppen" ] || falsch "make $ziel_make sets up \"$zeile\", not \"setup/einrichten $gruppen\""
done <<'EOF_ZIELE'
run|build gtk2 run
run GTK=3|build gtk3 run
install|build gtk2
test|build gtk2 gtk3 run test format fuzz deb dist
deb GTK=3|build gtk3 deb
dist|dist
pot|pot
EOF_ZIELE
zeigen "ID=debian" build gtk2 gtk3 run | namen >"$ziel/laufen"
for werkzeug in clang clang-format lintian debhelper libgtest-dev rpmlint; do
    grep -qx "$werkzeug" "$ziel/laufen" && falsch "building and running install $werkzeug"
done

exit $fehler
