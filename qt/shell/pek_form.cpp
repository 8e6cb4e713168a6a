// TPek_Main_Form: FormCreate and FormDestroy in their fixed order, the clock's
// idle call, and the menu's commands carried out by the core.
#include "qt/shell/pek_form.h"

#include <cstdio>

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QTime>
#include <QTimer>

#include "qt/about/pek_ver.h"
#include "qt/scores/pek_hiscore.h"
#include "qt/shell/clock.h"
#include "qt/shell/help_viewer.h"
#include "qt/shell/icon.h"
#include "qt/shell/menu.h"
#include "qt/shell/message_box.h"
#include "qt/shell/own_windows.h"
#include "qt/shell/placement.h"
#include "qt/shell/qt_host.h"
#include "qt/shell/signals.h"
#include "qt/shell/tick_trace.h"
#include "qt/shell/translations.h"

namespace pek {

namespace {

// The design size of the client area before pek.cfg is applied.
constexpr int DesignClientWidth = 640;
constexpr int DesignClientHeight = 480;

QString Text(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

TPek_Main_Form::TPek_Main_Form(QWidget* parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("Pek_Main_Form"));
    Places_ = CurrentFilePlaces();
    Translations_ = std::make_unique<Translations>();
    setWindowIcon(PekIcon());
    View_ = new PekView(this);
    setCentralWidget(View_);
    Frames_ = std::make_unique<FramePresenter>(*View_, Stats_);
    Host_ = std::make_unique<QtHost>(this);
    QtHost* host = Host_.get();
    Clock_ = new FrameClock([this] { return RunIdle(); }, [host] { return host->MsToNextTick(); }, this);
    // SIGTERM, SIGINT and SIGHUP reach this window from before the first
    // message box of the start-up can open.
    RouteTerminationSignals([this] { EndOnSignal(); });
    FormCreate();
    // Any other window of ours that opens takes the player away from the game
    // as surely as another program would; the name entry belongs to the game.
    new OwnWindowWatch(
        this, [this] { Deactivated(); },
        [this](QWidget* window) { return Form3_ && window == Form3_ && Form3_->AskingName(); });
}

// The dialogs are made at their first use: none of them is needed for the
// first frame.
TForm3* TPek_Main_Form::HighScoreDialog() {
    if (!Form3_) {
        Form3_ = new TForm3(this);
        Form3_->SetAnchor(View_);
        connect(Form3_, &TForm3::ReplayRequested, this, &TPek_Main_Form::PlayReplay);
    }
    return Form3_;
}

TVerForm* TPek_Main_Form::VerForm() {
    if (!VerForm_) VerForm_ = new TVerForm(this);
    return VerForm_;
}

HelpViewer* TPek_Main_Form::Help() {
    if (!Help_) Help_ = new HelpViewer(this);
    return Help_;
}

TPek_Main_Form::~TPek_Main_Form() {
    RouteTerminationSignals(nullptr);
    Clock_->Stop();
    if (StartedUp_ && !ShutDownDone_) FormDestroy();
    SetHost(nullptr);
    SetScoreDialog(nullptr);
}

QAction* TPek_Main_Form::MenuItem(const QString& name) const { return Menu_ ? Menu_->Item(name) : nullptr; }

// --- start-up and shutdown ------------------------------------------------------

void TPek_Main_Form::FormCreate() {
    StartingUp_ = true;
    const QTime now = QTime::currentTime();
    api::StartOptions options;
    options.ClientWidth = DesignClientWidth;
    options.ClientHeight = DesignClientHeight;
    options.Seed = api::SeedFromTimeOfDay(now.hour(), now.minute(), now.second(), now.msec());
    options.Now = Host_->Now();
    options.SystemLanguages = SystemLanguageNames();
    options.Host = Host_.get();
    options.Dialog = Host_.get();
    PutFolders(Places_, options);
    const api::StartOutcome started = api::StartGame(options);
    InstallTickTraceFromEnvironment();
    Menu_ = new MainMenu(menuBar(), this, api::Menu(),
                         [this](api::Command command, int argument) { RunCommand(command, argument); });
    // A menu opened from the keyboard takes the pointer grab with it; put the
    // game's confinement back once it closes.
    for (QMenu* menu : Menu_->Menus())
        connect(menu, &QMenu::aboutToHide, this, [this] {
            QTimer::singleShot(0, this, [this] { Host_->RenewCapture(); });
        });
    FollowLanguage();
    if (!started.Ok) {
        StartUpMessage_ = started.Messages.empty() ? QString() : Text(started.Messages.front());
        Host_->ShowMessage(StartUpMessage_);
        StartingUp_ = false;
        return;
    }
    StartedUp_ = true;
    Frames_->SetDrawing(true);
    const api::WindowPlace& stored = started.Window;
    ClientSize_ = QSize(stored.ClientWidth, stored.ClientHeight);
    const QSize client =
        ClientSizeToShow(*this, *View_, stored.Left, stored.Top, QSize(stored.ClientWidth, stored.ClientHeight));
    SetClientSize(client.width(), client.height());
    PlaceWindow(stored.Left, stored.Top);
    for (const std::string& message : started.Messages) {
        if (EndRequested_) break;
        ReportError(Text(message));
    }
    StartingUp_ = false;
    if (EndRequested_) {
        SaveAtStartUpEnd();
        return;
    }
    api::StartClock(Host_->Now());
    Clock_->Start();
    connect(qApp, &QGuiApplication::applicationStateChanged, this, &TPek_Main_Form::OnApplicationState);
}

void TPek_Main_Form::closeEvent(QCloseEvent* event) {
    if (StartedUp_ && !ShutDownDone_) FormDestroy();
    event->accept();
    if (Help_) Help_->close();
    emit ShutDown();
}

void TPek_Main_Form::FormDestroy() {
    ShutDownDone_ = true;
    Clock_->Stop();
    const api::WindowPlace place{pos().x(), pos().y(), ClientSize_.width(), ClientSize_.height()};
    Failures_.clear();
    for (const std::string& message : api::ShutDown(&place)) Failures_ << Text(message);
    for (const QString& message : Failures_) ReportError(message);
}

int TPek_Main_Form::RunIdle() {
    const double late = Host_->MsPastTickDue();
    const auto start = StatsClock::now();
    if (InputPoll_) InputPoll_(isActiveWindow());
    const int ticks = api::RunDueTicks(Host_->Now());
    if (ticks > 0) Stats_.AddTicks(MsSince(start), late);
    SyncPauseMark();
    return ticks;
}

// A signal while the start-up's messages are open: they close, and the
// start-up saves what it loaded (FormCreate). Later: the window closes as by 終了.
void TPek_Main_Form::EndOnSignal() {
    if (!StartingUp_) {
        close();
        return;
    }
    EndRequested_ = true;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* box = qobject_cast<QMessageBox*>(window); box && box->isVisible()) box->reject();
}

// What start-up loaded goes back to the files (a table recovered from a
// damaged file is there already); a file that cannot be written is named on
// stderr, as no one waits for a message box when a signal ends the program.
void TPek_Main_Form::SaveAtStartUpEnd() {
    ShutDownDone_ = true;
    EndedAtStartUp_ = true;
    for (const std::string& message : api::ShutDown(nullptr)) {
        Failures_ << Text(message);
        std::fprintf(stderr, "pekgame: %s\n", message.c_str());
    }
}

void TPek_Main_Form::ReportError(const QString& text) { Host_->ShowMessage(text); }

// --- commands ---------------------------------------------------------------------

void TPek_Main_Form::RunCommand(api::Command command, int argument, int row) {
    Carry(api::RunCommand(command, argument, row));
    switch (command) {
        case api::Command::StartChallenge:
        case api::Command::TogglePause:
        case api::Command::StartEvent:
        case api::Command::PlayReplay:
            // The game has the keyboard for what comes next.
            GiveKeysToGame();
            break;
        default:
            break;
    }
}

// What the core asks of the window after a command.
void TPek_Main_Form::Carry(const api::CommandOutcome& outcome) {
    if (outcome.LanguageChanged) FollowLanguage();
    if (outcome.MenuChanged) SyncMenu();
    switch (outcome.Ask) {
        case api::CommandOutcome::Nothing:
            break;
        case api::CommandOutcome::Quit:
            close();
            break;
        case api::CommandOutcome::ResizeClient:
            SetClientSize(outcome.Width, outcome.Height);
            break;
        case api::CommandOutcome::Confirm:
            AskToResetHighScores(Text(outcome.Text));
            break;
        case api::CommandOutcome::ShowHelp:
            ShowHelp(Text(outcome.Text));
            break;
        case api::CommandOutcome::ShowAbout:
            VerForm()->exec();
            TakeKeyboardBack();
            break;
        case api::CommandOutcome::ShowMessage:
            ReportError(Text(outcome.Text));
            break;
    }
}

void TPek_Main_Form::AskToResetHighScores(const QString& question) {
    QMessageBox box(QMessageBox::Warning, tr("ぺけたくんハイ!"), question, QMessageBox::Ok | QMessageBox::Cancel, this);
    box.setObjectName(QStringLiteral("ResetQuestion"));
    box.setDefaultButton(QMessageBox::Ok);
    box.setEscapeButton(QMessageBox::Cancel);
    FitTitle(box);
    if (box.exec() == QMessageBox::Ok) api::RunCommand(api::Command::ConfirmReset);
    TakeKeyboardBack();
}

// The help viewer finds the page of the language shown (pek.html, pek_en.html).
void TPek_Main_Form::ShowHelp(const QString& missing) {
    if (!Help()->ShowContents(Language())) ReportError(missing);
}

void TPek_Main_Form::TakeKeyboardBack() {
    if (!isVisible()) return;
    activateWindow();
    View_->setFocus();
}

void TPek_Main_Form::GiveKeysToGame() {
    // The menu bar keeps the keyboard after a lone Alt or a menu closed with
    // Esc; moving the focus away ends its keyboard navigation.
    View_->setFocus(Qt::OtherFocusReason);
}

// --- menu, pause and language ---------------------------------------------------

void TPek_Main_Form::SyncMenu() {
    if (Menu_) Menu_->Follow(api::Menu());
    Paused_ = api::CurrentStatus().Paused;
}

void TPek_Main_Form::SyncPauseMark() {
    if (api::CurrentStatus().Paused != Paused_) SyncMenu();
}

QString TPek_Main_Form::Language() const { return Text(api::CurrentStatus().Language); }

// The Qt texts in the core's language; every window then words itself again.
void TPek_Main_Form::FollowLanguage() {
    Translations_->Use(Language());
    // At once, not only when the posted language events arrive.
    Retranslate();
    if (Help_) Help_->FollowLanguage(Language());
}

// Every text of the window in the language installed now; with PEK_TRACE the
// menu bar's captions go to the trace.
void TPek_Main_Form::Retranslate() {
    setWindowTitle(tr("ぺけたくんハイ!"));
    if (!Menu_) return;
    SyncMenu();
    if (!TraceRequested()) return;
    const QString note = QStringLiteral("language=") + Language() + QStringLiteral(" menus=") + Menu_->Captions();
    if (note != TracedMenus_) TraceNote(note.toStdString());
    TracedMenus_ = note;
}

void TPek_Main_Form::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) Retranslate();
}

