// Titles and score texts through the catalogue (context "HighScores").
#include "qt/scores/score_texts.h"

#include <climits>

#include <QCoreApplication>

namespace pek {

namespace {

constexpr const char* Context = "HighScores";

// The tables' titles as their owners name them (each event's export, the
// challenge run's table), so that the catalogue holds them; they are looked
// up by the core's text.
[[maybe_unused]] constexpr const char* Titles[] = {
    QT_TRANSLATE_NOOP("HighScores", "かけぬけろどうげんざか"), QT_TRANSLATE_NOOP("HighScores", "すーぱーとびばこ"),
    QT_TRANSLATE_NOOP("HighScores", "おおおかさばき"),         QT_TRANSLATE_NOOP("HighScores", "ひとなげ"),
    QT_TRANSLATE_NOOP("HighScores", "ぎゃくふぁいやー"),       QT_TRANSLATE_NOOP("HighScores", "べすとおぶぺけた"),
};

// Seconds and milliseconds in three digits; a negative time keeps its sign in
// front of the seconds ("-0ﾋﾞｮｳ500").
QString TimeCaption(i32 score) {
    const u32 magnitude = UAbs(score);
    const QString seconds = (score < 0 ? QStringLiteral("-") : QString()) + QString::number(magnitude / 1000);
    const QString ms = QStringLiteral("%1").arg(magnitude % 1000, 3, 10, QLatin1Char('0'));
    return QCoreApplication::translate("HighScores", "%1ﾋﾞｮｳ%2", "seconds and milliseconds of a time")
        .arg(seconds, ms);
}

// Which form of a unit a count takes: a negative count, which only a foreign
// table file holds, takes the form of its magnitude. Counts are written with
// "%1", not "%n", as Qt fills in %n only for counts of 0 and more.
int FormOf(i32 count) { return count >= 0 ? count : count == INT32_MIN ? INT32_MAX : -count; }

}  // namespace

QString HighScoreTitleText(const std::string& title) { return QCoreApplication::translate(Context, title.c_str()); }

QString ScoreCaption(ScoreUnit unit, std::int32_t score) {
    switch (unit) {
        case ScoreUnit::Time:
            return TimeCaption(score);
        case ScoreUnit::Tiers:
            return QCoreApplication::translate("HighScores", "%1ﾀﾞﾝ", "tiers of the vaulting box", FormOf(score))
                .arg(score);
        case ScoreUnit::Millimetres:
            return QCoreApplication::translate("HighScores", "%1ﾐﾘ", "a distance in millimetres").arg(score);
        case ScoreUnit::Points:
            break;
    }
    return QCoreApplication::translate("HighScores", "%1ﾃﾝ", "points of the challenge run", FormOf(score))
        .arg(score);
}

}  // namespace pek
