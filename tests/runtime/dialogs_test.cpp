#include "runtime/dialogs.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QColorDialog>
#include <QMessageBox>
#include <QTimer>

#include <functional>
#include <string>

namespace rt {
namespace {

// Answers the next modal dialog from inside its event loop.
void AnswerNextDialog(std::function<void(QWidget*)> answer) {
  QTimer::singleShot(0, [answer] {
    QWidget* dialog = QApplication::activeModalWidget();
    ASSERT_NE(dialog, nullptr);
    answer(dialog);
  });
}

class DialogsTest : public testing::Test {
 protected:
  void TearDown() override {
    SetMsgBoxHandler(nullptr);
    SetSelectColorHandler(nullptr);
  }
};

TEST_F(DialogsTest, SeamsAnswerInsteadOfTheDialogs) {
  std::string shown;
  SetMsgBoxHandler([&shown](const std::string& text) { shown = text; });
  MsgBox("設定が保存できませんでした。");
  EXPECT_EQ(shown, "設定が保存できませんでした。");

  SetSelectColorHandler([](Color& c, const std::string& prompt) {
    if (prompt != "背景色") return false;
    c = RGB(1, 2, 3);
    return true;
  });
  Color c = RGB(9, 9, 9);
  EXPECT_FALSE(SelectColor(c, "other"));
  EXPECT_EQ(c, RGB(9, 9, 9));
  EXPECT_TRUE(SelectColor(c, "背景色"));
  EXPECT_EQ(c, RGB(1, 2, 3));
}

TEST_F(DialogsTest, MessageBoxShowsTheText) {
  QString text;
  AnswerNextDialog([&text](QWidget* dialog) {
    auto* box = qobject_cast<QMessageBox*>(dialog);
    ASSERT_NE(box, nullptr);
    text = box->text();
    box->accept();
  });
  MsgBox("設定が保存できませんでした。");
  EXPECT_EQ(text, QString::fromUtf8("設定が保存できませんでした。"));
}

TEST_F(DialogsTest, ColorPickerStartsAtTheColourAndGivesTheChosenOne) {
  Color c = RGB(255, 0, 0);
  AnswerNextDialog([](QWidget* dialog) {
    auto* picker = qobject_cast<QColorDialog*>(dialog);
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(picker->windowTitle(), QString::fromUtf8("背景色"));
    EXPECT_EQ(picker->currentColor(), QColor(255, 0, 0));
    picker->setCurrentColor(QColor(0, 128, 255));
    picker->accept();
  });
  EXPECT_TRUE(SelectColor(c, "背景色"));
  EXPECT_EQ(c, RGB(0, 128, 255));

  AnswerNextDialog([](QWidget* dialog) {
    auto* picker = qobject_cast<QColorDialog*>(dialog);
    ASSERT_NE(picker, nullptr);
    picker->setCurrentColor(QColor(1, 1, 1));
    picker->reject();
  });
  EXPECT_FALSE(SelectColor(c, "背景色"));
  EXPECT_EQ(c, RGB(0, 128, 255));
}

}  // namespace
}  // namespace rt
