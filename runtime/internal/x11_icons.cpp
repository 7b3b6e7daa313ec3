#include "internal/x11_icons.h"

#include <QApplication>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QWidget>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <utility>
#include <vector>

#include "internal/window_widget.h"

#ifdef TARV_HAS_XCB
#include <xcb/xcb.h>
#endif

namespace rt {

#ifdef TARV_HAS_XCB
namespace {

xcb_connection_t* Connection() {
  auto* app = qGuiApp;
  auto* x11 = app ? app->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  return x11 ? x11->connection() : nullptr;
}

xcb_atom_t NetWmIcon(xcb_connection_t* c) {
  static const xcb_atom_t atom = [c] {
    static constexpr char kName[] = "_NET_WM_ICON";
    const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, sizeof kName - 1, kName), nullptr), &std::free);
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
  }();
  return atom;
}

// The property's CARDINALs: width, height and the straight ARGB pixels of
// each size, as Qt lays them out; sized once, and filled by copying alone.
std::vector<std::uint32_t> IconProperty(const QIcon& icon) {
  std::vector<QImage> images;
  std::size_t total = 0;
  for (const QSize& size : icon.availableSizes()) {
    QImage image = icon.pixmap(size).toImage();
    if (image.isNull()) continue;
    if (image.format() != QImage::Format_ARGB32) image.convertTo(QImage::Format_ARGB32);
    total += 2 + std::size_t(image.width()) * image.height();
    images.push_back(std::move(image));
  }
  std::vector<std::uint32_t> data;
  data.reserve(total);
  for (const QImage& image : images) {
    data.push_back(std::uint32_t(image.width()));
    data.push_back(std::uint32_t(image.height()));
    for (int y = 0; y < image.height(); ++y) {  // constScanLine: the pixmap's pixels are only read
      const auto* line = reinterpret_cast<const std::uint32_t*>(image.constScanLine(y));
      data.insert(data.end(), line, line + image.width());
    }
  }
  return data;
}

}  // namespace

bool OwnsWindowIcons() {
  static const bool owns = QGuiApplication::platformName() == QLatin1String("xcb") && Connection() != nullptr;
  return owns;
}

void SetWindowIcons(const QIcon& icon) {
  xcb_connection_t* c = Connection();
  if (!c) return;
  const xcb_atom_t atom = NetWmIcon(c);
  if (atom == XCB_ATOM_NONE) return;
  const std::vector<std::uint32_t> data = IconProperty(icon);
  // A request longer than the server takes would end the connection; Qt too
  // leaves such an icon out. (The request's own header is six units.)
  if (data.size() + 6 > xcb_get_maximum_request_length(c)) return;
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    if (!dynamic_cast<WindowWidget*>(widget) || !widget->testAttribute(Qt::WA_WState_Created)) continue;
    const auto window = xcb_window_t(widget->winId());
    if (data.empty())
      xcb_delete_property(c, window, atom);
    else
      xcb_change_property(c, XCB_PROP_MODE_REPLACE, window, atom, XCB_ATOM_CARDINAL, 32, std::uint32_t(data.size()),
                          data.data());
  }
  xcb_flush(c);
}

#else

bool OwnsWindowIcons() { return false; }
void SetWindowIcons(const QIcon&) {}

#endif

}  // namespace rt
