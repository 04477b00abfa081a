# SPDX-License-Identifier: GPL-2.0-or-later
# Starts a virtual X server for this shell: `anzeige_starten LOGFILE` sets
# DISPLAY and stops the server when the shell exits. Sourced by display/starten,
# and display/mit-anzeige.
anzeige_starten() {
    _anzeigedatei=$(mktemp)
    # 96 dpi, so that sizes measured in the window do not depend on the machine;
    # no reset when the last client leaves, which a test starting next would hit.
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -dpi 96 -nolisten tcp -noreset 3>"$_anzeigedatei" 2>"$1" &
    _xvfb=$!
    trap 'kill $_xvfb 2>/dev/null; rm -f "$_anzeigedatei"' EXIT INT TERM
    for _ in $(seq 100); do
        [ -s "$_anzeigedatei" ] && break
        if ! kill -0 $_xvfb 2>/dev/null; then
            echo "Xvfb did not start:" >&2
            cat "$1" >&2
            return 1
        fi
        sleep 0.1
    done
    [ -s "$_anzeigedatei" ] || { echo "Xvfb gave no display number" >&2; return 1; }
    DISPLAY=:$(cat "$_anzeigedatei")
    export DISPLAY
}
