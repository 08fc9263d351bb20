#!/usr/bin/env bash
# Screenshots of every screen of the real program in light, dark and Arabic (build/capturas by
# default), driven through WebKitWebDriver on a private display.
# Usage: tools/capturas.sh [program] [folder]
set -euo pipefail
cd "$(dirname "$0")/.."
programa=${1:-build/release/apps/app/marlowen-korvane}
MK_PROGRAMA=$programa exec env -u DISPLAY tools/com-tela.sh node tests/e2e/capturas.js "${2:-build/capturas}"
