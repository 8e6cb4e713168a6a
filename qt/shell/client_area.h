// The game window's client area: shows the core's frames (through the frame
// presenter) and hands the pointer, the mouse buttons and the keys to the
// core. Made by the main window (pek_form.h), which it reports paints,
// resizes and commands to.
#pragma once
#include <QWidget>

namespace pek {

class TPek_Main_Form;

class PekView : public QWidget {
    Q_OBJECT
public:
    explicit PekView(TPek_Main_Form* form);
    // No painter: on X the frame presenter paints this widget on screen,
    // elsewhere it paints through the backing store.
    QPaintEngine* paintEngine() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    TPek_Main_Form* Form_;
};

}  // namespace pek
