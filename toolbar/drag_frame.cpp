#include "toolbar/drag_frame.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QRegion>
#include <QScreen>
#include <cstdlib>

namespace zorvelt {

namespace {

// Pixels of the three nested dotted rectangles, in the frame's own coordinates. A dotted focus
// rectangle sets every other pixel along its outline, starting at its top-left corner.
bool IsDot(int x, int y, int w, int h) {
  for (int inset = 0; inset < 3; ++inset) {
    const int l = inset, t = inset, r = w - 1 - inset, b = h - 1 - inset;
    if (r < l || b < t) break;
    const bool on_outline =
        ((x == l || x == r) && y >= t && y <= b) || ((y == t || y == b) && x >= l && x <= r);
    if (on_outline && ((x - l) + (y - t)) % 2 == 0) return true;
  }
  return false;
}

// The inverse of a screen pixel. Mid-grey inverts to nearly itself (the document area's grey
// would hide the frame), so there the dot takes black or white, whichever stands out.
QRgb Inverted(QRgb c) {
  const QRgb inverse = ~c | 0xFF000000u;
  const bool too_close = std::abs(qRed(c) - qRed(inverse)) < 64 &&
                         std::abs(qGreen(c) - qGreen(inverse)) < 64 &&
                         std::abs(qBlue(c) - qBlue(inverse)) < 64;
  if (!too_close) return inverse;
  return qGray(c) < 128 ? 0xFFFFFFFFu : 0xFF000000u;
}

class FrameOverlay : public QWidget {
 public:
  explicit FrameOverlay(const QRect& screen_rect)
      : QWidget(nullptr, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                             Qt::WindowTransparentForInput | Qt::X11BypassWindowManagerHint |
                             Qt::WindowDoesNotAcceptFocus),
        screen_rect_(screen_rect) {
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_DeleteOnClose, false);
    setObjectName(QStringLiteral("SpeedBarDragFrame"));
    setGeometry(screen_rect);
    ComposeImage(screen_rect);
    // Only the three-pixel ring belongs to the window, so the screen inside stays visible.
    const QRect own(0, 0, screen_rect.width(), screen_rect.height());
    QRegion ring(own);
    if (own.width() > 6 && own.height() > 6) ring -= QRegion(own.adjusted(3, 3, -3, -3));
    setMask(ring);
  }

  QRect ScreenRect() const { return screen_rect_; }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.drawImage(0, 0, image_);
  }

 private:
  void ComposeImage(const QRect& screen_rect) {
    const int w = screen_rect.width(), h = screen_rect.height();
    if (w <= 0 || h <= 0) return;
    // What lies under the frame, to invert it; a platform that cannot read the screen back gives
    // a null picture, and the dots then alternate black and white.
    QImage under;
    if (QScreen* screen = QGuiApplication::screenAt(screen_rect.center())) {
      const QRect geo = screen->geometry();
      under = screen->grabWindow(0, screen_rect.x() - geo.x(), screen_rect.y() - geo.y(), w, h)
                  .toImage()
                  .convertToFormat(QImage::Format_RGB32);
    }
    const bool can_invert = !under.isNull() && under.width() == w && under.height() == h;
    image_ = QImage(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y) {
      for (int x = 0; x < w; ++x) {
        QRgb c = can_invert ? under.pixel(x, y) : 0xFFC0C0C0u;
        if (IsDot(x, y, w, h))
          c = can_invert ? Inverted(c) : ((x + y) / 2 % 2 ? 0xFFFFFFFFu : 0xFF000000u);
        image_.setPixel(x, y, c);
      }
    }
  }

  QRect screen_rect_;
  QImage image_;
};

}  // namespace

TDragFrame::TDragFrame() = default;

TDragFrame::~TDragFrame() {
  Clear();
}

void TDragFrame::Draw(const QRect& screen_rect) {
  for (auto it = overlays_.begin(); it != overlays_.end(); ++it) {
    if (static_cast<FrameOverlay*>(it->get())->ScreenRect() == screen_rect) {
      overlays_.erase(it);
      return;
    }
  }
  auto overlay = std::make_unique<FrameOverlay>(screen_rect);
  overlay->show();
  overlays_.push_back(std::move(overlay));
}

void TDragFrame::Clear() {
  overlays_.clear();
}

QList<QRect> TDragFrame::Shown() const {
  QList<QRect> result;
  for (const auto& overlay : overlays_)
    result.append(static_cast<FrameOverlay*>(overlay.get())->ScreenRect());
  return result;
}

}  // namespace zorvelt
