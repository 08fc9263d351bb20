#!/usr/bin/env bash
# The program's figures beside a bare WebKitGTK window's, measured the same way in one run, and
# printed as a table of ours / bare / ratio (tests/e2e/medir.js does the measuring). Builds the
# bare window (tools/medida/janela-nua.c) when it is missing or older than its source.
# Usage: tools/com-tela.sh tools/medir.sh [program]
# Shorter runs: VEZES (launches and timed checks, 30), CONFERENCIAS (checks, 300), REPOUSO
# (seconds at rest, 5), CPU_SEGUNDOS (10).
set -euo pipefail
# A desktop session has a message bus, and our single-instance check claims a name on it; without
# one, GIO first tries to start a bus itself, which a real launch never pays for.
if [ -z "${DBUS_SESSION_BUS_ADDRESS:-}" ] && command -v dbus-run-session >/dev/null; then
  exec dbus-run-session -- "$0" "$@"
fi
cd "$(dirname "$0")/.."
programa=$(realpath "${1:-build/release/apps/app/marlowen-korvane}")
construcao=$(dirname "$(dirname "$(dirname "$programa")")")
for ferramenta in node python3 WebKitWebDriver cc pkg-config; do
  command -v "$ferramenta" >/dev/null || { echo "medir.sh: $ferramenta is missing" >&2; exit 1; }
done
[ -x "$programa" ] || { echo "medir.sh: $programa is not built" >&2; exit 1; }

nua=build/medida/janela-nua
if [ ! -x "$nua" ] || [ tools/medida/janela-nua.c -nt "$nua" ]; then
  mkdir -p build/medida
  # shellcheck disable=SC2046 # pkg-config's flags are meant to split
  cc -O2 -Wall -Wextra -Werror -o "$nua" tools/medida/janela-nua.c \
    $(pkg-config --cflags --libs webkit2gtk-4.1)
fi

MK_PROGRAMA=$programa MK_JANELA_NUA=$(realpath "$nua") \
  MK_COMANDOS=$(dirname "$programa")/mk-comandos MK_MOTOR_BENCH=$construcao/motor/motor_bench \
  node tests/e2e/medir.js
