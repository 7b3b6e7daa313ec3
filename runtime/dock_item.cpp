#include "dock_item.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QImageReader>

#include <filesystem>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "first_frame.h"
#include "graphics.h"
#include "internal/drawn_area.h"
#include "internal/first_frame.h"
#include "internal/picture_image.h"
#include "internal/sized_icon.h"
#include "internal/x11_icons.h"

namespace rt {
namespace {

// Icons and pixmaps need the GUI application; without one the tile is only
// drawn, never shown.
bool HasGui() { return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr; }

// An icon to show, with its sizes where they are at hand (the Dock tile's),
// so that they go to the window system without being asked of the icon.
struct Handed {
  QIcon icon;
  std::vector<QImage> sizes;
};

// Handing the application's icon to the window system. While the program
// starts, its first frame goes first: reading, scaling and sending an icon
// wait until that frame is out and the program's steps waiting for it have
// run, and only the last icon asked for is sent.
struct HandOver {
  std::function<Handed()> waiting;  // makes the icon to show, once it may go
  bool queued = false;
};

HandOver& State() {
  static HandOver state;
  return state;
}

void Flush() {
  HandOver& s = State();
  s.queued = false;
  if (!s.waiting) return;
  const std::function<Handed()> make = std::exchange(s.waiting, nullptr);
  const Handed handed = make();
  QGuiApplication::setWindowIcon(handed.icon);  // also the icon of windows made later
  if (OwnsWindowIcons()) SetWindowIcons(handed.icon, handed.sizes);
}

void Show(std::function<Handed()> make) {
  HandOver& s = State();
  s.waiting = std::move(make);
  if (!FirstFrameDue()) {
    Flush();
  } else if (!s.queued) {
    s.queued = true;
    AfterFirstFrameSteps(&Flush);
  }
}

// The icon showing now, or the one about to.
QIcon Current() { return State().waiting ? State().waiting().icon : QGuiApplication::windowIcon(); }

// icon-16.png ... icon-256.png of the folder, else its icon.png alone.
QIcon OwnIcon(const std::filesystem::path& folder) {
  QList<QString> files;
  QList<QSize> sizes;
  for (int size : IconSizes()) {
    const auto file = folder / ("icon-" + std::to_string(size) + ".png");
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) continue;
    files << QString::fromStdString(file.string());
    sizes << QSize(size, size);
  }
  if (files.isEmpty()) {
    const QString file = QString::fromStdString((folder / "icon.png").string());
    QImageReader header(file, "png");
    header.setAutoDetectImageFormat(false);  // no image plug-in is asked
    const QSize size = header.size();
    if (!size.isValid()) return {};
    files << file;
    sizes << size;
  }
  return IconFromFiles(files, sizes);
}

}  // namespace

struct DockItem::Icons {
  QIcon own;
  // Shared with the icon waiting to be made, which may outlive this item.
  std::shared_ptr<TileIcon> tile = std::make_shared<TileIcon>();
};

DockItem::DockItem() : tile_(std::make_unique<Picture>(TileSize, TileSize)), icons_(std::make_unique<Icons>()) {}

DockItem::~DockItem() = default;

void DockItem::UpdateNow() {
  ++updates_;
  const bool replacingOwnIcon = !showsDrawing_;
  showsDrawing_ = true;
  if (!HasGui()) return;
  // Taken as the drawing first replaces it, so an icon set at start-up after
  // this item was made is the one that ResetIcon gives back.
  if (replacingOwnIcon) icons_->own = Current();
  // The tile as it is now, scaled to the sizes a taskbar picks from; taken
  // with what was drawn on it since, which the icon waiting for it (or the
  // next one) scales again.
  icons_->tile->Changed(TakeDrawnArea(tile_->Graphics()));
  Show([tile = ImageOf(*tile_), icon = icons_->tile] {
    icon->Make(tile);
    return Handed{icon->Icon(), icon->Sizes()};
  });
}

void DockItem::ResetIcon() {
  ++resets_;
  if (!showsDrawing_) return;  // the own icon is showing already
  showsDrawing_ = false;
  if (HasGui()) Show([icon = icons_->own] { return Handed{icon, {}}; });
}

void LoadApplicationIcon() {
  const std::string folder = PictureFolder();
  if (folder.empty() || !HasGui()) return;
  const QIcon icon = OwnIcon(folder);
  if (icon.isNull()) return;
  // Handed over from the event loop, so that it waits for the first frame.
  State().waiting = [icon] { return Handed{icon, {}}; };
  QMetaObject::invokeMethod(
      QCoreApplication::instance(), [] { Show(std::exchange(State().waiting, nullptr)); }, Qt::QueuedConnection);
}

void IconsWaitForFirstFrame() {
  State() = HandOver();
  WaitForFirstFrameAgain();
}

}  // namespace rt
