// Fuzz target: the test-script reader and the tables it fills.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "app/app_local.h"

enum { Chunk = 4096 };  // steps looked at together; a chunk untouched is skipped whole

static const int32_t zeroBits[Chunk] = {};

// Each line of at most 127 bytes (a longer one is read in pieces) can set one step at most.
static size_t maxInstructions(const uint8_t* data, size_t size) {
    size_t lines = 1;
    for (size_t i = 0; i < size; i++) lines += data[i] == '\n';
    return lines + size / 127;
}

// Checks the steps [from, to) one by one and clears them again; returns how many were set.
static size_t checkSteps(int from, int to, bool saveAllowed) {
    size_t set = 0;
    for (int i = from; i < to; i++) {
        if (script.hasBits[i] == 0) {
            // A step nobody named keeps no bits and no frame.
            if (script.bits[i] != 0 || script.saveFrame[i] != 0) abort();
            continue;
        }
        if (script.hasBits[i] != 1 || script.saveFrame[i] > 1) abort();
        if (script.saveFrame[i] && !saveAllowed) abort();
        set++;
    }
    memset(script.bits + from, 0, sizeof(int32_t) * (size_t)(to - from));
    memset(script.hasBits + from, 0, (size_t)(to - from));
    memset(script.saveFrame + from, 0, (size_t)(to - from));
    return set;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The test run's own stream reader, fed from memory; glibc gives no stream for zero bytes.
    FILE* f = size ? fmemopen(const_cast<uint8_t*>(data), size, "rb") : nullptr;
    if (f) {
        readScriptFrom(f);
        fclose(f);
    }
    bool saveAllowed = memchr(data, 's', size) != nullptr;
    size_t set = 0;
    for (int from = 0; from < ScriptSteps; from += Chunk) {
        int to = from + Chunk < ScriptSteps ? from + Chunk : ScriptSteps;
        size_t n = (size_t)(to - from);
        bool untouched = memcmp(script.bits + from, zeroBits, n * sizeof(int32_t)) == 0 &&
                         memcmp(script.hasBits + from, zeroBits, n) == 0 &&
                         memcmp(script.saveFrame + from, zeroBits, n) == 0;
        if (!untouched) set += checkSteps(from, to, saveAllowed);
    }
    if (set > maxInstructions(data, size)) abort();
    return 0;
}
