// The windows' icons on X11, set by the runtime itself. Qt hands an icon to
// each window by copying every size twice over into one list and telling
// each of the window's widgets; at a change of day, with the Dock date on,
// that was the largest part of the change's cost. Here each size's pixels go
// from the icon straight into one _NET_WM_ICON request.
#pragma once

#include <QIcon>
#include <QImage>

#include <vector>

namespace rt {

// Whether the runtime's windows take their icons from SetWindowIcons: on
// X11, when the runtime was built with XCB's headers. Qt then leaves them
// be when the application's icon changes, and gives a window the
// application's icon only when it makes the window's native window.
bool OwnsWindowIcons();

// Shows `icon` on each of the runtime's windows that has a native window.
// `sizes`, when given, are the icon's sizes at hand, largest first, and go
// out as they are instead of pixmaps asked of the icon.
void SetWindowIcons(const QIcon& icon, const std::vector<QImage>& sizes = {});

}  // namespace rt
