#!/bin/sh
# tolmar without arguments and without a display: one line naming --headless, exit 1.
bin=$1
out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "$bin" 2>&1 >/dev/null)
code=$?
[ "$code" -eq 1 ] || { echo "exit $code, not 1"; exit 1; }
[ "$(printf '%s\n' "$out" | wc -l)" -eq 1 ] || { echo "more than one line: $out"; exit 1; }
case "$out" in *--headless*) ;; *) echo "no --headless in: $out"; exit 1 ;; esac
echo "ok: $out"
