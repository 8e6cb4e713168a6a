// A running game window for the Qt tests: a temporary working folder with
// copies of the three drawing files, and the main window created and shown
// there on the offscreen platform.
#pragma once
#include <memory>

#include <QTemporaryDir>
#include <QString>

#include "shell/pek_form.h"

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

// Runs `during` once the next modal dialog's loop is running (polling from a
// timer), then returns; the caller opens the dialog right after this call.
void WhenModalOpens(std::function<void()> during);

}  // namespace pek::test
