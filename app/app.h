// The application object: version data, menu bar, Dock tile, and the
// application-wide handler of the settings command.
#pragma once

#include "application.h"

class App : public rt::Application {
 public:
  void Event_EnableMenuItems() override;
  bool _My_Pref_Action();
  void Constructor() {}
};

// The registered application object. (The type is written `class App`.)
rt::Ref<class App> App();
