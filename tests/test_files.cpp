// High-score and settings files: reading, ranking, inserting and safe saving.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <csignal>
#include <dirent.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "app/app.h"
#include "app/app_local.h"
#include "common/bounded.h"
#include "game/game_local.h"
#include "support.h"

static void parse(const std::string& text) {
    // Every parse starts from the default table, so rows the text does not fill, or lines that
    // fail to parse, keep their defaults.
    setDefaultHighScores();
    parseHighScores(text.data(), text.size());
}

TEST(HighScores, ReadingKeepsDefaultsWhereLinesFail) {
    // Rows follow line order, not score: the failed second line leaves row 1 at its default
    // (Nissefar, 45000, level 10), and Bo lands in row 2 with score 7. The name is the rest of the
    // line, spaces included.
    parse("100 3 Ada Lovelace\nnothing here\n7 2 Bo\n");
    EXPECT_STREQ(highScores[0].name, "Ada Lovelace");
    EXPECT_EQ(highScores[0].score, 100);
    EXPECT_EQ(highScores[0].level, 3);
    EXPECT_STREQ(highScores[1].name, "Nissefar");
    EXPECT_EQ(highScores[1].score, 45000);
    EXPECT_EQ(highScores[1].level, 10);
    EXPECT_STREQ(highScores[2].name, "Bo");
    EXPECT_STREQ(highScores[3].name, "Rudolf");
    EXPECT_EQ(highScores[9].score, 5000);
}

// Names keep at most 15 bytes, and extra blanks after the level are skipped. When the cut falls
// inside a multi-byte character, that partial character is dropped: "aa" plus seven å is 16 bytes,
// so the seventh å goes and 14 bytes remain. Bytes that are never cut are stored as they stand,
// even if they are not valid UTF-8.
TEST(HighScores, NamesAreCutAndTrimmed) {
    struct Case { const char* line; const char* name; };
    const Case cases[] = {
        {"1 1 ABCDEFGHIJKLMNOPQRS\n", "ABCDEFGHIJKLMNO"},
        {"1 1  leading\n", "leading"},
        {"1 1 ååååååå\n", "ååååååå"},          // 14 bytes, whole
        {"1 1 aååååååå\n", "aååååååå"},         // 15 bytes, whole
        {"1 1 aaååååååå\n", "aaåååååå"},        // cut inside the last å: dropped
        {"1 1 ab€€€€€\n", "ab€€€€"},           // cut inside a three-byte character
        {"1 1 a\xC3\xC3\n", "a\xC3\xC3"},      // not cut, so kept as written: it survives a save
    };
    for (const Case& c : cases) {
        parse(c.line);
        EXPECT_STREQ(highScores[0].name, c.name) << c.line;
    }
}

TEST(HighScores, OnlyTenLinesAndLongLinesInPieces) {
    std::string text;
    // Twelve lines fill only rows 0..9; P10 and P11 are never read.
    for (int i = 0; i < 12; i++) text += std::to_string(1000 - i) + " 1 P" + std::to_string(i) + "\n";
    parse(text);
    EXPECT_STREQ(highScores[9].name, "P9");
    // A 300-byte line is three pieces and uses up rows 0..2.
    parse(std::string(300, '9') + "\n5 5 Kim\n");
    EXPECT_STREQ(highScores[3].name, "Kim");
    EXPECT_STREQ(highScores[0].name, "Julemanden");
}

// commitHighScore writes into row app.newEntryRank and stores game.level + 1. An empty name is
// stored as Pibbo. It shifts the rows below down by one, drops the last row and returns to the
// title screen with titleClock 420. The first commit fills row 9, so Nissepigen in row 8 is
// untouched.
TEST(HighScores, CommitInsertsAndSaves) {
    std::string dir = makeTempDir();
    prepareDataFiles(dir.c_str());
    setDefaultHighScores();
    game.score = 5001;
    game.level = 3;
    app.newEntryRank = 9;
    app.nameBuffer[0] = 0;
    app.musicOn = 0;
    commitHighScore();
    EXPECT_STREQ(highScores[9].name, "Pibbo");
    EXPECT_EQ(highScores[9].level, 4);
    EXPECT_STREQ(highScores[8].name, "Nissepigen");
    EXPECT_EQ(app.mode, AppMode::Title);
    EXPECT_EQ(app.titleClock, 420);
    game.score = 60000;
    app.newEntryRank = 0;
    strcpy(app.nameBuffer, "Ærø Ånd");
    commitHighScore();
    EXPECT_STREQ(highScores[0].name, "Ærø Ånd");
    EXPECT_STREQ(highScores[1].name, "Julemanden");
    EXPECT_STREQ(highScores[9].name, "Nissepigen");  // the old row 9 was dropped
    std::string saved = readFile(highScorePath());
    // The 21 bytes are "60000 4 Ærø Ånd" (19 bytes with its newline, since Æ, ø and Å take two
    // bytes each) followed by the start of row 1's score.
    EXPECT_EQ(saved.substr(0, 21), "60000 4 Ærø Ånd\n50");
    // Reading the file back gives the same table.
    HighScoreEntry before[HighScoreRows];
    memcpy(before, highScores, sizeof before);
    loadHighScores();
    for (int i = 0; i < HighScoreRows; i++) {
        EXPECT_STREQ(before[i].name, highScores[i].name);
        EXPECT_EQ(before[i].score, highScores[i].score);
        EXPECT_EQ(before[i].level, highScores[i].level);
    }
}

