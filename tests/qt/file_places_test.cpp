// Where the game's files lie: the build-folder layout keeps everything in the
// working folder; the installed layout reads the share folder beside the
// program and keeps the user's files in the XDG folders, absolute values only.
#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include "qt/shell/file_places.h"

namespace {

// Runs each row of decide_data through DecideFilePlaces and then PutFolders, checking both the
// decided folders and the copies that reach the start options.
class FilePlacesTest : public QObject {
    Q_OBJECT
private slots:
    void decide_data();
    void decide();
};

// Each row gives whether share/pekgame exists beside bin, four home and XDG inputs, and the
// expected settings and score folders. In "unset XDG values", an empty ConfigHome with Home
// "/home/u" gives "/home/u/.config/pekgame". A relative Home "u" falls back to "/home/p" from the
// password entry. With no usable home, an empty DataHome leaves the score folder empty.
// "/x/../y/cfg/" resolves to "/y/cfg/pekgame", without the trailing slash.
void FilePlacesTest::decide_data() {
    QTest::addColumn<bool>("shareBeside");
    QTest::addColumn<QString>("home");
    QTest::addColumn<QString>("passwordHome");
    QTest::addColumn<QString>("configHome");
    QTest::addColumn<QString>("dataHome");
    QTest::addColumn<QString>("settings");
    QTest::addColumn<QString>("scores");
    // Expected folders are absolute or empty (the working folder).
    QTest::newRow("build folder ignores XDG") << false << "/home/u" << "/home/u" << "/x/cfg" << "/x/dat" << "" << "";
    QTest::newRow("absolute XDG values") << true << "/home/u" << "/home/p" << "/x/cfg" << "/x/dat"
                                         << "/x/cfg/pekgame" << "/x/dat/pekgame";
    QTest::newRow("unset XDG values") << true << "/home/u" << "/home/p" << "" << ""
                                      << "/home/u/.config/pekgame" << "/home/u/.local/share/pekgame";
    QTest::newRow("relative XDG values are ignored") << true << "/home/u" << "/home/p" << "cfg" << "./dat"
                                                     << "/home/u/.config/pekgame" << "/home/u/.local/share/pekgame";
    QTest::newRow("relative HOME falls back to the password entry") << true << "u" << "/home/p" << "" << ""
                                                    << "/home/p/.config/pekgame" << "/home/p/.local/share/pekgame";
    QTest::newRow("no usable home, one XDG value") << true << "" << "" << "/x/cfg" << ""
                                                   << "/x/cfg/pekgame" << "";
    QTest::newRow("dot segments are resolved") << true << "/home/u/" << "" << "/x/../y/cfg/" << ""
                                               << "/y/cfg/pekgame" << "/home/u/.local/share/pekgame";
}

void FilePlacesTest::decide() {
    QFETCH(bool, shareBeside);
    QFETCH(QString, home);
    QFETCH(QString, passwordHome);
    QFETCH(QString, configHome);
    QFETCH(QString, dataHome);
    QFETCH(QString, settings);
    QFETCH(QString, scores);
    // The rows differ in Installed only by whether share/pekgame is created here, so
    // "../share/pekgame" taken from bin finds an existing folder just in the installed rows.
    QTemporaryDir root;
    QVERIFY(root.isValid());
    QVERIFY(QDir(root.path()).mkpath(QStringLiteral("bin")));
    if (shareBeside) QVERIFY(QDir(root.path()).mkpath(QStringLiteral("share/pekgame")));

    const pek::FilePlaces places =
        pek::DecideFilePlaces(root.filePath(QStringLiteral("bin")), QStringLiteral("../share/pekgame"),
                              {.Home = home, .PasswordHome = passwordHome, .ConfigHome = configHome, .DataHome = dataHome});
    QCOMPARE(places.Installed, shareBeside);
    // When installed, the data folder is the absolute path under the temporary root; in the
    // build-folder layout it is empty.
    QCOMPARE(places.DataFolder, shareBeside ? root.filePath(QStringLiteral("share/pekgame")) : QString());
    QCOMPARE(places.SettingsFolder, settings);
    QCOMPARE(places.ScoreFolder, scores);
    // PutFolders hands the three folders over as std::string, so these checks cover the conversion
    // as well as the choice.
    pek::api::StartOptions options;
    pek::PutFolders(places, options);
    QCOMPARE(QString::fromStdString(options.SettingsFolder), settings);
    QCOMPARE(QString::fromStdString(options.ScoreFolder), scores);
    QCOMPARE(QString::fromStdString(options.DataFolder), places.DataFolder);
}

}  // namespace

// The entry the test program's main uses to create this class by name.
QObject* MakeFilePlacesTest() { return new FilePlacesTest; }

#include "file_places_test.moc"
