// The calendar window's Quit command: save, then quit. Returns false, so the
// quit item's own action may follow; the application is quitting either way.
#include "application.h"
#include "window1.h"

bool Window1::_FileQuit_Action() {
  Save_State();
  rt::Quit(0);
  return false;
}
