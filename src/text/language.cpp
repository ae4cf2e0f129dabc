// The current interface language: which row of the language table is in use, how locale
// codes map onto rows, and whether the user's locale is Russian.
#include "text/language.h"

#include <SDL.h>
#include <cstdlib>
#include <cstring>

#include "common/bounded.h"

static int current = DefaultLanguage;  // row of languageTable in use
static int russian = 0;                // the user's locale is Russian

// Every caller passes a valid row (normally currentLanguage()).
const char* languageCode(int index) { return languageTable[index].code; }

int currentLanguage() { return current; }

// Called by the driver when the player cycles languages on the title screen.
void setCurrentLanguage(int index) {
    if (index >= 0 && index < LanguageCount) current = index;
}

int russianLocale() { return russian; }

static int isSeparator(char c) { return c == '-' || c == '.' || c == '_' || c == '@' || c == 0; }

static int isBrazil(const char* code) {
    return (code[2] == '_' || code[2] == '-') && (code[3] | 0x20) == 'b' && (code[4] | 0x20) == 'r';
}

// Renames the codes that a locale may use for a language the table knows by another code.
static void applyAlias(char* key, size_t size) {
    static const char* const aliases[][2] = {
        {"no", "nb"}, {"nn", "nb"}, {"kl", "da"}, {"fo", "da"}, {"ru", "uk"}, {"iw", "he"}, {"in", "id"},
    };
    for (const auto& a : aliases) {
        if (strcmp(key, a[0]) != 0) continue;
        if (strcmp(a[0], "ru") == 0) russian = 1;
        copyText(key, size, a[1]);
        return;
    }
}

// Normalises a locale or language code ("en_GB.UTF-8", "pt-br", "EN") to a table row.
int findLanguage(const char* code) {
    if (!code || !code[0]) return -1;
    char key[8] = {0};
    int n = 0;
    while (n < 3 && !isSeparator(code[n])) {
        key[n] = (char)(code[n] | 0x20);
        n++;
    }
    if (n == 2 && key[0] == 'p' && key[1] == 't' && isBrazil(code)) copyText(key, sizeof key, "pt_BR");
    if (n == 2) applyAlias(key, sizeof key);
    for (int i = 0; i < LanguageCount; i++)
        if (strcmp(key, languageTable[i].code) == 0) return i;
    return -1;
}

static int startsWithRu(const char* s) { return s && s[0] == 'r' && s[1] == 'u'; }

// The first row that any item of a colon-separated environment value names, or -1.
static int findInEnvironment(const char* name) {
    const char* value = getenv(name);
    if (!value) return -1;
    char copy[128];
    copyText(copy, sizeof copy, value);
    char* item = copy;
    while (item) {
        char* colon = strchr(item, ':');
        if (colon) *colon = 0;
        if (item[0]) {
            int row = findLanguage(item);
            if (row >= 0) return row;
        }
        item = colon ? colon + 1 : nullptr;
    }
    return -1;
}

// The preferred locales' choice: with a requested row, only whether any of them is Russian;
// without one, the first locale that names a row (-1 if none does). The platform gives the
// country apart from the language; it goes along, since it tells Brazil from Portugal.
static int searchPreferredLocales(int requested) {
    SDL_Locale* locales = SDL_GetPreferredLocales();
    int found = -1;
    for (SDL_Locale* l = locales; l && l->language; l++) {
        if (requested >= 0) {
            if (startsWithRu(l->language)) russian = 1;
        } else if (found < 0) {
            char code[64];
            if (l->country) formatText(code, sizeof code, "%s_%s", l->language, l->country);
            else copyText(code, sizeof code, l->language);
            found = findLanguage(code);
        }
    }
    SDL_free(locales);
    return found;
}

// Called once at start-up, before the window exists, with the --sprog code or the stored one.
// Without a request the locale variables come before the platform's list: that list is built
// from LANG and LANGUAGE alone, so it would let LANG outvote LC_ALL.
void chooseStartLanguage(const char* requested) {
    int row = findLanguage(requested);
    russian = 0;
    if (row >= 0) {
        searchPreferredLocales(row);
        if (startsWithRu(getenv("LANG")) || startsWithRu(getenv("LANGUAGE"))) russian = 1;
        current = row;
        return;
    }
    static const char* const variables[] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};
    for (const char* name : variables) {
        row = findInEnvironment(name);
        if (row >= 0) {
            current = row;
            return;
        }
    }
    row = searchPreferredLocales(-1);
    current = row >= 0 ? row : findLanguage("en");
}
