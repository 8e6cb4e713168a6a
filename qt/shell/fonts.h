// The Japanese system fonts the windows name ("ＭＳ Ｐゴシック", "ＭＳ ゴシック"),
// reached through font substitution to the IPA fonts that the set-up installs.
#pragma once
#include <QString>

namespace pek {

QString ProportionalGothic();  // "ＭＳ Ｐゴシック"
QString FixedGothic();         // "ＭＳ ゴシック"

// Substitutes both names and makes the proportional one the application font
// (12 pixels). Call once after the application object exists.
void InstallJapaneseFonts();

}  // namespace pek
