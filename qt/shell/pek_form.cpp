// TPek_Main_Form: FormCreate and FormDestroy in their fixed order, the menu
// commands, and the client area's paint, resize, mouse and key handlers.
#include "qt/shell/pek_form.h"

#include <cerrno>
#include <cstdio>

#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QFile>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <QTime>
#include <QTimer>

#include "base/file_read.h"
#include "base/random.h"
#include "loop/input.h"
#include "loop/scenes.h"
#include "program/events.h"
#include "program/game_start.h"
#include "program/settings.h"
#include "qt/about/pek_ver.h"
#include "qt/scores/pek_hiscore.h"
#include "qt/shell/clock.h"
#include "qt/shell/help_viewer.h"
#include "qt/shell/icon.h"
#include "qt/shell/keys.h"
#include "qt/shell/language_choice.h"
#include "qt/shell/message_box.h"
#include "qt/shell/own_windows.h"
#include "qt/shell/placement.h"
#include "qt/shell/qt_host.h"
#include "qt/shell/signals.h"
#include "qt/shell/tick_trace.h"
#include "qt/shell/translations.h"
#include "replay/replay.h"
#include "replay/store.h"
#include "scores/hiscore_dialog.h"

namespace pek {

namespace {

// The design size of the client area before pek.cfg is applied.
constexpr int DesignClientWidth = 640;
constexpr int DesignClientHeight = 480;

QList<QRect> ScreenAreas(bool available) {
    QList<QRect> areas;
    for (const QScreen* screen : QGuiApplication::screens())
        areas << (available ? screen->availableGeometry() : screen->geometry());
    return areas;
}

}  // namespace

// --- client area ---------------------------------------------------------

PekView::PekView(TPek_Main_Form* form) : QWidget(form), Form_(form) {
    setObjectName(QStringLiteral("ClientArea"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    setAttribute(Qt::WA_NativeWindow);  // the pointer is confined to this window
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setMinimumSize(64, 48);
}

QPaintEngine* PekView::paintEngine() const { return nullptr; }

void PekView::paintEvent(QPaintEvent* event) { Form_->FormPaint(event->region()); }

void PekView::resizeEvent(QResizeEvent*) { Form_->FormResize(width(), height()); }

void PekView::mousePressEvent(QMouseEvent*) { MouseButtonDown(); }

void PekView::mouseReleaseEvent(QMouseEvent*) { MouseButtonUp(); }

void PekView::mouseMoveEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    MouseMovedTo(at.x(), at.y());
}

void PekView::keyPressEvent(QKeyEvent* event) {
    // Esc ends a replay (and only that: the game has no other use for it).
    if (event->key() == Qt::Key_Escape && ReplayPlaying()) {
        StopReplay();
        Form_->SyncPauseMark();
        return;
    }
    const TranslatedKey key = TranslateKey(*event);
    KeyDown(key.Key, key.Shift);
    Form_->SyncPauseMark();
    if (key.Key == KeyOther) QWidget::keyPressEvent(event);
}

void PekView::keyReleaseEvent(QKeyEvent* event) {
    // Only real releases: a held key's auto-repeat arrives as more presses.
    if (event->isAutoRepeat()) return;
    const TranslatedKey key = TranslateKey(*event);
    KeyUp(key.Key, key.Shift);
    if (key.Key == KeyOther) QWidget::keyReleaseEvent(event);
}

// --- main window ---------------------------------------------------------

TPek_Main_Form::TPek_Main_Form(QWidget* parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("Pek_Main_Form"));
    Places_ = CurrentFilePlaces();
    // The language before any text: the player's stored choice, else the system's.
    Translations_ = std::make_unique<Translations>(ShippedFileFolders());
    RemoveStaleLanguageChoiceSaves(Places_.SettingsFolder);
    LanguageChoice_ = LoadLanguageChoice(Places_.SettingsFolder);
    Translations_->Use(StartLanguage(LanguageChoice_, SystemLanguages(), Translations_->Catalogued()));
    setWindowIcon(PekIcon());
    View_ = new PekView(this);
    setCentralWidget(View_);
    Frames_ = std::make_unique<FramePresenter>(*View_, Stats_);
    Menu_ = BuildMainMenu(menuBar(), Translations_->Languages());
    Retranslate();
    SyncLanguageMark();
    ConnectMenu();
    Host_ = std::make_unique<QtHost>(this);
    SetHost(Host_.get());
    SetScoreDialog(Host_.get());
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

void TPek_Main_Form::FormCreate() {
    StartingUp_ = true;
    const QTime now = QTime::currentTime();
    const GameStartUpResult started = StartUpLoad(
        {
            .ClientWidth = DesignClientWidth,
            .ClientHeight = DesignClientHeight,
            .Seed = SeedFromTimeOfDay(now.hour(), now.minute(), now.second(), now.msec()),
            .DataFolder = DataFolderOf(Places_),
        },
        UserFoldersOf(Places_));
    if (!started.Ok) {
        StartUpMessage_ = DataFileMessage(started);
        Host_->ShowMessage(StartUpMessage_);
        StartingUp_ = false;
        return;
    }
    SyncPauseMark();
    StartedUp_ = true;
    Frames_->SetDrawing(true);
    const QSize client = StoredClientSize();
    SetClientSize(client.width(), client.height());
    PlaceWindow(Settings.Left, Settings.Top);
    ReportDamagedFiles(started.Damaged);
    ReportUnreadableFiles(started.Unreadable);
    StartingUp_ = false;
    if (EndRequested_) {
        SaveAtStartUpEnd();
        return;
    }
    StartClock();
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
    StoreWindowPlace(pos().x(), pos().y());
    Failures_.clear();
    for (const std::string& file : ShutDownSave(UserFoldersOf(Places_))) Failures_ << QString::fromStdString(file);
    // The language choice once the player made one (the folders exist now).
    if (LanguageChosen_ && !SaveLanguageChoice(Places_.SettingsFolder, LanguageChoice_))
        Failures_ << LanguageChoicePath(Places_.SettingsFolder);
    for (const QString& file : Failures_) ReportError(tr("ﾌｧｲﾙ %1 に書き込めません").arg(file));
    ReleaseMouse();
}

int TPek_Main_Form::RunIdle() {
    const double late = Host_->MsPastTickDue();
    const auto start = StatsClock::now();
    if (InputPoll_) InputPoll_(isActiveWindow());
    const int ticks = RunDueTicks();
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
    for (const std::string& file : ShutDownSave(UserFoldersOf(Places_))) {
        Failures_ << QFile::decodeName(file.c_str());
        std::fprintf(stderr, "pekgame: %s\n", qUtf8Printable(tr("ﾌｧｲﾙ %1 に書き込めません").arg(Failures_.back())));
    }
}

// The message for the drawing file that stopped the start-up.
QString TPek_Main_Form::DataFileMessage(const StartUpResult& started) const {
    const QString name = QFile::decodeName(started.DataFile.c_str());
    switch (started.Fault) {
        case DataFileFault::Unreadable:
            return tr("ﾌｧｲﾙ %1 を読めません (%2)").arg(name, ReadErrorText(started.ReadError));
        case DataFileFault::Damaged:
            return tr("ﾌｧｲﾙ %1 が壊れています").arg(name);
        case DataFileFault::Missing:
        case DataFileFault::None:
            break;
    }
    return tr("ﾌｧｲﾙ %1 が見つかりません").arg(name);
}

// Why a file that is there could not be read, in the window's language; the
// C library's words for the rarer reasons.
QString TPek_Main_Form::ReadErrorText(int error) const {
    if (error == NotARegularFile) return tr("通常のﾌｧｲﾙではありません");
    if (error == EACCES || error == EPERM) return tr("読み取りの許可がありません");
    return qt_error_string(error);
}

void TPek_Main_Form::ReportError(const QString& text) { Host_->ShowMessage(text); }

// Each high-score file that start-up found damaged, once, with where it was kept.
void TPek_Main_Form::ReportDamagedFiles(const std::vector<DamagedFile>& files) {
    for (const DamagedFile& f : files) {
        if (EndRequested_) return;
        const QString name = QString::fromStdString(f.Name);
        if (f.KeptAs.empty())
            ReportError(tr("ﾌｧｲﾙ %1 が壊れています").arg(name));
        else
            ReportError(tr("ﾌｧｲﾙ %1 が壊れています (%2 に残しました)").arg(name, QString::fromStdString(f.KeptAs)));
    }
}

// Each table or pek.cfg that is there but could not be read, once, with the
// reason; the saves leave it alone.
void TPek_Main_Form::ReportUnreadableFiles(const std::vector<UnreadableFile>& files) {
    for (const UnreadableFile& f : files) {
        if (EndRequested_) return;
        ReportError(tr("ﾌｧｲﾙ %1 を読めません (%2)").arg(QFile::decodeName(f.Path.c_str()), ReadErrorText(f.ReadError)));
    }
}

void TPek_Main_Form::ConnectMenu() {
    const MainMenuItems& m = Menu_;
    connect(m.KS1, &QAction::triggered, this, &TPek_Main_Form::StartChallengeRun);
    connect(m.P1, &QAction::triggered, this, &TPek_Main_Form::TogglePause);
    // The events' items in the order of the core's event table.
    const QAction* plays[EventCount] = {m.K1, m.K2, m.K6, m.K8, m.K10};
    for (int index = 0; index < EventCount; ++index)
        connect(plays[index], &QAction::triggered, this, [this, index] { StartEvent(index); });
    connect(m.Exit1, &QAction::triggered, this, &TPek_Main_Form::Quit);
    const std::pair<QAction*, HighScoreKind> tables[] = {
        {m.K12, HighScoreKind::Ttl}, {m.K3, HighScoreKind::Kak}, {m.K4, HighScoreKind::Tob},
        {m.K7, HighScoreKind::Ook},  {m.K9, HighScoreKind::Hng}, {m.K11, HighScoreKind::Gfi}};
    for (const auto& [action, kind] : tables)
        connect(action, &QAction::triggered, this, [kind = kind] { ShowHighScores(ScoreTableOf(kind)); });
    connect(m.K5, &QAction::triggered, this, &TPek_Main_Form::AskToResetHighScores);
    const std::pair<QAction*, QSize> sizes[] = {
        {m.N400x3001, QSize(400, 300)}, {m.N640x4801, QSize(640, 480)}, {m.N800x6001, QSize(800, 600)}};
    for (const auto& [action, size] : sizes)
        connect(action, &QAction::triggered, this, [this, size = size] { ChooseClientSize(size.width(), size.height()); });
    connect(m.SearchforHelpOn1, &QAction::triggered, this, &TPek_Main_Form::ShowHelp);
    connect(m.About1, &QAction::triggered, this, &TPek_Main_Form::ShowAbout);
    connect(m.Languages, &QActionGroup::triggered, this,
            [this](QAction* item) { PickLanguage(item->data().toString()); });
    // Function keys reach the window even while the menu bar is not in use.
    addActions({m.KS1, m.P1, m.K1, m.K2, m.K6, m.K8, m.K10, m.Exit1, m.SearchforHelpOn1});
    // A menu opened from the keyboard takes the pointer grab with it; put the
    // game's confinement back once it closes.
    for (QMenu* menu : {m.File1, m.KH1, m.O1, m.N3, m.Language1, m.Help1})
        connect(menu, &QMenu::aboutToHide, this, [this] {
            QTimer::singleShot(0, this, [this] { Host_->RenewCapture(); });
        });
}

QString TPek_Main_Form::Language() const { return Translations_->Current(); }

// Every text of the window in the language installed now; with PEK_TRACE the
// menu bar's captions go to the trace.
void TPek_Main_Form::Retranslate() {
    setWindowTitle(tr("ぺけたくんハイ!"));
    RetranslateMainMenu(Menu_);
    if (!TraceRequested()) return;
    const QString note = QStringLiteral("language=") + Language() + QStringLiteral(" menus=") + MenuBarCaptions(Menu_);
    if (note != TracedMenus_) TraceNote(note.toStdString());
    TracedMenus_ = note;
}

void TPek_Main_Form::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) Retranslate();
}

