// The settings window class: accessors, control-set members, hookups and
// its single-instance accessor.
#include "window2.h"

#include "bind.h"


template <class T>
rt::Ref<T> Window2::Find(const char* name, Int64 index) const {
  return rt::CheckedCast<T>(index == rt::kNoIndex ? _ControlByName(name) : _ControlByNameIndex(name, index), name);
}

rt::Ref<rt::Slider> Window2::Slider1() const { return Find<rt::Slider>("Slider1"); }
rt::Ref<rt::Label> Window2::StaticText1(Int64 index) const { return Find<rt::Label>("StaticText1", index); }
rt::Ref<rt::Label> Window2::TransText() const { return Find<rt::Label>("TransText"); }
rt::Ref<rt::PushButton> Window2::PushButton1() const { return Find<rt::PushButton>("PushButton1"); }
rt::Ref<rt::CheckBox> Window2::CheckBox1() const { return Find<rt::CheckBox>("CheckBox1"); }
rt::Ref<rt::RadioButton> Window2::RadioButton1(Int64 index) const {
  return Find<rt::RadioButton>("RadioButton1", index);
}
rt::Ref<rt::PushButton> Window2::PushButton3() const { return Find<rt::PushButton>("PushButton3"); }
rt::Ref<rt::PushButton> Window2::PushButton2() const { return Find<rt::PushButton>("PushButton2"); }

namespace {

struct ButtonHookup {
  const char* name;
  void (Window2::*action)(rt::PushButton&);
};

const ButtonHookup kButtonHookups[] = {
    {"PushButton1", &Window2::PushButton1_Action},
    {"PushButton3", &Window2::PushButton3_Action},
    {"PushButton2", &Window2::PushButton2_Action},
};

}  // namespace

void Window2::BindEvents(rt::Control& control) {
  if (auto* button = dynamic_cast<rt::PushButton*>(&control)) {
    for (const ButtonHookup& h : kButtonHookups)
      if (button->Name() == h.name) button->Action = rt::Bind(this, h.action);
  } else if (auto* slider = dynamic_cast<rt::Slider*>(&control)) {
    slider->ValueChanged = rt::Bind(this, &Window2::Slider1_ValueChanged);
  } else if (auto* box = dynamic_cast<rt::CheckBox*>(&control)) {
    box->Action = rt::Bind(this, &Window2::CheckBox1_Action);
  } else if (auto* radio = dynamic_cast<rt::RadioButton*>(&control)) {
    radio->Action = rt::Bind(this, &Window2::RadioButton1_Action);
  }
}

rt::Ref<class Window2> Window2() {
  if (auto live = rt::_GetImplicitWindow("Window2.Window2"))
    return rt::CheckedCast<class Window2>(live, "Window2");
  auto window = std::make_shared<class Window2>();
  window->Constructor();
  return rt::CheckedCast<class Window2>(rt::Ref<rt::Window>(window), "Window2");
}
