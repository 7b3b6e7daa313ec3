// Under a dark desktop theme: a window with a colour of its own draws its
// captions in their designed colour (black) on that colour; a window without
// one follows the theme, light text on dark. Both read as what they draw.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPalette>
#include <QPixmap>
#include <QStyle>
#include <QStyleFactory>
#include <QWidget>

#include <memory>
#include <string>

#include "buttons.h"
#include "internal/window_widget.h"
#include "label.h"
#include "test_window.h"

namespace {

// Fusion with a dark palette, as a dark desktop theme sets it; put back after.
class DarkTheme : public testing::Test {
 protected:
  void SetUp() override {
    saved_style_ = QApplication::style()->name();
    saved_palette_ = QApplication::palette();
    QApplication::setStyle(QStyleFactory::create("Fusion"));
    QPalette dark;
    const QColor face(53, 53, 53), text(238, 238, 236);
    for (auto [role, colour] : {std::pair{QPalette::Window, face}, {QPalette::WindowText, text},
                                {QPalette::Base, QColor(42, 42, 42)}, {QPalette::Text, text},
                                {QPalette::Button, face}, {QPalette::ButtonText, text}})
      dark.setColor(role, colour);
    QApplication::setPalette(dark);
  }
  void TearDown() override {
    QApplication::setStyle(QStyleFactory::create(saved_style_));
    QApplication::setPalette(saved_palette_);
  }

 private:
  QString saved_style_;
  QPalette saved_palette_;
};

struct Caption {
  const char* name;
  int left, top, width;  // where the caption's text is drawn, in window coordinates
};

// Each kind of caption at its place: a label, and a check box and a radio button
// whose text starts right of their indicator.
const Caption kCaptions[] = {{"label", 5, 5, 60}, {"check box", 30, 30, 70}, {"radio button", 30, 55, 70}};

std::shared_ptr<TestWindow> WindowWithCaptions(bool ownColour) {
  auto w = std::make_shared<TestWindow>();
  w->HasBackColor(ownColour);
  w->BackColor(0xFFFFFF);
  auto place = [&](rt::RectControl& c, const std::string& name, rt::Int64 top) {
    w->_AddControl(name, std::static_pointer_cast<rt::Control>(c.shared_from_this()));
    c.Left(5);
    c.Top(top);
    c.Width(110);
    c.Height(20);
  };
  auto label = w->__New<rt::Label>();
  place(*label, "Label1", 5);
  label->Text("透明度");
  label->TextColor(0);
  auto box = w->__New<rt::CheckBox>();
  place(*box, "CheckBox1", 30);
  box->Caption("Dockアイコン");
  auto radio = w->__New<rt::RadioButton>();
  place(*radio, "RadioButton1", 55);
  radio->Caption("一か月");
  w->Width(130);
  w->Height(80);
  return w;
}

QImage Shot(rt::Window& w) {
  w.Show();
  QApplication::processEvents();
  QImage shot = w.ContentWidget()->grab().toImage();
  w.Hide();
  return shot;
}

// Pixels of the caption's area whose lightness lies in [low, high].
int Count(const QImage& shot, const Caption& c, int low, int high) {
  int n = 0;
  for (int y = c.top; y < c.top + 20; ++y)
    for (int x = c.left; x < c.left + c.width; ++x) {
      const int l = shot.pixelColor(x, y).lightness();
      n += l >= low && l <= high;
    }
  return n;
}

TEST_F(DarkTheme, AWindowWithItsOwnColourShowsDarkCaptionsOnIt) {
  auto w = WindowWithCaptions(true);
  const QImage shot = Shot(*w);
  EXPECT_EQ(shot.pixelColor(120, 75), QColor(Qt::white)) << "the window's own colour";
  for (const Caption& c : kCaptions) EXPECT_GT(Count(shot, c, 0, 100), 20) << c.name << " has no dark text";
}

TEST_F(DarkTheme, AWindowWithoutAColourFollowsTheThemeWithLightCaptions) {
  auto w = WindowWithCaptions(false);
  const QImage shot = Shot(*w);
  EXPECT_EQ(shot.pixelColor(120, 75), QColor(53, 53, 53)) << "the theme's window colour";
  for (const Caption& c : kCaptions) EXPECT_GT(Count(shot, c, 160, 255), 20) << c.name << " has no light text";
}

}  // namespace
