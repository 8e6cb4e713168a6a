// The compiled catalogues of the program's texts: one per language besides
// Japanese, built at build time from translations/pekgame_<code>.ts by the
// catalogue compiler (tools/textc.cpp) into the library pektexts. Only
// finished translations are in it; a text it lacks is shown as written.
#pragma once
#include <span>

namespace pek {

struct CatalogueMessage {
    const char* Context;       // "MainMenu", "HighScores", ...
    const char* Source;        // the Japanese text as the sources write it
    const char* Forms[2];      // the translation; a count's second form, or null
};

struct Catalogue {
    const char* Language;  // "en"
    std::span<const CatalogueMessage> Messages;
};

// Every catalogue built in, in the order of their codes (generated).
std::span<const Catalogue> BuiltInCatalogues();

}  // namespace pek