TEST(HighScores, FailedSaveLeavesTheOldFile) {
    std::string dir = makeTempDir();
    std::string path = dir + "/rekorder.txt";
    writeFile(path, "old\n");
    // A directory standing at the temporary path makes creating the temporary file fail before the
    // real file is touched. A path under a missing directory must also return 0.
    mkdir((path + ".tmp").c_str(), 0755);  // the temporary file cannot be created
    setDefaultHighScores();
    EXPECT_EQ(saveHighScores(path.c_str()), 0);
    EXPECT_EQ(readFile(path), "old\n");
    EXPECT_EQ(saveHighScores((dir + "/missing/rekorder.txt").c_str()), 0);
}

// Only lines beginning "sprog" count, and the last one wins, even when other lines follow it. A
// bare "sprog" or an empty file gives an empty code. The return value is 1 exactly when the code
// is non-empty.
TEST(Settings, LastMatchingLineWins) {
    struct Case { const char* text; const char* code; };
    const Case cases[] = {
        {"sprog de\nsprog fr\n", "fr"}, {"sprog\n", ""}, {"xyz\nsprog pt_BR\n", "pt_BR"},
        {"sprog da\nnothing\n", "da"}, {"", ""},
    };
    std::string dir = makeTempDir();
    prepareDataFiles(dir.c_str());
    for (const Case& c : cases) {
        writeFile(settingsPath(), c.text);
        char code[16];
        int found = readLanguageSetting(code);
        EXPECT_STREQ(code, c.code) << c.text;
        EXPECT_EQ(found, c.code[0] != 0);
    }
}

TEST(Settings, SaveAndReadBack) {
    std::string dir = makeTempDir();
    prepareDataFiles(dir.c_str());
    saveLanguageSetting("uk");
    EXPECT_EQ(readFile(settingsPath()), "sprog uk\n");
    char code[16];
    EXPECT_EQ(readLanguageSetting(code), 1);
    EXPECT_STREQ(code, "uk");
}

// A file-size limit makes the writes fail part-way: the table on disk must stay whole.
TEST(HighScores, WriteFailingPartWayLeavesTheOldFile) {
    // The 40-byte limit is smaller than the default table, so the write fails part-way. SIGXFSZ is
    // ignored so the process gets a failed write instead of being killed. Both the limit and the
    // signal handler are restored before any expectation, so later tests can write normally.
    std::string dir = makeTempDir();
    std::string path = dir + "/rekorder.txt";
    writeFile(path, "12 3 Gammel\n");
    setDefaultHighScores();
    struct rlimit old;
    getrlimit(RLIMIT_FSIZE, &old);
    void (*previous)(int) = signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = old;
    small.rlim_cur = 40;
    setrlimit(RLIMIT_FSIZE, &small);
    int saved = saveHighScores(path.c_str());
    setrlimit(RLIMIT_FSIZE, &old);
    signal(SIGXFSZ, previous);
    EXPECT_EQ(saved, 0);
    EXPECT_EQ(readFile(path), "12 3 Gammel\n");
    EXPECT_NE(access((path + ".tmp").c_str(), F_OK), 0);  // no temporary file left behind
}

// A table with a new first row, as a finished game leaves it, saved through the real commit.
static void commitRecord(const char* name) {
    // The stored level is 4 + 1, which is why the saved file begins "77777 5 <name>". copyText
    // bounds the copy to the name buffer.
    setDefaultHighScores();
    game.score = 77777;
    game.level = 4;
    app.newEntryRank = 0;
    app.musicOn = 0;
    copyText(app.nameBuffer, sizeof app.nameBuffer, name);
    commitHighScore();
}

static std::string dataDirOf(const std::string& home) { return home + "/.local/share/vinterkort"; }

