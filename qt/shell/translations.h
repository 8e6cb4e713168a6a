// The language of both programs' texts. The texts are written in Japanese, the
// source language, and stay readable in the source; every other language is a
// catalogue pekgame_<code>.qm compiled from translations/pekgame_<code>.ts
// (English). Qt's own texts (the standard buttons) follow the same choice
// from the distribution's catalogues (qtbase_<code>.qm, qt6-translations-l10n):
// qtbase_ja under Japanese, Qt's own English under English. Used by the
// programs' entries and the game window's language menu.
#pragma once
#include <memory>

#include <QString>
#include <QStringList>

class QTranslator;

namespace pek {

// The language of the source texts, and the one for every language that has
// no catalogue.
constexpr const char* SourceLanguage = "ja";
constexpr const char* FallbackLanguage = "en";

// The file of a language's catalogue: "pekgame_en.qm".
QString CatalogueFileName(const QString& language);

// The language part of a locale or language name, in lower case: "ja" for
// "ja_JP.UTF-8", "ja-JP" or "JA"; empty for "C", "POSIX" and "".
QString LanguageOf(const QString& name);

// The player's languages, most wanted first, as the system gives them through
// QLocale: the list in LANGUAGE, else the messages locale (LC_ALL, then
// LC_MESSAGES, then LANG). Independent of which locales are installed.
QStringList SystemLanguages();

// The first language of `preferred` that the programs have (Japanese, or one
// of `catalogued`); English when none of them is.
QString ChooseLanguage(const QStringList& preferred, const QStringList& catalogued);

// The folder of the distribution's Qt catalogues.
QString QtTranslationsFolder();

// The program's and Qt's catalogues in use; one per program, made after the
// application object. Removes what it installed when it goes.
class Translations {
public:
    // `folders`: where the catalogues lie, searched in order (a resource
    // folder such as ":/i18n" too); `qtFolder`: Qt's own catalogues.
    explicit Translations(QStringList folders, QString qtFolder = QtTranslationsFolder());
    ~Translations();
    Translations(const Translations&) = delete;
    Translations& operator=(const Translations&) = delete;

    // The languages with a catalogue in the folders, each once, in name order.
    QStringList Catalogued() const;
    // Japanese first, then the catalogued ones: what a player can choose.
    QStringList Languages() const;

    // The texts in `language` from now on: Japanese uninstalls the program's
    // catalogue, any other language installs its own; without one (or with
    // one that cannot be read) nothing changes and the answer is false. Qt's
    // catalogue for the language is installed where the distribution has
    // one. Every window then receives QEvent::LanguageChange.
    bool Use(const QString& language);
    QString Current() const { return Current_; }
    // Qt's own catalogue for the current language is installed.
    bool QtTextsTranslated() const { return QtCatalogue_ != nullptr; }

private:
    QString CataloguePath(const QString& language) const;

    QStringList Folders_;
    QString QtFolder_;
    QString Current_ = QString::fromLatin1(SourceLanguage);
    std::unique_ptr<QTranslator> Catalogue_;
    std::unique_ptr<QTranslator> QtCatalogue_;
};

}  // namespace pek
