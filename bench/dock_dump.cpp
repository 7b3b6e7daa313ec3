// Writes the Dock picture of each style, and the icon sizes handed to the
// window system, as PNG files into a folder, so that two builds' drawings can
// be compared pixel for pixel: for each style from its first drawing through
// a change of day, a change of month and a change to the next style.
//   build/bench/dock_dump OUT_DIR
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QPixmap>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "app.h"
#include "application.h"
#include "date.h"
#include "dock_item.h"
#include "internal/picture_image.h"
#include "module1.h"
#include "picture.h"
#include "startup.h"
#include "testing.h"
#include "window1.h"

namespace {

rt::LocalTime now{2026, 4, 29, 12, 0, 0};  // a holiday, the day before a Thursday

void Dump(const std::string& folder, const std::string& name) {
  auto w = Window1();
  QCoreApplication::processEvents();
  rt::ImageOf(*w->MyCanv).save(QString::fromStdString(folder + "/" + name + ".png"));
  const QIcon icon = QGuiApplication::windowIcon();
  for (const QSize& size : icon.availableSizes())
    icon.pixmap(size).toImage().convertToFormat(QImage::Format_ARGB32).save(
        QString::fromStdString(folder + "/" + name + "-" + std::to_string(size.width()) + ".png"));
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return 2;
  const std::string folder = argv[1];
  std::filesystem::create_directories(folder);
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  std::string home = (std::filesystem::temp_directory_path() / "tarv-dump-XXXXXX").string();
  if (!mkdtemp(home.data())) return 2;
  setenv("HOME", home.c_str(), 1);
  setenv("XDG_CONFIG_HOME", (home + "/.config").c_str(), 1);
  {
    int one = 1;
    rt::Runtime runtime(one, argv, nullptr);
    rt::SetClock([] { return now; });
    rt::SetPictureFolder(TARV_PICTURES);
    _EarlyStartup();
    auto w = Window1();
    w->CheckBox1()->Value(true);  // a change of day draws the Dock picture
    for (int style = 0; style < 4; ++style) {
      const std::string name = "style" + std::to_string(style);
      now = {2026, 4, 29, 12, 0, 0};
      w->Check_Day();
      Module1::MyDock = style;
      w->Draw_Dock();
      Dump(folder, name + "-0429");
      now.day = 30;
      w->Check_Day();
      Dump(folder, name + "-0430");
      now = {2026, 5, 1, 12, 0, 0};
      w->Check_Day();
      Dump(folder, name + "-0501");
      Module1::MyDock = (style + 1) % 4;
      w->Draw_Dock();
      Dump(folder, name + "-next-style");
    }
  }
  std::filesystem::remove_all(home);
  return 0;
}
