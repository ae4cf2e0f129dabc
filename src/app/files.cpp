// The high-score table and the settings file in the user's data directory.
#include "app/app_local.h"

#include <SDL.h>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "common/bounded.h"

HighScoreEntry highScores[HighScoreRows];

static char dataDir[900];        // "" when HOME is not set
static char scorePath[1024];     // rekorder.txt
static char settingPath[1024];   // indstillinger.txt

static const HighScoreEntry defaultRows[HighScoreRows] = {
    {"Julemanden", 50000, 11}, {"Nissefar", 45000, 10}, {"Nissemor", 40000, 9},
    {"Rudolf", 35000, 8},      {"Pibbo", 30000, 7},     {"Pyrus", 25000, 6},
    {"Gertrud", 20000, 5},     {"Fjodor", 15000, 4},    {"Nissepigen", 10000, 3},
    {"Tomte", 5000, 2},
};

const char* highScorePath() { return scorePath; }
const char* dataDirectory() { return dataDir; }
const char* settingsPath() { return settingPath; }

void prepareDataFiles(const char* home) {
    // A HOME so long that the paths would be cut must not lead us into some other directory.
    if (strlen(home) + strlen("/.local/share/vinterkort/indstillinger.txt") >= sizeof dataDir)
        return;
    char path[900];
    formatText(path, sizeof path, "%s/.local", home);
    mkdir(path, 0755);
    formatText(path, sizeof path, "%s/.local/share", home);
    mkdir(path, 0755);
    formatText(dataDir, sizeof dataDir, "%s/.local/share/vinterkort", home);
    mkdir(dataDir, 0755);
    formatText(scorePath, sizeof scorePath, "%s/rekorder.txt", dataDir);
    formatText(settingPath, sizeof settingPath, "%s/indstillinger.txt", dataDir);
}

void setDefaultHighScores() { memcpy(highScores, defaultRows, sizeof highScores); }

// Like fgets with a buffer of size bytes: a longer line comes out in pieces. Returns 0 at the end.
static int nextLine(const char*& p, const char* end, char* line, size_t size) {
    if (p >= end) return 0;
    size_t n = 0;
    while (p < end && n + 1 < size) {
        char c = *p++;
        line[n++] = c;
        if (c == '\n') break;
    }
    line[n] = 0;
    return 1;
}

// A name cut at 15 bytes may end inside a UTF-8 character; that partial character is dropped.
static void dropPartialCharacter(char* name) {
    size_t n = strlen(name), lead = n;
    while (lead > 0 && n - lead < 3 && ((unsigned char)name[lead - 1] & 0xC0) == 0x80) lead--;
    if (lead == 0) return;
    unsigned char c = (unsigned char)name[lead - 1];
    size_t need = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
    if (n - (lead - 1) < need) name[lead - 1] = 0;
}

void parseHighScores(const char* data, size_t length) {
    const char* p = data;
    const char* end = data + length;
    char line[128];
    for (int i = 0; i < HighScoreRows; i++) {
        if (!nextLine(p, end, line, sizeof line)) break;
        int score = 0, level = 0;
        char name[16] = {0};
        int used = 0;
        if (sscanf(line, "%d %d %15[^\n]%n", &score, &level, name, &used) != 3) continue;
        // Only a name the 15-byte limit cut short can end inside a character; a name that was
        // nothing but that cut character counts as no name, and the row stays default.
        if (line[used] != '\n' && line[used] != 0) dropPartialCharacter(name);
        if (name[0]) {
            copyText(highScores[i].name, sizeof highScores[i].name, name);
            highScores[i].score = score;
            highScores[i].level = level;
        }
    }
}

// Opens a data file for reading only when it is a regular file: a FIFO or a device in its
// place must not block or flood the start-up.
FILE* openDataFile(const char* path) {
    int fd = open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return nullptr;
    struct stat st;
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        close(fd);
        return nullptr;
    }
    FILE* f = fdopen(fd, "rb");
    if (!f) close(fd);
    return f;
}

// Reads at most max bytes of a file into buf; returns the count, or -1 when it cannot be opened.
long readSmallFile(const char* path, char* buf, size_t max) {
    FILE* f = openDataFile(path);
    if (!f) return -1;
    size_t n = fread(buf, 1, max, f);
    fclose(f);
    return (long)n;
}

void loadHighScores() {
    setDefaultHighScores();
    if (!scorePath[0]) return;
    // Ten lines of at most 127 bytes each are all that can count.
    static char buf[10 * 128];
    long n = readSmallFile(scorePath, buf, sizeof buf);
    if (n >= 0) parseHighScores(buf, (size_t)n);
}

static void settingLine(const char* line, char* code) {
    char word[16];
    if (sscanf(line, "sprog %15s", word) == 1) copyText(code, 16, word);
}

