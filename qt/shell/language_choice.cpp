// pek.lang: read without blocking and replaced whole, as the game's other files.
#include "qt/shell/language_choice.h"

#include <cstdio>
#include <string>

#include <QDir>
#include <QFile>

#include "base/file_read.h"
#include "base/file_replace.h"
#include "qt/shell/translations.h"

namespace pek {

namespace {

// The size limit handed to ReadSmallFile; any result other than Ok falls back to the system's
// language.
constexpr std::size_t LongestFile = 16;

std::string NativePath(const QString& folder) { return QFile::encodeName(LanguageChoicePath(folder)).toStdString(); }

}  // namespace

QString LanguageChoicePath(const QString& folder) {
    const QString name = QString::fromLatin1(LanguageChoiceFileName);
    return folder.isEmpty() ? name : QDir(folder).filePath(name);
}

QString LoadLanguageChoice(const QString& folder) {
    std::string bytes;
    if (ReadSmallFile(NativePath(folder), LongestFile, bytes) != FileRead::Ok) return {};
    // Latin-1 maps every byte to a character; trimming drops the newline that SaveLanguageChoice
    // writes.
    const QString text = QString::fromLatin1(bytes).trimmed();
    // A language code and nothing else.
    return LanguageOf(text) == text ? text : QString();
}

bool SaveLanguageChoice(const QString& folder, const QString& choice) {
    const std::string path = NativePath(folder);
    // Also true when the file was never there: remove fails, but no file is left.
    if (choice.isEmpty()) return std::remove(path.c_str()) == 0 || !QFile::exists(LanguageChoicePath(folder));
    const std::string line = choice.toStdString() + "\n";
    return ReplaceFileContents(path, line.data(), line.size());
}

void RemoveStaleLanguageChoiceSaves(const QString& folder) { RemoveStaleTemporaries(NativePath(folder)); }

QString StartLanguage(const QString& choice, const QStringList& systemLanguages, const QStringList& catalogued) {
    // The stored choice goes first so ChooseLanguage prefers it: "en" with system languages {"ja"}
    // searches {"en", "ja"}.
    return ChooseLanguage(choice.isEmpty() ? systemLanguages : QStringList{choice} + systemLanguages, catalogued);
}

}  // namespace pek
