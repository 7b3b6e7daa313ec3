/*
 * Each dialog checks three things in turn: whether the session is quitting, then whether a test
 * seam gives an answer, and only then shows a Qt dialog. Because of that order, a quitting session
 * never consults the seam.
 */
#include "dialogs.h"

#include <QColorDialog>
#include <QCoreApplication>
#include <QFileInfo>
#include <QMessageBox>

#include <cstdio>

#include "application.h"
#include "internal/seams.h"

namespace rt {
namespace {

// "tarv: text" as one line, as command-line programs report.
void WriteToStandardError(const std::string& text) {
  // simplified() collapses line breaks and runs of spaces into single spaces, so "a\n  b" is
  // written as "a b".
  QString line = QString::fromStdString(text).simplified();
  if (QCoreApplication::instance())
    line.prepend(QFileInfo(QCoreApplication::applicationFilePath()).fileName() + ": ");
  std::fputs((line + '\n').toUtf8().constData(), stderr);
  std::fflush(stderr);
}

}  // namespace

void MsgBox(const std::string& text) {
  if (SessionQuitting()) return WriteToStandardError(text);
  if (seams::MsgBoxAnswer()) return seams::MsgBoxAnswer()(text);
  QMessageBox box;
  box.setText(QString::fromStdString(text));
  box.setStandardButtons(QMessageBox::Ok);
  box.exec();
}

bool SelectColor(Color& color, const std::string& prompt) {
  if (SessionQuitting()) return false;  // nobody is there to choose
  if (seams::SelectColorAnswer()) return seams::SelectColorAnswer()(color, prompt);
  const QColor start(RedOf(color), GreenOf(color), BlueOf(color));
  const QColor chosen = QColorDialog::getColor(start, nullptr, QString::fromStdString(prompt));
  // getColor reports a cancel by returning an invalid colour, and in that case `color` is left
  // untouched.
  if (!chosen.isValid()) return false;  // cancelled
  color = RGB(chosen.red(), chosen.green(), chosen.blue());
  return true;
}

}  // namespace rt
