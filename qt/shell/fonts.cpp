// Font substitution: the window fonts are named as the game always named them
// and map to the closest installed fonts.
#include "qt/shell/fonts.h"

#include <QApplication>
#include <QFont>

namespace pek {

QString ProportionalGothic() { return QString::fromUtf8("ＭＳ Ｐゴシック"); }
QString FixedGothic() { return QString::fromUtf8("ＭＳ ゴシック"); }

void InstallJapaneseFonts() {
    QFont::insertSubstitutions(ProportionalGothic(),
                               {QStringLiteral("IPAPGothic"), QStringLiteral("IPAGothic"),
                                QStringLiteral("Noto Sans CJK JP"), QStringLiteral("VL PGothic")});
    QFont::insertSubstitutions(FixedGothic(),
                               {QStringLiteral("IPAGothic"), QStringLiteral("IPAPGothic"),
                                QStringLiteral("Noto Sans Mono CJK JP"), QStringLiteral("VL Gothic")});
    QFont font(ProportionalGothic());
    font.setPixelSize(12);
    QApplication::setFont(font);
}

}  // namespace pek