void TPek_Main_Form::OnApplicationState(Qt::ApplicationState state) {
    if (state == Qt::ApplicationActive) return;
    Deactivated();
}

void TPek_Main_Form::Deactivated() {
    api::FocusLost();
    SyncPauseMark();
}

// --- window geometry and frames -------------------------------------------------

void TPek_Main_Form::SetClientSize(int width, int height) { pek::SetClientSize(*this, *View_, width, height); }

void TPek_Main_Form::PlaceWindow(int left, int top) {
    const api::WindowPlace defaults;
    pek::PlaceWindow(*this, left, top, defaults.Left, defaults.Top);
}

// pek.cfg keeps the logical size, so that it opens the same window at any
// scale; the back buffer gets the device pixels.
void TPek_Main_Form::FormResize(int width, int height) {
    ClientSize_ = QSize(width, height);
    Frames_->FollowWidget();
}

void TPek_Main_Form::FormPaint(const QRegion& region) {
    Frames_->Paint(region);
    if (!FramePainted_) NoteFirstFrame();
}

// With PEK_FRAME_STATS=1: when the first frame has reached the window (the
// queued call runs after the backing store was flushed), the time since the
// program began and the wall-clock time, for scripts/measure-start.sh.
void TPek_Main_Form::NoteFirstFrame() {
    FramePainted_ = true;
    if (!Stats_.Enabled()) return;
    QTimer::singleShot(0, this, [] { PrintFirstFrame(); });
}

}  // namespace pek
