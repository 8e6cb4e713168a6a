// The core's catalogues as a translator of the application, and Qt's own.
#include "qt/shell/translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "api/pek.h"

namespace pek {

namespace {

// Answers Qt's lookups from the core's catalogue of the current language;
// an empty answer lets Qt show the text as written.
class CoreCatalogue final : public QTranslator {
public:
    QString translate(const char* context, const char* source, const char* = nullptr, int = -1) const override {
        if (!context || !source) return {};
        const std::string text = api::Translate(context, source);
        return text == source ? QString() : QString::fromStdString(text);
    }
    bool isEmpty() const override { return false; }
};

}  // namespace

QStringList SystemLanguages() { return QLocale::system().uiLanguages(); }

std::vector<std::string> SystemLanguageNames() {
    std::vector<std::string> names;
    for (const QString& name : SystemLanguages()) names.push_back(name.toStdString());
    return names;
}

QString QtTranslationsFolder() { return QLibraryInfo::path(QLibraryInfo::TranslationsPath); }

Translations::Translations(QString qtFolder) : QtFolder_(std::move(qtFolder)) {}

// The translators remove themselves from the application as they go.
Translations::~Translations() = default;

void Translations::Use(const QString& language) {
    std::unique_ptr<QTranslator> catalogue;
    if (language != QLatin1String("ja")) catalogue = std::make_unique<CoreCatalogue>();
    auto qtCatalogue = std::make_unique<QTranslator>();
    const QString qtPath = QDir(QtFolder_).filePath(QStringLiteral("qtbase_") + language + QStringLiteral(".qm"));
    if (!QFileInfo(qtPath).isFile() || !qtCatalogue->load(qtPath)) qtCatalogue.reset();

    if (Catalogue_) QCoreApplication::removeTranslator(Catalogue_.get());
    if (QtCatalogue_) QCoreApplication::removeTranslator(QtCatalogue_.get());
    Catalogue_ = std::move(catalogue);
    QtCatalogue_ = std::move(qtCatalogue);
    if (Catalogue_) QCoreApplication::installTranslator(Catalogue_.get());
    if (QtCatalogue_) QCoreApplication::installTranslator(QtCatalogue_.get());
    Current_ = language;
}

}  // namespace pek
