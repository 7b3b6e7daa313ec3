#include "first_frame.h"

#include <QCoreApplication>
#include <QEvent>
#include <QThread>
#include <QTimer>
#include <QWindow>

#include <utility>
#include <vector>

#include "handlers.h"
#include "internal/first_frame.h"

namespace rt {
namespace {

struct Waiting {
  std::vector<std::function<void()>> steps;      // the program's, in order
  std::vector<std::function<void()>> handOvers;  // the runtime's, after them
  bool out = false;
  bool watching = false;
  int generation = 0;  // a watch of an earlier start (tests) does nothing
};

Waiting& State() {
  static Waiting state;
  return state;
}

void FirstFrameOut(int generation) {
  Waiting& s = State();
  if (s.out || generation != s.generation) return;
  // Out before the steps run, so what they ask for goes at once.
  s.out = true;
  for (const auto& step : std::exchange(s.steps, {})) RunHandler(step);
  for (const auto& handOver : std::exchange(s.handOvers, {})) handOver();
}

// Notes the first exposure of a window; the window paints while that event
// is handled, so the steps are queued behind it.
class FirstFrameWatch : public QObject {
 public:
  FirstFrameWatch(QObject* parent, int generation) : QObject(parent), generation_(generation) {}
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Expose && watched->isWindowType() && static_cast<QWindow*>(watched)->isExposed()) {
      QCoreApplication::instance()->removeEventFilter(this);
      deleteLater();
      QMetaObject::invokeMethod(
          QCoreApplication::instance(), [g = generation_] { FirstFrameOut(g); }, Qt::QueuedConnection);
    }
    return false;
  }

 private:
  int generation_;
};

void Watch() {
  Waiting& s = State();
  if (s.watching) return;
  s.watching = true;
  QCoreApplication* app = QCoreApplication::instance();
  app->installEventFilter(new FirstFrameWatch(app, s.generation));
  QTimer::singleShot(500, app, [g = s.generation] { FirstFrameOut(g); });
}

}  // namespace

bool FirstFrameDue() {
  return !State().out && QCoreApplication::instance() && QThread::currentThread()->loopLevel() > 0;
}

namespace {

// Runs `work` at once where nothing waits, else queues it for the first frame.
void WhenFirstFrameIsOut(std::vector<std::function<void()>>& queue, std::function<void()> work) {
  if (!FirstFrameDue()) {
    work();
    return;
  }
  queue.push_back(std::move(work));
  Watch();
}

}  // namespace

void AfterFirstFrame(std::function<void()> step) { WhenFirstFrameIsOut(State().steps, std::move(step)); }

void AfterFirstFrameSteps(std::function<void()> handOver) {
  WhenFirstFrameIsOut(State().handOvers, std::move(handOver));
}

void WaitForFirstFrameAgain() {
  Waiting& s = State();
  s.steps.clear();
  s.handOvers.clear();
  s.out = false;
  s.watching = false;
  ++s.generation;
}

}  // namespace rt
