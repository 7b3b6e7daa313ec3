// The menu bar: File ("設定...", "&Quit") and Edit.
#pragma once

#include "menu.h"

class MainMenuBar : public rt::MenuBar {
 public:
  void Constructor() override;
  void Untitled0();  // the File menu
  void Untitled1();  // the Edit menu
};

// The one menu bar, made at its first use. (The type is written `class MainMenuBar`.)
rt::Ref<class MainMenuBar> MainMenuBar();
// Lets go of the menu bar, so that the next use makes a new one, for tests
// that run many starts in one process.
void ForgetMainMenuBarForTests();

// The settings item, looked up in the application's menu bar.
rt::Ref<rt::MenuItem> My_Pref();

// Binds the application's handler of the settings item.
void _ApplicationAddMenuHandlers();
