// The game's main window Pek_Main_Form (class TPek_Main_Form): menu, client
// area with the back buffer, clock, input handlers, start-up and shutdown.
// Created once by the program entry (qt/main_game.cpp); it also creates the
// high-score dialog Form3 and the About box VerForm and installs the host.
#pragma once
#include <functional>
#include <memory>

#include <QImage>
#include <QMainWindow>
#include <QStringList>

#include "program/game_start.h"
#include "qt/shell/blit.h"
#include "qt/shell/file_places.h"
#include "qt/shell/frame_presenter.h"
#include "qt/shell/frame_stats.h"
#include "qt/shell/menu.h"

namespace pek {

class FrameClock;
class HelpViewer;
class QtHost;
class Translations;
class TForm3;
class TVerForm;
class TPek_Main_Form;

// The client area: shows the back buffer and feeds the input model.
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

    // The language of the texts: chosen at the start from pek.lang or the
    // system, changed by the language menu.
    Translations& Texts() { return *Translations_; }
    QString Language() const;
    // The player's choice in the language menu: a language code, or empty for
    // the system's language. Kept in pek.lang when the window closes.
    QString LanguageChoice() const { return LanguageChoice_; }
    void PickLanguage(const QString& choice);

    PekView* View() const { return View_; }
    const MainMenuItems& Menu() const { return Menu_; }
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
    void SyncPauseMark();  // the ポーズ check mark follows the core's pause state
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

signals:
    void ShutDown();  // FormDestroy has run; the program ends

public slots:
    void StartChallengeRun();      // 開始, F2
    void TogglePause();            // ポーズ, F3
    void StartEvent(int index);    // F5 .. F9: the event of the core's table at `index`
    void Quit();                   // 終了, F10
    void AskToResetHighScores();   // ﾊｲｽｺｱの初期化
    void ChooseClientSize(int width, int height);  // the window size commands
    void ShowHelp();               // 目次, F1
    void ShowAbout();              // ﾊﾞｰｼﾞｮﾝ情報
    // The high-score dialog's リプレイ of `row` (1..3) of table `table`
    // (HighScoreKind): the dialog closes and the run plays in the window, or
    // a message says why that replay cannot be played.
    void PlayReplay(int table, int row);

protected:
    void closeEvent(QCloseEvent* event) override;  // FormDestroy
    void changeEvent(QEvent* event) override;      // a new language

private:
    void FormCreate();
    void FormDestroy();
    void ConnectMenu();
    void Retranslate();
    void SyncLanguageMark();
    void OnApplicationState(Qt::ApplicationState state);
    void Deactivated();     // another window took the player away
    void GiveKeysToGame();  // the client area has the keyboard focus
    void AfterCommand();
    void ReportError(const QString& text);
    QString ReplayRefusal(int problem, unsigned version) const;
    int RunIdle();
    void NoteFirstFrame();
    void ReportDamagedFiles(const std::vector<DamagedFile>& files);
    void ReportUnreadableFiles(const std::vector<UnreadableFile>& files);
    QString DataFileMessage(const StartUpResult& started) const;
    QString ReadErrorText(int error) const;
    void EndOnSignal();
    void SaveAtStartUpEnd();
    int MenuBarHeight(int width) const;
    QSize StoredClientSize() const;

    PekView* View_ = nullptr;
    MainMenuItems Menu_;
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
    QString LanguageChoice_;
    bool LanguageChosen_ = false;  // the player used the language menu in this run
    QString TracedMenus_;          // the menu bar as the trace last showed it
};

}  // namespace pek
