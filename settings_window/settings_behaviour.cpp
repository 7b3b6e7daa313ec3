// What the settings window does: every change goes at once into the
// calendar window's twin control (whose handler then runs) and the shared
// settings.
#include "app.h"
#include "dialogs.h"
#include "dock_item.h"
#include "module1.h"
#include "open_pref.h"
#include "window1.h"
#include "window2.h"

// The order matters: the style is copied while this window's check box still
// has its old state, and the check box comes last.
void Open_Pref() {
  Window2()->Show();
  for (Int64 i = 0; i <= 3; ++i)
    if (Window1()->RadioButton1(i)->Value()) Window2()->RadioButton1(i)->Value(true);
  Window2()->TransText()->Text(Window1()->TransText()->Text());
  Window2()->Slider1()->Value(Window1()->Slider1()->Value());
  Window2()->CheckBox1()->Value(Window1()->CheckBox1()->Value());
}

// Unlike the strip's slider, this one sets the opacity, before Trans.
void Window2::Slider1_ValueChanged(rt::Slider& s) {
  if (s.Value() < 5) s.Value(5);
  rt::WindowExtensions::Opacity(*::Window1(), static_cast<float>(double(s.Value()) / 100.0));
  TransText()->Text(rt::Str(s.Value()));
  ::Window1()->Slider1()->Value(s.Value());
  Module1::Trans = s.Value();
}

void Window2::RadioButton1_Action(rt::RadioButton& b) {
  const Int64 k = b.Index();
  if (b.Value()) {
    Module1::MyDock = k;
    ::Window1()->RadioButton1(k)->Value(true);
  }
  if (Module1::Flag_Radio && b.Value() && CheckBox1()->Value()) ::Window1()->Draw_Dock();
  Module1::Flag_Radio = true;
}

void Window2::CheckBox1_Action(rt::CheckBox& box) {
  const bool on = box.Value();
  ::Window1()->CheckBox1()->Value(on);
  if (!on) App()->DockItem().ResetIcon();
  for (Int64 i = 0; i <= 3; ++i) RadioButton1(i)->Enabled(on);
  if (Module1::Flag_Start && box.Value()) ::Window1()->Draw_Dock();
  Module1::Flag_Start = true;
}

void Window2::PushButton1_Action(rt::PushButton&) {
  Hide();
  rt::Color chosen = Module1::My_Col;
  rt::SelectColor(chosen, "背景色を選んでください。");
  ::Window1()->BackColor(chosen);
  Module1::My_Col = chosen;
  Show();
}

void Window2::PushButton3_Action(rt::PushButton&) { ::Window1()->Save_State(); }

void Window2::PushButton2_Action(rt::PushButton&) {
  ::Window1()->Show();
  Hide();
}
