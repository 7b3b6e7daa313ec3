// The calendar window's Quit command: save, then quit. Returns false, so the
// quit item's own action may follow; the application is quitting either way.
#include "window1.h"
#include "application.h"

bool Window1::_FileQuit_Action() {
  Save_State();
  rt::Quit(0);
  return false;
}
