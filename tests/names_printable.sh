#!/bin/sh
# Fails when a parametrised test case has no printer: gtest then names its parameter
# by the raw bytes of its object, which makes every listed name a line of hex.
status=0
for suite in "$@"; do
  raw=$("$suite" --gtest_list_tests | grep -e '-byte object <')
  if [ -n "$raw" ]; then
    echo "$(basename "$suite"): parameters without a printer:"
    echo "$raw"
    status=1
  fi
done
exit $status
