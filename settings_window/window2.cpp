// The settings window class: accessors, control-set members, hookups and
// its single-instance accessor.
#include "window2.h"

#include "design_build.h"


rt::Ref<rt::Slider> Window2::Slider1() const { return Find<rt::Slider>("Slider1"); }
rt::Ref<rt::Label> Window2::StaticText1(Int64 index) const { return FindMember<rt::Label>("StaticText1", index); }
rt::Ref<rt::Label> Window2::TransText() const { return Find<rt::Label>("TransText"); }
rt::Ref<rt::PushButton> Window2::PushButton1() const { return Find<rt::PushButton>("PushButton1"); }
rt::Ref<rt::CheckBox> Window2::CheckBox1() const { return Find<rt::CheckBox>("CheckBox1"); }
rt::Ref<rt::RadioButton> Window2::RadioButton1(Int64 index) const {
  return FindMember<rt::RadioButton>("RadioButton1", index);
}
rt::Ref<rt::PushButton> Window2::PushButton3() const { return Find<rt::PushButton>("PushButton3"); }
rt::Ref<rt::PushButton> Window2::PushButton2() const { return Find<rt::PushButton>("PushButton2"); }

// Every control of the settings window is one of the settings controls
// that the calendar window's strip has too.
void Window2::BindEvents(rt::Control& control) { design::BindSettingsControl(*this, control); }

rt::Ref<class Window2> Window2() { return rt::ImplicitInstance<class Window2>("Window2.Window2", "Window2"); }
