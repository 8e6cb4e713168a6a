// HelpViewer: a QTextBrowser with back/home navigation on the help document.
#include "qt/shell/help_viewer.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScrollBar>
#include <QShortcut>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include "qt/shell/file_places.h"
#include "qt/shell/icon.h"
#include "qt/shell/translations.h"

namespace pek {

// The language is used as given, so "en" gives pek_en.html; only "ja" maps to the plain name.
QString HelpFileNameFor(const QString& language) {
    if (language == QLatin1String("ja")) return QString::fromLatin1(HelpFileName);
    return QStringLiteral("pek_") + language + QStringLiteral(".html");
}

QStringList ShippedFileFolders() {
    QStringList dirs{QCoreApplication::applicationDirPath(), QDir::currentPath()};
    // Prepended only in the installed layout; the build layout's data folder is the working
    // folder, already in the list.
    if (const FilePlaces places = CurrentFilePlaces(); places.Installed) dirs.prepend(places.DataFolder);
    return dirs;
}

QString FindHelpFile(const QString& language) {
    const QStringList dirs = ShippedFileFolders();
    // Names form the outer loop: the language's document in any folder wins over the Japanese one
    // in an earlier folder. For "ja" both names are the same.
    for (const QString& name : {HelpFileNameFor(language), QString::fromLatin1(HelpFileName)}) {
        for (const QString& dir : dirs) {
            const QFileInfo file(QDir(dir).filePath(name));
            if (file.isFile()) return file.absoluteFilePath();
        }
    }
    return {};
}

// Qt::Window keeps it a window of its own even with a parent, which it is deleted with.
HelpViewer::HelpViewer(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("HelpViewer"));
    setWindowIcon(PekIcon());
    Browser_ = new QTextBrowser(this);
    Browser_->setOpenExternalLinks(true);
    Back_ = new QPushButton(this);
    Home_ = new QPushButton(this);
    Close_ = new QPushButton(this);
    // Starts disabled because backwardAvailable only reports changes of the history.
    Back_->setEnabled(false);
    connect(Browser_, &QTextBrowser::backwardAvailable, Back_, &QPushButton::setEnabled);
    connect(Back_, &QPushButton::clicked, Browser_, &QTextBrowser::backward);
    connect(Home_, &QPushButton::clicked, this, &HelpViewer::GoHome);
    connect(Close_, &QPushButton::clicked, this, &QWidget::close);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(Back_);
    buttons->addWidget(Home_);
    buttons->addStretch(1);
    buttons->addWidget(Close_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(Browser_, 1);
    // Esc closes the help, as in the game's dialogs.
    new QShortcut(QKeySequence(Qt::Key_Escape), this, this, &QWidget::close);
    resize(560, 600);
    // Last, since it sets the texts of the buttons made above.
    Retranslate();
}

void HelpViewer::Retranslate() {
    setWindowTitle(tr("ぺけたくんハイ! ﾍﾙﾌﾟ"));
    Back_->setText(tr("戻る"));
    Home_->setText(tr("目次"));
    Close_->setText(tr("閉じる"));
}

void HelpViewer::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) Retranslate();
}

// The document's contents: its top. Another language's document starts a
// new history (QTextBrowser's own home is the first document it ever showed).
bool HelpViewer::Load(const QString& language) {
    const QString path = FindHelpFile(language);
    if (path.isEmpty()) return false;
    const QUrl document = QUrl::fromLocalFile(path);
    // The same document keeps its back history; another one clears it, so Back never leads into
    // another language.
    if (document != Document_) {
        Document_ = document;
        Browser_->clearHistory();
    }
    GoHome();
    return true;
}

void HelpViewer::GoHome() {
    // Loads only when another page is shown; either way the view goes back to the top.
    if (Browser_->source() != Document_) Browser_->setSource(Document_);
    Browser_->verticalScrollBar()->setValue(0);
}

bool HelpViewer::ShowContents(const QString& language) {
    if (!Load(language)) return false;
    show();
    raise();
    activateWindow();
    return true;
}

void HelpViewer::FollowLanguage(const QString& language) {
    // A hidden viewer loads nothing; the next ShowContents loads the language then. A failed load
    // keeps the document shown.
    if (isVisible()) Load(language);
}

}  // namespace pek
