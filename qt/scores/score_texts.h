// The high-score dialog's words in the installed language: a table's title and
// a score with its unit, from the table's own title and the score and unit as
// the core keeps them (HighScoreView). Under Japanese (no catalogue) they read
// exactly as the core's own texts: "かけぬけろどうげんざか", "12ﾋﾞｮｳ345".
#pragma once
#include <cstdint>
#include <string>

#include <QString>

#include "base/int32.h"
#include "platform/host.h"

namespace pek {

// `title`: the core's UTF-8 title of the table.
QString HighScoreTitleText(const std::string& title);
QString ScoreCaption(ScoreUnit unit, std::int32_t score);

}  // namespace pek
