#include "label.h"

#include <QLabel>

#include "internal/colors.h"
#include "internal/control_widget.h"
#include "window.h"

namespace rt {

Label::Label(rt::Window& window) : TextControl(window) {
  auto* label = new QLabel(Parent());
  // Presses, moves and tooltips are routed by the window (see WindowWidget).
  label->setAttribute(Qt::WA_TransparentForMouseEvents);
  label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  label->setTextFormat(Qt::PlainText);
  SetWidget(label);
  ApplyFont();
}

void Label::Text(const std::string& v) {
  text_ = v;
  if (auto* label = Widget<QLabel>()) label->setText(QString::fromStdString(v));
}

// The designed colour belongs to a window with a colour of its own; on a
// window that follows the desktop's theme the text follows it too, or black
// text would vanish on a dark theme.
void Label::TextColor(Color v) {
  color_ = v;
  QWidget* w = Widget<QWidget>();
  if (!w) return;
  QPalette palette;
  if (Window() && Window()->HasBackColor()) palette.setColor(QPalette::WindowText, ToQColor(v));
  w->setPalette(palette);
}

void Label::TextAlign(Int64 v) {
  align_ = v;
  if (auto* label = Widget<QLabel>()) {
    Qt::Alignment h = v == 1 ? Qt::AlignHCenter : v == 2 ? Qt::AlignRight : Qt::AlignLeft;
    label->setAlignment(h | Qt::AlignVCenter);
  }
}

const PropertyTable& Label::Table() {
  using L = Label;
  static const PropertyTable table(&TextControl::Table(), {
      Prop<L>("Text", PropType::Text, &L::Text, &L::Text),
      Prop<L, Color>("TextColor", PropType::Color, &L::TextColor, &L::TextColor),
      Prop<L, Int64>("TextAlign", PropType::Int64, &L::TextAlign, &L::TextAlign),
      StoredProp("Multiline", PropType::Boolean),
      StoredProp("Selectable", PropType::Boolean),
      StoredProp("DataSource", PropType::Text),
      StoredProp("DataField", PropType::Text),
  });
  return table;
}

}  // namespace rt
