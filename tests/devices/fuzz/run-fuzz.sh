#!/bin/sh
# Runs the scale parsing fuzz target for a bounded time; the binary is built
# by the build system (clang with -fsanitize=fuzzer,address,undefined).
set -eu
binary=$1
seconds=${2:-20}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
"$binary" -max_total_time="$seconds" -timeout=5 -max_len=512 -print_final_stats=1 "$work"
