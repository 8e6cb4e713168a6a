// HelpViewer: a QTextBrowser with back/home navigation on the help document.
#include "qt/shell/help_viewer.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QPushButton>
#include <QShortcut>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include "qt/shell/file_places.h"
#include "qt/shell/icon.h"

namespace pek {

QString FindHelpFile() {
    const QString name = QString::fromLatin1(HelpFileName);
    QStringList dirs{QCoreApplication::applicationDirPath(), QDir::currentPath()};
    if (const FilePlaces places = CurrentFilePlaces(); places.Installed) dirs.prepend(places.DataFolder);
    for (const QString& dir : dirs) {
        const QFileInfo file(QDir(dir).filePath(name));
        if (file.isFile()) return file.absoluteFilePath();
    }
    return {};
}

HelpViewer::HelpViewer(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("HelpViewer"));
    setWindowTitle(QString::fromUtf8("ぺけたくんハイ! ﾍﾙﾌﾟ"));
    setWindowIcon(PekIcon());
    Browser_ = new QTextBrowser(this);
    Browser_->setOpenExternalLinks(true);
    auto* back = new QPushButton(QString::fromUtf8("戻る"), this);
    auto* home = new QPushButton(QString::fromUtf8("目次"), this);
    auto* close = new QPushButton(QString::fromUtf8("閉じる"), this);
    back->setEnabled(false);
    connect(Browser_, &QTextBrowser::backwardAvailable, back, &QPushButton::setEnabled);
    connect(back, &QPushButton::clicked, Browser_, &QTextBrowser::backward);
    connect(home, &QPushButton::clicked, Browser_, &QTextBrowser::home);
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(back);
    buttons->addWidget(home);
    buttons->addStretch(1);
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(Browser_, 1);
    // Esc closes the help, as in the game's dialogs.
    new QShortcut(QKeySequence(Qt::Key_Escape), this, this, &QWidget::close);
    resize(560, 600);
}

bool HelpViewer::ShowContents() {
    const QString path = FindHelpFile();
    if (path.isEmpty()) return false;
    Browser_->setSource(QUrl::fromLocalFile(path));
    Browser_->home();
    show();
    raise();
    activateWindow();
    return true;
}

}  // namespace pek
