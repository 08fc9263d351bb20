#!/usr/bin/env bash
# The program's figures, printed (not judged): exec to window and first paint with the PSS at
# rest (medir-casca.sh), then, driven through WebKitWebDriver, Ctrl+Enter to the result drawn,
# PSS after 100 checks and an 8 MiB text file checked through the open dialog.
# Usage: tools/com-tela.sh tools/medir.sh [program]
set -euo pipefail
cd "$(dirname "$0")/.."
programa=${1:-build/release/apps/app/marlowen-korvane}
echo "== start-up (exec to first paint) and memory at rest"
tools/medir-casca.sh "$programa" "${VEZES:-3}"
echo "== through the page"
MK_PROGRAMA=$programa node tests/e2e/medir.js
