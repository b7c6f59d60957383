#!/bin/sh
# Runs the scale parsing fuzz target for a bounded time; the binary is built
# by the build system (clang with -fsanitize=fuzzer,address,undefined). It
# starts from the corpus kept beside this script (new inputs go to a scratch
# folder, the tree stays as it is). The seed is printed so that a failing run
# can be repeated: VORNA_FUZZ_SEED=<seed> run-fuzz.sh <binary>.
# run-fuzz.sh <binary> [seconds] [corpus folder, default the one beside this script]
set -eu
binary=$(readlink -f "$1")
seconds=${2:-20}
here=$(cd "$(dirname "$0")" && pwd)
corpus=${3:-$here/corpus}
seed=${VORNA_FUZZ_SEED:-$(od -An -N4 -tu4 /dev/urandom | tr -d ' ')}
seed=$((seed % 2147483647 + 1))
echo "fuzz seed: $seed (repeat with VORNA_FUZZ_SEED=$seed)"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
mkdir new
"$binary" -seed="$seed" -max_total_time="$seconds" -timeout=5 -max_len=512 -print_final_stats=1 \
    "$work/new" "$corpus"
