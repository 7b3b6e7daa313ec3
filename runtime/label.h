// A label: one line of text in a colour; the calendar's day cells are labels.
#pragma once

#include "control.h"

namespace rt {

class Label : public TextControl {
 public:
  explicit Label(rt::Window& window);
  std::string ClassName() const override { return "Label"; }

  std::string Text() const { return text_; }
  void Text(const std::string& v);
  Color TextColor() const { return color_; }
  void TextColor(Color v);
  // 0 the ordinary (left), 1 centred, 2 right.
  Int64 TextAlign() const { return align_; }
  void TextAlign(Int64 v);

  bool RoutesMouse() const override { return true; }

  static const PropertyTable& Table();
  const PropertyTable& Properties() const override { return Table(); }

 private:
  std::string text_;
  Color color_ = 0;
  Int64 align_ = 0;
};

}  // namespace rt
