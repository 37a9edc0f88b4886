# SPDX-License-Identifier: GPL-3.0-or-later
# Shared part of the benchmark scripts (sourced): one release build, the shared trees,
# and the comparison of two or more whole processes timed the same way in the same run.
set -euo pipefail
ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
BUILD=$ROOT/build/bench-release
# The trees are made once and kept (they take a while at a million files).
DATA=${TESSALY_BENCH_DATA:-$ROOT/build/bench-data}
CLI=${TESSALY_BENCH_CLI:-$BUILD/src/cli/tessaly-cli} # another build's with TESSALY_BENCH_CLI
PY=/usr/bin/python3 # Debian's interpreter, which has python3-mutagen

# tessaly-cli keeps its settings and its journal inside the benchmark's folder.
export XDG_CONFIG_HOME=$DATA/config XDG_STATE_HOME=$DATA/state
mkdir -p "$XDG_CONFIG_HOME" "$XDG_STATE_HOME"

# The Debian packages of the benchmarks alone (the peers and the build of the benchmark
# programs); the program's own are installed by scripts/install-deps.
bench_deps() {
    "$ROOT/scripts/install-deps" hyperfine mmv rename libtag1-dev libbenchmark-dev python3-mutagen libimage-exiftool-perl
}

build_bench() {
    bench_deps
    cmake -S "$ROOT" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Release -DTESSALY_BUILD_BENCH=ON \
        -DTESSALY_BUILD_TESTS=OFF > /dev/null
    cmake --build "$BUILD" -j "$(nproc)" --target tessaly-cli tessaly rename_loop list_floor "$@" > /dev/null
}

# tree FILES FOLDERS: the path of the shared tree of that size, made when missing.
tree() {
    local dir=$DATA/tree-$1-$2
    if [[ ! -e $dir.complete ]]; then
        rm -rf "$dir"
        "$PY" "$ROOT/bench/make_tree.py" "$dir" "$1" "$2"
        touch "$dir.complete"
    fi
    echo "$dir"
}

# compare LABEL RUNS [--prepare CMD] -- NAME CMD [NAME CMD ...]
# Times every command with hyperfine (same shell, warm-up and number of runs) and
# prints each mean and the ratio of the first command to each of the others.
compare() {
    local label=$1 runs=$2
    shift 2
    local prepare=()
    if [[ $1 == --prepare ]]; then
        prepare=(--prepare "$2")
        shift 2
    fi
    [[ $1 == -- ]] && shift
    local names=() commands=()
    while [[ $# -gt 0 ]]; do
        names+=("$1")
        commands+=("$2")
        shift 2
    done
    local json
    json=$(mktemp)
    hyperfine --style none --warmup 1 --runs "$runs" "${prepare[@]}" --export-json "$json" \
        "${commands[@]}" > /dev/null
    "$PY" - "$json" "$label" "${names[@]}" <<'PYEOF'
import json, sys
results = json.load(open(sys.argv[1]))["results"]
label, names = sys.argv[2], sys.argv[3:]
first = results[0]["mean"]
print("%s:" % label)
for name, r in zip(names, results):
    ratio = "" if r is results[0] else "   time %s / %s = %.2f" % (names[0], name, first / r["mean"])
    print("  %-14s %9.1f ms ± %5.1f  (user %.1f, system %.1f)%s" % (
        name, r["mean"] * 1000, r["stddev"] * 1000, r["user"] * 1000, r["system"] * 1000, ratio))
PYEOF
    rm -f "$json"
}

with_commas() { printf "%'d" "$1"; }
