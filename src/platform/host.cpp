// The current host and high-score dialog, and the ones that stand in until a
// program installs its own.
#include "platform/host.h"

namespace pek {

namespace {

// No window: cursor and repaint requests ignored.
class NoHost final : public Host {
public:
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

// Stateless stand-ins, shared by every run.
NoHost FallbackHost;
NoDialog FallbackDialog;

}  // namespace

PlatformState Platform;

Host& CurrentHost() { return Platform.CurrentHost ? *Platform.CurrentHost : FallbackHost; }
void SetHost(Host* host) { Platform.CurrentHost = host; }

ScoreDialog& CurrentScoreDialog() { return Platform.CurrentDialog ? *Platform.CurrentDialog : FallbackDialog; }
void SetScoreDialog(ScoreDialog* dialog) { Platform.CurrentDialog = dialog; }

}  // namespace pek
