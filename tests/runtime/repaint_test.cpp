// What a window shows first holds what was set before it showed, and only
// what changed is repainted: a button whose face is set again as it was is not.
#include <gtest/gtest.h>

#include <QApplication>
#include <QColor>
#include <QImage>
#include <QPixmap>
#include <QWidget>

#include <map>
#include <memory>
#include <string>

#include "internal/window_widget.h"
#include "canvas.h"
#include "graphics.h"
#include "label.h"
#include "picture.h"
#include "test_window.h"

namespace {

class PaintCounter : public QObject {
 public:
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() == QEvent::Paint) ++paints[o];
    return false;
  }
  std::map<QObject*, int> paints;
};

// Runs the paints that were asked for.
void Settle() {
  for (int i = 0; i < 2; ++i) QApplication::processEvents();
}

struct TwoLabels {
  std::shared_ptr<TestWindow> window = std::make_shared<TestWindow>();
  std::shared_ptr<rt::Label> first, second;

  TwoLabels() {
    window->HasBackColor(true);
    window->BackColor(0xFFFFFF);
    window->Width(100);
    window->Height(60);
    int n = 0;
    for (auto* label : {&first, &second}) {
      *label = window->__New<rt::Label>();
      window->_AddControl("Label" + std::to_string(++n), *label);
      (*label)->Left(5);
      (*label)->Top(5 + 25 * (n - 1));
      (*label)->Width(90);
      (*label)->Height(20);
      (*label)->Text(" 1");
      (*label)->TextColor(0x000000);
    }
  }
};

TEST(Labels, WhatWasSetBeforeShowingIsInTheFirstFrame) {
  TwoLabels w;
  w.first->Text("七");
  w.first->TextColor(0xFF0000);
  w.window->Show();  // no event is handled before the frame is taken
  const QImage shot = w.window->ContentWidget()->grab().toImage();
  int red = 0;
  for (int y = 5; y < 25; ++y)
    for (int x = 5; x < 95; ++x) {
      const QColor c = shot.pixelColor(x, y);
      red += c.red() > 200 && c.green() < 120 && c.blue() < 120;
    }
  EXPECT_GT(red, 5) << "the red text set before showing is missing from the first frame";
  w.window->Hide();
}

// A face set again repaints only when it is another picture or was drawn on.
TEST(Canvases, OnlyANewOrRedrawnFaceIsRepainted) {
  auto window = std::make_shared<TestWindow>();
  window->Width(60);
  window->Height(40);
  auto canvas = window->__New<rt::Canvas>();
  window->_AddControl("Canvas1", canvas);
  canvas->Width(20);
  canvas->Height(20);
  auto face = std::make_shared<rt::Picture>(20, 20);
  canvas->Backdrop(face);
  window->Show();
  Settle();
  PaintCounter counter;
  QWidget* widget = window->ContentWidget()->findChildren<QWidget*>().front();
  widget->installEventFilter(&counter);

  canvas->Backdrop(face);
  Settle();
  EXPECT_EQ(counter.paints[widget], 0) << "the same face";

  face->Graphics().FillRect(0, 0, 5, 5);
  canvas->Backdrop(face);
  Settle();
  const int afterRedrawn = counter.paints[widget];
  EXPECT_GE(afterRedrawn, 1) << "the same picture, drawn on";

  canvas->Backdrop(std::make_shared<rt::Picture>(20, 20));
  Settle();
  EXPECT_GT(counter.paints[widget], afterRedrawn) << "another picture";
  window->Hide();
}

}  // namespace
