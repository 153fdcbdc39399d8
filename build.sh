#!/usr/bin/env bash
# Set-up, build and run Tagwarden on Debian 12.
#   ./build.sh run     install what is missing, build, start the program
#   ./build.sh test    install what is missing, build, run the whole test suite, then build it
#                      again with AddressSanitizer + UBSan and run it once more
#   ./build.sh bench   install what is missing, build, run the benchmarks
#   ./build.sh fuzz [SECONDS]  build the fuzz targets with clang and run each for SECONDS (default 60)
#   ./build.sh asan    build with AddressSanitizer + UBSan and run the test suite
set -euo pipefail
cd "$(dirname "$0")"
mode=${1:-run}

PACKAGES=(cmake g++ make pkg-config qt6-base-dev libqt6svg6 qt6-svg-dev libqscintilla2-qt6-dev
          libgl-dev fonts-dejavu-core opensp w3c-sgml-lib sgml-data xvfb xauth)
[ "$mode" = fuzz ] || [ "$mode" = asan ] && PACKAGES+=(clang libclang-rt-14-dev)

install_missing() {
    local missing=()
    for p in "${PACKAGES[@]}"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing: ${missing[*]}"
    local sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    "${sudo[@]}" apt-get update
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

build() { # build DIR [cmake options...]
    local dir=$1; shift
    cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
    cmake --build "$dir" -j"$(nproc)"
}

install_missing
case "$mode" in
run)
    build build
    exec build/bin/tagwarden
    ;;
test)
    build build
    (cd build && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"$(nproc)")
    build build-asan -DTAGWARDEN_SANITIZE=ON -DTAGWARDEN_BENCH=OFF
    (cd build-asan && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"$(nproc)")
    ;;
asan)
    build build-asan -DTAGWARDEN_SANITIZE=ON -DTAGWARDEN_BENCH=OFF
    cd build-asan && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"$(nproc)"
    ;;
bench)
    build build -DTAGWARDEN_BENCH=ON
    QT_QPA_PLATFORM=offscreen build/bin/tagwarden_bench
    ;;
fuzz)
    secs=${2:-60}
    # Only the logic library and the targets: the fuzzers need no Qt part.
    CC=clang CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DTAGWARDEN_FUZZ=ON -DTAGWARDEN_TESTS=OFF -DTAGWARDEN_BENCH=OFF >/dev/null
    cmake --build build-fuzz -j"$(nproc)" --target fuzz
    failed=()
    for target in build-fuzz/bin/fuzz_*; do
        name=$(basename "$target")
        mkdir -p "build-fuzz/corpus/$name" "build-fuzz/artifacts/$name"
        echo "== $name for ${secs}s"
        "$target" -max_total_time="$secs" -artifact_prefix="build-fuzz/artifacts/$name/" \
            "build-fuzz/corpus/$name" "fuzz/corpus/${name#fuzz_}" || failed+=("$name")
    done
    if [ ${#failed[@]} -gt 0 ]; then
        echo "Failed: ${failed[*]} (inputs in build-fuzz/artifacts/)" >&2
        exit 1
    fi
    ;;
*)
    echo "usage: $0 run|test|bench|fuzz [SECONDS]|asan" >&2
    exit 2
    ;;
esac
