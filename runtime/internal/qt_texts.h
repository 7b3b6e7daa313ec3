// Qt's own texts (dialog buttons, the colour picker) in Japanese, like every
// other text of the program, whatever the user's locale.
#pragma once

#include "internal/runtime_only.h"

namespace rt {

// Installs Qt's Japanese translation when it is installed (Debian's
// qt6-translations-l10n); without it Qt's texts stay English.
void InstallQtTranslation();

}  // namespace rt
