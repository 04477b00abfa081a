# SPDX-License-Identifier: GPL-2.0-or-later
# What the shell tests share; each sources it after its arguments:
#   . "$(dirname "$0")/pruefung.sh"
# It gives the test a scratch directory $ziel that is removed at the end,
# `falsch TEXT`, which reports a failure and lets the test go on (the
# test ends with `exit $fehler`), and `brauche GROUP COMMAND...`, which
# skips the test (exit 77, counted as skipped by ctest) unless every
# command is there.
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