void TPek_Main_Form::PickLanguage(const QString& choice) {
    LanguageChoice_ = choice;
    LanguageChosen_ = true;
    const QString language = StartLanguage(choice, SystemLanguages(), Translations_->Catalogued());
    if (language != Language()) {
        Translations_->Use(language);
        // At once, not only when the posted language events arrive.
        Retranslate();
        if (Help_) Help_->FollowLanguage(language);
    }
    SyncLanguageMark();
}

// The check mark on the choice: the system's language, or the language chosen.
void TPek_Main_Form::SyncLanguageMark() {
    QAction* mark = Menu_.LanguageSystem1;
    for (QAction* item : Menu_.LanguageItems)
        if (!LanguageChoice_.isEmpty() && item->data().toString() == LanguageChoice_) mark = item;
    mark->setChecked(true);
}

void TPek_Main_Form::SyncPauseMark() {
    if (Menu_.P1->isChecked() != IsPaused()) Menu_.P1->setChecked(IsPaused());
}

void TPek_Main_Form::OnApplicationState(Qt::ApplicationState state) {
    if (state == Qt::ApplicationActive) return;
    Deactivated();
}

void TPek_Main_Form::Deactivated() {
    PauseWhenLeft();
    SyncPauseMark();
}

void TPek_Main_Form::GiveKeysToGame() {
    // The menu bar keeps the keyboard after a lone Alt or a menu closed with
    // Esc; moving the focus away ends its keyboard navigation.
    View_->setFocus(Qt::OtherFocusReason);
}

