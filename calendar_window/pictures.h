// The sixteen pictures that ship beside the program, each reached only
// through its accessor: loaded at first use and kept for the whole run; a
// load that fails gives nil and is tried again at the next use.
#pragma once

#include "canvas.h"
#include "picture.h"
#include "ref.h"

rt::Ref<rt::Picture> BakYea();
rt::Ref<rt::Picture> BakYea2();
rt::Ref<rt::Picture> BakMon();
rt::Ref<rt::Picture> BakMon2();
rt::Ref<rt::Picture> Reset();
rt::Ref<rt::Picture> Reset2();
rt::Ref<rt::Picture> NextMon();
rt::Ref<rt::Picture> NextMon2();
rt::Ref<rt::Picture> NextYea();
rt::Ref<rt::Picture> NextYea2();
rt::Ref<rt::Picture> smal();
rt::Ref<rt::Picture> smal2();
rt::Ref<rt::Picture> Set();
rt::Ref<rt::Picture> Set2();
rt::Ref<rt::Picture> Blank();
rt::Ref<rt::Picture> Tarv3();

// A press on a picture button: its pressed face until the release, which the
// button takes (true).
inline bool ShowPressed(rt::Canvas& button, rt::Ref<rt::Picture> (*pressedFace)()) {
  button.Backdrop(pressedFace());
  return true;
}

// Lets go of every held picture, as a new run starts, for tests that run many
// starts in one process.
void ForgetPicturesForTests();
