// The two modal dialogs. Each goes through one seam, so that tests answer
// them instead of waiting on a dialog.
#pragma once

#include <string>

#include "basics.h"

namespace rt {

// Shows the text with an OK button and waits until it is dismissed. During
// the session's quit (QuitForSession) it writes the text as one line to
// standard error instead and returns at once.
void MsgBox(const std::string& text);

// Offers the colour picker, starting at `color`, titled with the prompt. On OK
// writes the chosen colour (opaque, alpha 0) into `color` and returns true; on
// cancel, and during the session's quit, leaves `color` alone and returns false.
bool SelectColor(Color& color, const std::string& prompt);

}  // namespace rt
