#!/bin/sh
# SPDX-License-Identifier: GPL-2.0-or-later
# The RPM package, built as a Fedora packager builds it: the spec that the
# release tarball carries, `rpmbuild -bb` with the tarball (without the
# check for build dependencies, which are Debian packages here), in a
# private rpm tree. It builds, its %check passes, rpmlint finds no error in
# the spec and the package, and the package holds the expected files with
# the expected dependencies. Skipped (77) where rpmbuild or rpmlint is
# missing.
# Usage: rpm-paket.sh SOURCE_DIR VERSION
set -eu
quellen=$1
version=$2
. "$(dirname "$0")/pruefung.sh"
brauche test rpmbuild rpmlint rpm xz desktop-file-validate appstreamcli

name=spurlix-$version

"$quellen/packaging/quellarchiv" "$ziel/dist" >/dev/null 2>&1 || { echo "FAILED: packaging/quellarchiv failed" >&2; exit 1; }
mkdir -p "$ziel/rpm/SOURCES" "$ziel/rpm/SPECS"
cp "$ziel/dist/$name.tar.xz" "$ziel/rpm/SOURCES/"
spec="$ziel/rpm/SPECS/spurlix.spec"
tar -xJOf "$ziel/dist/$name.tar.xz" "$name/packaging/rpm/spurlix.spec" >"$spec" ||
    { echo "FAILED: the tarball carries no packaging/rpm/spurlix.spec" >&2; exit 1; }

# A home of its own, so that no ~/.rpmmacros takes part.
if ! HOME="$ziel" rpmbuild -bb --nodeps --define "_topdir $ziel/rpm" --define "_smp_mflags -j2" "$spec" \
    >"$ziel/bau.log" 2>&1; then
    tail -n 40 "$ziel/bau.log" >&2
    echo "FAILED: the RPM package does not build" >&2
    exit 1
fi
grep -q '^+ desktop-file-validate ' "$ziel/bau.log" || falsch "%check did not validate the desktop entry"
grep -q '^+ appstreamcli validate ' "$ziel/bau.log" || falsch "%check did not validate the AppStream data"
paket=$(find "$ziel/rpm/RPMS" -name "$name-*.rpm")
if [ -z "$paket" ] || [ ! -f "$paket" ]; then
    echo "FAILED: no package $name-*.rpm was built" >&2
    exit 1
fi

# Errors fail the test, warnings are shown. The filters are Fedora's
# (packaging/rpm/rpmlint.toml).
HOME="$ziel" rpmlint -c "$quellen/packaging/rpm/rpmlint.toml" "$spec" "$paket" >"$ziel/rpmlint.log" 2>&1 || true
cat "$ziel/rpmlint.log"
grep -q ' 0 errors, ' "$ziel/rpmlint.log" || falsch "rpmlint reports errors"

# The files: what `make install` puts under /usr, the licence and the
# README; the catalogues. The build-id links are rpm's.
rpm -qlp "$paket" | grep -v -e '^/usr/lib/\.build-id' >"$ziel/liste"
erwartet="/usr/bin/spurlix
/usr/share/applications/spurlix.desktop
/usr/share/doc/$name
/usr/share/doc/$name/README.md
/usr/share/icons/hicolor/32x32/apps/spurlix.png
/usr/share/icons/hicolor/scalable/apps/spurlix.svg
/usr/share/licenses/$name
/usr/share/licenses/$name/COPYING
/usr/share/man/man1/spurlix.1
/usr/share/metainfo/io.github.spurlix.spurlix.metainfo.xml
$(sprachdateien /usr/share)"
# rpm compresses the manual page where its brp-compress works.
sed 's|^\(/usr/share/man/.*man1/spurlix\.1\)\..*|\1|' "$ziel/liste" | LC_ALL=C sort >"$ziel/liste.sortiert"
printf '%s\n' "$erwartet" | LC_ALL=C sort | diff -u - "$ziel/liste.sortiert" >&2 || falsch "the package does not hold the expected files"

# What it is and what it needs: GPL-2.0-or-later, GTK 3, xterm, Liberation Sans, sudo.
kopf=$(rpm -qp --queryformat '%{NAME} %{VERSION} %{LICENSE}\n' "$paket")
[ "$kopf" = "spurlix $version GPL-2.0-or-later" ] || falsch "the package is \"$kopf\""
rpm -qp --requires "$paket" >"$ziel/braucht"
for braucht in 'libgtk-3\.so\.0()' 'xterm$' 'liberation-sans-fonts$'; do
    grep -q "^$braucht" "$ziel/braucht" || falsch "the package does not require $braucht"
done
grep -q 'libgtk-x11-2.0' "$ziel/braucht" && falsch "the package requires GTK 2"
[ "$(rpm -qp --recommends "$paket")" = sudo ] || falsch "the package does not recommend sudo (alone)"

exit $fehler