// Menu commands that the core carries out; the check mark follows, and the
// game has the keyboard for what comes next.
void TPek_Main_Form::AfterCommand() {
    SyncPauseMark();
    GiveKeysToGame();
}

void TPek_Main_Form::StartChallengeRun() {
    pek::StartChallengeRun();
    AfterCommand();
}

void TPek_Main_Form::StartEvent(int index) {
    pek::StartEvent(index);
    AfterCommand();
}

void TPek_Main_Form::TogglePause() {
    pek::TogglePause();
    AfterCommand();
}

void TPek_Main_Form::Quit() { close(); }

QString TPek_Main_Form::ReplayRefusal(int problem, unsigned version) const {
    switch (static_cast<ReplayProblem>(problem)) {
        case ReplayProblem::None: break;
        case ReplayProblem::Missing: return tr("リプレイのファイルが見つかりません。");
        case ReplayProblem::Foreign: return tr("リプレイのファイルではありません。");
        case ReplayProblem::Newer:
            return tr("新しい版のゲームで記録されたリプレイです (ファイルの版 %1、この版が読めるのは %2 まで)。")
                .arg(version)
                .arg(ReplayVersion);
        case ReplayProblem::Truncated: return tr("リプレイのファイルが途中で切れています。");
        case ReplayProblem::Damaged: return tr("リプレイのファイルが壊れています。");
    }
    return tr("このリプレイはこのゲームの種目に合いません。");
}

