#!/usr/bin/env bash
# Measures the program from outside: seconds from exec to the window shown and to the page's
# first contentful paint (the shell reports both when CASCA_TEMPOS is set; the window waits for
# its page, so the two should nearly meet), and the memory of all its processes at rest: the sum
# of their proportional set sizes from smaps_rollup.
# Usage: tools/com-tela.sh tools/medir-casca.sh [program] [runs]
set -euo pipefail
programa=${1:-build/release/apps/app/marlowen-korvane}
vezes=${2:-5}
repouso=${REPOUSO:-5}
pasta=$(mktemp -d)
trap 'rm -rf "$pasta"' EXIT

# The process and every descendant (web and network processes).
descendentes() {
  local pid=$1
  echo "$pid"
  for filho in $(cat /proc/"$pid"/task/*/children 2>/dev/null); do descendentes "$filho"; done
}

for i in $(seq "$vezes"); do
  export HOME=$pasta XDG_CONFIG_HOME=$pasta/config XDG_DATA_HOME=$pasta/data \
    XDG_CACHE_HOME=$pasta/cache CASCA_TEMPOS=1
  inicio=$(date +%s.%N)
  "$programa" 2>"$pasta/erro" &
  pid=$!
  for _ in $(seq 100); do grep -q "first paint" "$pasta/erro" && break; sleep 0.1; done
  sleep "$repouso"
  pss=0
  for p in $(descendentes "$pid"); do
    kb=$(awk '/^Pss:/ {print $2}' /proc/"$p"/smaps_rollup 2>/dev/null || echo 0)
    pss=$((pss + ${kb:-0}))
  done
  janela=$(awk '/window shown at/ {print $NF}' "$pasta/erro")
  pintura=$(awk '/first paint at/ {print $NF}' "$pasta/erro")
  awk -v i="$i" -v a="$inicio" -v j="$janela" -v p="$pintura" -v m="$pss" \
    'BEGIN { printf "run %d: exec -> window shown %.3f s -> first paint %.3f s (%+.3f s after the window), PSS %.1f MB\n", i, j - a, p - a, p - j, m / 1024 }'
  kill "$pid"
  wait "$pid" 2>/dev/null || true
done
