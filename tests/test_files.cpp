// High-score and settings files: reading, ranking, inserting and safe saving.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include "app/app.h"
#include "app/app_local.h"
#include "game/game_local.h"
#include "support.h"

static void parse(const std::string& text) {
    setDefaultHighScores();
    parseHighScores(text.data(), text.size());
}

TEST(HighScores, ReadingKeepsDefaultsWhereLinesFail) {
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
    for (int i = 0; i < 12; i++) text += std::to_string(1000 - i) + " 1 P" + std::to_string(i) + "\n";
    parse(text);
    EXPECT_STREQ(highScores[9].name, "P9");
    // A 300-byte line is three pieces and uses up rows 0..2.
    parse(std::string(300, '9') + "\n5 5 Kim\n");
    EXPECT_STREQ(highScores[3].name, "Kim");
    EXPECT_STREQ(highScores[0].name, "Julemanden");
}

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
    mkdir((path + ".tmp").c_str(), 0755);  // the temporary file cannot be created
    setDefaultHighScores();
    EXPECT_EQ(saveHighScores(path.c_str()), 0);
    EXPECT_EQ(readFile(path), "old\n");
    EXPECT_EQ(saveHighScores((dir + "/missing/rekorder.txt").c_str()), 0);
}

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
