/*
 * Each button class creates its Qt widget in its constructor and connects the widget's click to a
 * RunHandler call. It keeps its caption, default and value in its own fields, and the setters push
 * them to the widget only when one exists. Toggle buttons change their value through Store, which
 * reports whether it changed, so Action fires only on a real change. Each property table is built
 * once and chains to its base class's table.
 */
#include "buttons.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "handlers.h"
#include "internal/colors.h"
#include "internal/control_widget.h"
#include "window.h"

namespace rt {

PushButton::PushButton(rt::Window& window) : TextControl(window) {
  auto* button = new QPushButton(Parent());
  // With auto-default off, Qt does not make the button the default on focus, so only the Default
  // property decides which button is the default.
  button->setAutoDefault(false);
  // The click runs Push inside RunHandler, so Action runs like any other handler.
  QObject::connect(button, &QPushButton::clicked, [this] { RunHandler([this] { Push(); }); });
  SetWidget(button);
  ApplyFont();
}

void PushButton::Caption(const std::string& v) {
  caption_ = v;
  if (auto* b = Widget<QPushButton>()) b->setText(QString::fromStdString(v));
}

void PushButton::Default(bool v) {
  default_ = v;
  if (auto* b = Widget<QPushButton>()) b->setDefault(v);
}

void PushButton::Push() {
  // Action is optional; a button without one does nothing when pushed.
  if (Action) Action(*this);
}

const PropertyTable& PushButton::Table() {
  using P = PushButton;
  // The StoredProp entries have no getter or setter here and no effect on the widget.
  static const PropertyTable table(&TextControl::Table(), {
      Prop<P>("Caption", PropType::Text, &P::Caption, &P::Caption),
      Prop<P, bool>("Default", PropType::Boolean, &P::Default, &P::Default),
      StoredProp("ButtonStyle", PropType::Int64),
      StoredProp("Cancel", PropType::Boolean),
  });
  return table;
}

void ToggleButton::Caption(const std::string& v) {
  caption_ = v;
  if (auto* b = Widget<QAbstractButton>()) b->setText(QString::fromStdString(v));
}

bool ToggleButton::Store(bool v) {
  // Returning false when the value is unchanged lets callers skip both Sync and Action.
  if (v == value_) return false;
  value_ = v;
  Sync();
  return true;
}

void ToggleButton::Sync() {
  if (auto* b = Widget<QAbstractButton>()) b->setChecked(value_);
}

const PropertyTable& ToggleButton::Table() {
  using T = ToggleButton;
  static const PropertyTable table(&TextControl::Table(), {
      Prop<T>("Caption", PropType::Text, &T::Caption, &T::Caption),
  });
  return table;
}

CheckBox::CheckBox(rt::Window& window) : ToggleButton(window) {
  auto* box = new QCheckBox(Parent());
  QObject::connect(box, &QCheckBox::clicked, [this](bool checked) {
    RunHandler([this, checked] { Value(checked); });
    // Qt has already toggled the box by now, so Sync sets it back to value_ in case the handler
    // left the value different, for example when the Action set Value again.
    Sync();
  });
  SetWidget(box);
  ApplyFont();
}

void CheckBox::Value(bool v) {
  // Action fires only when Store reports a change.
  if (Store(v) && Action) Action(*this);
}

const PropertyTable& CheckBox::Table() {
  using C = CheckBox;
  static const PropertyTable table(&ToggleButton::Table(), {
      Prop<C, bool>("Value", PropType::Boolean, &C::Value, &C::Value),
      StoredProp("State", PropType::Int64),
      StoredProp("DataSource", PropType::Text),
      StoredProp("DataField", PropType::Text),
  });
  return table;
}

RadioButton::RadioButton(rt::Window& window) : ToggleButton(window) {
  auto* button = new QRadioButton(Parent());
  // The set is kept by name here, not by Qt's grouping of siblings.
  button->setAutoExclusive(false);
  QObject::connect(button, &QRadioButton::clicked, [this] {
    RunHandler([this] { Value(true); });
    // Clicking a radio button that is already on lets Qt uncheck it; Value(true) then changes
    // nothing and Sync checks it again.
    Sync();
  });
  SetWidget(button);
  ApplyFont();
}

void RadioButton::Value(bool v) {
  // Turning a button off touches no other button and fires no Action.
  if (!Store(v) || !v) return;
  if (rt::Window* window = Window()) {
    for (const Ref<Control>& c : window->Controls()) {
      auto* other = dynamic_cast<RadioButton*>(c.get());
      // The set is made up of the radio buttons in the same window that have the same Name.
      // Store(false) turns them off without firing their Actions.
      if (other && other != this && other->Name() == Name()) other->Store(false);
    }
  }
  if (Action) Action(*this);
}

const PropertyTable& RadioButton::Table() {
  using R = RadioButton;
  static const PropertyTable table(&ToggleButton::Table(), {
      Prop<R, bool>("Value", PropType::Boolean, &R::Value, &R::Value),
  });
  return table;
}

BevelButton::BevelButton(rt::Window& window) : TextControl(window) {
  auto* strip = new QLabel(Parent());
  // Mouse events pass through the label, so nothing in this code reacts to a click on it.
  strip->setAttribute(Qt::WA_TransparentForMouseEvents);
  strip->setAlignment(Qt::AlignCenter);
  SetWidget(strip);
  ApplyFont();
  // The first style sheet is applied here, with the initial text_color_.
  TextColor(text_color_);
}

// The strip paints its own light face, so its caption keeps its own colour
// whatever the desktop's theme.
void BevelButton::TextColor(Color v) {
  text_color_ = v;
  if (auto* strip = Widget<QLabel>())
    strip->setStyleSheet(
        QString("QLabel { border: 1px solid #a8a8a8; color: %1;"
                " background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #fbfbfb, stop:1 #e2e2e2); }")
            .arg(ToQColor(v).name()));
}

void BevelButton::Caption(const std::string& v) {
  caption_ = v;
  if (auto* l = Widget<QLabel>()) l->setText(QString::fromStdString(v));
}

const PropertyTable& BevelButton::Table() {
  using B = BevelButton;
  static const PropertyTable table(&TextControl::Table(), {
      Prop<B>("Caption", PropType::Text, &B::Caption, &B::Caption),
      Prop<B, bool>("Value", PropType::Boolean, &B::Value, &B::Value),
      Prop<B, Color>("TextColor", PropType::Color, &B::TextColor, &B::TextColor),
      StoredProp("BackColor", PropType::Color),
      StoredProp("HasBackColor", PropType::Boolean),
      StoredProp("CaptionAlign", PropType::Int64),
      StoredProp("CaptionPlacement", PropType::Int64),
      StoredProp("CaptionDelta", PropType::Int64),
      StoredProp("IconAlign", PropType::Int64),
      StoredProp("IconDX", PropType::Int64),
      StoredProp("IconDY", PropType::Int64),
      StoredProp("Bevel", PropType::Int64),
      StoredProp("HasMenu", PropType::Int64),
      StoredProp("MenuValue", PropType::Int64),
      StoredProp("ButtonType", PropType::Int64),
  });
  return table;
}

}  // namespace rt
