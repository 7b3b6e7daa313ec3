#include "dock_item.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QIcon>
#include <QImageReader>

#include <filesystem>
#include <string>

#include "graphics.h"
#include "internal/picture_image.h"
#include "internal/sized_icon.h"

namespace rt {
namespace {

// Icons and pixmaps need the GUI application; without one the tile is only
// drawn, never shown.
bool HasGui() { return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr; }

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
  if (replacingOwnIcon) icons_->own = QGuiApplication::windowIcon();
  // Also the icon of windows made later.
  QGuiApplication::setWindowIcon(IconFromTile(ImageOf(*tile_)));
}

void DockItem::ResetIcon() {
  ++resets_;
  if (!showsDrawing_) return;  // the own icon is showing already
  showsDrawing_ = false;
  if (HasGui()) QGuiApplication::setWindowIcon(icons_->own);
}

void LoadApplicationIcon() {
  const std::string folder = PictureFolder();
  if (folder.empty() || !HasGui()) return;
  const QIcon icon = OwnIcon(folder);
  if (icon.isNull()) return;
  QGuiApplication::setWindowIcon(icon);
}

}  // namespace rt
