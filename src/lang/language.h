// The language of the program's texts: menus, dialogs, messages and the
// tables' titles and score units. The texts are written in Japanese in the
// sources, each marked with PEK_TEXT (or PEK_TEXT_N for a text with a count)
// and its context, so that the translation tool collects them into
// translations/pekgame_<code>.ts; the catalogues built from those files give
// every other language (lang/catalogue.h). The player's choice is kept in
// pek.lang (program/settings.h); both programs and the web page choose here.
#pragma once
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/int32.h"

// A text of the program, as the translation tool finds it: the text itself.
#define PEK_TEXT(context, source) source
// A text with a count ("%1ﾀﾞﾝ"): translated with TranslateCount.
#define PEK_TEXT_N(context, source) source

namespace pek {

// The language of the sources, and the one for a player whose languages the
// program does not have.
constexpr std::string_view SourceLanguage = "ja";
constexpr std::string_view FallbackLanguage = "en";

struct LanguageState {
    std::string Current{SourceLanguage};  // the texts' language now
    // The player's choice from the language menu: a code, or empty for the
    // system's languages; Stored is what pek.lang held at the start.
    std::string Choice, Stored;
    std::vector<std::string> System;  // the system's languages, most wanted first
};
extern LanguageState Language;

// Japanese, then every language with a catalogue, each once.
std::vector<std::string> AvailableLanguages();

// The language part of a locale or language name, in lower case: "ja" for
// "ja_JP.UTF-8", "ja-JP" or "JA"; empty for "C", "POSIX" and "".
std::string LanguageOf(std::string_view name);

// The first of `preferred` (names as LanguageOf reads them) that the program
// has; English when it has none of them; Japanese when none is given.
std::string ChooseLanguage(std::span<const std::string> preferred);

// The player's `choice` when the program has it, else the first of the
// system's languages it has, else English.
std::string StartLanguage(std::string_view choice, std::span<const std::string> system);

// The system's languages are `system`; the texts follow `choice` (empty: the
// system's) from now on. Returns the language chosen.
std::string ChooseTextLanguage(std::string_view choice, std::span<const std::string> system);

// A text in the current language: its translation, or itself where the
// catalogue has none (and always under Japanese).
std::string Translate(std::string_view context, std::string_view source);
// A text with a count: the form of the current language for `count`.
std::string TranslateCount(std::string_view context, std::string_view source, i32 count);
// `text` with every "%<index>" (1 .. 9) replaced by `value`.
std::string FillIn(std::string text, int index, std::string_view value);

}  // namespace pek
