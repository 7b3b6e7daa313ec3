/*
 * Loads qtbase_ja from Qt's translations path and installs it application-wide, or discards the
 * translator.
 */
#include "internal/qt_texts.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <memory>

namespace rt {

void InstallQtTranslation() {
  QCoreApplication* app = QCoreApplication::instance();
  auto translator = std::make_unique<QTranslator>(app);  // the application owns it once installed
  // Released only after both the load and the install succeed; otherwise the unique_ptr deletes
  // it.
  if (translator->load("qtbase_ja", QLibraryInfo::path(QLibraryInfo::TranslationsPath)) &&
      QCoreApplication::installTranslator(translator.get()))
    translator.release();
}

}  // namespace rt