void TPek_Main_Form::PlayReplay(int table, int row) {
    if (Form3_ && Form3_->isVisible()) Form3_->close();
    if (table < 0 || table >= HighScoreKindCount) return;
    const ReplayRead replay = StoredReplay(static_cast<HighScoreKind>(table), row);
    if (!replay.Ok()) {
        ReportError(tr("リプレイを再生できません。") + "\n" + ReplayRefusal(static_cast<int>(replay.Problem), replay.Version));
    } else if (!pek::StartReplay(replay)) {
        ReportError(tr("リプレイを再生できません。") + "\n" + ReplayRefusal(-1, 0));
    }
    AfterCommand();
}

void TPek_Main_Form::AskToResetHighScores() {
    QMessageBox box(QMessageBox::Warning, tr("ぺけたくんハイ!"), tr("ﾊｲｽｺｱを初期化します"),
                    QMessageBox::Ok | QMessageBox::Cancel, this);
    box.setObjectName(QStringLiteral("ResetQuestion"));
    box.setDefaultButton(QMessageBox::Ok);
    box.setEscapeButton(QMessageBox::Cancel);
    FitTitle(box);
    if (box.exec() == QMessageBox::Ok) ResetAllHighScores();
    TakeKeyboardBack();
}

void TPek_Main_Form::ChooseClientSize(int width, int height) {
    StoreClientSize(width, height);
    SetClientSize(width, height);
}

void TPek_Main_Form::ShowHelp() {
    if (!Help()->ShowContents(Language()))
        ReportError(tr("ﾍﾙﾌﾟﾌｧｲﾙ %1 が見つかりません").arg(HelpFileNameFor(Language())));
}

void TPek_Main_Form::ShowAbout() {
    VerForm()->exec();
    TakeKeyboardBack();
}

void TPek_Main_Form::TakeKeyboardBack() {
    if (!isVisible()) return;
    activateWindow();
    View_->setFocus();
}

// --- window geometry ------------------------------------------------------

void TPek_Main_Form::SetClientSize(int width, int height) {
    width = std::max(width, View_->minimumWidth());
    height = std::max(height, View_->minimumHeight());
    // The menu bar may wrap into more rows on a narrow window.
    const int bar = MenuBarHeight(width);
    resize(width, height + bar);
    if (isVisible()) {
        layout()->activate();
        const QSize got = View_->size();
        if (got != QSize(width, height)) resize(this->width() + width - got.width(), this->height() + height - got.height());
    }
}

int TPek_Main_Form::MenuBarHeight(int width) const {
    const int bar = menuBar()->heightForWidth(width);
    return bar < 0 ? menuBar()->sizeHint().height() : bar;
}

// The stored client size, brought down to fit the available area of the
// screen the stored position lies on (or of the primary screen): a size no
// screen can show would cost seconds and gigabytes at every start.
QSize TPek_Main_Form::StoredClientSize() const {
    const QSize stored(Settings.ClientWidth, Settings.ClientHeight);
    const int at = ScreenShowingTitleBar(Settings.Left, Settings.Top, stored.width(), ScreenAreas(false));
    QRect area(0, 0, stored.width(), stored.height() + MenuBarHeight(stored.width()));
    if (at >= 0) area = ScreenAreas(true)[at];
    else if (const QScreen* primary = QGuiApplication::primaryScreen()) area = primary->availableGeometry();
    return FitClientSize(stored, area, MenuBarHeight(std::min(stored.width(), area.width())), View_->minimumSize());
}

void TPek_Main_Form::PlaceWindow(int left, int top) {
    if (ScreenShowingTitleBar(left, top, width(), ScreenAreas(false)) < 0) {
        const WindowSettings defaults;
        left = defaults.Left;
        top = defaults.Top;
    }
    move(left, top);
}

// pek.cfg keeps the logical size, so that it opens the same window at any
// scale; the back buffer gets the device pixels.
void TPek_Main_Form::FormResize(int width, int height) {
    StoreClientSize(width, height);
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
