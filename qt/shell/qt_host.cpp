// QtHost: the core's requests mapped onto the main window, its dialogs and
// the X pointer grab.
#include "qt/shell/qt_host.h"

#include <QCoreApplication>
#include <QMessageBox>

#include "qt/scores/pek_hiscore.h"
#include "qt/shell/cursor.h"
#include "qt/shell/message_box.h"
#include "qt/shell/pek_form.h"

namespace pek {

// The clock starts here, so Now counts milliseconds from construction, cut to 32 bits.
QtHost::QtHost(TPek_Main_Form* form) { State_.Form = form; State_.Clock.start(); }

std::uint32_t QtHost::Now() const { return static_cast<std::uint32_t>(State_.Clock.elapsed()); }

int QtHost::MsToNextTick() { return api::MsToNextTick(Now()); }

double QtHost::MsPastTickDue() const {
    const qint64 ns = State_.Clock.nsecsElapsed();
    // Whole milliseconds go to the core's reckoning and the rest is added as a fraction:
    // 1,234,567,890 ns gives the core 1234 ms, plus 0.56789.
    return api::MsPastTickDue(static_cast<std::uint32_t>(ns / 1000000)) + static_cast<double>(ns % 1000000) / 1e6;
}

void QtHost::CaptureCursor() {
    // Set before confining, so RenewCapture knows to put the confinement back later.
    State_.Captured = true;
    ConfinePointer(State_.Form->View());
}

void QtHost::ReleaseCursor() {
    State_.Captured = false;
    FreePointer(State_.Form->View());
}

void QtHost::RenewCapture() {
    if (State_.Captured) ConfinePointer(State_.Form->View());
}

void QtHost::CentreCursor() { WarpToCentre(State_.Form->View()); }

void QtHost::Invalidate() { State_.Form->Frames().Invalidate(); }

void QtHost::ShowMessage(const QString& text) {
    // A hidden form is no parent, so the box then stands alone as a top-level window.
    QWidget* parent = State_.Form->isVisible() ? State_.Form : nullptr;
    QMessageBox box(QMessageBox::Critical, QCoreApplication::translate("QtHost", "ぺけたくんハイ!"), text,
                    QMessageBox::Ok, parent);
    box.setObjectName(QStringLiteral("MessageBox"));
    FitTitle(box);
    box.exec();
    // After the modal box closes, the form takes the keyboard back.
    State_.Form->TakeKeyboardBack();
}

std::string QtHost::AskName(const HighScoreView& view, int row) {
    TForm3* dialog = State_.Form->HighScoreDialog();
    dialog->SetView(view);
    // The core's row counts from zero; the dialog's from one.
    const std::string name = dialog->AskHighScoreName(row + 1).toStdString();
    State_.Form->TakeKeyboardBack();
    return name;
}

void QtHost::HideTable() {
    TForm3* dialog = State_.Form->HighScoreDialogIfMade();
    // A dialog that is asking for a name stays open, so hiding the table never ends the name
    // entry.
    if (dialog && dialog->isVisible() && !dialog->AskingName()) dialog->close();
}

void QtHost::ShowTable(const HighScoreView& view) {
    TForm3* dialog = State_.Form->HighScoreDialog();
    if (dialog->AskingName()) return;  // the name entry has the dialog
    dialog->SetView(view);
    dialog->ShowTable();
}

}  // namespace pek
