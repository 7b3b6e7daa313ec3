// The application's Dock tile. Where there is no Dock it is the application's
// window icon, which taskbars and docks show.
#pragma once

#include <memory>

#include "basics.h"
#include "picture.h"

namespace rt {

class Graphics;

class DockItem {
 public:
  static constexpr Int64 TileSize = 512;  // pixels, square

  DockItem();
  ~DockItem();
  DockItem(const DockItem&) = delete;
  DockItem& operator=(const DockItem&) = delete;

  // Draws on the tile; nothing shows until UpdateNow.
  rt::Graphics& Graphics() { return tile_->Graphics(); }
  // Shows the tile's drawing as it is now in place of the application's icon,
  // scaled smoothly to the sizes a taskbar picks from (256 down to 16).
  void UpdateNow();
  // Gives back the application's own icon (the one it had before the first
  // UpdateNow that replaced it).
  void ResetIcon();

  // For tests: the tile as drawn so far, how many times UpdateNow has shown
  // it and ResetIcon been asked, and whether the drawing shows now.
  const Picture& Tile() const { return *tile_; }
  Int64 Updates() const { return updates_; }
  Int64 Resets() const { return resets_; }
  bool ShowsDrawing() const { return showsDrawing_; }

 private:
  struct Icons;
  std::unique_ptr<Picture> tile_;
  std::unique_ptr<Icons> icons_;
  bool showsDrawing_ = false;
  Int64 updates_ = 0;
  Int64 resets_ = 0;
};

// Sets the application's own icon from the pictures folder: icon-16.png to
// icon-256.png, the sizes a taskbar picks from, or icon.png where those are
// missing. Called once at start-up; a file is read when its size is first
// shown.
void LoadApplicationIcon();

}  // namespace rt
