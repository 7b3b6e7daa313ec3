// Keys reach only what the user can see: a window shows part of itself (the
// calendar's narrow forms), and a control outside that part takes neither the
// focus nor keys, the default button included. Shown controls work as the
// platform's do.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

#include <ostream>
#include <string>
#include <vector>

#include "buttons.h"
#include "internal/control_widget.h"
#include "internal/window_widget.h"
#include "slider.h"
#include "test_window.h"

namespace {

// A window laid out like the calendar's: a narrow part on the left, and a
// strip to its right that only the wide form shows.
struct StripWindow {
  StripWindow() {
    window->Width(392);
    window->Height(114);
    slider = Add<rt::Slider>("Slider1", 205, 65, 174, 18);
    slider->Minimum(50);
    slider->Maximum(100);
    slider->Value(100);
    colour = Add<rt::PushButton>("PushButton1", 119, 89, 59, 20);
    box = Add<rt::CheckBox>("CheckBox1", 117, 17, 96, 20);
    close = Add<rt::PushButton>("PushButton2", 332, 89, 57, 20);
    close->Default(true);
    slider->ValueChanged = [this](rt::Slider& s) { log.push_back("slider " + std::to_string(s.Value())); };
    colour->Action = [this](rt::PushButton&) { log.push_back("colour"); };
    box->Action = [this](rt::CheckBox&) { log.push_back("box"); };
    close->Action = [this](rt::PushButton&) { log.push_back("close"); };
  }
  ~StripWindow() { window->Hide(); }

  template <class T>
  std::shared_ptr<T> Add(const std::string& name, rt::Int64 left, rt::Int64 top, rt::Int64 w, rt::Int64 h) {
    auto c = window->__New<T>();
    window->_AddControl(name, c);
    c->Left(left);
    c->Top(top);
    c->Width(w);
    c->Height(h);
    return c;
  }

  // Shows the window in a form and makes it the active one, as a click on it does.
  void ShowAs(rt::Int64 width, rt::Int64 height) {
    window->Width(width);
    window->Height(height);
    window->Show();
    QWidget* widget = window->ContentWidget();
    QApplication::setActiveWindow(widget);
    QApplication::processEvents();
  }

  // A key as the platform delivers it: to the focused widget, or to the window
  // when none has the focus; unhandled, it goes on to the parents.
  void Press(Qt::Key key) {
    QWidget* widget = window->ContentWidget();
    QWidget* target = widget->focusWidget() ? widget->focusWidget() : widget;
    QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier, key == Qt::Key_Space ? " " : "");
    QApplication::sendEvent(target, &down);
    QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier, key == Qt::Key_Space ? " " : "");
    QApplication::sendEvent(target, &up);
    QApplication::processEvents();
  }

  std::shared_ptr<TestWindow> window = std::make_shared<TestWindow>();
  std::shared_ptr<rt::Slider> slider;
  std::shared_ptr<rt::PushButton> colour, close;
  std::shared_ptr<rt::CheckBox> box;
  std::vector<std::string> log;
};

struct Form {
  rt::Int64 width, height;
};
void PrintTo(const Form& f, std::ostream* os) { *os << f.width << " x " << f.height; }

class HiddenStrip : public testing::TestWithParam<Form> {};

TEST_P(HiddenStrip, NoKeyReachesAControlOutsideTheShownPart) {
  StripWindow s;
  s.ShowAs(GetParam().width, GetParam().height);
  const std::vector<std::vector<Qt::Key>> presses = {
      {Qt::Key_Left}, {Qt::Key_Home}, {Qt::Key_Tab, Qt::Key_Space}, {Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Space},
      {Qt::Key_Return}, {Qt::Key_Space}, {Qt::Key_Backtab, Qt::Key_Space}};
  for (const auto& keys : presses)
    for (Qt::Key key : keys) s.Press(key);
  EXPECT_EQ(s.log, std::vector<std::string>{});
  EXPECT_EQ(s.slider->Value(), 100);
  EXPECT_EQ(s.window->ContentWidget()->focusWidget(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(NarrowForms, HiddenStrip, testing::Values(Form{102, 114}, Form{19, 14}),
                         [](const auto& info) {
                           return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

TEST(ShownStrip, ControlsTakeTabAndKeysAsThePlatformsDo) {
  StripWindow s;
  s.ShowAs(102, 114);
  s.ShowAs(392, 114);  // widened: the strip comes into view
  s.Press(Qt::Key_Tab);
  s.Press(Qt::Key_Left);
  s.Press(Qt::Key_Tab);
  s.Press(Qt::Key_Space);
  s.Press(Qt::Key_Return);
  EXPECT_EQ(s.log, (std::vector<std::string>{"slider 99", "colour", "close"}));
}

TEST(ShownStrip, NarrowingTakesTheFocusAwayFromTheStrip) {
  StripWindow s;
  s.ShowAs(102, 114);
  s.ShowAs(392, 114);
  s.Press(Qt::Key_Tab);
  ASSERT_EQ(s.window->ContentWidget()->focusWidget(), s.slider->Widget<QWidget>());
  s.window->Width(102);
  s.Press(Qt::Key_Left);
  EXPECT_EQ(s.slider->Value(), 100);
  EXPECT_EQ(s.window->ContentWidget()->focusWidget(), nullptr);
}

}  // namespace
