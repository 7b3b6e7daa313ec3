// The window manager's frame around a window, and the watch that tells the
// window when it changes.
#include <QEvent>
#include <QTimer>
#include <QWindow>

#include "handlers.h"
#include "internal/frame_watch.h"
#include "internal/seams.h"
#include "internal/window_widget.h"
#include "window.h"

namespace rt {

FrameMargins Window::Frame() const {
  if (seams::Frame()) return *seams::Frame();
  const QWindow* native = widget_->windowHandle();
  if (!native) return {};
  const QMargins m = native->frameMargins();
  return {m.left(), m.top(), m.right(), m.bottom()};
}

namespace {

// Qt learns the frame from the window manager without an event of its own;
// the platform window's next event (the expose that follows the framing, a
// move, a change of state) is where it shows.
class FrameWatch : public QObject {
 public:
  explicit FrameWatch(Window& window) : QObject(window.ContentWidget()), window_(window) {
    window.ContentWidget()->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override {
    if (watched != parent())
      Notice();
    else if (e->type() == QEvent::WinIdChange)  // made on the first show, and again after a change of flags
      if (QWindow* native = window_.ContentWidget()->windowHandle()) native->installEventFilter(this);
    return false;
  }

 private:
  void Notice() {
    const FrameMargins now = window_.Frame();
    if (now == told_) return;
    told_ = now;
    if (!pending_) QTimer::singleShot(0, this, &FrameWatch::Tell);
    pending_ = true;
  }

  // Handlers run one at a time: while one runs, the window hears of the
  // frame once it has returned. A window that has closed hears nothing.
  void Tell() {
    if (InHandler()) {
      QTimer::singleShot(100, this, &FrameWatch::Tell);
      return;
    }
    pending_ = false;
    for (const Ref<Window>& live : LiveWindows())
      if (live.get() == &window_) RunHandler([&live] { live->Event_FrameChanged(); });
  }

  Window& window_;
  FrameMargins told_;
  bool pending_ = false;
};

}  // namespace

void WatchFrame(Window& window) { new FrameWatch(window); }  // owned by the window's widget

}  // namespace rt
