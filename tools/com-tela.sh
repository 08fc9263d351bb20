#!/usr/bin/env bash
# Runs a command with a display: the current one when there is one, else a private Xvfb with
# openbox (window-manager tests need it). HOME and the XDG folders are left to each test.
set -euo pipefail
if [ -n "${DISPLAY:-}" ] || ! command -v Xvfb >/dev/null; then
  exec "$@"
fi
tela=99
while [ -e "/tmp/.X${tela}-lock" ]; do tela=$((tela + 1)); done
Xvfb ":${tela}" -screen 0 1920x1080x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null || true; [ -n "${wm:-}" ] && kill $wm 2>/dev/null || true' EXIT
export DISPLAY=":${tela}"
for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X${tela}" ] && break; sleep 0.1; done
if command -v openbox >/dev/null; then
  openbox >/dev/null 2>&1 &
  wm=$!
fi
"$@"
