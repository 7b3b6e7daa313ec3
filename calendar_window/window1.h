// The calendar window: the month grid with its labels and picture buttons,
// the small one-day form and the settings strip. One lives for the whole run,
// reached through the accessor Window1().
#pragma once

#include <array>
#include <string>

#include "buttons.h"
#include "canvas.h"
#include "control_set.h"
#include "label.h"
#include "picture.h"
#include "slider.h"
#include "timer.h"
#include "window.h"

using rt::Int64;

inline constexpr char kWindow1StaticText1[] = "StaticText1";
inline constexpr char kWindow1RadioButton1[] = "RadioButton1";

class Window1 : public rt::Window {
 public:
  // The member classes of the window's two control sets: the day cells and
  // their template, and the Dock style buttons.
  class StaticText1 : public rt::SetMember<rt::Label, Window1, kWindow1StaticText1> {
   public:
    using SetMember::SetMember;
  };
  class RadioButton1 : public rt::SetMember<rt::RadioButton, Window1, kWindow1RadioButton1> {
   public:
    using SetMember::SetMember;
  };

  // The stored record of member 0 of a set, which every new member takes.
  static const std::string& MemberRecord(const std::string& setName);
  // Binds a control's events to this window's handlers, as built or cloned.
  void BindEvents(rt::Control& control);

  std::string FullName() const override { return "Window1.Window1"; }

  // Today as last taken: set by the opening and by a change of day.
  Int64 Start_Year = 0;
  Int64 Start_Month = 0;  // 1..12
  // The day grid: D[0] is the template StaticText1(0), D[1..42] the cells,
  // six rows of seven from Sunday.
  std::array<rt::Ref<rt::Label>, 43> D;
  Int64 Start_Day = 0;
  bool Win_Small = false;  // the small one-day form is shown
  Int64 Win_Top = 0;
  Int64 Win_Left = 0;
  rt::Ref<rt::Picture> MyCanv;  // the Dock picture, 512 x 512

  // Construction.
  void Layout() override;
  void CreateControls() override;
  void _CreateControls0();
  void _CreateControls1();

  // The controls, looked up by name at every call.
  rt::Ref<rt::Canvas> Canvas1() const;
  rt::Ref<rt::Label> DayTxt() const;
  rt::Ref<rt::Label> YearTxt() const;
  rt::Ref<rt::Label> Sun() const;
  rt::Ref<rt::Label> Tue() const;
  rt::Ref<rt::Label> Wed() const;
  rt::Ref<rt::Label> Thu() const;
  rt::Ref<rt::Label> Fri() const;
  rt::Ref<rt::Label> Sat() const;
  rt::Ref<rt::Label> TukTxt() const;
  rt::Ref<rt::Label> Mon() const;
  rt::Ref<rt::Label> StaticText1(Int64 index) const;
  rt::Ref<rt::Label> NenTxt() const;
  rt::Ref<rt::Timer> Timer1() const;
  rt::Ref<rt::Canvas> Canvas2() const;
  rt::Ref<rt::Canvas> Canvas3() const;
  rt::Ref<rt::Canvas> Canvas4() const;
  rt::Ref<rt::Canvas> Canvas5() const;
  rt::Ref<rt::Canvas> Canvas6() const;
  rt::Ref<rt::Canvas> Canvas7() const;
  rt::Ref<rt::Slider> Slider1() const;
  rt::Ref<rt::Label> Label1() const;
  rt::Ref<rt::Label> TransText() const;
  rt::Ref<rt::PushButton> PushButton1() const;
  rt::Ref<rt::CheckBox> CheckBox1() const;
  rt::Ref<rt::RadioButton> RadioButton1(Int64 index) const;
  rt::Ref<rt::BevelButton> BevelButton1() const;
  rt::Ref<rt::PushButton> PushButton3() const;
  rt::Ref<rt::PushButton> PushButton2() const;

