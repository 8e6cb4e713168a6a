// QLockFile writes the holder's PID; a lock whose process is gone is stale
// and taken over, so a crash never blocks the next start.
#include "qt/shell/instance.h"

#include <QDir>
#include <QLockFile>
#include <QStandardPaths>

#include <unistd.h>

namespace pek {

InstanceLock::InstanceLock(const QString& key) {
    QString dir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (dir.isEmpty() || !QDir(dir).exists()) dir = QDir::tempPath();
    const QString name = QStringLiteral("%1-%2.lock").arg(key).arg(static_cast<qulonglong>(::getuid()));
    Lock_ = std::make_unique<QLockFile>(QDir(dir).filePath(name));
    Lock_->setStaleLockTime(0);  // stale only when the holder is gone
}

InstanceLock::~InstanceLock() = default;

bool InstanceLock::Acquire() { return Lock_->tryLock(0); }

void InstanceLock::Release() { Lock_->unlock(); }

}  // namespace pek
