// A button's caption is never cut by the desktop's style: where the style
// leaves less room at the designed width than the caption needs (Adwaita's
// radio and check indicators are wider than Fusion's), the widget grows to
// the right, as far as the window and its neighbours leave room. The rows
// are the calendar strip's and the settings window's, as designed, where
// every caption must be whole, and a button squeezed in beside a neighbour,
// which grows up to that neighbour and no further.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QFontMetrics>
#include <QRadioButton>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOptionButton>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "buttons.h"
#include "internal/control_widget.h"
#include "test_window.h"

namespace {

enum class Kind { Push, Check, Radio };

struct Design {
  Kind kind;
  const char* caption;
  rt::Int64 left, top, width, height;
  bool whole = true;  // false: may stay cut where its neighbour leaves no room
};

// The calendar's strip (395 wide as designed) and the settings window (302).
const std::vector<Design> kStrip = {
    {Kind::Check, "Dockアイコン", 117, 17, 96, 20}, {Kind::Radio, "一か月", 214, 17, 67, 20},
    {Kind::Radio, "月日(曜日)", 283, 17, 80, 20},   {Kind::Radio, "日", 214, 40, 67, 20},
    {Kind::Radio, "曜日", 283, 40, 80, 20},         {Kind::Push, "背景色", 119, 89, 59, 20},
    {Kind::Push, "設定保存", 182, 89, 69, 20},       {Kind::Push, "閉じる", 332, 89, 57, 20},
};
const std::vector<Design> kSettings = {
    {Kind::Push, "背景色変更", 20, 10, 78, 22},   {Kind::Check, "Dockアイコン", 8, 78, 96, 20},
    {Kind::Radio, "一か月", 105, 78, 67, 20},     {Kind::Radio, "月日(曜日)", 174, 78, 80, 20},
    {Kind::Radio, "日", 105, 101, 67, 20},        {Kind::Radio, "曜日", 174, 101, 80, 20},
    {Kind::Push, "設定保存", 79, 133, 69, 20},     {Kind::Push, "閉じる", 225, 133, 57, 20},
};
// "月日(曜日)" with a neighbour 2 pixels to its right, and one at the
// window's edge.
const std::vector<Design> kSqueezed = {
    {Kind::Radio, "月日(曜日)", 10, 10, 80, 20, false},
    {Kind::Push, "閉", 92, 10, 20, 20},
    {Kind::Radio, "月日(曜日)", 40, 40, 80, 20, false},
};

class DesignedWindow : public TestWindow {
 public:
  DesignedWindow(rt::Int64 width, std::vector<Design> design) : design_(std::move(design)) { Width(width); Height(160); }
  void CreateControls() override {
    for (const Design& d : design_) {
      std::shared_ptr<rt::TextControl> c;
      if (d.kind == Kind::Push) c = Made<rt::PushButton>(d.caption);
      if (d.kind == Kind::Check) c = Made<rt::CheckBox>(d.caption);
      if (d.kind == Kind::Radio) c = Made<rt::RadioButton>(d.caption);
      c->TextFont("Osaka");
      c->TextSize(12);
      c->Left(d.left);
      c->Top(d.top);
      c->Width(d.width);
      c->Height(d.height);
      _AddControl(d.caption, c);
    }
  }

 private:
  template <class T>
  std::shared_ptr<T> Made(const char* caption) {
    auto c = __New<T>();
    c->Caption(caption);
    return c;
  }
  std::vector<Design> design_;
};

// The pixels of the caption of `button` that its style's room for it cuts
// off at the widget's width (0: the caption is whole).
int CutPixels(QAbstractButton& button) {
  QStyleOptionButton option;
  option.initFrom(&button);
  option.text = button.text();
  const QFontMetrics metrics = button.fontMetrics();
  if (qobject_cast<QCheckBox*>(&button) || qobject_cast<QRadioButton*>(&button)) {
    const auto element = qobject_cast<QCheckBox*>(&button) ? QStyle::SE_CheckBoxContents : QStyle::SE_RadioButtonContents;
    const QRect room = button.style()->subElementRect(element, &option, &button);
    return std::max(0, room.left() + metrics.boundingRect(option.text).right() + 1 - room.right() - 1);
  }
  const QRect room = button.style()->subElementRect(QStyle::SE_PushButtonContents, &option, &button);
  return std::max(0, metrics.horizontalAdvance(option.text) - room.width());
}

class CaptionFit : public testing::TestWithParam<const char*> {
 protected:
  void SetUp() override {
    before_ = QApplication::style()->name();
    if (!QStyleFactory::keys().contains(GetParam(), Qt::CaseInsensitive))
      GTEST_SKIP() << GetParam() << " is not installed (Debian package adwaita-qt6)";
    QApplication::setStyle(GetParam());
  }
  void TearDown() override { QApplication::setStyle(before_); }

  // Builds the window and checks each of its buttons.
  void Check(rt::Int64 width, const std::vector<Design>& design) {
    auto window = std::make_shared<DesignedWindow>(width, design);
    window->Constructor();
    const auto& controls = window->Controls();
    for (size_t i = 0; i < design.size(); ++i) {
      SCOPED_TRACE(design[i].caption);
      auto* control = static_cast<rt::RectControl*>(controls[i].get());
      auto* button = control->Widget<QAbstractButton>();
      const QRect shown = button->geometry();
      const Design& d = design[i];
      int limit = int(width);  // the window's edge, or the nearest neighbour's to the right
      for (const Design& n : design)
        if (n.left >= d.left + d.width && n.top < d.top + d.height && d.top < n.top + n.height)
          limit = std::min(limit, int(n.left));
      if (d.whole) {
        EXPECT_EQ(CutPixels(*button), 0) << "at width " << shown.width();
      }
      if (CutPixels(*button) > 0) {
        EXPECT_EQ(shown.right() + 1, limit) << "a cut caption that could grow";
      }
      EXPECT_LE(shown.right() + 1, limit);
      EXPECT_EQ(shown.topLeft(), QPoint(int(d.left), int(d.top)));
      EXPECT_GE(shown.width(), d.width);
      EXPECT_EQ(control->Width(), d.width);  // as designed, for the program
    }
    window->Hide();
  }

 private:
  QString before_;
};

TEST_P(CaptionFit, CalendarStripCaptionsAreWhole) { Check(395, kStrip); }
TEST_P(CaptionFit, SettingsWindowCaptionsAreWhole) { Check(302, kSettings); }
TEST_P(CaptionFit, SqueezedCaptionsGrowUpToTheirNeighbourOrTheEdge) { Check(120, kSqueezed); }

INSTANTIATE_TEST_SUITE_P(Styles, CaptionFit, testing::Values("Fusion", "Adwaita", "Adwaita-Dark"),
                         [](const testing::TestParamInfo<const char*>& info) {
                           std::string name = info.param;
                           std::erase(name, '-');
                           return name;
                         });

}  // namespace
