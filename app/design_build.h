// Building a window's controls from their designs, the same for both
// windows: create each (a member class for a control-set member, with its
// index), register it under its name, give a canvas its picture, apply the
// stored record, bind its events.
#pragma once

#include <string>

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

}  // namespace design
