// The game's main window Pek_Main_Form (class TPek_Main_Form): the menu bar,
// the client area with the core's frames, the clock, the start-up and the
// shutdown. Everything the game is comes through the core's door (api/pek.h):
// the window starts it, feeds it time, carries out what its menu commands ask
// of the window and shows what it says. Created once by the program entry
// (qt/main_game.cpp); it also makes the high-score dialog Form3, the About box
// VerForm and the help viewer at their first use, and installs the host.
//
// Its jobs live in files of their own: the client area's input
// (client_area.h), the menu bar from the core's model (menu.h), the window's
// size and place (placement.h), the host's cursor and dialogs (qt_host.h),
// the texts' language (translations.h), the present (frame_presenter.h).
#pragma once
#include <functional>
#include <memory>

#include <QMainWindow>
#include <QSize>
#include <QStringList>

#include "api/pek.h"
#include "qt/shell/client_area.h"
#include "qt/shell/file_places.h"
#include "qt/shell/frame_presenter.h"
#include "qt/shell/frame_stats.h"

class QAction;

namespace pek {

class FrameClock;
class HelpViewer;
class MainMenu;
class QtHost;
class Translations;
class TForm3;
class TVerForm;

class TPek_Main_Form : public QMainWindow {
    Q_OBJECT
public:
    // Runs FormCreate: on a drawing file that is missing, cannot be read or
    // is damaged it shows the message and StartedUp() is false; nothing is
    // written then, not even at close. SIGTERM, SIGINT and SIGHUP are routed
    // to the window before its first message box can open.
    explicit TPek_Main_Form(QWidget* parent = nullptr);
    ~TPek_Main_Form() override;

    bool StartedUp() const { return StartedUp_; }
    QString StartUpMessage() const { return StartUpMessage_; }
    // A termination signal came during the start-up: its messages closed,
    // what it loaded was saved, and the program ends.
    bool EndedAtStartUp() const { return EndedAtStartUp_; }

    // The language of the texts now ("ja", "en"), as the core chose it from
    // pek.lang or the system.
    QString Language() const;

    PekView* View() const { return View_; }
    // A menu item by its name ("KS1", "P1", "K1" ...); null for none.
    QAction* MenuItem(const QString& name) const;
    MainMenu& Menu() const { return *Menu_; }
    // Input from beside the window (game controllers), gathered before each
    // batch of ticks; `playerHere` tells whether the window has the player.
    void SetInputPoll(std::function<void(bool playerHere)> poll) { InputPoll_ = std::move(poll); }
    FrameClock* Clock() const { return Clock_; }
    // The dialogs are made at their first use, not before the first frame.
    TForm3* HighScoreDialog();
    TForm3* HighScoreDialogIfMade() const { return Form3_; }
    TVerForm* VerForm();
    HelpViewer* Help();
    // Files that the last shutdown could not write (each was also reported).
    QStringList ShutDownFailures() const { return Failures_; }

    // Part of the window the core addresses.
    void SetClientSize(int width, int height);
    void PlaceWindow(int left, int top);
    // The menu's captions and marks follow the core (after a key, a command, a tick).
    void SyncMenu();
    // After a dialog of ours closed: the game window gets the keyboard again
    // (without a window manager nobody else would give it back).
    void TakeKeyboardBack();

    // Paint and resize of the client area (FormPaint, FormResize): the
    // frames are drawn after the clock's ticks and shown where they changed.
    void FormPaint(const QRegion& region);
    void FormResize(int width, int height);
    FramePresenter& Frames() { return *Frames_; }
    // How the last frame reached the screen (straight into the backing store
    // on the raster platforms).
    PresentPath LastPresentPath() const { return Frames_->LastPath(); }
    // Timings of ticks and frames, kept when PEK_FRAME_STATS=1.
    const FrameStats& Stats() const { return Stats_; }

    // A command of the menu or the dialogs, carried out by the core; the
    // window then does what the core asks of it.
    void RunCommand(api::Command command, int argument = 0, int row = 0);
    // The high-score dialog's replay of `row` (1..3) of table `table`.
    void PlayReplay(int table, int row) { RunCommand(api::Command::PlayReplay, table, row); }

signals:
    void ShutDown();  // FormDestroy has run; the program ends

protected:
    void closeEvent(QCloseEvent* event) override;  // FormDestroy
    void changeEvent(QEvent* event) override;      // a new language

private:
    void FormCreate();
    void FormDestroy();
    void Carry(const api::CommandOutcome& outcome);
    void AskToResetHighScores(const QString& question);
    void ShowHelp(const QString& missing);
    void SyncPauseMark();  // the menu follows when the core paused or resumed
    void Retranslate();
    void FollowLanguage();
    void OnApplicationState(Qt::ApplicationState state);
    void Deactivated();     // another window took the player away
    void GiveKeysToGame();  // the client area has the keyboard focus
    void ReportError(const QString& text);
    int RunIdle();
    void NoteFirstFrame();
    void EndOnSignal();
    void SaveAtStartUpEnd();

    PekView* View_ = nullptr;
    MainMenu* Menu_ = nullptr;
    std::unique_ptr<QtHost> Host_;
    FrameClock* Clock_ = nullptr;
    TForm3* Form3_ = nullptr;
    TVerForm* VerForm_ = nullptr;
    HelpViewer* Help_ = nullptr;
    FrameStats Stats_{FrameStats::Requested()};
    std::function<void(bool)> InputPoll_;
    std::unique_ptr<FramePresenter> Frames_;
    bool FramePainted_ = false;
    bool StartedUp_ = false;
    bool StartingUp_ = false;      // inside FormCreate
    bool EndRequested_ = false;    // a termination signal during the start-up
    bool EndedAtStartUp_ = false;
    bool ShutDownDone_ = false;
    QString StartUpMessage_;
    QStringList Failures_;
    FilePlaces Places_;  // where the data and the user's files lie
    std::unique_ptr<Translations> Translations_;
    QString TracedMenus_;  // the menu bar as the trace last showed it
    QSize ClientSize_;     // the client area's logical size, for pek.cfg
    bool Paused_ = false;  // the core's pause as the menu shows it
};

}  // namespace pek
