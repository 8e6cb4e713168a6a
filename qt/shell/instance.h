// The single-instance test of the game and the saver, keyed to the main
// window's class name (TPek_Main_Form, TPek_Scr_Form1): a lock file per user
// that a crashed first copy does not keep.
#pragma once
#include <memory>

#include <QString>

class QLockFile;

namespace pek {

class InstanceLock {
public:
    // `key` names the lock ("TPek_Main_Form"); the lock lives in the user's
    // runtime folder (or the temporary folder).
    explicit InstanceLock(const QString& key);
    ~InstanceLock();
    // True when no other running copy holds the lock; then this one holds it.
    bool Acquire();
    // Gives the lock up again (a saver that turns out not to be full screen).
    void Release();

private:
    std::unique_ptr<QLockFile> Lock_;
};

}  // namespace pek
