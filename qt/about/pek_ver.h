// The About box VerForm (class TVerForm): icon, name, version and the maker's
// notice, closed by its Ok button or Enter. Shown modally by ﾊﾞｰｼﾞｮﾝ情報.
#pragma once
#include <QDialog>

class QLabel;
class QPushButton;

namespace pek {

class TVerForm : public QDialog {
    Q_OBJECT
public:
    explicit TVerForm(QWidget* parent = nullptr);

    QLabel* Image1 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QPushButton* Button1 = nullptr;

protected:
    void changeEvent(QEvent* event) override;  // a new language

private:
    void Retranslate();
};

}  // namespace pek
