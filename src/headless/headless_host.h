// The headless platform: a host and a high-score dialog with no window, a
// settable clock, recorded calls and a scripted name entry. Tests and tools
// (pekshot) drive the very core the programs run with it.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/host.h"

namespace pek {

class HeadlessHost : public Host, public ScoreDialog {
public:
    std::uint32_t Now = 0;        // the clock a test or tool hands the core
    std::string NameAnswer;       // what AskName returns (UTF-8)
    // Run while a name entry is "open", before it answers: lets a test run
    // nested ticks the way the real dialog's event loop does.
    std::function<void()> WhileNameEntryOpen;

    int CaptureCalls = 0, ReleaseCalls = 0, CentreCalls = 0, InvalidateCalls = 0;
    int HideTableCalls = 0;
    bool CursorCaptured = false;
    std::vector<HighScoreView> AskedViews;   // one per AskName call
    std::vector<int> AskedRows;
    std::vector<HighScoreView> ShownTables;  // one per ShowTable call

    void CaptureCursor() override { ++CaptureCalls; CursorCaptured = true; }
    void ReleaseCursor() override { ++ReleaseCalls; CursorCaptured = false; }
    void CentreCursor() override { ++CentreCalls; }
    void Invalidate() override { ++InvalidateCalls; }
    std::string AskName(const HighScoreView& view, int row) override {
        AskedViews.push_back(view);
        AskedRows.push_back(row);
        if (WhileNameEntryOpen) WhileNameEntryOpen();
        return NameAnswer;
    }
    void HideTable() override { ++HideTableCalls; }
    void ShowTable(const HighScoreView& view) override { ShownTables.push_back(view); }
};

// Installs `host` as both the host and the high-score dialog; null puts the
// stand-ins back.
inline void UseHeadless(HeadlessHost* host) {
    SetHost(host);
    SetScoreDialog(host);
}

}  // namespace pek
