// Fuzz target: the settings file reader.
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "app/app_local.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const char* text = reinterpret_cast<const char*>(data);
    char code[16];
    memset(code, 0x5A, sizeof code);  // a reader that forgets the terminator shows up here
    // The game's own stream reader, fed from memory; glibc gives no stream for zero bytes.
    FILE* f = size ? fmemopen(const_cast<char*>(text), size, "rb") : nullptr;
    int found = 0;
    if (f) {
        found = readLanguageSettingFrom(f, code);
        fclose(f);
    } else {
        code[0] = 0;
    }
    if (!memchr(code, 0, sizeof code)) abort();
    size_t n = strlen(code);
    if (found != (n > 0)) abort();
    // A code is one word: no blanks, no line ends, and it was spelled out in the file.
    for (size_t i = 0; i < n; i++)
        if (isspace(static_cast<unsigned char>(code[i]))) abort();
    if (found && !memmem(data, size, code, n)) abort();
    if (found && !memmem(data, size, "sprog", 5)) abort();
    return 0;
}
