// The data-file functions on homes where nothing can be kept: every call still returns, the
// built-in table is used and a finished game still enters the table for this run.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>
#include <sys/stat.h>

#include "app/app.h"
#include "app/app_local.h"
#include "game/game_local.h"
#include "support.h"

namespace {

// Homes under which the data directory cannot be made: a plain file, a path below a plain
// file, a device, and /proc, which refuses new directories even to root.
std::vector<std::string> unusableHomes() {
    std::string dir = makeTempDir();
    writeFile(dir + "/plain", "");
    return {dir + "/plain", dir + "/plain/below", "/dev/null", "/proc/self"};
}

TEST(UnusableHome, DefaultsAreKeptAndNothingIsWritten) {
    for (const std::string& home : unusableHomes()) {
        SCOPED_TRACE(home);
        prepareDataFiles(home.c_str());
        loadHighScores();
        EXPECT_STREQ(highScores[0].name, "Julemanden");
        EXPECT_EQ(highScores[9].score, 5000);
        saveLanguageSetting("de");
        char code[16] = "x";
        EXPECT_EQ(readLanguageSetting(code), 0);
        EXPECT_STREQ(code, "");
        EXPECT_EQ(saveHighScores(highScorePath()), 0);
        struct stat st;
        EXPECT_NE(stat(highScorePath(), &st), 0);
        EXPECT_NE(stat(settingsPath(), &st), 0);
    }
}

TEST(UnusableHome, AFinishedGameStillEntersTheTable) {
    prepareDataFiles("/dev/null");
    setDefaultHighScores();
    game.score = 99999;
    game.level = 6;
    app.newEntryRank = highScoreRank(game.score);
    ASSERT_EQ(app.newEntryRank, 0);
    strcpy(app.nameBuffer, "Ida");
    app.musicOn = 0;
    commitHighScore();
    EXPECT_STREQ(highScores[0].name, "Ida");
    EXPECT_EQ(highScores[0].level, 7);
    EXPECT_STREQ(highScores[1].name, "Julemanden");
    EXPECT_EQ(app.mode, AppMode::Title);
}

}  // namespace
