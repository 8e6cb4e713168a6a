// MainMenu1 from the core's model: menus nest as the model opens and closes
// them; the languages form one exclusive group.
#include "qt/shell/menu.h"

#include <QAction>
#include <QActionGroup>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QStringList>

namespace pek {

namespace {

QString Text(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

// Parented to the bar, so it is deleted with it; the callback is kept for every item's trigger.
MainMenu::MainMenu(QMenuBar* bar, QWidget* window, const std::vector<api::MenuEntry>& model, CommandRun run)
    : QObject(bar), Bar_(bar), Run_(std::move(run)) {
    Bar_->setObjectName(QStringLiteral("MainMenu1"));
    Build(model, window);
}

void MainMenu::Build(const std::vector<api::MenuEntry>& model, QWidget* window) {
    // Each Menu entry pushes and each EndMenu pops, so nesting follows the model's order. An
    // EndMenu with nothing open is ignored.
    std::vector<QMenu*> open;  // the menus being filled, innermost last
    QActionGroup* exclusive = nullptr;
    for (const api::MenuEntry& entry : model) {
        const QString name = Text(entry.Name);
        switch (entry.Type) {
            case api::MenuEntry::Menu: {
                // A top-level menu belongs to the bar, a submenu to the menu it opens from.
                QMenu* menu = new QMenu(Text(entry.Text), open.empty() ? static_cast<QWidget*>(Bar_) : open.back());
                menu->setObjectName(name);
                if (open.empty())
                    Bar_->addMenu(menu);
                else
                    open.back()->addMenu(menu);
                open.push_back(menu);
                Submenus_[name] = menu;
                Menus_.push_back(menu);
                // Exclusive items share one group until the next menu starts or ends; separators
                // and plain items between them do not split it.
                exclusive = nullptr;
                break;
            }
            case api::MenuEntry::EndMenu:
                if (!open.empty()) open.pop_back();
                exclusive = nullptr;
                break;
            case api::MenuEntry::Separator:
                if (!open.empty()) open.back()->addSeparator()->setObjectName(name);
                break;
            case api::MenuEntry::Item: {
                // Items outside any menu are dropped.
                if (open.empty()) break;
                QAction* action = open.back()->addAction(Text(entry.Text));
                action->setObjectName(name);
                action->setCheckable(entry.Checkable);
                action->setChecked(entry.Checked);
                action->setEnabled(entry.Enabled);
                if (entry.Exclusive) {
                    if (!exclusive) {
                        exclusive = new QActionGroup(open.back());
                        exclusive->setExclusive(true);
                    }
                    exclusive->addAction(action);
                }
                if (!entry.Shortcut.empty()) {
                    action->setShortcut(QKeySequence(Text(entry.Shortcut)));
                    // Added to the window as well, so the shortcut works while no menu is open,
                    // only within that window.
                    action->setShortcutContext(Qt::WindowShortcut);
                    window->addAction(action);
                }
                // Copied into the lambda, since the model entry need not outlive the build.
                const api::Command command = entry.Action;
                const int argument = entry.Argument;
                connect(action, &QAction::triggered, this, [this, command, argument] { Run_(command, argument); });
                // A repeated name overwrites the earlier map entry, so Item and Follow reach only
                // the last action of that name.
                Items_[name] = action;
                break;
            }
        }
    }
}

// Updates only what Build made, found by name: new entries, separators and EndMenu are skipped,
// and the structure never changes. Each property is set only when it differs.
void MainMenu::Follow(const std::vector<api::MenuEntry>& model) {
    for (const api::MenuEntry& entry : model) {
        const QString name = Text(entry.Name);
        if (entry.Type == api::MenuEntry::Menu) {
            if (QMenu* menu = Submenu(name); menu && menu->title() != Text(entry.Text)) menu->setTitle(Text(entry.Text));
        } else if (entry.Type == api::MenuEntry::Item) {
            QAction* action = Item(name);
            if (!action) continue;
            if (action->text() != Text(entry.Text)) action->setText(Text(entry.Text));
            if (action->isChecked() != entry.Checked) action->setChecked(entry.Checked);
            if (action->isEnabled() != entry.Enabled) action->setEnabled(entry.Enabled);
        }
    }
}

QAction* MainMenu::Item(const QString& name) const {
    const auto it = Items_.find(name);
    return it == Items_.end() ? nullptr : it->second;
}

QMenu* MainMenu::Submenu(const QString& name) const {
    const auto it = Submenus_.find(name);
    return it == Submenus_.end() ? nullptr : it->second;
}

// The titles of the bar's top-level menus joined by "|": menus titled A and B give "A|B"; actions
// without a menu are left out.
QString MainMenu::Captions() const {
    QStringList captions;
    for (QAction* action : Bar_->actions())
        if (action->menu()) captions << action->menu()->title();
    return captions.join(QLatin1Char('|'));
}

}  // namespace pek
