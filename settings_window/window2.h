// The settings window "設定": transparency, background colour and the Dock
// display, each change written straight into the calendar window, which is
// the state of record. At most one exists, reached through Window2().
#pragma once

#include <string>

#include "runtime/buttons.h"
#include "runtime/label.h"
#include "runtime/slider.h"
#include "runtime/window.h"

using rt::Int64;

class Window2 : public rt::Window {
 public:
  class StaticText1 : public rt::Label {
   public:
    using rt::Label::Label;
    void Constructor() override;
    void Constructor(Int64 index);
  };
  class RadioButton1 : public rt::RadioButton {
   public:
    using rt::RadioButton::RadioButton;
    void Constructor() override;
    void Constructor(Int64 index);
  };

  std::string FullName() const override { return "Window2.Window2"; }

  void Layout() override;
  void CreateControls() override;
  void _CreateControls0();

  rt::Ref<rt::Slider> Slider1() const;
  rt::Ref<rt::Label> StaticText1(Int64 index) const;
  rt::Ref<rt::Label> TransText() const;
  rt::Ref<rt::PushButton> PushButton1() const;
  rt::Ref<rt::CheckBox> CheckBox1() const;
  rt::Ref<rt::RadioButton> RadioButton1(Int64 index) const;
  rt::Ref<rt::PushButton> PushButton3() const;
  rt::Ref<rt::PushButton> PushButton2() const;

  void Slider1_ValueChanged(rt::Slider& s);
  void PushButton1_Action(rt::PushButton& b);
  void CheckBox1_Action(rt::CheckBox& b);
  void RadioButton1_Action(rt::RadioButton& b);
  void PushButton3_Action(rt::PushButton& b);
  void PushButton2_Action(rt::PushButton& b);

 private:
  template <class T>
  rt::Ref<T> Find(const char* name, Int64 index = rt::kNoIndex) const;
  void BindEvents(rt::Control& control);
};

// The live settings window, shown or hidden; built when there is none.
// (The type is written `class Window2`; inside the class, `::Window2()`.)
rt::Ref<class Window2> Window2();
