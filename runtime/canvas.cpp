#include "canvas.h"

#include <QPainter>
#include <QWidget>

#include <cmath>

#include "internal/control_widget.h"
#include "internal/picture_image.h"
#include "picture.h"

namespace rt {
namespace {

class CanvasWidget : public QWidget {
 public:
  CanvasWidget(QWidget* parent, const Canvas& canvas) : QWidget(parent), canvas_(canvas) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
  }

 protected:
  // On a screen with a device pixel ratio above 1 the picture drawn at
  // twice the size, where there is one. Scaled by a fraction (at 1.25 or
  // 1.5) it is scaled smoothly rather than by doubling some of its pixels.
  void paintEvent(QPaintEvent*) override {
    if (Ref<Picture> picture = canvas_.Backdrop()) {
      QPainter painter(this);
      const double ratio = devicePixelRatioF();
      const QImage shown = ImageOf(*picture).ToShow(ratio);
      const double scale = ratio / shown.devicePixelRatio();
      if (scale != std::floor(scale)) painter.setRenderHint(QPainter::SmoothPixmapTransform);
      painter.drawImage(QPointF(0, 0), shown);
    }
  }

 private:
  const Canvas& canvas_;
};

}  // namespace

Canvas::Canvas(rt::Window& window) : RectControl(window) { SetWidget(new CanvasWidget(Parent(), *this)); }

// The calendar sets its buttons' faces again at every change of day; the
// same picture with the same pixels needs no repaint.
void Canvas::Backdrop(Ref<Picture> picture) {
  const long long pixels = picture ? ImageOf(*picture).cacheKey() : 0;
  if (picture == backdrop_ && pixels == shown_pixels_) return;
  backdrop_ = std::move(picture);
  shown_pixels_ = pixels;
  if (auto* w = Widget<QWidget>()) w->update();
}

const PropertyTable& Canvas::Table() {
  static const PropertyTable table(&RectControl::Table(), {
      StoredProp("DoubleBuffer", PropType::Boolean),
      StoredProp("EraseBackground", PropType::Boolean),
  });
  return table;
}

}  // namespace rt
