#include "dock_item.h"

#include <QGuiApplication>
#include <QIcon>
#include <QPixmap>

#include <filesystem>

#include "graphics.h"
#include "internal/picture_image.h"

namespace rt {
namespace {

// Icons and pixmaps need the GUI application; without one the tile is only
// drawn, never shown.
bool HasGui() { return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr; }

}  // namespace

struct DockItem::OwnIcon {
  QIcon icon;
};

DockItem::DockItem()
    : tile_(std::make_unique<Picture>(TileSize, TileSize)), ownIcon_(std::make_unique<OwnIcon>()) {}

DockItem::~DockItem() = default;

void DockItem::UpdateNow() {
  ++updates_;
  const bool replacingOwnIcon = !showsDrawing_;
  showsDrawing_ = true;
  if (!HasGui()) return;
  // Taken as the drawing first replaces it, so an icon set at start-up after
  // this item was made is the one that ResetIcon gives back.
  if (replacingOwnIcon) ownIcon_->icon = QGuiApplication::windowIcon();
  QGuiApplication::setWindowIcon(QIcon(QPixmap::fromImage(ImageOf(*tile_))));
}

void DockItem::ResetIcon() {
  ++resets_;
  if (!showsDrawing_) return;  // the own icon is showing already
  showsDrawing_ = false;
  if (HasGui()) QGuiApplication::setWindowIcon(ownIcon_->icon);
}

void LoadApplicationIcon() {
  const std::string folder = PictureFolder();
  if (folder.empty() || !HasGui()) return;
  QPixmap icon;
  if (icon.load(QString::fromStdString((std::filesystem::path(folder) / "icon.png").string())))
    QGuiApplication::setWindowIcon(QIcon(icon));
}

}  // namespace rt
