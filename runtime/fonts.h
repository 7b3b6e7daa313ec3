// Font names that the program asks for but that the machine may not have.
#pragma once

namespace rt {

// Maps "Osaka" to the installed Japanese font. Safe to call more than once;
// drawing and font lookups call it themselves, and start-up calls it early so
// that every font made by the runtime sees the mapping.
void InstallFontSubstitutions();

// Says on standard error which font to install when no Japanese font is,
// since every Japanese text would show as boxes. Needs the application.
void WarnWithoutJapaneseFont();

}  // namespace rt
