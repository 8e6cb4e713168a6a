// The two layouts of pekgame's files, read from the program's folder and the
// environment (the core itself reads no environment).
#include "qt/shell/file_places.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <pwd.h>
#include <unistd.h>

#include <vector>

#ifndef PEK_INSTALLED_DATA_FROM_BIN
// Relative to the program's folder, so a binary in /usr/bin finds /usr/share/pekgame; a build may
// define another path.
#define PEK_INSTALLED_DATA_FROM_BIN "../share/pekgame"
#endif

namespace pek {

namespace {

// Empty unless the path is absolute, so relative HOME or XDG values count as unset, as the XDG
// base directory rules ask.
QString Absolute(const QString& path) {
    return !path.isEmpty() && QDir::isAbsolutePath(path) ? QDir::cleanPath(path) : QString();
}

// The XDG base folder: the variable when absolute, else <home>/<fallback>.
QString BaseFolder(const QString& variable, const QString& home, const char* fallback) {
    if (const QString set = Absolute(variable); !set.isEmpty()) return set;
    if (home.isEmpty()) return {};
    return QDir::cleanPath(home + QLatin1Char('/') + QLatin1String(fallback));
}

// An empty base stays empty, so a missing home leaves that folder unset rather than making a
// relative "/pekgame".
QString InFolder(const QString& base) { return base.isEmpty() ? QString() : base + QStringLiteral("/pekgame"); }

QString PasswordEntryHome() {
    // sysconf returns -1 when the system sets no limit; the buffer then falls back to 16384 bytes.
    long size = sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(static_cast<std::size_t>(size > 0 ? size : 16384));
    passwd entry{};
    passwd* found = nullptr;
    // Any failure, no entry for the user or an entry without a home gives an empty home.
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || !found || !found->pw_dir)
        return {};
    return QString::fromLocal8Bit(found->pw_dir);
}

}  // namespace

FilePlaces DecideFilePlaces(const QString& programFolder, const QString& installedData,
                            const UserEnvironment& env) {
    const QString data = QDir::cleanPath(QDir(programFolder).filePath(installedData));
    // Without the data folder beside the program, the result is a value-initialized FilePlaces and
    // no other folder is worked out.
    if (programFolder.isEmpty() || !QFileInfo(data).isDir()) return {};
    // HOME wins when absolute, else the password entry's home: with HOME=/home/u and no
    // XDG_CONFIG_HOME, settings go to /home/u/.config/pekgame.
    QString home = Absolute(env.Home);
    if (home.isEmpty()) home = Absolute(env.PasswordHome);
    return {.Installed = true,
            .DataFolder = data,
            .SettingsFolder = InFolder(BaseFolder(env.ConfigHome, home, ".config")),
            .ScoreFolder = InFolder(BaseFolder(env.DataHome, home, ".local/share"))};
}

FilePlaces CurrentFilePlaces() {
    const UserEnvironment env{.Home = qEnvironmentVariable("HOME"),
                              .PasswordHome = PasswordEntryHome(),
                              .ConfigHome = qEnvironmentVariable("XDG_CONFIG_HOME"),
                              .DataHome = qEnvironmentVariable("XDG_DATA_HOME")};
    return DecideFilePlaces(QCoreApplication::applicationDirPath(), QStringLiteral(PEK_INSTALLED_DATA_FROM_BIN),
                            env);
}

void PutFolders(const FilePlaces& places, api::StartOptions& options) {
    // encodeName gives the file names' bytes in the local 8-bit encoding, which the core's
    // std::string fields carry.
    options.DataFolder = QFile::encodeName(places.DataFolder).toStdString();
    options.SettingsFolder = QFile::encodeName(places.SettingsFolder).toStdString();
    options.ScoreFolder = QFile::encodeName(places.ScoreFolder).toStdString();
}

}  // namespace pek
