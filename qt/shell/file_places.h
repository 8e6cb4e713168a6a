// Where pekgame finds its drawing files and help and keeps pek.cfg and the
// high-score files: the build-folder layout or the installed one. Decided by
// the main window at start-up and by the help viewer.
#pragma once
#include <string>

#include <QString>

#include "api/pek.h"

namespace pek {

struct FilePlaces {
    bool Installed = false;
    QString DataFolder;      // hira.ldt, man.ldt, dlch.ldt, the help and the translations; empty: the working folder
    QString SettingsFolder;  // pek.cfg; empty: the working folder
    QString ScoreFolder;     // the six .hsc files; empty: the working folder
};

// The environment's raw values; any of them may be empty or relative.
struct UserEnvironment {
    QString Home;           // $HOME
    QString PasswordHome;   // the home folder of the user's password entry
    QString ConfigHome;     // $XDG_CONFIG_HOME
    QString DataHome;       // $XDG_DATA_HOME
};

// Installed when the program's folder has the installed share folder at
// `installedData` (relative to it) beside it: data from there, pek.cfg in
// <config home>/pekgame and the tables in <data home>/pekgame. XDG values
// count only when absolute, then $HOME (absolute), then the password entry's
// home; with no usable home the working folder keeps the user's files.
// Otherwise (the build folder): every file in the working folder.
FilePlaces DecideFilePlaces(const QString& programFolder, const QString& installedData,
                            const UserEnvironment& env);

// The running program's places.
FilePlaces CurrentFilePlaces();

// The folders into the core's start options (file-system encoding).
void PutFolders(const FilePlaces& places, api::StartOptions& options);

}  // namespace pek
