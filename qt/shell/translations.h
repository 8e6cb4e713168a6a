// The language of the Qt windows' own texts (dialogs, the About box, the help
// viewer, the saver's messages). The texts are written in Japanese; their
// other languages come from the core's catalogues (the same ones that word
// the menu and the messages, compiled from translations/pekgame_<code>.ts),
// installed as a translator of the application. Qt's own texts (the standard
// buttons) follow the same language from the distribution's catalogues
// (qtbase_<code>.qm, qt6-translations-l10n): qtbase_ja under Japanese, Qt's
// own English under English. Used by both programs' windows.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include <QString>
#include <QStringList>

class QTranslator;

namespace pek {

// The player's languages, most wanted first, as the system gives them through
// QLocale: the list in LANGUAGE, else the messages locale (LC_ALL, then
// LC_MESSAGES, then LANG). Independent of which locales are installed.
QStringList SystemLanguages();
// The same as the core's start takes them.
std::vector<std::string> SystemLanguageNames();

// The folder of the distribution's Qt catalogues.
QString QtTranslationsFolder();

// The catalogues in use; one per program, made after the application object.
// Removes what it installed when it goes.
class Translations {
public:
    explicit Translations(QString qtFolder = QtTranslationsFolder());
    ~Translations();
    Translations(const Translations&) = delete;
    Translations& operator=(const Translations&) = delete;

    // The texts in `language` (a code of the core's languages) from now on:
    // the program's translator for any language but Japanese, and Qt's own
    // catalogue where the distribution has one. Every window then receives
    // QEvent::LanguageChange.
    void Use(const QString& language);
    QString Current() const { return Current_; }
    // Qt's own catalogue for the current language is installed.
    bool QtTextsTranslated() const { return QtCatalogue_ != nullptr; }

private:
    QString QtFolder_;
    QString Current_ = QStringLiteral("ja");
    std::unique_ptr<QTranslator> Catalogue_;
    std::unique_ptr<QTranslator> QtCatalogue_;
};

}  // namespace pek
