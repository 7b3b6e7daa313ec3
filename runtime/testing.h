// Hooks for the tests only, in a library of their own (runtime_testing) that
// the program does not link: the seams that answer in place of the clock, the
// dialogs, the screens, the window manager's frame, the pictures folder and a
// file's writing; what the platform's widgets show of a control; and a fresh
// start of the runtime's own state between tests that share one process.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "basics.h"
#include "date.h"
#include "screen.h"
#include "text_streams.h"
#include "window.h"

namespace rt {

class Control;

// Seams: while set, each answers in place of the real thing; an empty
// function or nullopt restores it.
void SetClock(std::function<LocalTime()> clock);  // what every Date reads
void SetMsgBoxHandler(std::function<void(const std::string&)> handler);
void SetSelectColorHandler(std::function<bool(Color&, const std::string&)> handler);
// Screen and ScreenCount answer from this list (index 0 = main screen).
void SetScreens(std::optional<std::vector<ScreenRect>> screens);
// Every window's Frame answers this.
void SetFrame(std::optional<FrameMargins> frame);
// A folder to use instead of the installed pictures folder.
void SetPictureFolder(std::optional<std::string> folder);
// How many reads _OpenFromApp has tried so far.
Int64 PictureFileReads();
// Makes one step of writing a file fail (text_streams.h); once only, and a
// default FileFault clears it.
void SetFileFault(FileFault fault);
// Forgets the last Quit and the session's quit.
void ResetQuitRequest();
// Makes the first quit signal seem to have come this many seconds earlier.
void BackdateQuitSignal(int seconds);

namespace for_tests {

// A control as its platform widget shows it, read from the widget itself.
struct WidgetLook {
  int left = 0, top = 0, width = 0, height = 0;  // in the window's content area
  std::string text;                               // a label's text, a button's caption
  std::string font_family;                        // as asked of the platform ("Osaka" is substituted)
  int pixel_size = 0;                             // as the platform resolved it
  bool bold = false;
  Color text_color = 0;                           // the palette's colour for the widget's text
  bool visible = false;                           // shows whenever its window shows
  bool enabled = false;
  bool is_default = false;                        // the window's default button
  bool checked = false;                           // a check box's or radio button's mark
  int value = 0, minimum = 0, maximum = 0;        // a slider's
};

// False for a control without a widget (a timer); `look` is then untouched.
bool LookOf(const Control& control, WidgetLook& look);

// The opacity the platform window holds: what the window system is given.
double PlatformOpacity(const Window& window);

// The title bar's buttons that the platform window is asked for, and whether
// the user can resize it.
struct TitleBar {
  bool close, minimize, maximize, resizable;
  bool operator==(const TitleBar&) const = default;
};
TitleBar PlatformTitleBar(const Window& window);

// The window's controls in the platform's focus chain, the order Tab follows.
std::vector<const Control*> FocusOrder(const Window& window);

// Lets go of every window, the application object and a quit request, and
// gives the application back an empty icon, as a new process would start.
void ForgetRun();

}  // namespace for_tests
}  // namespace rt
