// Choosing the language and installing the program's and Qt's catalogues.
#include "qt/shell/translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace pek {

namespace {

constexpr const char* CatalogueStem = "pekgame_";
constexpr const char* CatalogueSuffix = ".qm";

}  // namespace

QString CatalogueFileName(const QString& language) {
    return QLatin1String(CatalogueStem) + language + QLatin1String(CatalogueSuffix);
}

QString LanguageOf(const QString& name) {
    // "ja_JP.UTF-8@variant", "ja-Jpan-JP": the language is the part before
    // the first separator.
    qsizetype end = 0;
    while (end < name.size() && name[end].isLetter()) ++end;
    const QString language = name.left(end).toLower();
    if (language == QLatin1String("c") || language == QLatin1String("posix")) return {};
    return language;
}

QStringList SystemLanguages() { return QLocale::system().uiLanguages(); }

QString ChooseLanguage(const QStringList& preferred, const QStringList& catalogued) {
    for (const QString& name : preferred) {
        const QString language = LanguageOf(name);
        if (language.isEmpty()) continue;
        if (language == QLatin1String(SourceLanguage) || catalogued.contains(language)) return language;
    }
    return QString::fromLatin1(FallbackLanguage);
}

QString QtTranslationsFolder() { return QLibraryInfo::path(QLibraryInfo::TranslationsPath); }

Translations::Translations(QStringList folders, QString qtFolder)
    : Folders_(std::move(folders)), QtFolder_(std::move(qtFolder)) {}

// The translators remove themselves from the application as they go.
Translations::~Translations() = default;

QStringList Translations::Catalogued() const {
    QStringList languages;
    const QString pattern = QLatin1String(CatalogueStem) + QLatin1Char('*') + QLatin1String(CatalogueSuffix);
    for (const QString& folder : Folders_) {
        for (const QString& file : QDir(folder).entryList({pattern}, QDir::Files | QDir::Readable)) {
            const QString code = file.mid(qsizetype(qstrlen(CatalogueStem)),
                                          file.size() - qsizetype(qstrlen(CatalogueStem) + qstrlen(CatalogueSuffix)));
            // Whole languages only ("en"), never the source language.
            if (LanguageOf(code) == code && code != QLatin1String(SourceLanguage) && !languages.contains(code))
                languages << code;
        }
    }
    languages.sort();
    return languages;
}

QStringList Translations::Languages() const { return QStringList{QString::fromLatin1(SourceLanguage)} + Catalogued(); }

QString Translations::CataloguePath(const QString& language) const {
    for (const QString& folder : Folders_) {
        const QFileInfo file(QDir(folder).filePath(CatalogueFileName(language)));
        if (file.isFile()) return file.filePath();
    }
    return {};
}

bool Translations::Use(const QString& language) {
    std::unique_ptr<QTranslator> catalogue;
    if (language != QLatin1String(SourceLanguage)) {
        const QString path = CataloguePath(language);
        catalogue = std::make_unique<QTranslator>();
        if (path.isEmpty() || !catalogue->load(path)) return false;
    }
    auto qtCatalogue = std::make_unique<QTranslator>();
    const QString qtPath = QDir(QtFolder_).filePath(QStringLiteral("qtbase_") + language + QLatin1String(CatalogueSuffix));
    if (!QFileInfo(qtPath).isFile() || !qtCatalogue->load(qtPath)) qtCatalogue.reset();

    if (Catalogue_) QCoreApplication::removeTranslator(Catalogue_.get());
    if (QtCatalogue_) QCoreApplication::removeTranslator(QtCatalogue_.get());
    Catalogue_ = std::move(catalogue);
    QtCatalogue_ = std::move(qtCatalogue);
    if (Catalogue_) QCoreApplication::installTranslator(Catalogue_.get());
    if (QtCatalogue_) QCoreApplication::installTranslator(QtCatalogue_.get());
    Current_ = language;
    return true;
}

}  // namespace pek
