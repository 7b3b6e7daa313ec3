// A bare window for runtime tests: records every event it gets.
#pragma once

#include <string>
#include <vector>

#include "window.h"

class TestWindow : public rt::Window {
 public:
  std::string FullName() const override { return "TestWindow.TestWindow"; }

  // Logs the press as "window down x,y" and returns take_presses as the handler's answer.
  bool Event_MouseDown(rt::Int64 x, rt::Int64 y) override {
    log.push_back("window down " + std::to_string(x) + "," + std::to_string(y));
    return take_presses;
  }
  void Event_MouseUp(rt::Int64 x, rt::Int64 y) override {
    log.push_back("window up " + std::to_string(x) + "," + std::to_string(y));
  }
  void Event_Open() override {
    // True only if looking up the implicit window by FullName during opening already yields this
    // object.
    found_while_opening = rt::_GetImplicitWindow(FullName()).get() == this;
    log.push_back("open");
  }
  // Every close request gets refuse_close as its answer; the argument is ignored.
  bool Event_CancelClose(bool) override { return refuse_close; }
  void Event_Close() override {
    found_while_closing = rt::_GetImplicitWindow(FullName()).get() == this;
    log.push_back("close");
    // The throw follows the log entry, so a failed close still records "close".
    if (fail_close) throw std::runtime_error("close failed");
  }

  // Entries in arrival order, e.g. "open", "window down 3,4", "close".
  std::vector<std::string> log;
  bool take_presses = true;
  bool refuse_close = false;
  bool fail_close = false;
  bool found_while_opening = false;
  bool found_while_closing = false;
};
