// Captions under the desktop's style. A window's design gives each button
// the width its caption needed under one style; another style (Adwaita's
// indicators, for one) takes more of that width, and would cut the caption.
#pragma once

#include "internal/runtime_only.h"

namespace rt {

class Window;

// Widens the widget of each push button, check box and radio button of
// `window` whose caption the style in use would cut at its designed width:
// as far as the caption needs, but never past the window's width or into a
// control that stands to its right in the same rows. Every control keeps its
// designed place and Width. Run once the controls exist, while the window
// has its designed size.
void FitCaptions(Window& window);

}  // namespace rt
