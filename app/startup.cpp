#include "startup.h"

#include "app.h"
#include "handlers.h"
#include "main_menu_bar.h"
#include "window1.h"

void _Main(rt::Runtime& runtime) {
  try {
    _EarlyStartup();
    runtime._RunFrameworkInitialization(_LateStartup);
    runtime._RuntimeRun();
  } catch (const std::exception& e) {
    rt::_UnhandledException(e);
  }
}

void _EarlyStartup() {
  _InitFileTypes();
  _NewAppInstance();
  _ApplicationAddMenuHandlers();
}

// The program opens no documents, so it registers no file types.
void _InitFileTypes() {}

void _NewAppInstance() {
  auto app = std::make_shared<class App>();
  app->Constructor();
  app->_x_SetVersionData({.major = 1, .minor = 0, .bug = 0, .non_release = 0, .stage = 0,
                          .short_version = "", .long_version = "", .package_info = ""});
  app->MenuBar(MainMenuBar());
  rt::_RuntimeRegisterAppObject(app);
}

void _LateStartup() { _MakeDefaultView(); }

// The runtime keeps the open window; this reference goes at once.
void _MakeDefaultView() { Window1(); }