  // Control event handlers.
  bool Canvas1_MouseDown(rt::Canvas& c, Int64 x, Int64 y);
  void Canvas1_MouseUp(rt::Canvas& c, Int64 x, Int64 y);
  void Timer1_Action(rt::Timer& t);
  bool Canvas2_MouseDown(rt::Canvas& c, Int64 x, Int64 y);
  void Canvas2_MouseUp(rt::Canvas& c, Int64 x, Int64 y);
  bool Canvas3_MouseDown(rt::Canvas& c, Int64 x, Int64 y);
  void Canvas3_MouseUp(rt::Canvas& c, Int64 x, Int64 y);
  bool Canvas4_MouseDown(rt::Canvas& c, Int64 x, Int64 y);
  void Canvas4_MouseUp(rt::Canvas& c, Int64 x, Int64 y);
  void Canvas5_MouseUp(rt::Canvas& c, Int64 x, Int64 y);
  bool Canvas5_MouseDown(rt::Canvas& c, Int64 x, Int64 y);
  void Canvas6_MouseEnter(rt::Canvas& c);
  void Canvas6_MouseUp(rt::Canvas& c, Int64 x, Int64 y);
  bool Canvas6_MouseDown(rt::Canvas& c, Int64 x, Int64 y);
  void Canvas6_MouseMove(rt::Canvas& c, Int64 x, Int64 y);
  void Canvas7_MouseEnter(rt::Canvas& c);
  void Canvas7_MouseUp(rt::Canvas& c, Int64 x, Int64 y);
  bool Canvas7_MouseDown(rt::Canvas& c, Int64 x, Int64 y);
  void Canvas7_MouseMove(rt::Canvas& c, Int64 x, Int64 y);
  void Slider1_ValueChanged(rt::Slider& s);
  void PushButton1_Action(rt::PushButton& b);
  void CheckBox1_Action(rt::CheckBox& b);
  void RadioButton1_Action(rt::RadioButton& b);
  void PushButton3_Action(rt::PushButton& b);
  void PushButton2_Action(rt::PushButton& b);

  void AddMenuHandlers() override;

  // Window events.
  bool Event_MouseDown(Int64 x, Int64 y) override;
  void Event_MouseMove(Int64 x, Int64 y) override;
  void Event_MouseExit() override;
  void Event_MouseEnter() override;
  bool Event_CancelClose(bool appQuitting) override;
  void Event_Close() override;
  void Event_Open() override;
  void Event_MouseUp(Int64 x, Int64 y) override;
  void Event_ScreensChanged() override;
  void Event_FrameChanged() override;

  // Menu handlers.
  bool _FileQuit_Action();
  bool _My_Pref_Action();

  // Own methods.
  void Disp_Title();
  void Disp_Day();
  void Present_Set();
  std::string Nen(Int64 year);
  Int64 Month_Long(Int64 year, Int64 month);
  void Set_Day(Int64 first, Int64 days);
  void Set_Bold(Int64 cell);
  void Set_Red(Int64 cell);
  void Reset_Day();
  void Cong_Day(Int64 year, Int64 month, Int64 weekdayOfFirst);
  void Save_State();
  Int64 Get_Week(Int64 year, Int64 month, Int64 day);
  void Check_Day();
  Int64 Second_Monday(Int64 weekdayOfFirst);
  void Set_Color();
  void Small_Win();
  void Large_Win();
  void Draw_Text(rt::Label& label);
  void Draw_Icon1();
  void Draw_Back();
  void Draw_Day();
  void Draw_Dock();
  void Draw_OneMonth();

 private:
  bool leaving_small_form_ = false;  // the press in progress left the small form

  void Read_Prefs(Int64& red, Int64& green, Int64& blue);
  using PictureAccessor = rt::Ref<rt::Picture> (*)();
  void Step_Month(rt::Canvas& released, PictureAccessor normal, Int64 yearStep, Int64 monthStep);
  void Make_Cells();
  void Open_Opacity();
  void Keep_On_Screen();
  void Shrink();
  void Open_Settings();
};

// The single-instance accessor: the live calendar window, built and opened
// when there is none. (As with `struct stat` and `stat()`, the type is then
// written `class Window1`; inside the class, the accessor is `::Window1()`.)
rt::Ref<class Window1> Window1();
