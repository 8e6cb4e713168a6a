// The high-score dialog's words in the installed language: a table's title and
// a score with its unit, from the table's kind and the score as the core keeps
// them. Under Japanese (no catalogue) they read exactly as the core's own texts
// (HighScoreTitle, ScoreText): "かけぬけろどうげんざか", "12ﾋﾞｮｳ345".
#pragma once
#include <QString>

#include "scores/hiscore.h"

namespace pek {

QString HighScoreTitleText(HighScoreKind kind);
QString ScoreCaption(HighScoreKind kind, i32 score);

}  // namespace pek
