// TForm3's layout (panels and edits at fixed places, Japanese system fonts)
// and its two ways of showing: the table and the name entry.
#include "qt/scores/pek_hiscore.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionFrame>

#include "api/pek.h"
#include "qt/shell/fonts.h"

namespace pek {

namespace {

QLabel* MakePanel(QWidget* parent, const char* name, QRect place, bool lowered) {
    auto* panel = new QLabel(parent);
    panel->setObjectName(QString::fromLatin1(name));
    panel->setGeometry(place);
    panel->setAlignment(Qt::AlignCenter);
    panel->setFrameStyle(QFrame::Panel | (lowered ? QFrame::Sunken : QFrame::Raised));
    panel->setLineWidth(1);
    panel->setAutoFillBackground(true);
    return panel;
}

// A name field at rest is disabled and read-only, yet its name is shown in
// the normal text colour, not greyed out.
void KeepNameReadable(QLineEdit* edit) {
    QPalette palette = edit->palette();
    for (const QPalette::ColorRole role : {QPalette::Text, QPalette::WindowText})
        palette.setColor(QPalette::Disabled, role, palette.color(QPalette::Active, role));
    edit->setPalette(palette);
}

// The width in which the edit shows its text.
int TextRoom(const QLineEdit* edit) {
    QStyleOptionFrame option;
    option.initFrom(edit);
    option.lineWidth = edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit);
    const QRect contents = edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit);
    const QMargins margins = edit->textMargins();
    constexpr int InnerMargin = 2;  // QLineEdit's own margin on each side of the text
    return contents.width() - margins.left() - margins.right() - 2 * InnerMargin;
}

// Keeps the outer rectangle `frame` inside `area`, moving it as little as needed.
QPoint KeepInside(QRect frame, const QRect& area) {
    if (frame.right() > area.right()) frame.moveRight(area.right());
    if (frame.bottom() > area.bottom()) frame.moveBottom(area.bottom());
    if (frame.left() < area.left()) frame.moveLeft(area.left());
    if (frame.top() < area.top()) frame.moveTop(area.top());
    return frame.topLeft();
}

constexpr QPoint DesignedPlace(220, 120);
constexpr int ReplayColumn = 76;

}  // namespace

