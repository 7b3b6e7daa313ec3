#include "dialogs.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QColorDialog>
#include <QMessageBox>
#include <QEventLoop>
#include <QTimer>

#include <functional>
#include <string>
#include <vector>

#include "application.h"
#include "handlers.h"
#include "testing.h"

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
    ResetQuitRequest();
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

// Runs the event loop until `done`, or for at most five seconds.
bool RunEventsUntil(const std::function<bool()>& done) {
  QEventLoop loop;
  QTimer check;
  QObject::connect(&check, &QTimer::timeout, [&] {
    if (done()) loop.quit();
  });
  check.start(5);
  QTimer::singleShot(5000, &loop, &QEventLoop::quit);
  loop.exec();
  return done();
}

// The session's quit arrives while a handler waits on a real dialog: the
// dialog gives up, the handler goes on with what a cancel gives, and the quit
// follows once the handler has returned. (One dialog a test: after a quit Qt
// starts no further event loop in the process.)
void QuitForSessionFromInside(const std::function<void()>& waitsOnADialog) {
  bool returned = false, dismissed = true;
  AnswerNextDialog([&dismissed](QWidget* dialog) {
    QuitForSession();
    // A watchdog, so that a dialog left open fails the test instead of hanging it.
    QTimer::singleShot(3000, dialog, [&dismissed] {
      dismissed = false;
      QApplication::activeModalWidget()->close();
    });
  });
  RunHandler([&] {
    waitsOnADialog();
    EXPECT_FALSE(QuitRequested()) << "the quit ran before the handler returned";
    returned = true;
  });
  EXPECT_TRUE(returned);
  EXPECT_TRUE(dismissed) << "the dialog stayed open";
  EXPECT_TRUE(RunEventsUntil([] { return QuitRequested().has_value(); }));
  EXPECT_EQ(QuitRequested(), 0);
}

TEST_F(DialogsTest, SessionQuitCancelsTheOpenColorPicker) {
  QuitForSessionFromInside([] {
    Color c = RGB(255, 0, 0);
    EXPECT_FALSE(SelectColor(c, "背景色"));
    EXPECT_EQ(c, RGB(255, 0, 0));
  });
}

TEST_F(DialogsTest, SessionQuitClosesTheOpenMessageBox) {
  QuitForSessionFromInside([] { MsgBox("設定が保存できませんでした。"); });
}

// During the session's quit nobody answers: no dialog shows, not even through
// the seams, and a message becomes one line on standard error.
TEST_F(DialogsTest, DuringTheSessionQuitDialogsAnswerAtOnce) {
  std::vector<std::string> answered;
  SetMsgBoxHandler([&](const std::string& text) { answered.push_back(text); });
  SetSelectColorHandler([&](Color&, const std::string& prompt) {
    answered.push_back(prompt);
    return true;
  });
  QuitForSession();
  ASSERT_TRUE(SessionQuitting());

  struct Case {
    std::string text, line;
  };
  const std::vector<Case> cases = {
      {"設定が保存できませんでした。", "runtime_tests: 設定が保存できませんでした。\n"},
      {"An error was not handled:\nboom", "runtime_tests: An error was not handled: boom\n"},
  };
  for (const Case& c : cases) {
    testing::internal::CaptureStderr();
    MsgBox(c.text);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), c.line);
  }
  Color c = RGB(1, 2, 3);
  EXPECT_FALSE(SelectColor(c, "背景色"));
  EXPECT_EQ(c, RGB(1, 2, 3));
  EXPECT_TRUE(answered.empty());
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

}  // namespace
}  // namespace rt
