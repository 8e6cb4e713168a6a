// The current high-score dialog, and the one that stands in until a program
// installs its own.
#include "scores/score_dialog.h"

namespace pek {

namespace {

class NoDialog final : public ScoreDialog {
public:
    std::string AskName(const HighScoreView&, int) override { return {}; }
    void HideTable() override {}
    void ShowTable(const HighScoreView&) override {}
};

NoDialog Fallback;
ScoreDialog* Current = &Fallback;

}  // namespace

ScoreDialog& CurrentScoreDialog() { return *Current; }
void SetScoreDialog(ScoreDialog* dialog) { Current = dialog ? dialog : &Fallback; }

}  // namespace pek
