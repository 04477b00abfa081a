#!/bin/sh
# SPDX-License-Identifier: GPL-2.0-or-later
# The last line of `make test` (tests/runner/summe) counts what the real
# ctest reports: passed, failed, timed out, not run and skipped tests, a
# part that failed before its tests (a build), one whose ctest failed
# although no test did, and one that never ran.
# Usage: testsumme.sh SOURCE_DIR
set -eu
summe="$1/tests/runner/summe"
. "$(dirname "$0")/pruefung.sh"

# A project of five passing tests, one failing, one timed out, one that
# cannot be run and three skipped ones.
mkdir "$ziel/projekt"
cat >"$ziel/projekt/CMakeLists.txt" <<'EOF'
cmake_minimum_required(VERSION 3.22)
project(probe NONE)
enable_testing()
foreach(n 1 2 3 4 5)
    add_test(NAME gut${n} COMMAND true)
endforeach()
add_test(NAME schlecht COMMAND false)
add_test(NAME zu_lang COMMAND sleep 10)
set_tests_properties(zu_lang PROPERTIES TIMEOUT 1)
add_test(NAME fehlt COMMAND /nicht/vorhanden)
add_test(NAME ohne_root COMMAND sh -c "exit 77")
set_tests_properties(ohne_root PROPERTIES SKIP_RETURN_CODE 77)
add_test(NAME gtest_skip COMMAND sh -c "echo '[  SKIPPED ] x'")
set_tests_properties(gtest_skip PROPERTIES SKIP_REGULAR_EXPRESSION "\\[  SKIPPED \\]")
add_test(NAME abgeschaltet COMMAND true)
set_tests_properties(abgeschaltet PROPERTIES DISABLED TRUE)
EOF
cmake -S "$ziel/projekt" -B "$ziel/bau" >/dev/null
teil() {  # NAME COMMAND...: a part's log and exit status
    name=$1
    shift
    rc=0
    "$@" >"$ziel/$name.log" 2>&1 || rc=$?
    echo "$rc" >"$ziel/$name.rc"
}
teil gemischt ctest --test-dir "$ziel/bau"
teil gut ctest --test-dir "$ziel/bau" -R '^gut'
teil bau sh -c 'echo "error: no such file"; exit 2'
teil ohne_tests true
# ctest fails without a failed test when it finds none to run.
teil keine ctest --test-dir "$ziel/bau" -R '^nichts$' --no-tests=error

pruefe() {  # EXPECTED_LAST_LINE EXPECTED_STATUS PART...
    erwartet=$1
    status=$2
    shift 2
    rc=0
    ausgabe=$("$summe" "$ziel" "$@") || rc=$?
    letzte=$(printf '%s\n' "$ausgabe" | tail -n 1)
    [ "$letzte" = "$erwartet" ] || falsch "parts $*: last line '$letzte', not '$erwartet'"
    [ "$rc" -eq "$status" ] || falsch "parts $*: exit status $rc, not $status"
}
pruefe "5 passed, 0 failed" 0 gut:Gut ohne_tests:Ohne
# A part that never ran (its build failed, which counts) has no log.
pruefe "5 passed, 0 failed" 0 gut:Gut nie:Nie
pruefe "5 passed, 3 failed, 3 skipped" 1 gemischt:Gemischt
pruefe "5 passed, 1 failed" 1 gut:Gut bau:Bau
pruefe "0 passed, 1 failed" 1 keine:Keine
pruefe "10 passed, 5 failed, 3 skipped" 1 gemischt:Gemischt bau:Bau gut:Gut ohne_tests:Ohne keine:Keine
exit $fehler
