#include "app.h"

#include "main_menu_bar.h"
#include "open_pref.h"

// The settings item stays visible; whether it is enabled is automatic.
void App::Event_EnableMenuItems() { My_Pref()->Visible(true); }

bool App::_My_Pref_Action() {
  Open_Pref();
  return true;
}

rt::Ref<class App> App() { return rt::CheckedCast<class App>(rt::GetAppObject(), "App"); }
