// Qt's own dialogs speak Japanese like the rest of the program: the colour
// picker's buttons and labels, the message box's button.
#include "internal/qt_texts.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QColorDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QMessageBox>

#include <set>
#include <string>

namespace {

// Collects the texts of the buttons in every QDialogButtonBox under the dialog; it returns a set,
// so the comparison ignores order and duplicates.
std::set<std::string> ButtonTexts(QWidget& dialog) {
  std::set<std::string> texts;
  for (auto* box : dialog.findChildren<QDialogButtonBox*>())
    for (QAbstractButton* b : box->buttons()) texts.insert(b->text().toStdString());
  return texts;
}

// findChildren is recursive, so labels nested inside the picker's subwidgets are included.
std::set<std::string> LabelTexts(QWidget& dialog) {
  std::set<std::string> texts;
  for (auto* label : dialog.findChildren<QLabel*>()) texts.insert(label->text().toStdString());
  return texts;
}

TEST(QtTexts, TheColourPickerAndTheMessageBoxAreJapanese) {
  rt::InstallQtTranslation();
  QColorDialog picker;
  // Forces Qt's own widget dialog; a native dialog would have no Qt child widgets to search.
  picker.setOption(QColorDialog::DontUseNativeDialog);
  EXPECT_EQ(ButtonTexts(picker), (std::set<std::string>{"OK", "キャンセル"}));
  const std::set<std::string> labels = LabelTexts(picker);
  // Only a sample of the labels is checked, with count, so additional labels do not fail the test.
  for (const char* label : {"基本カラー(&B)", "カスタムカラー(&C)", "色相(&E):", "赤(&R):"})
    EXPECT_TRUE(labels.count(label)) << label;
  QMessageBox box;
  box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
  EXPECT_EQ(ButtonTexts(box), (std::set<std::string>{"OK", "キャンセル"}));
}

}  // namespace
