// A control's platform widget. The window's widget tree is its only owner;
// the control keeps a guarded pointer, which turns null when the tree
// deletes the widget, so a control that outlives its window never touches
// a widget that is gone.
#pragma once

#include <QPointer>
#include <QWidget>

#include "control.h"
#include "internal/window_widget.h"

namespace rt {

struct Control::WidgetGuard {
  QPointer<QWidget> widget;
};

template <class W>
W* Control::Widget() const {
  return static_cast<W*>(widget_->widget.data());
}

template <class W>
void Control::SetWidget(W* widget) {
  widget_->widget = widget;
}

}  // namespace rt
