// Bounded text helpers: the one way text goes into fixed buffers, so nothing overruns.
#pragma once
#include <cstdarg>
#include <cstddef>
#include <cstdio>
#include <cstring>

// Copies at most size - 1 bytes of src and always terminates; a null src gives "".
inline void copyText(char* dst, size_t size, const char* src) {
    if (size == 0) return;
    if (!src) { dst[0] = 0; return; }
    size_t n = strlen(src);
    if (n >= size) n = size - 1;
    memcpy(dst, src, n);
    dst[n] = 0;
}

// snprintf into a fixed buffer; the result is cut to fit and always terminated.
inline int formatText(char* dst, size_t size, const char* fmt, ...)
    __attribute__((format(printf, 3, 4)));
inline int formatText(char* dst, size_t size, const char* fmt, ...) {
    va_list ap;
    va_start(ap, fmt);
    int n = vsnprintf(dst, size, fmt, ap);
    va_end(ap);
    return n;
}
