#include "fonts.h"

#include <QFontDatabase>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "internal/fonts.h"

namespace rt {
namespace {

// Qt takes the first of these that is installed when "Osaka" itself is not
// (it is on macOS). IPAGothic comes with the program's Debian packages.
const QStringList& JapaneseFonts() {
  static const QStringList fonts{"IPAGothic", "IPAPGothic", "Noto Sans CJK JP", "VL Gothic", "TakaoGothic"};
  return fonts;
}

// The installed face that stands for "Osaka", named directly: asked for a
// family it does not have, Qt first gathers fontconfig's fallbacks for that
// name (a sort of every font) before it tries the substitutes.
QString FamilyName(const std::string& family) {
  if (family != "Osaka") return QString::fromStdString(family);
  static const QString osaka = [] {
    const QStringList installed = QFontDatabase::families();
    for (const QString& face : QFont::substitutes(QStringLiteral("Osaka")))
      for (const QString& name : installed)
        if (name.compare(face, Qt::CaseInsensitive) == 0) return name;
    return QStringLiteral("Osaka");
  }();
  return osaka;
}

}  // namespace

void InstallFontSubstitutions() {
  static const bool installed = [] {
    QFont::insertSubstitutions("Osaka", JapaneseFonts());
    return true;
  }();
  (void)installed;
}

void WarnWithoutJapaneseFont() {
  // Any installed font that covers Japanese will do, whatever its name: the
  // font list names families in the user's language (IPAゴシック under a
  // Japanese locale), and the machine may have another Japanese font than
  // those "Osaka" prefers, which Qt then falls back to.
  if (!QFontDatabase::families(QFontDatabase::Japanese).isEmpty()) return;
  // Every text would be empty boxes: say what is missing rather than nothing.
  std::fputs("Tarv needs a Japanese font to show its texts: install IPAGothic "
             "(on Debian and Ubuntu the package fonts-ipafont-gothic).\n",
             stderr);
}

QFont FontFor(const std::string& family, double pixelSize, bool bold, bool underline) {
  InstallFontSubstitutions();
  QFont font;  // the application's font
  if (!family.empty() && family != "System") font.setFamily(FamilyName(family));
  if (pixelSize > 0) font.setPixelSize(std::max(1, static_cast<int>(std::lround(pixelSize))));
  font.setBold(bold);
  font.setUnderline(underline);
  return font;
}

}  // namespace rt
