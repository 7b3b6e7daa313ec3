// The settings strip at the right of the month, shown when the window's own
// settings command widens it to the strip's form. Its Dock check box and style
// buttons are the state of record of the Dock settings.
#include "app.h"
#include "dialogs.h"
#include "dock_item.h"
#include "forms.h"
#include "module1.h"
#include "on_screen.h"
#include "window1.h"

// Widens the window to show the strip, its right edge kept on the screen the
// window is on. Returns false: the application's handler gets the command too.
bool Window1::_My_Pref_Action() {
  auto window = ::Window1();
  const rt::Ref<rt::ScreenInfo> screen = ScreenUnder(ContentOf(*window));
  window->Width(kStripForm.width);
  window->Height(kStripForm.height);
  const Int64 right = screen->Left() + screen->Width();
  if (right < window->Left() + kStripForm.width) window->Left(right - kStripForm.width);
  return false;
}

void Window1::PushButton2_Action(rt::PushButton&) {
  auto window = ::Window1();
  window->Width(kCalendarForm.width);
  window->Height(kCalendarForm.height);
}

// Changes the percent and Trans, not the opacity: that follows at the next
// opening, or from the settings window's slider.
void Window1::Slider1_ValueChanged(rt::Slider& s) {
  if (s.Value() < 5) s.Value(5);
  TransText()->Text(rt::Str(s.Value()));
  Module1::Trans = s.Value();
}

void Window1::PushButton1_Action(rt::PushButton&) { Set_Color(); }

void Window1::Set_Color() {
  Hide();
  rt::Color chosen = Module1::My_Col;
  rt::SelectColor(chosen, "背景色を選んでください。");
  BackColor(chosen);
  Module1::My_Col = chosen;
  Show();
}

void Window1::CheckBox1_Action(rt::CheckBox& box) {
  const bool on = box.Value();
  if (!on) App()->DockItem().ResetIcon();
  for (Int64 i = 0; i <= 3; ++i) RadioButton1(i)->Enabled(on);
  if (Module1::Flag_Start && box.Value()) Draw_Dock();
  Module1::Flag_Start = true;
}

// A style chosen here shows in the Dock icon at its next redraw.
void Window1::RadioButton1_Action(rt::RadioButton& b) {
  if (b.Value()) Module1::MyDock = b.Index();
  Module1::Flag_Radio = true;
}

void Window1::PushButton3_Action(rt::PushButton&) { Save_State(); }
