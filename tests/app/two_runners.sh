#!/bin/sh
# Two runners on one slot: while the first runs, the second says the slot is in use,
# exits 1 and changes nothing; the first ends as if it had been alone.
set -eu
tolmar=$1
out=$2
rm -rf "$out"
mkdir -p "$out"
"$tolmar" --headless --years 2 --seed 1 --data-dir "$out/saves" > "$out/first.txt" 2> "$out/first.err" &
first=$!
# The first holds the folder from before its opening line on.
tries=0
until grep -q '^new game in slot 0' "$out/first.txt" 2>/dev/null; do
  tries=$((tries + 1))
  if [ "$tries" -gt 600 ]; then
    echo "FAIL: the first runner never started"
    kill "$first"
    exit 1
  fi
  sleep 0.1
done
rc=0
"$tolmar" --headless --years 1 --seed 2 --data-dir "$out/saves" > "$out/second.txt" 2> "$out/second.err" || rc=$?
wait "$first"
[ "$rc" -eq 1 ] || { echo "FAIL: the second runner exited $rc"; cat "$out/second.err"; exit 1; }
grep -q '^tolmar: slot 0 is in use' "$out/second.err" || { echo "FAIL: no 'in use' line"; cat "$out/second.err"; exit 1; }
[ ! -s "$out/second.txt" ] || { echo "FAIL: the second runner reported"; exit 1; }
grep -q '^summary ' "$out/first.txt" || { echo "FAIL: the first runner did not finish"; exit 1; }
# Nothing but the games, the summaries and the lock is left in the folder.
left=$(ls "$out/saves/Datas" | grep -v -x -e brief.txt -e chief_0.txt -e lock || true)
[ -z "$left" ] || { echo "FAIL: left behind: $left"; exit 1; }
