// Language table, locale-code matching and the start-up choice of language.
#include <gtest/gtest.h>

#include <SDL.h>
#include <cstdlib>
#include <string>

#include "text/language.h"

namespace {

struct FindCase {
    // A null code is passed to findLanguage as it is, and must give −1.
    const char* code;  // null means "no code"
    int row;
    // findLanguage can set the Russian flag as a side effect, so each case states its expected
    // flag.
    int russian;       // expected flag after the call, which starts at 0
};

// Makes russianLocale 0 again: a start with a non-Russian request and nothing Russian around.
void resetRussianFlag() {
    // An empty hint gives no preferred locales, and with LANG and LANGUAGE unset nothing Russian
    // is found.
    SDL_SetHint(SDL_HINT_PREFERRED_LOCALES, "");
    unsetenv("LANG");
    unsetenv("LANGUAGE");
    chooseStartLanguage("en");
    ASSERT_EQ(russianLocale(), 0);
}

TEST(FindLanguage, NormalisesLocaleCodes) {
    // Codes match case-insensitively, with "-" like "_", and anything after "_", "." or "@"
    // dropped unless the region is BR; whole names, three-letter codes, "C" and a leading "_" give
    // −1; nn, no and nb give 2, fo and kl give 0, iw gives 20 and in gives 28.
    const FindCase cases[] = {
        {"EN", 5, 0}, {"en_GB.UTF-8", 5, 0}, {"en.UTF-8", 5, 0}, {"en@euro", 5, 0},
        {"english", -1, 0}, {"nn_NO", 2, 0}, {"no", 2, 0}, {"nb", 2, 0}, {"fo", 0, 0},
        {"kl", 0, 0}, {"iw_IL", 20, 0}, {"in_ID", 28, 0}, {"ru_RU.UTF-8", 19, 1},
        {"rus", -1, 0}, {"pt_BR", 12, 0}, {"pt-br", 12, 0}, {"PT_BR.UTF-8", 12, 0},
        {"pt", 11, 0}, {"pt_PT", 11, 0}, {"ptb", -1, 0}, {"pt_B", 11, 0}, {"", -1, 0},
        {nullptr, -1, 0}, {"_en", -1, 0}, {"C", -1, 0}, {"da", 0, 0}, {"zh_CN.UTF-8", 31, 0},
        {"he-IL", 20, 0}, {"ur", 23, 0},
    };
    for (const FindCase& c : cases) {
        // Each case starts from a clear flag, so only a Russian code can set it.
        resetRussianFlag();
        EXPECT_EQ(findLanguage(c.code), c.row) << (c.code ? c.code : "(none)");
        EXPECT_EQ(russianLocale(), c.russian) << (c.code ? c.code : "(none)");
    }
}

TEST(LanguageTable, RowsInOrderWithTheirDirection) {
    // The 32 rows in table order; each code must also find its own row.
    const char* codes[LanguageCount] = {"da", "sv", "nb", "fi", "is", "en", "de", "nl",
                                        "fr", "it", "es", "pt", "pt_BR", "pl", "cs", "hu",
                                        "ro", "el", "tr", "uk", "he", "ar", "fa", "ur",
                                        "hi", "bn", "th", "vi", "id", "ko", "ja", "zh"};
    for (int i = 0; i < LanguageCount; i++) {
        EXPECT_STREQ(languageCode(i), codes[i]);
        EXPECT_EQ(findLanguage(codes[i]), i);
        // Rows 20 to 23 (he, ar, fa, ur) and only those are right-to-left.
        EXPECT_EQ(languageTable[i].rightToLeft, i >= 20 && i <= 23) << codes[i];
    }
}

TEST(CurrentLanguage, OutOfRangeIsIgnored) {
    setCurrentLanguage(7);
    // Valid rows are 0 to 31; anything else leaves the language at 7.
    const int bad[] = {32, -1, 1000, -32};
    for (int b : bad) {
        setCurrentLanguage(b);
        EXPECT_EQ(currentLanguage(), 7);
    }
    setCurrentLanguage(31);
    EXPECT_EQ(currentLanguage(), 31);
    setCurrentLanguage(0);
    EXPECT_EQ(currentLanguage(), 0);
    setCurrentLanguage(DefaultLanguage);
}

struct StartCase {
    const char* name;
    const char* requested;
    // For preferred, "" sets an empty hint, while null in the platform test below leaves the hint
    // reset.
    const char* preferred;  // the preferred-locale list, "" for none
    const char* language;   // environment values; null means unset
    const char* lcAll;
    const char* lcMessages;
    const char* lang;
    int row;
    int russian;
};

void setOrUnset(const char* name, const char* value) {
    // With overwrite 1, setenv replaces any value left by the previous case.
    if (value)
        setenv(name, value, 1);
    else
        unsetenv(name);
}

TEST(ChooseStartLanguage, RequestThenLocalesThenEnvironment) {
    std::string longList(125, 'x');
    // 125 + 3 = 128 bytes, so the usable value ends in "f", no code matches, and the choice falls
    // to row 5.
    longList += ":fr";  // cut at 127 bytes, so only "f" of "fr" remains
    const StartCase cases[] = {
        {"request wins, Russian LANG", "sv", "", nullptr, nullptr, nullptr, "ru_RU.UTF-8", 1, 1},
        {"request wins, Russian LANGUAGE", "sv", "", "ru", nullptr, nullptr, "de_DE", 1, 1},
        {"request wins, Russian locale", "fr", "de,ru_UA", nullptr, nullptr, nullptr, nullptr, 8, 1},
        {"ru request on another system", "ru", "en_US", nullptr, nullptr, nullptr, "en_US.UTF-8", 19, 0},
        {"LC_ALL Russian is not asked", "de", "", nullptr, "ru_RU", nullptr, nullptr, 6, 0},
        {"bad request falls through", "xx", "nl_BE", nullptr, nullptr, nullptr, nullptr, 7, 0},
        {"preferred xx ru de", nullptr, "xx,ru,de", nullptr, nullptr, nullptr, nullptr, 19, 1},
        {"preferred de ru", nullptr, "de,ru", nullptr, nullptr, nullptr, nullptr, 6, 0},
        {"environment before preferred", nullptr, "it_IT", "fr", nullptr, nullptr, "de", 8, 0},
        {"LC_ALL outvotes a list from LANG", nullptr, "de_DE", nullptr, "fr_FR.UTF-8", nullptr,
         "de_DE.UTF-8", 8, 0},
        {"LANGUAGE outvotes LANG", nullptr, "en_US,da", "da", nullptr, nullptr, "en_US", 0, 0},
        {"LANG Brazilian", nullptr, "", nullptr, nullptr, nullptr, "pt_BR.UTF-8", 12, 0},
        {"preferred Brazil", nullptr, "pt_BR", nullptr, nullptr, nullptr, nullptr, 12, 0},
        {"preferred Portugal", nullptr, "pt_PT", nullptr, nullptr, nullptr, nullptr, 11, 0},
        {"preferred pt alone", nullptr, "pt", nullptr, nullptr, nullptr, nullptr, 11, 0},
        {"preferred after unusable environment", nullptr, "xx,sv_FI", "C", nullptr, nullptr, "C", 1, 0},
        {"preferred Russian after unusable environment", nullptr, "ru_RU", nullptr, "POSIX", nullptr,
         nullptr, 19, 1},
        {"LC_MESSAGES list", nullptr, "", nullptr, nullptr, "xx:fr_FR.UTF-8", "de_DE", 8, 0},
        {"LANGUAGE before LC_ALL", nullptr, "", "::pl:", "fi_FI", nullptr, nullptr, 13, 0},
        {"LC_ALL before LANG", nullptr, "", "xx", "fi_FI", nullptr, "de", 3, 0},
        {"LANGUAGE ru:en", nullptr, "", "ru:en", nullptr, nullptr, nullptr, 19, 1},
        {"LANGUAGE de:ru", nullptr, "", "de:ru", nullptr, nullptr, nullptr, 6, 0},
        {"nothing set", nullptr, "", nullptr, nullptr, nullptr, nullptr, 5, 0},
        {"nothing usable", "", "xx", "C", "POSIX", "C.UTF-8", "C", 5, 0},
        {"value cut at 127 bytes", nullptr, "", longList.c_str(), nullptr, nullptr, nullptr, 5, 0},
    };
    for (const StartCase& c : cases) {
        SDL_SetHint(SDL_HINT_PREFERRED_LOCALES, c.preferred);
        setOrUnset("LANGUAGE", c.language);
        setOrUnset("LC_ALL", c.lcAll);
        setOrUnset("LC_MESSAGES", c.lcMessages);
        setOrUnset("LANG", c.lang);
        // Each case starts from row 0.
        setCurrentLanguage(0);
        chooseStartLanguage(c.requested);
        EXPECT_EQ(currentLanguage(), c.row) << c.name;
        EXPECT_EQ(russianLocale(), c.russian) << c.name;
    }
    setCurrentLanguage(DefaultLanguage);
}

// The platform's own list, with no hint in the way: on this system it is built from LANG and
// LANGUAGE only, the very case where LANG used to outvote LC_ALL.
TEST(ChooseStartLanguage, PlatformListDoesNotOutvoteTheVariables) {
    const StartCase cases[] = {
        {"LC_ALL fr, LANG de", nullptr, nullptr, nullptr, "fr_FR.UTF-8", nullptr, "de_DE.UTF-8", 8, 0},
        {"LANG en_US, LANGUAGE da", nullptr, nullptr, "da", nullptr, nullptr, "en_US", 0, 0},
        {"LANG pt_BR", nullptr, nullptr, nullptr, nullptr, nullptr, "pt_BR.UTF-8", 12, 0},
        {"LC_MESSAGES pt_PT, LANG pt_BR", nullptr, nullptr, nullptr, nullptr, "pt_PT", "pt_BR", 11, 0},
    };
    for (const StartCase& c : cases) {
        // Resetting the hint, unlike setting it to "", lets SDL build the preferred list from the
        // platform itself.
        SDL_ResetHint(SDL_HINT_PREFERRED_LOCALES);
        setOrUnset("LANGUAGE", c.language);
        setOrUnset("LC_ALL", c.lcAll);
        setOrUnset("LC_MESSAGES", c.lcMessages);
        setOrUnset("LANG", c.lang);
        chooseStartLanguage(c.requested);
        EXPECT_EQ(currentLanguage(), c.row) << c.name;
        EXPECT_EQ(russianLocale(), c.russian) << c.name;
    }
    setCurrentLanguage(DefaultLanguage);
}

}  // namespace
