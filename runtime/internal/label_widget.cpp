#include "internal/label_widget.h"

#include <QPalette>

#include "internal/window_widget.h"

namespace rt {

LabelWidget::LabelWidget(WindowWidget* window) : QLabel(window), window_(window) {}

void LabelWidget::WantText(const QString& text) {
  text_ = text;
  Changed();
}

void LabelWidget::WantColor(std::optional<QColor> color) {
  color_ = color;
  Changed();
}

void LabelWidget::Changed() {
  if (pending_) return;
  pending_ = true;
  window_->SyncLabelLater(this);
}

void LabelWidget::Sync() {
  if (!pending_) return;
  pending_ = false;
  setText(text_);  // an equal text changes nothing
  // A palette set again, even an equal one, costs a resolve against the theme.
  if (palette_set_ && shown_color_ == color_) return;
  palette_set_ = true;
  shown_color_ = color_;
  QPalette palette;  // empty, it inherits all of the theme
  if (color_) palette.setColor(QPalette::WindowText, *color_);
  setPalette(palette);
}

}  // namespace rt
