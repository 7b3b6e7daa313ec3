// A label's widget. The program may restyle a label several times in one
// step: at a change of day the calendar resets every day cell to black, then
// colours the weekend columns and the holidays, and writes each day number
// before padding it. What a label settles on reaches the widget
// once, before its window next paints, so a cell that ends the step as it
// began is neither laid out again nor repainted.
#pragma once

#include <QColor>
#include <QLabel>
#include <QString>

#include <optional>

namespace rt {

class WindowWidget;

class LabelWidget : public QLabel {
 public:
  explicit LabelWidget(WindowWidget* window);

  void WantText(const QString& text);
  // The text's own colour, or none to follow the theme.
  void WantColor(std::optional<QColor> color);

  // Hands what was asked for to the widget now.
  void Sync();

 private:
  void Changed();

  WindowWidget* window_;
  bool pending_ = false;
  QString text_;
  std::optional<QColor> color_;
  bool palette_set_ = false;  // whether a palette of color_ has been set yet
  std::optional<QColor> shown_color_;
};

}  // namespace rt
