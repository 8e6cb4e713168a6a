// Qt's own texts (standard buttons such as OK and Cancel) in Japanese, to
// match the game's Japanese texts. Installed by the program entry.
#pragma once
#include <QString>

namespace pek {

// The folder of the distribution's Qt translations.
QString QtTranslationsFolder();

// Installs Qt's Japanese catalogue from `folder` into the application.
// Without it (package not installed) nothing changes and the answer is false.
bool InstallQtJapanese(const QString& folder = QtTranslationsFolder());

}  // namespace pek
