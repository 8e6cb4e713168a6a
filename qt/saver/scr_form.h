// The saver window Pek_Scr_Form1 (class TPek_Scr_Form1): full screen, or a
// child window filling a preview pane or a screen-saver daemon's window, or
// the desktop behind all windows. It owns the back buffer, runs the 33 ms
// clock and the saver's ticks and frames, and in full-screen mode closes on
// a key, a click or the second mouse movement. Created by qt/main_saver.cpp.
#pragma once
#include <cstdint>
#include <memory>

#include <QElapsedTimer>
#include <QImage>
#include <QWidget>

#include "api/pek.h"
#include "qt/shell/blit.h"
#include "qt/shell/frame_presenter.h"
#include "qt/shell/frame_stats.h"

class QTimer;

namespace pek {

class BlankingHold;
class FrameClock;
class HostWindowWatch;

// Where the saver window draws.
enum class SaverPlacement {
    FullScreen,  // a frameless window over the whole screen
    Child,       // a child window filling another client's window (preview, daemon)
    Desktop,     // below every window, over the whole screen, not taking input
};

class TPek_Scr_Form1 : public QWidget, public Host {
    Q_OBJECT
public:
    // `host` is the window a Child placement fills (its X window id).
    TPek_Scr_Form1(SaverPlacement placement, std::uint32_t host = 0);
    ~TPek_Scr_Form1() override;

    // Shows the window as its placement wants it.
    void ShowSaver();

    bool CloseOnKey = true, CloseOnMouseMove = true, CloseOnClick = true;
    bool MouseMoveSeen = false;

    // The core's host: a cursor that is never captured, and the repaint;
    // and the window's millisecond clock.
    std::uint32_t Now() const;
    void CaptureCursor() override {}
    void ReleaseCursor() override {}
    void CentreCursor() override {}
    void Invalidate() override;

    FrameClock* Clock() const { return Clock_; }
    const FrameStats& Stats() const { return Stats_; }
    // No painter: on X the frame presenter paints this widget on screen,
    // elsewhere it paints through the backing store.
    QPaintEngine* paintEngine() const override;

signals:
    void Closed();  // the window closed: the program ends

protected:
    void paintEvent(QPaintEvent* event) override;     // FormPaint
    void resizeEvent(QResizeEvent* event) override;   // FormResize
    void keyPressEvent(QKeyEvent* event) override;    // KeyDown
    void mouseMoveEvent(QMouseEvent* event) override; // MouseMovedTo
    void mouseReleaseEvent(QMouseEvent* event) override;  // FormClick
    void closeEvent(QCloseEvent* event) override;     // FormDestroy

private:
    void FormCreate();
    void FormDestroy();
    void EmbedInHost();
    int MsToNextTick();
    double MsPastTickDue() const;
    int RunIdle();

    SaverPlacement Placement_;
    std::uint32_t HostWindow_;
    QElapsedTimer ClockTime_;
    FrameClock* Clock_ = nullptr;
    std::unique_ptr<HostWindowWatch> Watch_;
    QTimer* WatchPoll_ = nullptr;
    std::unique_ptr<BlankingHold> Blanking_;
    FrameStats Stats_{FrameStats::Requested()};
    std::unique_ptr<FramePresenter> Frames_;
    bool Destroyed_ = false;
};

}  // namespace pek
