// A running game window for the Qt tests: a temporary working folder with
// copies of the three drawing files, and the main window created and shown
// there on the offscreen platform.
#pragma once
#include <functional>
#include <memory>

#include <QEvent>
#include <QImage>
#include <QTimer>

#include <QTemporaryDir>
#include <QString>

#include "qt/shell/pek_form.h"

namespace pek::test {

class GameFixture {
public:
    // Copies the data files into a new folder and makes it the working folder.
    GameFixture();
    ~GameFixture();

    // Creates and shows the main window (FormCreate runs).
    TPek_Main_Form* Start();
    // Closes the window (FormDestroy saves) and deletes it.
    void Stop();

    TPek_Main_Form* Form() const { return Form_.get(); }
    QString Path(const QString& name) const { return Dir_.filePath(name); }

private:
    QTemporaryDir Dir_;
    QString OldCurrent_;
    std::unique_ptr<TPek_Main_Form> Form_;
};

// Runs `during` once a modal dialog's loop is running (polling from a timer
// while the watch lives); create it right before opening the dialog.
class ModalWatch {
public:
    explicit ModalWatch(std::function<void()> during);
    ~ModalWatch();
    bool Ran() const { return Ran_; }

private:
    std::unique_ptr<QTimer> Poll_;
    std::function<void()> During_;
    bool Ran_ = false;
};

// The first pixel of `shown` (the client area's device pixels, from its
// top-left) that is not the back buffer through the ramp, or an empty text.
// Columns past the buffer's cut width show ramp colour 0; rows below the
// buffer are not compared.
QString FirstPixelNotBackBuffer(const QImage& shown);

// Sends one key event straight to `to`, without the extra modifier-key
// events that QTest adds for each modifier.
void SendKey(QWidget* to, QEvent::Type type, int key, Qt::KeyboardModifiers modifiers, bool autoRepeat = false);

}  // namespace pek::test
