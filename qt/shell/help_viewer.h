// The help viewer of the game: a window of its own showing the help document
// that ships beside the program, in the language the texts are shown in:
// pek.html (Japanese) or pek_<language>.html (pek_en.html). Opened by
// ﾍﾙﾌﾟ > 目次 (F1); Esc or its 閉じる button closes it.
#pragma once
#include <QString>
#include <QUrl>
#include <QWidget>

class QPushButton;
class QTextBrowser;

namespace pek {

constexpr const char* HelpFileName = "pek.html";

// The help document's name for `language`: pek.html for Japanese, else
// pek_<language>.html.
QString HelpFileNameFor(const QString& language);

// Where the game's shipped files lie, searched in this order: the installed
// share folder, beside the program, the working folder.
QStringList ShippedFileFolders();

// The help document for `language`, else the Japanese one: the first found in
// ShippedFileFolders. Empty when there is none.
QString FindHelpFile(const QString& language = QStringLiteral("ja"));

class HelpViewer : public QWidget {
    Q_OBJECT
public:
    explicit HelpViewer(QWidget* parent = nullptr);
    // Loads the document of `language` at its contents (top) and shows the
    // window in front. False, with nothing shown, when no document is there.
    bool ShowContents(const QString& language);
    // The texts changed their language: an open help follows.
    void FollowLanguage(const QString& language);
    QTextBrowser* Browser() const { return Browser_; }

protected:
    void changeEvent(QEvent* event) override;  // a new language

private:
    bool Load(const QString& language);
    void GoHome();
    void Retranslate();

    QUrl Document_;  // the document of the language shown
    QTextBrowser* Browser_;
    QPushButton* Back_;
    QPushButton* Home_;
    QPushButton* Close_;
};

}  // namespace pek