// The one reader of the settings format: the game hands it the file, the fuzzer a memory stream.
int readLanguageSettingFrom(FILE* f, char* code) {
    code[0] = 0;
    char line[64];
    // Our own file is one line; a huge one is read only as far as any sane settings go.
    for (int lines = 0; lines < 65536 && fgets(line, sizeof line, f); lines++) settingLine(line, code);
    return code[0] != 0;
}

int readLanguageSetting(char* code) {
    code[0] = 0;
    if (!settingPath[0]) return 0;
    FILE* f = openDataFile(settingPath);
    if (!f) return 0;
    int found = readLanguageSettingFrom(f, code);
    fclose(f);
    return found;
}

// Where a save really goes: a symbolic link, or a chain of them, is followed to its target so
// that the link itself survives the save. 0 when the chain is too long to follow.
static int followLinks(const char* path, char* out, size_t size) {
    copyText(out, size, path);
    for (int hops = 0; hops < 40; hops++) {
        char target[1024];
        ssize_t n = readlink(out, target, sizeof target - 1);
        if (n < 0) return 1;  // not a link, or nothing there yet: this is the place
        target[n] = 0;
        char next[1024];
        const char* slash = strrchr(out, '/');
        int dirLength = target[0] == '/' || !slash ? 0 : (int)(slash - out) + 1;
        if (formatText(next, sizeof next, "%.*s%s", dirLength, out, target) >= (int)sizeof next)
            return 0;
        copyText(out, size, next);
    }
    return 0;
}

int writeAll(int fd, const char* text, size_t length) {
    while (length > 0) {
        ssize_t n = write(fd, text, length);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return 0;
        text += n;
        length -= (size_t)n;
    }
    return 1;
}

// A directory we may not write in, holding a file we may: the file is rewritten where it is.
// Nothing is cut off before the whole new text is written, so a failure before the first
// byte leaves the old contents as they were.
static int rewriteInPlace(const char* path, const char* text, size_t length) {
    int fd = open(path, O_WRONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return 0;
    struct stat st;
    int ok = fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && writeAll(fd, text, length);
    ok = ok && ftruncate(fd, (off_t)length) == 0;
    ok = fsync(fd) == 0 && ok;
    ok = close(fd) == 0 && ok;
    return ok;
}

// Replaces path with text safely: a temporary file beside the real file, with its permission
// bits, every write checked, flushed to disk and renamed over the old one. On any failure the
// old file stays as it was.
int replaceFile(const char* path, const char* text, size_t length) {
    char target[1024];
    if (!followLinks(path, target, sizeof target)) return 0;
    char tmp[1100];
    formatText(tmp, sizeof tmp, "%s.tmp", target);
    int fd = open(tmp, O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0) {
        if (errno == EACCES || errno == EPERM) return rewriteInPlace(target, text, length);
        return 0;
    }
    struct stat old;
    int ok = stat(target, &old) != 0 || fchmod(fd, old.st_mode & 07777) == 0;
    ok = writeAll(fd, text, length) && ok;
    ok = fsync(fd) == 0 && ok;
    ok = close(fd) == 0 && ok;
    if (ok) ok = rename(tmp, target) == 0;
    if (!ok) unlink(tmp);
    return ok;
}

int saveHighScores(const char* path) {
    char text[HighScoreRows * 48];
    size_t used = 0;
    for (int i = 0; i < HighScoreRows; i++) {
        const HighScoreEntry& e = highScores[i];
        used += (size_t)formatText(text + used, sizeof text - used, "%d %d %s\n", e.score, e.level,
                                   e.name);
    }
    return replaceFile(path, text, used);
}

void saveLanguageSetting(const char* code) {
    if (!settingPath[0]) return;
    char text[64];
    int n = formatText(text, sizeof text, "sprog %s\n", code);
    replaceFile(settingPath, text, (size_t)n);
}

// Row a score would take: the first row scoring strictly lower (a tie goes below), or -1.
int highScoreRank(int32_t score) {
    for (int r = 0; r < HighScoreRows; r++)
        if (highScores[r].score < score) return r;
    return -1;
}

// Reading a row skips the blanks before its name, so a name of nothing else would read back as
// no name at all: the row would fall back to its default and another name show twice.
static int blankName(const char* name) { return name[strspn(name, " \t\n\v\f\r")] == 0; }

void insertHighScore(int r, const char* name, int32_t score, int32_t level) {
    if (r < 0 || r >= HighScoreRows) return;
    for (int i = HighScoreRows - 1; i > r; i--) highScores[i] = highScores[i - 1];
    HighScoreEntry& e = highScores[r];
    copyText(e.name, sizeof e.name, blankName(name) ? "Pibbo" : name);
    e.score = score;
    e.level = level;
    if (scorePath[0]) saveHighScores(scorePath);
}
