// The started program has Qt's own texts (the dialogs' buttons) in Japanese.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QString>

TEST(QtTexts, DialogButtonsAreJapaneseFromTheStart) {
  EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel").toStdString(), "キャンセル");
}
