#!/bin/sh
# Builds the key decoder's fuzzer and runs it for a few seconds.
#   fuzz_smoke.sh <source dir> <fuzz build dir> [seconds]
set -eu
src=$1
build=$2
seconds=${3:-5}
# Called from within make test: the outer make's job server is not ours.
unset MAKEFLAGS MFLAGS MAKELEVEL
exec make -C "$src" --no-print-directory fuzz FUZZ_SECONDS="$seconds" FUZZ_BUILD="$build" JOBS=2
