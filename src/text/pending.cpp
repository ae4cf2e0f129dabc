// TEMPORARY link stand-ins until the text module lands; delete when implemented.
#include "text/font.h"
#include "text/language.h"
#include "text/messages.h"
#include "text/msgdraw.h"
// Starts at DefaultLanguage (5) from language.h, and only setCurrentLanguage changes it.
static int current = 5;
const char* languageCode(int) { return "en"; }
int currentLanguage() { return current; }
// Indices outside 0 to 31 (LanguageCount) are ignored, so the previous language stays current.
void setCurrentLanguage(int i) { if (i >= 0 && i < 32) current = i; }
int russianLocale() { return 0; }
int findLanguage(const char*) { return -1; }
void chooseStartLanguage(const char*) {}
const char* messageText(int, int) { return "Vinterkort"; }
const char* gameTitle() { return "Vinterkort"; }
const char* formatNumber(int32_t) { return ""; }
const char* messageReference(int) { return ""; }
// Value-initialises the whole layout, which leaves no pieces, a total width of 0 and a pieceScale
// of 0.
void layoutMessage(int, int, const char* const*, int, MessageLayout& out) { out = {}; }
int drawMessage(int, int, int, int, int, PackedColor, const char*, const char*) { return 0; }
int drawMessageFit(int, int, int, int, int, PackedColor, int, const char*, const char*) { return 0; }
int drawMessageScaled(int, int, int, int, PackedColor, int, float) { return 0; }
// Every call measures 0 wide, including the title screen's measuring call with x below -999.
int drawTitlePicture(int, int, int) { return 0; }
