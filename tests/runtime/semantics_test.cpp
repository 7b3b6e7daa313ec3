// What the program relies on of the runtime: handlers run inside value
// assignments, the press/release protocol, one handler at a time, windows
// found while open, and errors reported without ending the loop.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

#include "application.h"
#include "buttons.h"
#include "canvas.h"
#include "dialogs.h"
#include "handlers.h"
#include "internal/window_widget.h"
#include "label.h"
#include "menu.h"
#include "slider.h"
#include "test_window.h"
#include "testing.h"
#include "timer.h"

namespace {

// Creates a control and registers it under name. Index is set before _AddControl so that the
// control is registered with it; the radio test relies on one name shared by indexes 0 to 3
// forming one set.
template <class T>
std::shared_ptr<T> Add(TestWindow& w, const std::string& name, rt::Int64 index = rt::kNoIndex) {
  auto c = w.__New<T>();
  c->Index(index);
  w._AddControl(name, c);
  return c;
}

// Adds a 20×10 canvas at (left, top); every canvas added this way is named Canvas and has
// kNoIndex.
std::shared_ptr<rt::Canvas> AddCanvas(TestWindow& w, rt::Int64 left, rt::Int64 top) {
  auto c = Add<rt::Canvas>(w, "Canvas");
  c->Left(left);
  c->Top(top);
  c->Width(20);
  c->Height(10);
  return c;
}

// Redirects message boxes into shown for this object's lifetime. The destructor installs an empty
// handler so that later code never pushes into a vector that has been destroyed.
struct MsgBoxes {
  MsgBoxes() { rt::SetMsgBoxHandler([this](const std::string& t) { shown.push_back(t); }); }
  ~MsgBoxes() { rt::SetMsgBoxHandler({}); }
  std::vector<std::string> shown;
};

TEST(ValueAssignment, RunsTheHandlerInsideTheAssignmentNestedRunsIncluded) {
  auto w = std::make_shared<TestWindow>();
  auto slider = Add<rt::Slider>(*w, "Slider1");
  auto box = Add<rt::CheckBox>(*w, "CheckBox1");
  std::vector<std::string> order;
  box->Action = [&](rt::CheckBox& b) { order.push_back(std::string("box ") + (b.Value() ? "on" : "off")); };
  // The box is set from inside the slider's handler, so the box's Action must run before the
  // slider handler's next line.
  slider->ValueChanged = [&](rt::Slider& s) {
    order.push_back("slider " + std::to_string(s.Value()));
    box->Value(true);
    order.push_back("slider after box");
  };
  slider->Value(75);
  order.push_back("returned");
  // Every handler has run before Value(75) returns, so "returned" comes last.
  EXPECT_EQ(order, (std::vector<std::string>{"slider 75", "box on", "slider after box", "returned"}));
}

TEST(ValueAssignment, TheValueAlreadyHeldRunsNothing) {
  auto w = std::make_shared<TestWindow>();
  auto box = Add<rt::CheckBox>(*w, "CheckBox1");
  auto slider = Add<rt::Slider>(*w, "Slider1");
  int runs = 0;
  box->Action = [&](rt::CheckBox&) { ++runs; };
  slider->ValueChanged = [&](rt::Slider&) { ++runs; };
  // The box starts off and Value(false) keeps it off, and setting the slider to its current value
  // is likewise no change, so neither handler runs.
  box->Value(false);
  slider->Value(slider->Value());
  EXPECT_EQ(runs, 0);
}

TEST(ValueAssignment, SliderKeepsWithinItsRange) {
  auto w = std::make_shared<TestWindow>();
  auto slider = Add<rt::Slider>(*w, "Slider1");
  slider->Minimum(50);
  slider->Maximum(100);
  // 30 is below Minimum 50 and is stored as 50; 130 is above Maximum 100 and is stored as 100.
  slider->Value(30);
  EXPECT_EQ(slider->Value(), 50);
  slider->Value(130);
  EXPECT_EQ(slider->Value(), 100);
}

TEST(ValueAssignment, SelectingARadioButtonDeselectsOnlyItsOwnSet) {
  auto w = std::make_shared<TestWindow>();
  std::vector<std::shared_ptr<rt::RadioButton>> set;
  // Four buttons share the name RadioButton1 with indexes 0 to 3, while Other has a name of its
  // own.
  for (int i = 0; i < 4; ++i) set.push_back(Add<rt::RadioButton>(*w, "RadioButton1", i));
  auto other = Add<rt::RadioButton>(*w, "Other");
  other->Value(true);
  set[0]->Value(true);
  std::vector<rt::Int64> actions;
  // The actions are attached after the setup selections, so only the selection of set[2] is
  // recorded.
  for (auto& r : set) r->Action = [&](rt::RadioButton& b) { actions.push_back(b.Index()); };
  set[2]->Value(true);
  EXPECT_FALSE(set[0]->Value());
  EXPECT_TRUE(set[2]->Value());
  // Other stays selected, because choosing set[2] clears only set[0] within its own set.
  EXPECT_TRUE(other->Value());
  EXPECT_EQ(actions, std::vector<rt::Int64>{2});  // only the one selected acts
}

TEST(Mouse, AnAcceptedPressGetsItsReleaseWhereverItEnds) {
  auto w = std::make_shared<TestWindow>();
  auto canvas = AddCanvas(*w, 10, 10);
  std::vector<std::string> got;
  canvas->MouseDown = [&](rt::RectControl&, rt::Int64 x, rt::Int64 y) {
    got.push_back("down " + std::to_string(x) + "," + std::to_string(y));
    return true;
  };
  canvas->MouseUp = [&](rt::RectControl&, rt::Int64 x, rt::Int64 y) {
    got.push_back("up " + std::to_string(x) + "," + std::to_string(y));
  };
  // The press at window point (15,12) reaches the canvas at (10,10) as local (5,2); the release at
  // (200,100) still goes to the canvas, as (190,90).
  w->PointerPressed(15, 12);
  w->PointerReleased(200, 100);  // far outside the canvas
  EXPECT_EQ(got, (std::vector<std::string>{"down 5,2", "up 190,90"}));
  // log records what the window itself received; an empty log means the window saw neither event.
  EXPECT_TRUE(w->log.empty());
}

TEST(Mouse, ADeclinedOrDisabledPressGoesToTheWindow) {
  struct Case {
    const char* what;
    bool accept;
    bool enabled;
  };
  // Declined means MouseDown returns false; disabled means the handler would accept but the
  // control is disabled. In both cases the press and release go to the window in window
  // coordinates, and MouseUp never runs.
  for (const Case c : {Case{"declined", false, true}, Case{"disabled", true, false}}) {
    auto w = std::make_shared<TestWindow>();
    auto canvas = AddCanvas(*w, 10, 10);
    int ups = 0;
    canvas->MouseDown = [&](rt::RectControl&, rt::Int64, rt::Int64) { return c.accept; };
    canvas->MouseUp = [&](rt::RectControl&, rt::Int64, rt::Int64) { ++ups; };
    canvas->Enabled(c.enabled);
    w->PointerPressed(15, 12);
    w->PointerReleased(16, 13);
    EXPECT_EQ(ups, 0) << c.what;
    EXPECT_EQ(w->log, (std::vector<std::string>{"window down 15,12", "window up 16,13"})) << c.what;
  }
}

TEST(Mouse, ALabelWithoutHandlersLetsThePressThroughButAHiddenControlTakesNothing) {
  auto w = std::make_shared<TestWindow>();
  auto below = AddCanvas(*w, 0, 0);
  auto label = Add<rt::Label>(*w, "DayTxt");  // made later, so on top
  label->Width(20);
  label->Height(10);
  int belowPresses = 0;
  below->MouseDown = [&](rt::RectControl&, rt::Int64, rt::Int64) { return ++belowPresses, true; };
  // The label has no mouse handlers, so the press at (5,5) passes through it to the canvas
  // underneath.
  w->PointerPressed(5, 5);  // through the label to the canvas
  w->PointerReleased(5, 5);
  EXPECT_EQ(belowPresses, 1);
  // Once hidden, the canvas takes nothing even though it still has its MouseDown handler.
  below->Visible(false);
  w->PointerPressed(5, 5);  // nothing that handles the mouse: the window's
  w->PointerReleased(5, 5);
  EXPECT_EQ(belowPresses, 1);
  EXPECT_EQ(w->log, (std::vector<std::string>{"window down 5,5", "window up 5,5"}));
}

TEST(Mouse, APlatformPressOnALabelReachesTheWindow) {
  auto w = std::make_shared<TestWindow>();
  w->Width(100);
  w->Height(100);
  auto label = Add<rt::Label>(*w, "Label");
  label->Width(50);
  label->Height(50);
  w->Show();
  QWidget* content = w->ContentWidget();
  // childAt returns null, so no child widget is hit at (10,10) and Qt delivers the press to
  // content itself.
  QWidget* target = content->childAt(10, 10);
  EXPECT_EQ(target, nullptr) << "labels leave the mouse to the window";
  // A synthetic press and release are sent straight to content; the release carries NoButton
  // because the left button is no longer held.
  QMouseEvent press(QEvent::MouseButtonPress, QPointF(10, 10), content->mapToGlobal(QPointF(10, 10)),
                    Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(content, &press);
  QMouseEvent release(QEvent::MouseButtonRelease, QPointF(12, 11), content->mapToGlobal(QPointF(12, 11)),
                      Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(content, &release);
  EXPECT_EQ(w->log, (std::vector<std::string>{"window down 10,10", "window up 12,11"}));
}

TEST(Handlers, ATickDuringAnotherHandlerIsSkipped) {
  auto w = std::make_shared<TestWindow>();
  auto timer = Add<rt::Timer>(*w, "Timer1");
  int ticks = 0;
  timer->Action = [&](rt::Timer&) { ++ticks; };
  // A modal dialog runs its own loop inside a handler; a tick there must wait.
  rt::RunHandler([&] { timer->Tick(); });
  // ticks is still 0 after RunHandler returns; only the later tick, outside any handler, counts.
  EXPECT_EQ(ticks, 0);
  timer->Tick();
  EXPECT_EQ(ticks, 1);
}

TEST(Handlers, AnEscapingErrorIsReportedAndTheLoopGoesOn) {
  MsgBoxes boxes;
  bool after = false;
  // RunHandler catches the exception and shows a message box naming it, and the next RunHandler
  // still runs.
  rt::RunHandler([] { throw rt::NilObjectException(); });
  rt::RunHandler([&] { after = true; });
  ASSERT_EQ(boxes.shown.size(), 1u);
  EXPECT_NE(boxes.shown[0].find("NilObjectException"), std::string::npos);
  EXPECT_TRUE(after);
}

TEST(Windows, FoundFromTheStartOfOpenUntilCloseHasEnded) {
  auto w = std::make_shared<TestWindow>();
  // Not found by its full name before Constructor, found after it, and gone once Close has
  // returned.
  EXPECT_FALSE(rt::_GetImplicitWindow("TestWindow.TestWindow"));
  w->Constructor();
  EXPECT_TRUE(w->found_while_opening);
  EXPECT_EQ(rt::_GetImplicitWindow("TestWindow.TestWindow").get(), w.get());
  w->Close();
  EXPECT_TRUE(w->found_while_closing);
  EXPECT_FALSE(rt::_GetImplicitWindow("TestWindow.TestWindow"));
}

TEST(Windows, ARefusedOrFailedCloseKeepsTheWindowOpen) {
  MsgBoxes boxes;
  auto w = std::make_shared<TestWindow>();
  w->Constructor();
  // Three closes in turn: one refused, one failing (reported once as a message box), and a normal
  // one; only the last removes the window.
  w->refuse_close = true;
  w->Close();
  EXPECT_TRUE(rt::_GetImplicitWindow("TestWindow.TestWindow"));
  w->refuse_close = false;
  w->fail_close = true;
  w->Close();
  EXPECT_TRUE(rt::_GetImplicitWindow("TestWindow.TestWindow"));
  EXPECT_TRUE(w->Visible());
  EXPECT_EQ(boxes.shown.size(), 1u);
  w->fail_close = false;
  w->Close();
  EXPECT_FALSE(rt::_GetImplicitWindow("TestWindow.TestWindow"));
}

TEST(Windows, GeometryIsTheContentAreaReadAsWritten) {
  auto w = std::make_shared<TestWindow>();
  w->Left(-300);
  w->Top(25);
  // A negative Left and a tiny Width and Height read back exactly as they were written.
  w->Width(19);  // below any minimum a platform may suggest
  w->Height(14);
  EXPECT_EQ(std::vector<rt::Int64>({w->Left(), w->Top(), w->Width(), w->Height()}),
            std::vector<rt::Int64>({-300, 25, 19, 14}));
}

}  // namespace

namespace {

// An application whose menu bar holds only the standard quit item.
void RegisterAppWithQuitItem() {
  // Registers the application object for the runtime; the test below clears it again with
  // _RuntimeRegisterAppObject(nullptr).
  auto app = std::make_shared<rt::Application>();
  auto bar = std::make_shared<rt::MenuBar>();
  auto quit = std::make_shared<rt::QuitMenuItem>();
  quit->Name("FileQuit");
  bar->Append(quit);
  app->MenuBar(bar);
  rt::_RuntimeRegisterAppObject(app);
}

TEST(Menus, AnUnconsumedQuitClosesTheWindowsWithTheirEventsThenQuits) {
  RegisterAppWithQuitItem();
  auto w = std::make_shared<TestWindow>();
  w->Constructor();
  w->refuse_close = true;
  // FileQuit is the quit item's Name, so dispatching it runs the standard quit; while a window
  // refuses to close, QuitRequested stays empty.
  rt::DispatchMenuCommand("FileQuit", w.get());
  EXPECT_FALSE(rt::QuitRequested()) << "a window that refuses to close stops the quit";
  w->refuse_close = false;
  rt::DispatchMenuCommand("FileQuit", w.get());
  // The log ends with close, so the window's close event ran before the quit, and QuitRequested
  // then holds 0.
  EXPECT_EQ(w->log.back(), "close");
  EXPECT_EQ(rt::QuitRequested(), std::optional<rt::Int64>(0));
  // Clears the registered application so that later tests do not see this menu bar.
  rt::_RuntimeRegisterAppObject(nullptr);
}

}  // namespace
