// The platform window behind an rt::Window: its content area. It hands the
// mouse, close, key and tooltip events to the runtime's routing.
#pragma once

#include <QPointer>
#include <QWidget>

#include <vector>

#include "window.h"

namespace rt {

class LabelWidget;

class WindowWidget : public QWidget {
 public:
  explicit WindowWidget(Window& window);

  // Labels restyled in this step reach their widgets together, before the
  // window paints or shows (see LabelWidget).
  void SyncLabelLater(LabelWidget* label);
  void SyncLabels();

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
  std::vector<QPointer<LabelWidget>> labels_to_sync_;
};

}  // namespace rt
