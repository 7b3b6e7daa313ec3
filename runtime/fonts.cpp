#include "fonts.h"

#include <QStringList>

#include <algorithm>
#include <cmath>

#include "internal/fonts.h"

namespace rt {

void InstallFontSubstitutions() {
  // Qt takes the first of these that is installed when "Osaka" itself is not
  // (it is on macOS). IPAGothic comes with the program's Debian packages.
  static const bool installed = [] {
    QFont::insertSubstitutions(
        "Osaka", {"IPAGothic", "IPAPGothic", "Noto Sans CJK JP", "VL Gothic", "TakaoGothic"});
    return true;
  }();
  (void)installed;
}

QFont FontFor(const std::string& family, double pixelSize, bool bold, bool underline) {
  InstallFontSubstitutions();
  QFont font;  // the application's font
  if (!family.empty() && family != "System") font.setFamily(QString::fromStdString(family));
  if (pixelSize > 0) font.setPixelSize(std::max(1, static_cast<int>(std::lround(pixelSize))));
  font.setBold(bold);
  font.setUnderline(underline);
  return font;
}

}  // namespace rt
