// The platform window behind an rt::Window: its content area. It hands the
// mouse, close, key and tooltip events to the runtime's routing.
#pragma once

#include <QWidget>

#include "window.h"

namespace rt {

class WindowWidget : public QWidget {
 public:
  explicit WindowWidget(Window& window);

 protected:
  void mousePressEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void enterEvent(QEnterEvent* e) override;
  void leaveEvent(QEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void contextMenuEvent(QContextMenuEvent* e) override;
  bool event(QEvent* e) override;

 private:
  Window& window_;
};

}  // namespace rt