// Names made only of blanks (spaces, tab, vertical tab, form feed, carriage return) are stored as
// Pibbo. Reading the saved file back must reproduce every row, so nothing written could be read
// back as a different or missing name.
TEST(HighScores, BlankNameIsStoredAsPibboAndReadsBackWhole) {
    const char* names[] = {"   ", " \t ", "\v\f\r"};
    for (const char* name : names) {
        std::string home = makeTempDir();
        prepareDataFiles(home.c_str());
        commitRecord(name);
        EXPECT_STREQ(highScores[0].name, "Pibbo");
        HighScoreEntry before[HighScoreRows];
        memcpy(before, highScores, sizeof before);
        loadHighScores();
        for (int i = 0; i < HighScoreRows; i++) EXPECT_STREQ(highScores[i].name, before[i].name) << i;
        EXPECT_STREQ(highScores[1].name, "Julemanden");
    }
    // Blanks around a real name are a name.
    std::string home = makeTempDir();
    prepareDataFiles(home.c_str());
    commitRecord(" Bo ");
    // A real name keeps its surrounding blanks in memory.
    EXPECT_STREQ(highScores[0].name, " Bo ");
}

static bool isLink(const std::string& path) {
    struct stat st;
    // lstat looks at the link itself rather than following it.
    return lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode);
}

static std::string linkText(const std::string& path) {
    char buf[1024];
    // readlink does not add a terminator, so the string is built from the returned length; an
    // error gives "".
    ssize_t n = readlink(path.c_str(), buf, sizeof buf);
    return n < 0 ? "" : std::string(buf, (size_t)n);
}

static int entriesIn(const std::string& dir) {
    int n = 0;
    if (DIR* d = opendir(dir.c_str())) {
        while (dirent* e = readdir(d)) n += strcmp(e->d_name, ".") && strcmp(e->d_name, "..");
        closedir(d);
    }
    return n;
}

// A file kept elsewhere (dotfiles in a repository, say) and linked in: the save reaches it
// and the link stays a link.
TEST(SafeSave, SymbolicLinksAreKeptAndTheirTargetReplaced) {
    // From the data directory .local/share/vinterkort, "../../.." reaches home, so the relative
    // links point at home/kept. In "dangling" the target does not exist yet and the save must
    // create it. In "chain" the link points to "second", which in turn points at the real file.
    struct Case { const char* name; const char* link; const char* target; };
    const Case cases[] = {
        {"relative", "../../../kept/scores.txt", "kept/scores.txt"},
        {"absolute", nullptr, "kept/scores.txt"},
        {"dangling", "../../../kept/new.txt", "kept/new.txt"},
        {"chain", "second", "kept/scores.txt"},
    };
    for (const Case& c : cases) {
        std::string home = makeTempDir();
        prepareDataFiles(home.c_str());
        mkdir((home + "/kept").c_str(), 0755);
        std::string target = home + "/" + c.target;
        if (strcmp(c.name, "dangling")) writeFile(target, "1 1 Old\n");
        std::string link = highScorePath();
        std::string linkTo = c.link ? c.link : target;
        if (!strcmp(c.name, "chain")) {
            ASSERT_EQ(symlink("../../../kept/scores.txt", (dataDirOf(home) + "/second").c_str()), 0);
        }
        ASSERT_EQ(symlink(linkTo.c_str(), link.c_str()), 0) << c.name;
        commitRecord("Linn");
        EXPECT_TRUE(isLink(link)) << c.name;
        EXPECT_EQ(linkText(link), linkTo) << c.name;
        // The new table reaches the link's final target, and the link keeps its exact text. No
        // temporary file is left in either directory: the data directory holds only the link, plus
        // "second" in the chain case.
        EXPECT_EQ(readFile(target).substr(0, 16), "77777 5 Linn\n500") << c.name;
        EXPECT_EQ(entriesIn(home + "/kept"), 1) << c.name;  // no temporary file left beside it
        EXPECT_EQ(entriesIn(dataDirOf(home)), !strcmp(c.name, "chain") ? 2 : 1) << c.name;
    }
    // The settings file goes the same way.
    std::string home = makeTempDir();
    prepareDataFiles(home.c_str());
    writeFile(home + "/settings", "sprog da\n");
    // The settings link uses an absolute path. After the save it must still be a link, and its
    // target must hold the new content.
    ASSERT_EQ(symlink((home + "/settings").c_str(), settingsPath()), 0);
    saveLanguageSetting("fi");
    EXPECT_TRUE(isLink(settingsPath()));
    EXPECT_EQ(readFile(home + "/settings"), "sprog fi\n");
}

