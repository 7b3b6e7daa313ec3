// The runtime's one way from a font name and pixel size to a QFont, shared by
// drawing and by the controls so that both show the same face and size.
#pragma once

#include <QFont>

#include <string>

namespace rt {

// `family` "" or "System" is the application's font; "Osaka" becomes the
// installed Japanese font. `pixelSize` is in pixels (rounded); 0 or less keeps
// the family's default size.
QFont FontFor(const std::string& family, double pixelSize, bool bold, bool underline);

}  // namespace rt
