#!/usr/bin/env bash
# The program's figures beside a bare WebKitGTK window's, measured the same way in one run, and
# printed as a table of ours / bare / ratio (tests/e2e/medir.js does the measuring). The bare
# window (tools/medida/janela-nua.c) is built with the program.
# Usage: tools/com-tela.sh tools/medir.sh [program]
# Shorter runs: VEZES (launches and timed checks, 30), CONFERENCIAS (checks, 300), REPOUSO
# (seconds at rest, 5), CPU_SEGUNDOS (10).
set -euo pipefail
# A desktop session has a message bus, and our single-instance check claims a name on it; without
# one, GIO first tries to start a bus itself, which a real launch never pays for.
# Its services (portals, accessibility) report to the bus's own standard error, kept quiet.
if [ -z "${DBUS_SESSION_BUS_ADDRESS:-}" ] && command -v dbus-daemon >/dev/null; then
  # The services it starts get a home of their own: the real one stays untouched.
  casa_do_bus=$(mktemp -d)
  { read -r DBUS_SESSION_BUS_ADDRESS && read -r bus; } < <(
    HOME=$casa_do_bus XDG_CONFIG_HOME=$casa_do_bus/config XDG_DATA_HOME=$casa_do_bus/data \
      XDG_CACHE_HOME=$casa_do_bus/cache \
      dbus-daemon --session --fork --print-address=1 --print-pid=1 2>/dev/null)
  export DBUS_SESSION_BUS_ADDRESS
  trap 'kill "$bus" 2>/dev/null || true; sleep 1; rm -rf "$casa_do_bus" 2>/dev/null || true' EXIT
fi
cd "$(dirname "$0")/.."
programa=$(realpath "${1:-build/release/apps/app/marlowen-korvane}")
construcao=$(dirname "$(dirname "$(dirname "$programa")")")
for ferramenta in node python3 WebKitWebDriver; do
  command -v "$ferramenta" >/dev/null || { echo "medir.sh: $ferramenta is missing" >&2; exit 1; }
done
[ -x "$programa" ] || { echo "medir.sh: $programa is not built" >&2; exit 1; }

nua=$construcao/tools/medida/janela-nua
[ -x "$nua" ] || { echo "medir.sh: $nua is not built" >&2; exit 1; }

MK_PROGRAMA=$programa MK_JANELA_NUA=$(realpath "$nua") \
  MK_COMANDOS=$(dirname "$programa")/mk-comandos MK_MOTOR_BENCH=$construcao/motor/motor_bench \
  node tests/e2e/medir.js