TEST(SafeSave, PermissionBitsAreKept) {
    // The modes include a file its owner cannot write (0400). Both saves must still succeed and
    // leave the exact permission bits as they were.
    const mode_t modes[] = {0600, 0640, 0604, 0644, 0400};
    for (mode_t mode : modes) {
        std::string home = makeTempDir();
        prepareDataFiles(home.c_str());
        writeFile(highScorePath(), "1 1 Old\n");
        writeFile(settingsPath(), "sprog da\n");
        chmod(highScorePath(), mode);
        chmod(settingsPath(), mode);
        commitRecord("Mo");
        saveLanguageSetting("sv");
        struct stat scores, settings;
        ASSERT_EQ(stat(highScorePath(), &scores), 0);
        ASSERT_EQ(stat(settingsPath(), &settings), 0);
        EXPECT_EQ(scores.st_mode & 07777, mode);
        EXPECT_EQ(settings.st_mode & 07777, mode);
        EXPECT_EQ(readFile(highScorePath()).substr(0, 14), "77777 5 Mo\n500");
        EXPECT_EQ(readFile(settingsPath()), "sprog sv\n");
    }
}

// The data directory is read-only. Root writes anywhere, so the save runs in a child that
// has become nobody (when the tests run as root) and reports through its exit status.
struct ReadOnlyDirCase {
    // Each case sets the file's mode, an optional file-size limit for the child, and the value
    // saveHighScores is expected to return.
    const char* name;
    mode_t fileMode;
    rlim_t sizeLimit;  // RLIM_INFINITY, or a file-size limit that stops the first write
    int saved;
};

// Returns the save's result from a child process, or -1 if the child died from a signal. As root
// the child first switches to uid/gid 65534, group before user, so that directory permissions
// apply; if the switch fails it exits with 99. _exit leaves the child without running the test
// framework's exit handlers.
static int saveAsOtherUser(const std::string& path, rlim_t sizeLimit) {
    pid_t pid = fork();
    if (pid == 0) {
        if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(99);
        signal(SIGXFSZ, SIG_IGN);
        struct rlimit limit = {sizeLimit, sizeLimit};
        if (sizeLimit != RLIM_INFINITY) setrlimit(RLIMIT_FSIZE, &limit);
        setDefaultHighScores();
        copyText(highScores[0].name, sizeof highScores[0].name, "Ny");
        _exit(saveHighScores(path.c_str()));
    }
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The data directory is 0555, so no temporary file can be made beside the table. A writable file
// must be rewritten in place, keeping the same inode and mode and matching an ordinary save byte
// for byte. If the first write fails, or the file is read-only, the old text must survive in full.
TEST(SafeSave, ReadOnlyDirectoryRewritesAWritableFileInPlace) {
    const ReadOnlyDirCase cases[] = {
        {"writable file", 0644, RLIM_INFINITY, 1},
        {"write fails at once", 0644, 0, 0},
        {"read-only file", 0444, RLIM_INFINITY, 0},
    };
    // Longer than the new table, so a rewrite in place must also cut off the old tail.
    std::string old = "1 1 Gammel\n" + std::string(900, '#') + "\n";
    for (const ReadOnlyDirCase& c : cases) {
        std::string base = makeTempDir();
        // The base is opened to 0755 so the child can reach the data directory after switching
        // users.
        chmod(base.c_str(), 0755);
        std::string dir = base + "/data", path = dir + "/rekorder.txt";
        mkdir(dir.c_str(), 0755);
        writeFile(path, old);
        chmod(path.c_str(), c.fileMode);
        if (geteuid() == 0) {
            // Giving the directory and file to 65534 makes the owner's permission bits apply to
            // the child.
            ASSERT_EQ(chown(dir.c_str(), 65534, 65534), 0);
            ASSERT_EQ(chown(path.c_str(), 65534, 65534), 0);
        }
        chmod(dir.c_str(), 0555);
        struct stat before, after;
        stat(path.c_str(), &before);
        EXPECT_EQ(saveAsOtherUser(path, c.sizeLimit), c.saved) << c.name;
        stat(path.c_str(), &after);
        EXPECT_EQ(after.st_ino, before.st_ino) << c.name;  // the same file, not a replacement
        EXPECT_EQ(after.st_mode, before.st_mode) << c.name;
        // What the same table gives when saved the ordinary way.
        std::string plain = makeTempDir() + "/plain.txt";
        setDefaultHighScores();
        copyText(highScores[0].name, sizeof highScores[0].name, "Ny");
        ASSERT_EQ(saveHighScores(plain.c_str()), 1);
        // The old file is 900+ bytes longer than the new table, so equality with the plain save
        // shows the tail was cut off.
        EXPECT_EQ(readFile(path), c.saved ? readFile(plain) : old) << c.name;
        EXPECT_EQ(entriesIn(dir), 1) << c.name;
        // Write permission is restored so the temporary tree can be removed afterwards.
        chmod(dir.c_str(), 0755);
    }
}
