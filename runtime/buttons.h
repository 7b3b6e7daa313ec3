// Push buttons, check boxes, radio buttons and the flat bevel button.
//
// Setting a check box's or radio button's Value in code runs its Action at
// once, inside the assignment, as a click does; setting the value it already
// has runs nothing.
#pragma once

#include <functional>

#include "control.h"

namespace rt {

class PushButton : public TextControl {
 public:
  explicit PushButton(rt::Window& window);
  std::string ClassName() const override { return "PushButton"; }

  std::function<void(PushButton&)> Action;

  std::string Caption() const { return caption_; }
  void Caption(const std::string& v);
  // The window's default button answers the Return key.
  bool Default() const { return default_; }
  void Default(bool v);
  void Push();  // as a click: runs Action

  static const PropertyTable& Table();
  const PropertyTable& Properties() const override { return Table(); }

 private:
  std::string caption_;
  bool default_ = false;
};

// What check boxes and radio buttons share: a caption and an on/off value
// mirrored onto the platform's button.
class ToggleButton : public TextControl {
 public:
  using TextControl::TextControl;

  std::string Caption() const { return caption_; }
  void Caption(const std::string& v);
  bool Value() const { return value_; }

  static const PropertyTable& Table();
  const PropertyTable& Properties() const override { return Table(); }

 protected:
  // Keeps the value and shows it; false when it was already so.
  bool Store(bool v);
  void Sync();

 private:
  std::string caption_;
  bool value_ = false;
};

class CheckBox : public ToggleButton {
 public:
  explicit CheckBox(rt::Window& window);
  std::string ClassName() const override { return "CheckBox"; }

  std::function<void(CheckBox&)> Action;

  using ToggleButton::Value;
  void Value(bool v);

  static const PropertyTable& Table();
  const PropertyTable& Properties() const override { return Table(); }
};

// A member of a radio set: the radio buttons of one window that share a name.
// Selecting one deselects the others.
class RadioButton : public ToggleButton {
 public:
  explicit RadioButton(rt::Window& window);
  std::string ClassName() const override { return "RadioButton"; }

  std::function<void(RadioButton&)> Action;

  using ToggleButton::Value;
  void Value(bool v);

  static const PropertyTable& Table();
  const PropertyTable& Properties() const override { return Table(); }
};

// A flat header strip with a caption.
class BevelButton : public TextControl {
 public:
  explicit BevelButton(rt::Window& window);
  std::string ClassName() const override { return "BevelButton"; }

  std::string Caption() const { return caption_; }
  void Caption(const std::string& v);
  bool Value() const { return value_; }
  void Value(bool v) { value_ = v; }
  Color TextColor() const { return text_color_; }
  void TextColor(Color v);

  static const PropertyTable& Table();
  const PropertyTable& Properties() const override { return Table(); }

 private:
  std::string caption_;
  bool value_ = false;
  Color text_color_ = 0;
};

}  // namespace rt
