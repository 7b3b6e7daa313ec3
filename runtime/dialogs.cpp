#include "dialogs.h"

#include <QColorDialog>
#include <QCoreApplication>
#include <QFileInfo>
#include <QMessageBox>

#include <cstdio>
#include <utility>

#include "application.h"

namespace rt {
namespace {

std::function<void(const std::string&)>& MsgBoxHandler() {
  static std::function<void(const std::string&)> handler;
  return handler;
}

std::function<bool(Color&, const std::string&)>& SelectColorHandler() {
  static std::function<bool(Color&, const std::string&)> handler;
  return handler;
}

// "tarv: text" as one line, as command-line programs report.
void WriteToStandardError(const std::string& text) {
  QString line = QString::fromStdString(text).simplified();
  if (QCoreApplication::instance())
    line.prepend(QFileInfo(QCoreApplication::applicationFilePath()).fileName() + ": ");
  std::fputs((line + '\n').toUtf8().constData(), stderr);
  std::fflush(stderr);
}

}  // namespace

void MsgBox(const std::string& text) {
  if (SessionQuitting()) return WriteToStandardError(text);
  if (MsgBoxHandler()) return MsgBoxHandler()(text);
  QMessageBox box;
  box.setText(QString::fromStdString(text));
  box.setStandardButtons(QMessageBox::Ok);
  box.exec();
}

bool SelectColor(Color& color, const std::string& prompt) {
  if (SessionQuitting()) return false;  // nobody is there to choose
  if (SelectColorHandler()) return SelectColorHandler()(color, prompt);
  const QColor start(RedOf(color), GreenOf(color), BlueOf(color));
  const QColor chosen = QColorDialog::getColor(start, nullptr, QString::fromStdString(prompt));
  if (!chosen.isValid()) return false;  // cancelled
  color = RGB(chosen.red(), chosen.green(), chosen.blue());
  return true;
}

void SetMsgBoxHandler(std::function<void(const std::string&)> handler) {
  MsgBoxHandler() = std::move(handler);
}

void SetSelectColorHandler(std::function<bool(Color&, const std::string&)> handler) {
  SelectColorHandler() = std::move(handler);
}

}  // namespace rt
