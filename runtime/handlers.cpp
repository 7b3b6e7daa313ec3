/*
 * Runs each handler inside a depth counter that InHandler reads, and turns any std::exception that
 * escapes into a message box; the counter drops even then.
 */
#include "handlers.h"

#include <string>

#include "dialogs.h"

namespace rt {
namespace {
int depth = 0;
}

void RunHandler(const std::function<void()>& handler) {
  struct Depth {
    Depth() { ++depth; }
    ~Depth() { --depth; }
  } scope;
  try {
    handler();
  } catch (const std::exception& e) {
    _UnhandledException(e);
  }
}

bool InHandler() { return depth > 0; }

void _UnhandledException(const std::exception& error) {
  MsgBox(std::string("An error was not handled:\n") + error.what());
}

}  // namespace rt
