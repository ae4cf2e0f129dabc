#!/bin/bash
# Installs what is missing, builds Vinterkort and starts it. Extra arguments go to the game.
set -e
cd "$(dirname "$0")/.."
. tools/deps.sh
vk_install play
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVK_TESTS=OFF -DVK_BENCH=OFF
cmake --build build -j"$(nproc)"
exec ./build/vinterkort "$@"
