/*
 * Builds Qt menus and shortcuts from the application's menu bar items. A popped-up action and a
 * window shortcut both end in Run, which refreshes the items for the window inside a handler. Run
 * then looks the item up again by name and dispatches only if it is still enabled. PopupMenuBar
 * refreshes the items before building a fresh menu for each popup.
 */
#include "internal/menu_qt.h"

#include <QKeySequence>
#include <QMenu>
#include <QShortcut>

#include "application.h"
#include "handlers.h"
#include "internal/window_widget.h"
#include "window.h"

namespace rt {
namespace {

// "Cmd+," names the platform's command key, which Qt calls Ctrl everywhere.
QKeySequence ToKeySequence(const std::string& shortcut) {
  QString s = QString::fromStdString(shortcut);
  s.replace("Cmd+", "Ctrl+");
  return QKeySequence(s, QKeySequence::PortableText);
}

void Run(const std::string& itemName, Window& window) {
  // Holds the window alive while its handler runs, even if the command closes it and drops every
  // other reference.
  auto keep = window.shared_from_this();
  RunHandler([&] {
    UpdateMenuItems(&window);
    Ref<Application> app = GetAppObject();
    // The lookup happens at trigger time, after the refresh, so a shortcut installed once still
    // follows the item's current enabled state.
    Ref<MenuItem> item = app && app->MenuBar() ? app->MenuBar()->_Lookup(itemName) : nullptr;
    if (item && item->Enabled()) DispatchMenuCommand(itemName, &window);
  });
}

void AddItems(QMenu& menu, const MenuItem& parent, Window& window) {
  for (Int64 i = 0; i < parent.Count(); ++i) {
    Ref<MenuItem> item = parent.Item(i);
    if (!item->Visible()) continue;
    if (item->Text() == "-") {
      menu.addSeparator();
    } else if (item->Count() > 0) {
      AddItems(*menu.addMenu(QString::fromStdString(item->Text())), *item, window);
    } else {
      QAction* action = menu.addAction(QString::fromStdString(item->Text()));
      action->setShortcut(ToKeySequence(item->KeyboardShortcut()));
      action->setEnabled(item->Enabled());
      std::string name = item->Name();
      QObject::connect(action, &QAction::triggered, [name, &window] { Run(name, window); });
    }
  }
}

// Recurses into every item, hidden ones included; each QShortcut is parented to the content widget
// and goes away with it.
void InstallShortcuts(const MenuItem& parent, Window& window) {
  for (Int64 i = 0; i < parent.Count(); ++i) {
    Ref<MenuItem> item = parent.Item(i);
    InstallShortcuts(*item, window);
    if (item->KeyboardShortcut().empty() || item->Text() == "-") continue;
    auto* shortcut = new QShortcut(ToKeySequence(item->KeyboardShortcut()), window.ContentWidget());
    std::string name = item->Name();
    QObject::connect(shortcut, &QShortcut::activated, [name, &window] { Run(name, window); });
  }
}

}  // namespace

void PopupMenuBar(Window& window, QPoint globalPos) {
  Ref<Application> app = GetAppObject();
  if (!app || !app->MenuBar()) return;
  RunHandler([&] { UpdateMenuItems(&window); });
  QMenu menu;
  AddItems(menu, *app->MenuBar(), window);
  // Blocks in a nested event loop until the menu closes.
  menu.exec(globalPos);
}

void InstallMenuShortcuts(Window& window) {
  Ref<Application> app = GetAppObject();
  if (app && app->MenuBar()) InstallShortcuts(*app->MenuBar(), window);
}

}  // namespace rt
