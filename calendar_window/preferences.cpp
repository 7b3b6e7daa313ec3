// The preferences file: nine lines in ~/Library/Application Support/
// Hollowcrag/Tarv prefs (on Linux, ~/.config/Hollowcrag/Tarv prefs).
//   1 window top      2 window left     3..5 background red, green, blue
//   6 small form "True"/"False"         7 opacity percent
//   8 Dock date "True"/"False"          9 Dock style 0..3
// Lines 1 and 2 are the calendar form's position, whatever form is shown.
#include <cstdio>
#include <cstring>
#include <string>

#include "application.h"
#include "dialogs.h"
#include "folder_item.h"
#include "io_error.h"
#include "module1.h"
#include "special_folder.h"
#include "text_streams.h"
#include "window1.h"

namespace {

rt::Ref<rt::FolderItem> PrefsFile() {
  return rt::SpecialFolder::Library()->Child("Application Support")->Child("Hollowcrag")->Child("Tarv prefs");
}

// A file in the place of a folder on the way, or no home folder at all,
// gives no file item; missing folders give one (the save makes them).
rt::Ref<rt::FolderItem> PrefsFileOrNil() {
  try {
    return PrefsFile();
  } catch (const rt::NilObjectException&) {
    return nullptr;
  }
}

// The settings are there but out of reach (no permission, as after a start
// with sudo): the defaults stand, and a save will leave the file alone, so
// say why rather than let the settings seem lost.
void WarnUnreadable(const rt::FolderItem& file) {
  const std::string line = "Tarv cannot read its settings file " + file.NativePath() + " (" +
                           std::strerror(file.LastErrorCode()) +
                           "): it starts with its defaults and does not save over that file.\n";
  std::fputs(line.c_str(), stderr);
}

const char* Word(bool b) { return b ? "True" : "False"; }

Int64 Number(rt::TextInputStream& in) { return rt::Truncate(rt::Val(in.ReadLine())); }
bool Flag(rt::TextInputStream& in) { return in.ReadLine() == "True"; }

}  // namespace

void Window1::Save_State() {
  Large_Win();
  try {
    rt::Ref<rt::FolderItem> file = PrefsFile();
    rt::Ref<rt::TextOutputStream> out = file->CreateTextFile();
    auto window = ::Window1();
    const rt::Color c = Module1::My_Col;
    out->WriteLine(rt::Str(rt::WindowPositionKnown() ? window->Top() : Win_Top));
    out->WriteLine(rt::Str(rt::WindowPositionKnown() ? window->Left() : Win_Left));
    out->WriteLine(rt::Str((c >> 16) & 255));
    out->WriteLine(rt::Str((c >> 8) & 255));
    out->WriteLine(rt::Str(c & 255));
    out->WriteLine(Word(Win_Small));
    out->WriteLine(rt::Str(Module1::Trans));
    out->WriteLine(Word(CheckBox1()->Value()));
    out->WriteLine(rt::Str(Module1::MyDock));
    out->Close();
    file->MacCreator("Tarv");
    file->MacType("pref");
  } catch (const rt::NilObjectException&) {
    rt::MsgBox("設定が保存できませんでした。");
  } catch (const rt::IOException&) {
    // A write, the flush or the rename failed: the old file is left as it
    // was, and the temporary file is gone.
    rt::MsgBox("設定が保存できませんでした。");
  }
}

// Read once, while the window opens and before its day cells exist. Setting
// the check box and a style button runs their actions, which set the shared
// Dock style and the first-run flags.
void Window1::Read_Prefs(Int64& red, Int64& green, Int64& blue) {
  rt::Ref<rt::FolderItem> file = PrefsFileOrNil();
  if (!file) return;
  rt::Ref<rt::TextInputStream> in = file->OpenAsTextFile();
  if (!in) {
    if (file->LastErrorCode() != 0) WarnUnreadable(*file);
    return;
  }
  Win_Top = Number(*in);
  Win_Left = Number(*in);
  red = Number(*in);
  green = Number(*in);
  blue = Number(*in);
  Win_Small = Flag(*in);
  Module1::Trans = Number(*in);
  CheckBox1()->Value(Flag(*in));
  // A style outside 0..3 names no button: the designed "一か月" stays.
  const Int64 style = Number(*in);
  if (style >= 0 && style <= 3) RadioButton1(style)->Value(true);
  ::Window1()->Top(Win_Top);
  ::Window1()->Left(Win_Left);
  in->Close();
}
