// The calendar window class: its control accessors, control-set members,
// event hookups and single-instance accessor.
#include "window1.h"

#include "bind.h"
#include "design_build.h"

// Each accessor passes the control's design name and type to Find, and nothing is cached in these
// accessors.
rt::Ref<rt::Canvas> Window1::Canvas1() const { return Find<rt::Canvas>("Canvas1"); }
rt::Ref<rt::Label> Window1::DayTxt() const { return Find<rt::Label>("DayTxt"); }
rt::Ref<rt::Label> Window1::YearTxt() const { return Find<rt::Label>("YearTxt"); }
rt::Ref<rt::Label> Window1::Sun() const { return Find<rt::Label>("Sun"); }
rt::Ref<rt::Label> Window1::Tue() const { return Find<rt::Label>("Tue"); }
rt::Ref<rt::Label> Window1::Wed() const { return Find<rt::Label>("Wed"); }
rt::Ref<rt::Label> Window1::Thu() const { return Find<rt::Label>("Thu"); }
rt::Ref<rt::Label> Window1::Fri() const { return Find<rt::Label>("Fri"); }
rt::Ref<rt::Label> Window1::Sat() const { return Find<rt::Label>("Sat"); }
rt::Ref<rt::Label> Window1::TukTxt() const { return Find<rt::Label>("TukTxt"); }
rt::Ref<rt::Label> Window1::Mon() const { return Find<rt::Label>("Mon"); }
// Control-set members are reached by name plus index. Make_Cells keeps StaticText1(0) as D[0].
// RadioButton1(0..3) are the Dock style buttons, and RadioButton1_Action stores the chosen
// button's Index() as the style.
rt::Ref<rt::Label> Window1::StaticText1(Int64 index) const { return FindMember<rt::Label>("StaticText1", index); }
rt::Ref<rt::Label> Window1::NenTxt() const { return Find<rt::Label>("NenTxt"); }
rt::Ref<rt::Timer> Window1::Timer1() const { return Find<rt::Timer>("Timer1"); }
rt::Ref<rt::Canvas> Window1::Canvas2() const { return Find<rt::Canvas>("Canvas2"); }
rt::Ref<rt::Canvas> Window1::Canvas3() const { return Find<rt::Canvas>("Canvas3"); }
rt::Ref<rt::Canvas> Window1::Canvas4() const { return Find<rt::Canvas>("Canvas4"); }
rt::Ref<rt::Canvas> Window1::Canvas5() const { return Find<rt::Canvas>("Canvas5"); }
rt::Ref<rt::Canvas> Window1::Canvas6() const { return Find<rt::Canvas>("Canvas6"); }
rt::Ref<rt::Canvas> Window1::Canvas7() const { return Find<rt::Canvas>("Canvas7"); }
rt::Ref<rt::Slider> Window1::Slider1() const { return Find<rt::Slider>("Slider1"); }
rt::Ref<rt::Label> Window1::Label1() const { return Find<rt::Label>("Label1"); }
rt::Ref<rt::Label> Window1::TransText() const { return Find<rt::Label>("TransText"); }
rt::Ref<rt::PushButton> Window1::PushButton1() const { return Find<rt::PushButton>("PushButton1"); }
rt::Ref<rt::CheckBox> Window1::CheckBox1() const { return Find<rt::CheckBox>("CheckBox1"); }
rt::Ref<rt::RadioButton> Window1::RadioButton1(Int64 index) const {
  return FindMember<rt::RadioButton>("RadioButton1", index);
}
rt::Ref<rt::BevelButton> Window1::BevelButton1() const { return Find<rt::BevelButton>("BevelButton1"); }
rt::Ref<rt::PushButton> Window1::PushButton3() const { return Find<rt::PushButton>("PushButton3"); }
rt::Ref<rt::PushButton> Window1::PushButton2() const { return Find<rt::PushButton>("PushButton2"); }

namespace {

// One row per picture-button canvas, naming the handlers for press, release, enter and move; enter
// and move are nullptr where the canvas has none.
struct CanvasHookups {
  const char* name;
  bool (Window1::*down)(rt::Canvas&, Int64, Int64);
  void (Window1::*up)(rt::Canvas&, Int64, Int64);
  void (Window1::*enter)(rt::Canvas&);
  void (Window1::*move)(rt::Canvas&, Int64, Int64);
};

// Canvas1..5 are the top-row navigation buttons and take only press and release. Canvas6 and
// Canvas7, the shrink and settings corner buttons, also show again when the pointer enters or
// moves over them.
const CanvasHookups kCanvasHookups[] = {
    {"Canvas1", &Window1::Canvas1_MouseDown, &Window1::Canvas1_MouseUp, nullptr, nullptr},
    {"Canvas2", &Window1::Canvas2_MouseDown, &Window1::Canvas2_MouseUp, nullptr, nullptr},
    {"Canvas3", &Window1::Canvas3_MouseDown, &Window1::Canvas3_MouseUp, nullptr, nullptr},
    {"Canvas4", &Window1::Canvas4_MouseDown, &Window1::Canvas4_MouseUp, nullptr, nullptr},
    {"Canvas5", &Window1::Canvas5_MouseDown, &Window1::Canvas5_MouseUp, nullptr, nullptr},
    {"Canvas6", &Window1::Canvas6_MouseDown, &Window1::Canvas6_MouseUp, &Window1::Canvas6_MouseEnter,
     &Window1::Canvas6_MouseMove},
    {"Canvas7", &Window1::Canvas7_MouseDown, &Window1::Canvas7_MouseUp, &Window1::Canvas7_MouseEnter,
     &Window1::Canvas7_MouseMove},
};

}  // namespace

// Routes each control by kind. A canvas is matched to its row by name, and one with no row gets no
// handlers. Every timer gets the day check, whatever its name. Anything else goes to the
// design-built settings binding.
void Window1::BindEvents(rt::Control& control) {
  if (auto* canvas = dynamic_cast<rt::Canvas*>(&control)) {
    for (const CanvasHookups& h : kCanvasHookups) {
      if (canvas->Name() != h.name) continue;
      canvas->MouseDown = rt::Bind(this, h.down);
      canvas->MouseUp = rt::Bind(this, h.up);
      // Only Canvas6 and Canvas7 fill these slots; the other canvases' enter and move are left as
      // they were.
      if (h.enter) canvas->MouseEnter = rt::Bind(this, h.enter);
      if (h.move) canvas->MouseMove = rt::Bind(this, h.move);
    }
  } else if (auto* timer = dynamic_cast<rt::Timer*>(&control)) {
    timer->Action = rt::Bind(this, &Window1::Timer1_Action);
  } else {
    design::BindSettingsControl(*this, control);
  }
}

// Both handlers return false, so the command's other handlers run too.
void Window1::AddMenuHandlers() {
  _AddMenuHandler("FileQuit", [this] { return _FileQuit_Action(); });
  _AddMenuHandler("My_Pref", [this] { return _My_Pref_Action(); });
}

// The implicit single instance that the other files reach as ::Window1(). The class keyword is
// needed because this function has the class's name.
rt::Ref<class Window1> Window1() { return rt::ImplicitInstance<class Window1>("Window1.Window1", "Window1"); }
