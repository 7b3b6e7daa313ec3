/*
 * Turns the stored designs of controls and windows into property records written with
 * rt::RecordWriter, returned as the writer's bytes. Each kind's function writes its keys in a
 * fixed order. Most start from the shared Head and Tabs helpers, then add their own keys, and take
 * Font and Styles where the order allows. An unset enabled or transparent gets the kind's own
 * default. Record(Control) picks the function by kind, and Record(Window) writes a window's record
 * with fixed limits and flags.
 */
#include "control_records.h"

#include "record.h"

namespace design {
namespace {

// The window record's BackColor, written as white whatever has_back_color holds.
constexpr rt::Color kWhite = 0xFFFFFF;

// Name, Index, Left, Top, Width, Height and the four Lock keys: the head of
// every kind's record except the timer's and the bevel button's.
void Head(rt::RecordWriter& w, const Control& c) {
  // Size and place come from the design, with Index left as given, including rt::kNoIndex for a
  // control that is not a set member.
  w.Text("Name", c.name).Integer("Index", c.index).Integer("Left", c.left).Integer("Top", c.top)
      .Integer("Width", c.width).Integer("Height", c.height);
  // The four Lock keys are always false; no design field sets them.
  w.Boolean("LockLeft", false).Boolean("LockTop", false).Boolean("LockRight", false)
      .Boolean("LockBottom", false);
}

// TabPanelIndex is always 0 and TabStop and AutoDeactivate always true; only TabIndex comes from
// the design.
void Tabs(rt::RecordWriter& w, const Control& c) {
  w.Integer("TabIndex", c.tab_index).Integer("TabPanelIndex", 0).Boolean("TabStop", true)
      .Boolean("AutoDeactivate", true);
}

// The font keys in the order the push button, radio button and bevel button need; Label and
// CheckBox write the same keys inline, mixed with the style keys.
void Font(rt::RecordWriter& w, const Control& c) {
  w.Text("TextFont", "Osaka").Single("TextSize", c.text_size).Byte("TextUnit", 0);
}

// Only Bold comes from the design; Italic and Underline are always false.
void Styles(rt::RecordWriter& w, const Control& c) {
  w.Boolean("Bold", c.bold).Boolean("Italic", false).Boolean("Underline", false);
}

std::string Canvas(const Control& c) {
  rt::RecordWriter w;
  Head(w, c);
  Tabs(w, c);
  // An unset transparent becomes true for a canvas, while a label's becomes false.
  w.Boolean("Enabled", c.enabled.value_or(true)).Text("HelpTag", c.help_tag).Boolean("UseFocusRing", true)
      .Boolean("Visible", c.visible).Boolean("AcceptFocus", false).Boolean("AcceptTabs", false)
      .Boolean("DoubleBuffer", false).Boolean("EraseBackground", true)
      .Boolean("Transparent", c.transparent.value_or(true)).Text("InitialParent", c.initial_parent);
  return w.bytes();
}

std::string Label(const Control& c) {
  rt::RecordWriter w;
  Head(w, c);
  Tabs(w, c);
  // Font and style keys are written inline because here they interleave (Bold, Italic, TextFont,
  // TextSize, TextUnit, Underline), an order that Font followed by Styles would not give.
  w.Boolean("Enabled", c.enabled.value_or(true)).Text("HelpTag", c.help_tag).Boolean("Multiline", false)
      .Boolean("Selectable", false).Text("Text", c.text).Integer("TextAlign", c.text_align)
      .ColorValue("TextColor", c.text_color).Boolean("Transparent", c.transparent.value_or(false))
      .Boolean("Visible", c.visible).Boolean("Bold", c.bold).Boolean("Italic", false)
      .Text("TextFont", "Osaka").Single("TextSize", c.text_size).Byte("TextUnit", 0)
      .Boolean("Underline", false).Text("DataSource", "").Text("DataField", "")
      .Text("InitialParent", c.initial_parent);
  return w.bytes();
}

std::string Timer(const Control& c) {
  // A timer's record has only Mode and Period: no name, head or tab keys.
  return rt::RecordWriter().Integer("Mode", c.mode).Integer("Period", c.period).bytes();
}

std::string Slider(const Control& c) {
  rt::RecordWriter w;
  Head(w, c);
  Tabs(w, c);
  w.Boolean("Enabled", c.enabled.value_or(true)).Text("HelpTag", c.help_tag)
      .Boolean("Transparent", c.transparent.value_or(true)).Boolean("Visible", c.visible)
      .Integer("Value", c.slider_value).Integer("Minimum", c.minimum).Integer("Maximum", c.maximum)
      .Integer("LineStep", c.line_step).Boolean("LiveScroll", false).Integer("PageStep", c.page_step)
      .Integer("TickStyle", 0).Text("InitialParent", c.initial_parent);
  return w.bytes();
}

std::string PushButton(const Control& c) {
  rt::RecordWriter w;
  Head(w, c);
  Tabs(w, c);
  w.Integer("ButtonStyle", 0).Boolean("Cancel", false).Text("Caption", c.text).Boolean("Default", c.is_default)
      .Boolean("Enabled", c.enabled.value_or(true)).Text("HelpTag", c.help_tag)
      .Boolean("Transparent", c.transparent.value_or(true)).Boolean("Visible", c.visible);
  Font(w, c);
  Styles(w, c);
  w.Text("InitialParent", c.initial_parent);
  return w.bytes();
}

std::string CheckBox(const Control& c) {
  rt::RecordWriter w;
  Head(w, c);
  Tabs(w, c);
  // State mirrors value as 1 or 0 and Value repeats it as a boolean; value true writes State 1 and
  // Value true.
  w.Text("Caption", c.text).Boolean("Enabled", c.enabled.value_or(true)).Text("HelpTag", c.help_tag)
      .Boolean("Transparent", c.transparent.value_or(true)).Boolean("Visible", c.visible)
      .Boolean("Bold", c.bold).Boolean("Italic", false).Text("TextFont", "Osaka")
      .Single("TextSize", c.text_size).Byte("TextUnit", 0).Boolean("Underline", false)
      .Integer("State", c.value ? 1 : 0).Boolean("Value", c.value).Text("DataField", "")
      .Text("DataSource", "").Text("InitialParent", c.initial_parent);
  return w.bytes();
}

std::string RadioButton(const Control& c) {
  rt::RecordWriter w;
  Head(w, c);
  Tabs(w, c);
  // Unlike every other kind, an unset enabled is false here, so a design must set enabled for
  // Enabled to be written true.
  w.Text("Caption", c.text).Boolean("Enabled", c.enabled.value_or(false)).Text("HelpTag", c.help_tag)
      .Boolean("Transparent", c.transparent.value_or(true)).Boolean("Visible", c.visible);
  Font(w, c);
  Styles(w, c);
  w.Boolean("Value", c.value).Text("InitialParent", c.initial_parent);
  return w.bytes();
}

std::string BevelButton(const Control& c) {
  rt::RecordWriter w;
  // The bevel button writes its own head, with Transparent first, TabPanelIndex before TabIndex
  // and the tab keys mixed among others, so Head and Tabs cannot serve.
  w.Boolean("Transparent", c.transparent.value_or(true)).Text("Name", c.name).Integer("Index", c.index)
      .Integer("Left", c.left).Integer("Top", c.top).Integer("Width", c.width).Integer("Height", c.height)
      .Boolean("LockLeft", false).Boolean("LockTop", false).Boolean("LockRight", false)
      .Boolean("LockBottom", false).Integer("TabPanelIndex", 0).Integer("TabIndex", c.tab_index)
      .Boolean("TabStop", true).Text("InitialParent", c.initial_parent).Boolean("Visible", c.visible)
      .Text("HelpTag", c.help_tag).Boolean("AutoDeactivate", true)
      .Boolean("Enabled", c.enabled.value_or(true)).Text("Caption", c.text).Integer("CaptionAlign", 3)
      .Integer("CaptionPlacement", 1).Integer("CaptionDelta", 0).Integer("IconAlign", 0)
      .Integer("IconDX", 0).Integer("IconDY", 0).Integer("Bevel", 0).Integer("HasMenu", 0)
      .Boolean("HasBackColor", false).ColorValue("BackColor", 0).ColorValue("TextColor", c.text_color)
      .Boolean("Value", false).Integer("MenuValue", 0).Integer("ButtonType", 0)
      .Boolean("AcceptFocus", false);
  // Font and style keys come last here, after InitialParent.
  Font(w, c);
  Styles(w, c);
  return w.bytes();
}

}  // namespace

std::string Record(const Control& c) {
  switch (c.kind) {
    case Kind::Canvas: return Canvas(c);
    case Kind::Label: return Label(c);
    case Kind::Timer: return Timer(c);
    case Kind::Slider: return Slider(c);
    case Kind::PushButton: return PushButton(c);
    case Kind::CheckBox: return CheckBox(c);
    case Kind::RadioButton: return RadioButton(c);
    case Kind::BevelButton: return BevelButton(c);
  }
  // Reached only for a kind outside the listed enumerators; the record is then empty.
  return {};
}

std::string Record(const Window& d) {
  // MinWidth, MaxWidth, Frame and the button flags are fixed; only size, title, maximize button,
  // placement and has_back_color come from the design.
  return rt::RecordWriter()
      .Integer("Width", d.width).Integer("Height", d.height).Integer("MinWidth", 64).Integer("MinHeight", 64)
      .Integer("MaxWidth", 32000).Integer("MaxHeight", 32000).Integer("Frame", 7).Text("Title", d.title)
      .Boolean("CloseButton", true).Boolean("Resizeable", false).Boolean("MaximizeButton", d.maximize_button)
      .Boolean("MinimizeButton", true).Boolean("FullScreenButton", false).Boolean("Composite", true)
      .Integer("MacProcID", 0).Boolean("FullScreen", false).Boolean("LiveResize", false)
      .Integer("Placement", d.placement).Boolean("Visible", true).Boolean("HasBackColor", d.has_back_color)
      .ColorValue("BackColor", kWhite).Boolean("MenuBarVisible", true)
      .bytes();
}

}  // namespace design
