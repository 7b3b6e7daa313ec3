// A control's widget belongs to its window's widget tree alone: a control
// kept after its window is gone still takes every setter and goes quietly,
// and one that goes first takes its widget out of the window.
#include <gtest/gtest.h>

#include <QWidget>
#include <functional>

#include "buttons.h"
#include "canvas.h"
#include "internal/window_widget.h"
#include "label.h"
#include "slider.h"
#include "test_window.h"

namespace {

using Make = std::function<std::shared_ptr<rt::RectControl>(TestWindow&)>;

// Wraps the window's __New<T> in a Make so that every kind in kKinds is created through one
// signature, coming back as its RectControl base.
template <class T>
Make Maker() {
  return [](TestWindow& w) { return w.__New<T>(); };
}

struct Kind {
  const char* name;
  Make make;
};

// The kinds that both tests loop over; the name feeds SCOPED_TRACE, so a failure says which kind
// broke, and a kind added here is covered by both tests.
const Kind kKinds[] = {
    {"Label", Maker<rt::Label>()},           {"PushButton", Maker<rt::PushButton>()},
    {"CheckBox", Maker<rt::CheckBox>()},     {"RadioButton", Maker<rt::RadioButton>()},
    {"BevelButton", Maker<rt::BevelButton>()}, {"Slider", Maker<rt::Slider>()},
    {"Canvas", Maker<rt::Canvas>()},
};

// Every setter that reaches the widget.
void UseEverything(rt::RectControl& c) {
  c.Left(3);
  c.Top(4);
  c.Width(30);
  c.Height(12);
  c.Visible(false);
  c.Enabled(false);
  c.HelpTag("tag");
  // The dynamic_casts reach setters that only some kinds have; a failed cast yields null and skips
  // that setter, so each kind gets only the setters it supports.
  if (auto* t = dynamic_cast<rt::TextControl*>(&c)) t->Bold(true);
  if (auto* l = dynamic_cast<rt::Label*>(&c)) l->Text("text");
  if (auto* b = dynamic_cast<rt::PushButton*>(&c)) b->Caption("caption");
  if (auto* t = dynamic_cast<rt::ToggleButton*>(&c)) t->Caption("caption");
  if (auto* b = dynamic_cast<rt::CheckBox*>(&c)) b->Value(true);
  if (auto* s = dynamic_cast<rt::Slider*>(&c)) s->Value(60);
  if (auto* v = dynamic_cast<rt::Canvas*>(&c)) v->Backdrop(nullptr);
}

TEST(ControlWidgets, AControlOutlivingItsWindowIsUsedAndDestroyedSafely) {
  // Runs each kind both with and without _AddControl; only a registered control is also expected
  // to see Window() become null once the window is gone.
  for (bool registered : {true, false}) {
    for (const Kind& kind : kKinds) {
      SCOPED_TRACE(std::string(kind.name) + (registered ? " registered" : " unregistered"));
      auto w = std::make_shared<TestWindow>();
      std::shared_ptr<rt::RectControl> c = kind.make(*w);
      if (registered) w->_AddControl(kind.name, c);
      w->Show();
      // Releases the test's hold on the window while c still holds the control, so the setters
      // below run on a control whose window has been destroyed.
      w.reset();
      if (registered) {
        EXPECT_EQ(c->Window(), nullptr);
      }
      UseEverything(*c);
      // Values read back afterwards are still the ones just set, Left 3 and Visible false.
      EXPECT_EQ(c->Left(), 3);
      EXPECT_FALSE(c->Visible());
      c.reset();
    }
  }
}

TEST(ControlWidgets, AControlGoingBeforeItsWindowTakesItsWidgetAlong) {
  for (const Kind& kind : kKinds) {
    SCOPED_TRACE(kind.name);
    auto w = std::make_shared<TestWindow>();
    QWidget* content = w->ContentWidget();
    // findChildren searches all descendants, not only direct children, so the count covers every
    // widget under the content area.
    const auto before = content->findChildren<QWidget*>().size();
    std::shared_ptr<rt::RectControl> c = kind.make(*w);
    // Making the control adds at least one widget under the content area, and releasing it must
    // bring the count back exactly to before.
    EXPECT_GT(content->findChildren<QWidget*>().size(), before);
    c.reset();
    EXPECT_EQ(content->findChildren<QWidget*>().size(), before);
  }
}

}  // namespace
