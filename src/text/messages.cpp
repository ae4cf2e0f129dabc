// The message catalogue: message texts of each language, the game's title, and the ring of
// small text buffers that number and message-reference arguments are written into.
#include "text/messages.h"

#include "common/bounded.h"
#include "text/language.h"

enum { RingSize = 16, RingTextSize = 128 };

static char ring[RingSize][RingTextSize];  // argument texts, each valid for 16 further calls
static int ringPosition = 0;               // the buffer written last

// The text of a message in a language; an id outside the catalogue gives the empty text.
const char* messageText(int language, int id) {
    if (language < 0 || language >= LanguageCount || id < 0 || id >= MessageId::MessageCount)
        return "";
    return languageTable[language].messages[id];
}

// Read by the driver for the window title, at start-up and after each change of language.
const char* gameTitle() { return messageText(currentLanguage(), MessageId::Title); }

static char* nextRingBuffer() {
    ringPosition = (ringPosition + 1) % RingSize;
    return ring[ringPosition];
}

// Screens pass numbers to messages this way; at most two are in use at once.
const char* formatNumber(int32_t n) {
    char* text = nextRingBuffer();
    formatText(text, RingTextSize, "%d", (int)n);
    return text;
}

// Makes the drawing code insert another message's own pieces (the title screen's language name).
const char* messageReference(int id) {
    char* text = nextRingBuffer();
    formatText(text, RingTextSize, "\x01%d", id);
    return text;
}
