// The message catalogue: message ids, the game's title and the placeholder text builders.
#pragma once
#include <cstdint>

// Scoped by name only: MessageId::GameOver is a plain int, distinct from GamePhase's GameOver.
namespace MessageId {
enum : int32_t {
    Title = 0, UkraineGreeting, LanguageName, IntroStory, HelpControls, HelpDangers, HelpKeys,
    HelpLanguage, HighScores, HighScoreLevel, PressEnter, Credits, AllCardsFound, NewHighScore,
    PointsCount, TypeYourName, Paused, GameOver, MerryChristmas, VictoryText, HudScore,
    HudLevelOf, HudUncovered, LevelGoal, ChristmasFound, UncoveredPercent, BonusPoints,
    ExtraLife, LevelNameFirst = 28, AlbumHint = 78, AlbumTitle, AlbumCount, AlbumKeys, CardKeys,
    CardSaved, CardSaveFailed, CardGreeting, MessageCount = 86
};
}

const char* messageText(int language, int id);
const char* gameTitle();
const char* formatNumber(int32_t n);
const char* messageReference(int id);
