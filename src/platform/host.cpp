// The current host and high-score dialog, and the ones that stand in until a
// program installs its own.
#include "platform/host.h"

namespace pek {

namespace {

// No window: a clock that stands still, and cursor and repaint requests ignored.
class NoHost final : public Host {
public:
    std::uint32_t TickCount() override { return 0; }
    void CaptureCursor() override {}
    void ReleaseCursor() override {}
    void CentreCursor() override {}
    void Invalidate() override {}
};

// No dialog: an empty name, and nothing shown.
class NoDialog final : public ScoreDialog {
public:
    std::string AskName(const HighScoreView&, int) override { return {}; }
    void HideTable() override {}
    void ShowTable(const HighScoreView&) override {}
};

NoHost FallbackHost;
Host* CurrentHostPtr = &FallbackHost;
NoDialog FallbackDialog;
ScoreDialog* CurrentDialogPtr = &FallbackDialog;

}  // namespace

Host& CurrentHost() { return *CurrentHostPtr; }
void SetHost(Host* host) { CurrentHostPtr = host ? host : &FallbackHost; }

ScoreDialog& CurrentScoreDialog() { return *CurrentDialogPtr; }
void SetScoreDialog(ScoreDialog* dialog) { CurrentDialogPtr = dialog ? dialog : &FallbackDialog; }

}  // namespace pek
