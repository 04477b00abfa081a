# SPDX-License-Identifier: GPL-2.0-or-later
# What the shell tests share; each sources it after its arguments:
#   . "$(dirname "$0")/pruefung.sh"
# It gives the test a scratch directory $ziel that is removed at the end,
# `falsch TEXT`, which reports a failure and lets the test go on (the
# test ends with `exit $fehler`), `brauche GROUP COMMAND...`, which
# skips the test (exit 77, counted as skipped by ctest) unless every
# command is there, and `sprachdateien SHARE MAN_SUFFIX`, the files that
# the languages of po/LINGUAS add to an installation (with $quellen set).
ziel=$(mktemp -d)
trap 'rm -rf "$ziel"' EXIT
fehler=0
falsch() {
    echo "FAILED: $*" >&2
    fehler=1
}
brauche() {
    _gruppe=$1
    shift
    for _werkzeug in "$@"; do
        if ! command -v "$_werkzeug" >/dev/null; then
            echo "SKIPPED: $_werkzeug is missing (setup/einrichten $_gruppe installs it)"
            exit 77
        fi
    done
}
# The catalogue of each language of po/LINGUAS, and the manual page of
# each whose manual catalogue is complete, below the data directory $1;
# $2 ends the pages' names (.gz where a package compresses them).
sprachdateien() {
    for _sprache in $(grep -v '^#' "$quellen/po/LINGUAS"); do
        echo "$1/locale/$_sprache/LC_MESSAGES/spurlix.mo"
    done
    for _sprache in $(sh "$quellen/po/vorlage" --handbuecher); do
        echo "$1/man/$_sprache/man1/spurlix.1${2:-}"
    done
}
