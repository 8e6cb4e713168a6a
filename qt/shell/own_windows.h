// Watches the program's own windows: whenever one of them (a dialog, the help
// viewer, a message box) opens beside the game window, the game reacts as when
// it loses the activation. Installed by the main window.
#pragma once
#include <functional>

#include <QObject>

class QWidget;

namespace pek {

class OwnWindowWatch : public QObject {
    Q_OBJECT
public:
    // `opened` runs for every window of ours that shows, other than `main`
    // and other than those for which `exempt` answers true. Menus, tooltips
    // and other popups do not count.
    OwnWindowWatch(QWidget* main, std::function<void()> opened, std::function<bool(QWidget*)> exempt);
    ~OwnWindowWatch() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool Counts(QWidget* window) const;

    QWidget* Main_;
    std::function<void()> Opened_;
    std::function<bool(QWidget*)> Exempt_;
};

}  // namespace pek
