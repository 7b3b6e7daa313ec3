#include "first_frame.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QThread>
#include <QTimer>
#include <QWindow>

#include <utility>
#include <vector>

#include "handlers.h"
#include "internal/seams.h"

namespace rt {
namespace {

void FirstFrameOut();

// Watches for the first exposure of a window. The window paints while that
// event is handled, so the steps are queued behind it. Every call it has
// pending goes with it.
class FirstFrameWatch : public QObject {
 public:
  FirstFrameWatch() : QObject(QCoreApplication::instance()) {
    QCoreApplication::instance()->installEventFilter(this);
    QTimer::singleShot(500, this, &FirstFrameOut);
  }
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Expose && watched->isWindowType() && static_cast<QWindow*>(watched)->isExposed())
      QMetaObject::invokeMethod(this, &FirstFrameOut, Qt::QueuedConnection);
    return false;
  }
};

struct Waiting {
  std::vector<std::function<void()>> steps;  // in the order asked for
  bool out = false;
  QPointer<FirstFrameWatch> watch;
};

Waiting& State() {
  static Waiting state;
  return state;
}

void FirstFrameOut() {
  Waiting& s = State();
  if (s.out) return;
  s.out = true;  // before the steps run, so what they ask for runs at once
  if (s.watch) s.watch->deleteLater();
  for (const auto& step : std::exchange(s.steps, {})) RunHandler(step);
}

}  // namespace

void AfterFirstFrame(std::function<void()> step) {
  Waiting& s = State();
  if (s.out || !QCoreApplication::instance() || QThread::currentThread()->loopLevel() == 0) {
    step();
    return;
  }
  s.steps.push_back(std::move(step));
  if (!s.watch) s.watch = new FirstFrameWatch;
}

void seams::ForgetFirstFrame() {
  Waiting& s = State();
  delete s.watch;
  s.steps.clear();
  s.out = false;
}

}  // namespace rt
