// The settings window "設定": transparency, background colour and the Dock
// display, each change written straight into the calendar window, which is
// the state of record. At most one exists, reached through Window2().
#pragma once

#include <string>

#include "buttons.h"
#include "control_set.h"
#include "label.h"
#include "slider.h"
#include "window.h"

using rt::Int64;

inline constexpr char kWindow2StaticText1[] = "StaticText1";
inline constexpr char kWindow2RadioButton1[] = "RadioButton1";

class Window2 : public rt::Window {
 public:
  // The member classes of the window's two control sets: the transparency
  // caption and the Dock style buttons. No code clones them.
  class StaticText1 : public rt::SetMember<rt::Label, Window2, kWindow2StaticText1> {
   public:
    using SetMember::SetMember;
  };
  class RadioButton1 : public rt::SetMember<rt::RadioButton, Window2, kWindow2RadioButton1> {
   public:
    using SetMember::SetMember;
  };

  static const std::string& MemberRecord(const std::string& setName);
  void BindEvents(rt::Control& control);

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
};

// The live settings window, shown or hidden; built when there is none.
// (The type is written `class Window2`; inside the class, `::Window2()`.)
rt::Ref<class Window2> Window2();
