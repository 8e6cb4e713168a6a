// TVerForm: a fixed 211 x 116 dialog laid out at fixed places.
#include "qt/about/pek_ver.h"

#include <QEvent>
#include <QLabel>
#include <QPushButton>

#include "qt/shell/fonts.h"
#include "qt/shell/icon.h"

namespace pek {

namespace {

// Makes a label owned by the parent, set in the proportional gothic font at the given pixel size
// and moved to a fixed point; it has no size of its own, so each caller calls adjustSize once the
// text is set.
QLabel* MakeLabel(QWidget* parent, const char* name, QPoint at, int pixels, bool bold) {
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    QFont font(ProportionalGothic());
    font.setPixelSize(pixels);
    font.setBold(bold);
    label->setFont(font);
    label->move(at);
    return label;
}

}  // namespace

TVerForm::TVerForm(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("VerForm"));
    // CustomizeWindowHint keeps only the listed decorations: a title and a close button, without
    // minimize or maximize.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(211, 116);

    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(8, 8, 32, 32);
    Image1->setPixmap(PekIconPixmap(32));

    Label1 = MakeLabel(this, "Label1", {56, 8}, 16, true);
    Label2 = MakeLabel(this, "Label2", {104, 32}, 13, false);
    Label2->setText(QStringLiteral("Ver. 1.10"));  // the same in every language
    Label2->adjustSize();
    Label3 = MakeLabel(this, "Label3", {72, 56}, 13, false);

    Button1 = new QPushButton(this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setGeometry(128, 80, 73, 33);
    Button1->setDefault(true);
    Button1->setAutoDefault(true);
    connect(Button1, &QPushButton::clicked, this, &QDialog::accept);  // Button1Click
    // Runs last because it writes into Label1, Label3 and Button1, which must already exist.
    Retranslate();
}

void TVerForm::Retranslate() {
    setWindowTitle(tr("ﾊﾞｰｼﾞｮﾝ情報"));
    Label1->setText(tr("ぺけたくんハイ!"));
    // The labels are only moved, never given a size, so each one is resized after its text
    // changes.
    Label1->adjustSize();
    Label3->setText(tr("(C) ぺけたくん工房", "the maker's notice"));
    Label3->adjustSize();
    Button1->setText(tr("Ok"));
}

void TVerForm::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    // The base handler runs first; only a language change sets the texts again.
    if (event->type() == QEvent::LanguageChange) Retranslate();
}

}  // namespace pek
