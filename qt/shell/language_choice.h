// The game's language as the player chose it in the Options menu. The choice
// outlives the run in pek.lang, beside pek.cfg: one line with a language code
// ("ja", "en"); without the file the system's language counts. Read when the
// main window is made, written when it closes.
#pragma once
#include <QString>
#include <QStringList>

namespace pek {

constexpr const char* LanguageChoiceFileName = "pek.lang";

// The stored choice in `folder` (empty: the working folder): a language code,
// or empty (the system's language) when the file is missing, is no regular
// file or holds anything else.
QString LoadLanguageChoice(const QString& folder);

// Stores `choice` safely (a temporary file, then a rename); an empty choice
// removes the file. False when that failed.
bool SaveLanguageChoice(const QString& folder, const QString& choice);

// The path of the file in `folder`, as a message names it.
QString LanguageChoicePath(const QString& folder);

// Removes what a save that crashed left beside the file (as the start does
// for pek.cfg and the tables).
void RemoveStaleLanguageChoiceSaves(const QString& folder);

// The language a run starts in: the stored choice when the program has it,
// otherwise the first of the system's languages it has, otherwise English.
QString StartLanguage(const QString& choice, const QStringList& systemLanguages, const QStringList& catalogued);

}  // namespace pek
