#!/usr/bin/env bash
# Runs a command with a display: the current one when there is one, else a private Xvfb with
# openbox (window-manager tests need it), its screen MK_TELA (1920x1080x24 unless set). HOME and
# the XDG folders are left to each test.
# Xvfb picks a free display number itself (-displayfd), so several runs can start side by side.
set -euo pipefail
if [ -n "${DISPLAY:-}" ] || ! command -v Xvfb >/dev/null; then
  exec "$@"
fi
numero=$(mktemp)
trap 'rm -f "$numero"' EXIT
Xvfb -displayfd 3 -screen 0 "${MK_TELA:-1920x1080x24}" -nolisten tcp 3>"$numero" >/dev/null 2>&1 &
xvfb=$!
trap 'rm -f "$numero"; kill $xvfb 2>/dev/null || true; [ -n "${wm:-}" ] && kill $wm 2>/dev/null || true' EXIT
for _ in $(seq 100); do [ -s "$numero" ] && break; sleep 0.1; done
tela=$(tr -dc 0-9 <"$numero")
[ -n "$tela" ] || { echo "Xvfb did not start" >&2; exit 1; }
export DISPLAY=":${tela}"
if command -v openbox >/dev/null; then
  openbox >/dev/null 2>&1 &
  wm=$!
fi
"$@"
