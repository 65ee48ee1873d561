#!/bin/sh
# The command line: help on stdout with exit 0; a wrong command line, a folder that is
# not one and a slot that does not exist each give one line on stderr and exit 2; a
# save folder that cannot be made gives the system's reason once and exit 1.
set -u
tolmar=$1
out=$2
rm -rf "$out"
mkdir -p "$out"
: > "$out/file"
failed=0

# expect CODE STDERR-PATTERN ARGS...: the exit code, and stderr one line matching the pattern.
expect() {
  code=$1
  pattern=$2
  shift 2
  "$tolmar" "$@" > "$out/stdout" 2> "$out/stderr"
  rc=$?
  lines=$(wc -l < "$out/stderr")
  if [ "$rc" -ne "$code" ] || [ "$lines" -ne 1 ] || ! grep -q -- "$pattern" "$out/stderr"; then
    echo "FAIL: tolmar $*: exit $rc (want $code), $lines stderr line(s):"
    cat "$out/stderr"
    failed=1
  fi
}

for help in -h --help; do
  if ! "$tolmar" $help > "$out/help" 2> "$out/stderr" || [ -s "$out/stderr" ]; then
    echo "FAIL: tolmar $help does not print its help on stdout with exit 0"
    failed=1
  fi
  for option in --headless --check-data --data-dir --resources --slot --new --seed --years --strict \
                --size --mute --screenshot --after --frames --version; do
    grep -q -- "^ *$option\|, $option" "$out/help" || { echo "FAIL: $help does not list $option"; failed=1; }
  done
  grep -q -- "--slot K .*0 to 5 (default: 0)" "$out/help" || { echo "FAIL: $help does not give the slots"; failed=1; }
  grep -q -- "--seed N .*(default: 1)" "$out/help" || { echo "FAIL: $help does not give the seed's default"; failed=1; }
  grep -q -- "--years N .*(default: 1)" "$out/help" || { echo "FAIL: $help does not give the years' default"; failed=1; }
  grep -q -- "--data-dir DIR .*(default: /" "$out/help" || { echo "FAIL: $help does not give the save folder"; failed=1; }
done

expect 2 "unknown option --bogus" --bogus
expect 2 "unknown option --fast" --headless --fast
expect 2 "unknown option --seed" --seed 3
expect 2 "--headless and --check-data cannot be used together" --headless --check-data
expect 2 "--check-data and --headless cannot be used together" --check-data "$out" --headless
expect 2 "--check-data $out/none: No such file or directory" --check-data "$out/none"
expect 2 "--check-data $out/file: it is not a folder" --check-data "$out/file"
expect 2 "--resources $out/none: No such file or directory" --resources "$out/none" --headless
expect 2 "--resources $out/file: it is not a folder" --headless --resources "$out/file"
expect 2 "--years needs a whole number" --headless --years many
expect 2 "there is no save slot 99; the slots are 0 to 5" --headless --slot 99 --data-dir "$out/saves"
expect 1 "the save folder $out/file/saves cannot be made: Not a directory" --headless --data-dir "$out/file/saves"
exit $failed
