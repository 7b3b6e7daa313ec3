#include "internal/caption_fit.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QFontMetrics>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>

#include <algorithm>

#include "internal/control_widget.h"
#include "window.h"

namespace rt {
namespace {

// The pixels the caption of `button` lacks at `width`: what the style's room
// for the caption falls short of the caption. Check boxes and radio buttons
// draw it from the room's left edge, clipped at its right, so only its
// inked pixels count; a push button centres its whole advance.
int Lacking(QAbstractButton& button, int width, int height) {
  button.ensurePolished();
  QStyleOptionButton option;
  option.initFrom(&button);
  option.text = button.text();
  option.rect = QRect(0, 0, width, height);
  const QFontMetrics metrics = button.fontMetrics();
  int needed = metrics.horizontalAdvance(option.text);
  QStyle::SubElement room = QStyle::SE_PushButtonContents;
  if (qobject_cast<QCheckBox*>(&button) || qobject_cast<QRadioButton*>(&button)) {
    room = qobject_cast<QCheckBox*>(&button) ? QStyle::SE_CheckBoxContents : QStyle::SE_RadioButtonContents;
    needed = metrics.boundingRect(option.text).right() + 1;
  }
  return std::max(0, needed - button.style()->subElementRect(room, &option, &button).width());
}

// The right edge up to which `control` may grow: the window's edge, or the
// left edge of the nearest control to its right that shares some of its rows.
Int64 RightLimit(const Window& window, const RectControl& control) {
  Int64 limit = window.Width();
  const Int64 right = control.Left() + control.Width();
  for (const Ref<Control>& c : window.Controls()) {
    const auto* other = dynamic_cast<const RectControl*>(c.get());
    if (!other || other == &control || other->Left() < right) continue;
    const bool sameRows = other->Top() < control.Top() + control.Height() &&
                          control.Top() < other->Top() + other->Height();
    if (sameRows) limit = std::min(limit, other->Left());
  }
  return limit;
}

}  // namespace

void FitCaptions(Window& window) {
  for (const Ref<Control>& c : window.Controls()) {
    auto* control = dynamic_cast<RectControl*>(c.get());
    auto* button = control ? qobject_cast<QAbstractButton*>(control->Widget<QWidget>()) : nullptr;
    if (!button || button->text().isEmpty()) continue;
    const int lacking = Lacking(*button, int(control->Width()), int(control->Height()));
    const Int64 room = RightLimit(window, *control) - (control->Left() + control->Width());
    control->ExtraWidth(std::clamp<Int64>(lacking, 0, std::max<Int64>(room, 0)));
  }
}

}  // namespace rt
