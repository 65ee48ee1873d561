#!/bin/sh
# Runs ten headless seasons of the shipped world twice with one seed, each in a fresh
# storage folder: both runs must log nothing at error level (--strict) and print the
# same season summaries.
set -eu
tolmar=$1
out=$2
rm -rf "$out"
mkdir -p "$out"
for run in a b; do
  "$tolmar" --headless --strict --years 10 --seed 1 --data-dir "$out/$run" > "$out/$run.txt"
done
cmp "$out/a.txt" "$out/b.txt"
grep -q '^season 2034$' "$out/a.txt"
