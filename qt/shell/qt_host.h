// The game window's host: the core's platform calls (cursor, repaint) and its
// high-score dialog, answered with Qt on behalf of the main window; also the
// window's clock and its error message box.
#pragma once
#include <QElapsedTimer>
#include <QString>

#include "api/pek.h"

class QWidget;

namespace pek {

class TPek_Main_Form;

class QtHost : public Host, public ScoreDialog {
public:
    explicit QtHost(TPek_Main_Form* form);

    // The free-running millisecond clock the core's ticks are counted on.
    std::uint32_t Now() const;
    void CaptureCursor() override;
    void ReleaseCursor() override;
    void CentreCursor() override;
    void Invalidate() override;
    std::string AskName(const HighScoreView& view, int row) override;
    void HideTable() override;
    void ShowTable(const HighScoreView& view) override;

    // An error message box with only an OK button; returns when closed.
    void ShowMessage(const QString& text);

    // Milliseconds until the next 33 ms boundary of the core's clock.
    int MsToNextTick();
    // How far, in milliseconds with fractions, the clock is past the moment
    // the next tick fell due (negative while it is not yet due).
    double MsPastTickDue() const;
    // Puts the confinement back after a popup of Qt's own took the grab.
    void RenewCapture();
    bool CursorCaptured() const { return State_.Captured; }

private:
    struct HostState {
        QElapsedTimer Clock;          // the free-running millisecond clock
        TPek_Main_Form* Form = nullptr;
        bool Captured = false;        // pointer hidden and confined
    } State_;
};

}  // namespace pek
