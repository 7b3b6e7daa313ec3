// Building a window's controls from their designs, the same for both
// windows: create each (a member class for a control-set member, with its
// index), register it under its name, give a canvas its picture, apply the
// stored record, bind its events.
#pragma once

#include <string>
#include <utility>

#include "bind.h"
#include "buttons.h"
#include "canvas.h"
#include "control_records.h"
#include "label.h"
#include "picture.h"
#include "slider.h"
#include "timer.h"

namespace design {

template <class T, class W>
rt::Ref<rt::Control> NewPlain(W& window) {
  auto control = window.template __New<T>();
  control->Constructor();
  return control;
}

template <class M, class W>
rt::Ref<rt::Control> NewMember(W& window, Int64 index) {
  auto member = window.template __New<M>();
  member->Constructor(index);
  return member;
}

// W names its set members' classes StaticText1 and RadioButton1.
template <class W>
rt::Ref<rt::Control> New(W& window, const Control& d) {
  switch (d.kind) {
    case Kind::Canvas: return NewPlain<rt::Canvas>(window);
    case Kind::Label:
      if (d.index == rt::kNoIndex) return NewPlain<rt::Label>(window);
      return NewMember<class W::StaticText1>(window, d.index);
    case Kind::Timer: return NewPlain<rt::Timer>(window);
    case Kind::Slider: return NewPlain<rt::Slider>(window);
    case Kind::PushButton: return NewPlain<rt::PushButton>(window);
    case Kind::CheckBox: return NewPlain<rt::CheckBox>(window);
    case Kind::RadioButton: return NewMember<class W::RadioButton1>(window, d.index);
    case Kind::BevelButton: return NewPlain<rt::BevelButton>(window);
  }
  return nullptr;
}

// The backdrop, when given, is set before the record is applied.
template <class W>
void Build(W& window, const Control& d, const std::string& record, rt::Ref<rt::Picture> backdrop = nullptr) {
  rt::Ref<rt::Control> control = New(window, d);
  window._AddControl(d.name, control);
  if (d.kind == Kind::Canvas) rt::CheckedCast<rt::Canvas>(control, "a canvas")->Backdrop(std::move(backdrop));
  rt::_SetProperties(*control, record);
  window.BindEvents(*control);
}

// Binds a settings control that both windows have (the three push buttons,
// the slider, the Dock check box and style buttons) to the window's handler
// of the same name. False for any other control.
template <class W>
bool BindSettingsControl(W& window, rt::Control& control) {
  using ButtonAction = void (W::*)(rt::PushButton&);
  static const std::pair<const char*, ButtonAction> kButtons[] = {
      {"PushButton1", &W::PushButton1_Action},
      {"PushButton3", &W::PushButton3_Action},
      {"PushButton2", &W::PushButton2_Action},
  };
  if (auto* button = dynamic_cast<rt::PushButton*>(&control)) {
    for (const auto& [name, action] : kButtons)
      if (button->Name() == name) button->Action = rt::Bind(&window, action);
  } else if (auto* slider = dynamic_cast<rt::Slider*>(&control)) {
    slider->ValueChanged = rt::Bind(&window, &W::Slider1_ValueChanged);
  } else if (auto* box = dynamic_cast<rt::CheckBox*>(&control)) {
    box->Action = rt::Bind(&window, &W::CheckBox1_Action);
  } else if (auto* radio = dynamic_cast<rt::RadioButton*>(&control)) {
    radio->Action = rt::Bind(&window, &W::RadioButton1_Action);
  } else {
    return false;
  }
  return true;
}

}  // namespace design
