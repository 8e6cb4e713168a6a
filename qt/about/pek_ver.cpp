// TVerForm: a fixed 211 x 116 dialog laid out at fixed places.
#include "qt/about/pek_ver.h"

#include <QLabel>
#include <QPushButton>

#include "qt/shell/fonts.h"
#include "qt/shell/icon.h"

namespace pek {

namespace {

QLabel* MakeLabel(QWidget* parent, const char* name, const char* text, QPoint at, int pixels, bool bold) {
    auto* label = new QLabel(QString::fromUtf8(text), parent);
    label->setObjectName(QString::fromLatin1(name));
    QFont font(ProportionalGothic());
    font.setPixelSize(pixels);
    font.setBold(bold);
    label->setFont(font);
    label->adjustSize();
    label->move(at);
    return label;
}

}  // namespace

TVerForm::TVerForm(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("VerForm"));
    setWindowTitle(QString::fromUtf8("ﾊﾞｰｼﾞｮﾝ情報"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(211, 116);

    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(8, 8, 32, 32);
    Image1->setPixmap(PekIconPixmap(32));

    Label1 = MakeLabel(this, "Label1", "ぺけたくんハイ!", {56, 8}, 16, true);
    Label2 = MakeLabel(this, "Label2", "Ver. 1.10", {104, 32}, 13, false);
    Label3 = MakeLabel(this, "Label3", "(C) ぺけたくん工房", {72, 56}, 13, false);

    Button1 = new QPushButton(QStringLiteral("Ok"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setGeometry(128, 80, 73, 33);
    Button1->setDefault(true);
    Button1->setAutoDefault(true);
    connect(Button1, &QPushButton::clicked, this, &QDialog::accept);  // Button1Click
}

}  // namespace pek
