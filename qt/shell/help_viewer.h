// The help viewer of the game: a window of its own showing the help document
// pek.html that ships beside the program. Opened by ﾍﾙﾌﾟ > 目次 (F1); Esc
// or its 閉じる button closes it.
#pragma once
#include <QString>
#include <QWidget>

class QTextBrowser;

namespace pek {

constexpr const char* HelpFileName = "pek.html";

// The help document: beside the program first, then in the working folder.
// Empty when neither exists.
QString FindHelpFile();

class HelpViewer : public QWidget {
    Q_OBJECT
public:
    explicit HelpViewer(QWidget* parent = nullptr);
    // Loads the document at its contents (top) and shows the window in front.
    // False, with nothing shown, when the document is missing.
    bool ShowContents();
    QTextBrowser* Browser() const { return Browser_; }

private:
    QTextBrowser* Browser_;
};

}  // namespace pek