TForm3::TForm3(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("Form3"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    QFont font(ProportionalGothic());
    font.setPixelSize(12);
    setFont(font);
    setFixedSize(305, 130);  // wider by a column while a row has a replay button
    move(DesignedPlace);

    Panels_[0] = MakePanel(this, "Panel1", QRect(0, 0, 305, 33), false);
    QFont titleFont(FixedGothic());
    titleFont.setPixelSize(19);
    titleFont.setBold(true);
    Panels_[0]->setFont(titleFont);
    QPalette black = Panels_[0]->palette();
    black.setColor(QPalette::WindowText, Qt::black);
    Panels_[0]->setPalette(black);

    const char* rankNames[3] = {"Panel2", "Panel3", "Panel4"};
    const char* scoreNames[3] = {"Panel5", "Panel6", "Panel7"};
    const char* editNames[3] = {"Edit1", "Edit2", "Edit3"};
    for (int i = 0; i < 3; ++i) {
        const int top = 32 + 32 * i;
        Panels_[1 + i] = MakePanel(this, rankNames[i], QRect(0, top, 81, 33), false);
        Panels_[4 + i] = MakePanel(this, scoreNames[i], QRect(88, top, 121, 33), true);
        auto* edit = new QLineEdit(this);
        edit->setObjectName(QString::fromLatin1(editNames[i]));
        edit->setGeometry(216, top + 8, 89, 20);
        edit->setFocusPolicy(Qt::ClickFocus);  // not a tab stop
        edit->setReadOnly(true);
        edit->setEnabled(false);
        edit->setAttribute(Qt::WA_InputMethodEnabled, true);
        KeepNameReadable(edit);
        // Edit1KeyDown: Enter closes the dialog; every other key edits.
        connect(edit, &QLineEdit::returnPressed, this, &QDialog::close);
        Edits_[i] = edit;
        auto* replay = new QPushButton(this);
        replay->setObjectName(QStringLiteral("Replay%1").arg(i + 1));
        replay->setGeometry(309, top + 5, ReplayColumn - 6, 24);
        replay->setFocusPolicy(Qt::NoFocus);
        replay->hide();
        connect(replay, &QPushButton::clicked, this, [this, i] {
            if (!Asking_ && HasView_) emit ReplayRequested(View_.Table, i + 1);
        });
        Replays_[i] = replay;
    }
}

// A new language: the table shown is worded again by the core (a name being
// typed stays as typed).
void TForm3::Retranslate() {
    if (HasView_ && !Asking_) SetView(api::ViewOfTable(View_.Table));
}

QLabel* TForm3::Panel(int index) const { return index >= 1 && index <= 7 ? Panels_[index - 1] : nullptr; }
QLineEdit* TForm3::Edit(int row) const { return row >= 1 && row <= 3 ? Edits_[row - 1] : nullptr; }
QPushButton* TForm3::ReplayButton(int row) const { return row >= 1 && row <= 3 ? Replays_[row - 1] : nullptr; }

void TForm3::SetReplayRows(const bool rows[3]) {
    for (int i = 0; i < 3; ++i) ReplayRows_[i] = rows[i];
    ShowReplayButtons();
}

void TForm3::ShowReplayButtons() {
    bool any = false;
    for (int i = 0; i < 3; ++i) {
        const bool shown = ReplayRows_[i] && !Asking_;
        Replays_[i]->setVisible(shown);
        any |= shown;
    }
    const int wide = 305 + (any ? ReplayColumn : 0);
    if (width() != wide) {
        setFixedSize(wide, 130);
        Panels_[0]->resize(wide, 33);
    }
}

void TForm3::SetHighScoreTitle(const QString& text) { Panels_[0]->setText(text); }

void TForm3::SetHighScoreRow(int row, const QString& scoreText, const QString& name) {
    if (row < 1 || row > 3) return;
    Panels_[3 + row]->setText(scoreText);
    Edits_[row - 1]->setText(name);
    Edits_[row - 1]->setCursorPosition(0);
    ShowNameInFull(Edits_[row - 1]);
}

void TForm3::ShowNameInFull(QLineEdit* edit) {
    const QString name = edit->text();
    const bool cut = edit->fontMetrics().horizontalAdvance(name) > TextRoom(edit);
    edit->setToolTip(cut ? name : QString());
}

namespace {

// The window frame around a window's client area, as far as it is known.
QMargins FrameOf(const QWidget* window) {
    const QRect frame = window->frameGeometry(), client = window->geometry();
    return {client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
            frame.bottom() - client.bottom()};
}

}  // namespace

QPoint TForm3::PlaceToOpen() const {
    if (!Anchor_) return DesignedPlace;
    const QPoint wanted = Anchor_->mapToGlobal(DesignedPlace);
    QScreen* screen = Anchor_->screen();
    if (!screen) return wanted;
    // The frame's size is known once the dialog has been shown; before that
    // the game window's own frame stands in for it.
    const QSize outer = size().grownBy(Frame_.isNull() ? FrameOf(Anchor_->window()) : Frame_);
    return KeepInside(QRect(wanted, outer), screen->availableGeometry());
}

void TForm3::PlaceAtAnchor() {
    // A window shown before keeps what the window manager made of its frame,
    // and a move of it landed a frame's height lower than the first opening:
    // every opening starts from a new native window and lands the same.
    if (!isVisible() && testAttribute(Qt::WA_WState_Created)) {
        if (!FrameOf(this).isNull()) Frame_ = FrameOf(this);
        destroy();
    }
    move(PlaceToOpen());
}

void TForm3::SetView(const HighScoreView& view) {
    View_ = view;
    HasView_ = true;
    setWindowTitle(QString::fromStdString(view.Caption));
    SetHighScoreTitle(QString::fromStdString(view.Title));
    for (int row = 1; row <= 3; ++row) {
        Panels_[row]->setText(QString::fromStdString(view.RankText[row - 1]));
        SetHighScoreRow(row, QString::fromStdString(view.ScoreText[row - 1]), QString::fromStdString(view.Name[row - 1]));
    }
    for (QPushButton* replay : Replays_) {
        replay->setText(QString::fromStdString(view.ReplayText));
        replay->setToolTip(QString::fromStdString(view.ReplayTip));
    }
    SetReplayRows(view.HasReplay);
}

QString TForm3::AskHighScoreName(int row) {
    if (row < 1 || row > 3) return {};
    if (isVisible()) close();  // a visible window cannot be shown modally
    QLineEdit* edit = Edits_[row - 1];
    edit->setReadOnly(false);
    edit->setEnabled(true);
    edit->clear();
    edit->setToolTip(QString());
    PlaceAtAnchor();
    Asking_ = true;
    ShowReplayButtons();
    WasActive_ = false;
    edit->setFocus();
    exec();
    Asking_ = false;
    ShowReplayButtons();
    const QString name = edit->text();
    edit->setReadOnly(true);
    edit->setEnabled(false);
    edit->setCursorPosition(0);
    ShowNameInFull(edit);
    return name;
}

void TForm3::ShowTable() {
    WasActive_ = false;
    if (!isVisible()) PlaceAtAnchor();
    show();
    raise();
    activateWindow();
}

void TForm3::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) Retranslate();
    if (event->type() != QEvent::ActivationChange) return;
    // FormDeactivate: close on losing activation, once the dialog had it.
    if (isActiveWindow()) {
        WasActive_ = true;
    } else if (WasActive_ && isVisible()) {
        WasActive_ = false;
        close();
    }
}

}  // namespace pek
