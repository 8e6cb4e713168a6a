// The high-score dialog Form3 (class TForm3): shows one table from the menu
// without modality, or asks the player's name for a new entry modally. The
// game host (qt/shell/qt_host) drives it; the rules live in the core
// (scores/hiscore_dialog.h).
#pragma once
#include <QDialog>
#include <QMargins>
#include <QPoint>
#include <QString>

#include "api/pek.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace pek {

class TForm3 : public QDialog {
    Q_OBJECT
public:
    explicit TForm3(QWidget* parent = nullptr);

    // Where the dialog opens: at (220, 120) of `client` (the game window's
    // client area), moved as little as needed to stay on the screen. Without
    // one it opens at screen position (220, 120).
    void SetAnchor(QWidget* client) { Anchor_ = client; }
    // The outer top-left the dialog takes when it opens next.
    QPoint PlaceToOpen() const;

    void SetHighScoreTitle(const QString& text);
    // Row 1..3: the score panel's caption and the row's name; other rows do nothing.
    void SetHighScoreRow(int row, const QString& scoreText, const QString& name);
    // Shows the view, every text as the core worded it, with a replay
    // button beside each row that has a replay; worded again by the core
    // when the language changes.
    void SetView(const HighScoreView& view);

    // Which rows (1..3) of the table shown have a replay: those show a
    // replay button beside the name, which emits ReplayRequested with the
    // view's table and the row; the dialog is a column wider while any shows.
    // No button shows while a name is asked.
    void SetReplayRows(const bool rows[3]);
    QPushButton* ReplayButton(int row) const;  // for rows 1..3

    // The modal name entry for row 1..3: closes a shown table, opens the row's
    // edit (enabled, empty, focused) and runs the dialog's own event loop until
    // Enter, losing activation or the close box. Returns the typed text.
    QString AskHighScoreName(int row);
    // Shows the table without modality and brings it to the front.
    void ShowTable();
    bool AskingName() const { return Asking_; }

    QLabel* Panel(int index) const;   // Panel1..Panel7
    QLineEdit* Edit(int row) const;   // Edit1..Edit3 for rows 1..3

signals:
    void ReplayRequested(int table, int row);

protected:
    void changeEvent(QEvent* event) override;  // FormDeactivate; a new language

private:
    void PlaceAtAnchor();
    void ShowNameInFull(QLineEdit* edit);
    void Retranslate();
    void ShowReplayButtons();

    QWidget* Anchor_ = nullptr;
    QMargins Frame_;  // the frame around the client, as last seen
    QLabel* Panels_[7] = {};
    QLineEdit* Edits_[3] = {};
    QPushButton* Replays_[3] = {};
    bool ReplayRows_[3] = {};
    HighScoreView View_;
    bool HasView_ = false;
    bool Asking_ = false;
    bool WasActive_ = false;
};

}  // namespace pek
