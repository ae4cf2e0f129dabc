// The 32-language table, the current language, locale matching and the Russian-locale flag.
#pragma once
#include <cstdint>

struct PieceRect { int16_t x, y, w, h, baseline; };

struct LanguageEntry {
    const char* code;
    int32_t rightToLeft;
    const uint8_t* textAtlas;
    int32_t textAtlasSize;
    const uint8_t* titlePicture;
    int32_t titlePictureSize;
    const int16_t* pieceLists;
    const uint16_t* messageIndex;  // 2 * MessageCount entries
    const PieceRect* pieceRects;
    const char* const* messages;   // MessageCount texts
};

enum { LanguageCount = 32, DefaultLanguage = 5 };

// Generated from the translations (assets/lang).
extern const LanguageEntry languageTable[LanguageCount];

const char* languageCode(int index);
int currentLanguage();
void setCurrentLanguage(int index);
int russianLocale();
int findLanguage(const char* code);
void chooseStartLanguage(const char* requested);
