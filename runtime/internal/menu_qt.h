// The menu bar on platforms without a global one: the same menus as a
// window's context menu, and their shortcuts in every window.
#pragma once

#include <QPoint>

namespace rt {

class Window;

void PopupMenuBar(Window& window, QPoint globalPos);
void InstallMenuShortcuts(Window& window);

}  // namespace rt
