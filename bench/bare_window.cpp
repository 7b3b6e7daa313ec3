// The floor for start-up: a bare Qt window of the calendar's size showing one
// line of Japanese text in the calendar's font, and nothing else.
#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QPalette>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QLabel label(QStringLiteral("令和8年 12月 2026"));
  QFont font(QStringLiteral("IPAGothic"));
  font.setPixelSize(12);
  label.setFont(font);
  label.setAlignment(Qt::AlignLeft | Qt::AlignTop);
  QPalette palette = label.palette();
  palette.setColor(QPalette::Window, Qt::white);
  palette.setColor(QPalette::WindowText, Qt::black);
  label.setPalette(palette);
  label.setAutoFillBackground(true);
  label.setGeometry(50, 40, 102, 114);
  label.show();
  return QApplication::exec();
}
