// The game window's menu bar MainMenu1, made from the core's menu model
// (api::Menu: the items, their captions in the current language, function
// keys, check marks and commands, built from the event table). Every menu and
// item carries its model name as object name ("File1", "K1", "LanguageEn1");
// an item hands its command to the window. The window builds it once and has
// it follow the model after every command.
#pragma once
#include <functional>
#include <map>
#include <vector>

#include <QObject>
#include <QString>

#include "api/pek.h"

class QAction;
class QMenu;
class QMenuBar;
class QWidget;

namespace pek {

class MainMenu : public QObject {
public:
    using CommandRun = std::function<void(api::Command command, int argument)>;

    // Fills `bar` from `model`; an item's function key works wherever
    // `window` has the focus, menu open or not.
    MainMenu(QMenuBar* bar, QWidget* window, const std::vector<api::MenuEntry>& model, CommandRun run);

    // The captions, check marks and enabled states of `model` (the same
    // menus and items, as the core gives them now).
    void Follow(const std::vector<api::MenuEntry>& model);

    // An item or a menu by its model name; null for none.
    QAction* Item(const QString& name) const;
    QMenu* Submenu(const QString& name) const;
    // Every menu, the nested ones included, in the order of the model.
    const std::vector<QMenu*>& Menus() const { return Menus_; }

    // The top-level captions, as a trace prints them: "ｹﾞｰﾑ(&G)|ﾊｲｽｺｱ(&S)|...".
    QString Captions() const;

private:
    void Build(const std::vector<api::MenuEntry>& model, QWidget* window);

    QMenuBar* Bar_;
    CommandRun Run_;
    std::map<QString, QAction*> Items_;
    std::map<QString, QMenu*> Submenus_;
    std::vector<QMenu*> Menus_;
};

}  // namespace pek
