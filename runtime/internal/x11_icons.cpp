#include "internal/x11_icons.h"

#include <QApplication>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QWidget>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <utility>
#include <vector>

#include "internal/window_widget.h"

#ifdef TARV_HAS_XCB
#include <sys/socket.h>
#include <sys/uio.h>
#include <xcb/xcb.h>
#include <xcb/xcbext.h>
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

// The icon's sizes as the property holds them: straight ARGB, 32 bits a
// pixel, with no padding between lines (as 32-bit QImages have none).
std::vector<QImage> PropertyImages(const QIcon& icon, const std::vector<QImage>& sizes) {
  std::vector<QImage> images;
  const auto add = [&](QImage image) {
    if (image.isNull()) return;
    if (image.format() != QImage::Format_ARGB32) image.convertTo(QImage::Format_ARGB32);
    images.push_back(std::move(image));
  };
  if (!sizes.empty())
    for (const QImage& image : sizes) add(image);
  else
    for (const QSize& size : icon.availableSizes()) add(icon.pixmap(size).toImage());
  return images;
}

// Lets the connection's socket hold a request of `bytes` whole. The icon's
// request, 360 KB at the Dock tile's sizes, is larger than a socket's usual
// send buffer (208 KB): its write stopped halfway until the X server had
// read, a sleep and a wake-up more at every change of day. The buffer only
// grows; the kernel caps it at what the system allows, and it takes memory
// only while data waits in it.
void RoomForRequest(xcb_connection_t* c, std::size_t bytes) {
  const int fd = xcb_get_file_descriptor(c);
  int size = 0;
  socklen_t length = sizeof size;
  // The kernel reports twice what was asked for: its bookkeeping's share.
  if (getsockopt(fd, SOL_SOCKET, SO_SNDBUF, &size, &length) != 0 || std::size_t(size) / 2 >= bytes) return;
  const int wanted = int(std::min<std::size_t>(bytes, INT_MAX / 2));
  setsockopt(fd, SOL_SOCKET, SO_SNDBUF, &wanted, sizeof wanted);
}

// Replaces `window`'s _NET_WM_ICON with the images: the property's CARDINALs
// are each size's width and height, then its pixels. The request is
// gathered from the images in place, with no copy of their pixels. False
// when the request is longer than the server takes, which would end the
// connection; Qt too leaves such an icon out.
bool ChangeIconProperty(xcb_connection_t* c, xcb_window_t window, xcb_atom_t atom,
                        const std::vector<QImage>& images) {
  std::vector<std::uint32_t> sizes;  // width and height of each, in order
  std::uint32_t units = 0;
  for (const QImage& image : images) {
    sizes.push_back(std::uint32_t(image.width()));
    sizes.push_back(std::uint32_t(image.height()));
    units += 2 + std::uint32_t(image.width()) * std::uint32_t(image.height());
  }
  if (units + 6 > xcb_get_maximum_request_length(c)) return false;  // the request's header is six units
  xcb_change_property_request_t request{};
  request.mode = XCB_PROP_MODE_REPLACE;
  request.window = window;
  request.property = atom;
  request.type = XCB_ATOM_CARDINAL;
  request.format = 32;
  request.data_len = units;
  // XCB uses the two entries before the request's own for its prefix.
  std::vector<iovec> parts(2);
  parts.push_back({&request, sizeof request});
  for (std::size_t i = 0; i < images.size(); ++i) {
    parts.push_back({&sizes[2 * i], 2 * sizeof(std::uint32_t)});
    const QImage& image = images[i];
    parts.push_back({const_cast<uchar*>(image.constBits()), std::size_t(image.sizeInBytes())});
  }
  RoomForRequest(c, 4 * (std::size_t(units) + 6));
  const xcb_protocol_request_t protocol{parts.size() - 2, nullptr, XCB_CHANGE_PROPERTY, 1};
  xcb_send_request(c, 0, parts.data() + 2, &protocol);
  return true;
}

}  // namespace

bool OwnsWindowIcons() {
  static const bool owns = QGuiApplication::platformName() == QLatin1String("xcb") && Connection() != nullptr;
  return owns;
}

void SetWindowIcons(const QIcon& icon, const std::vector<QImage>& sizes) {
  xcb_connection_t* c = Connection();
  if (!c) return;
  const xcb_atom_t atom = NetWmIcon(c);
  if (atom == XCB_ATOM_NONE) return;
  const std::vector<QImage> images = PropertyImages(icon, sizes);
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    if (!dynamic_cast<WindowWidget*>(widget) || !widget->testAttribute(Qt::WA_WState_Created)) continue;
    const auto window = xcb_window_t(widget->winId());
    if (images.empty())
      xcb_delete_property(c, window, atom);
    else if (!ChangeIconProperty(c, window, atom, images))
      break;
  }
  xcb_flush(c);
}

#else

bool OwnsWindowIcons() { return false; }
void SetWindowIcons(const QIcon&, const std::vector<QImage>&) {}

#endif

}  // namespace rt
