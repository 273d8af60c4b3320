#include "toolbar/drag_frame.h"

#include <QPaintEvent>
#include <QPainter>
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

// The inverse of a pixel. Mid-grey inverts to nearly itself (the document area's grey would hide
// the frame), so there the dot takes black or white, whichever stands out.
QRgb Inverted(QRgb c) {
  const QRgb inverse = ~c | 0xFF000000u;
  const bool too_close = std::abs(qRed(c) - qRed(inverse)) < 64 &&
                         std::abs(qGreen(c) - qGreen(inverse)) < 64 &&
                         std::abs(qBlue(c) - qBlue(inverse)) < 64;
  if (!too_close) return inverse;
  return qGray(c) < 128 ? 0xFFFFFFFFu : 0xFF000000u;
}

// Covers the host and paints the dots, composed off screen; transparent everywhere else, to the
// mouse as well.
class FrameOverlay : public QWidget {
 public:
  explicit FrameOverlay(QWidget* host) : QWidget(host) {
    setObjectName(QStringLiteral("SpeedBarDragFrame"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
  }

  // Composes the dots of the frames (host coordinates) over what the host shows without them.
  void Compose(const QList<QRect>& frames) {
    QWidget* host = parentWidget();
    setGeometry(host->rect());
    // The host's content as it is drawn, rendered while this overlay paints nothing.
    QImage under(host->size(), QImage::Format_RGB32);
    under.fill(Qt::black);
    rendering_host_ = true;
    host->render(&under);
    rendering_host_ = false;

    image_ = QImage(host->size(), QImage::Format_ARGB32_Premultiplied);
    image_.fill(Qt::transparent);
    const QRect area = image_.rect();
    for (const QRect& frame : frames) {
      const QRect visible = frame.intersected(area);
      for (int y = visible.top(); y <= visible.bottom(); ++y) {
        for (int x = visible.left(); x <= visible.right(); ++x) {
          if (!IsDot(x - frame.x(), y - frame.y(), frame.width(), frame.height())) continue;
          // Where two frames cross, the second inverts the first, as drawing on the screen would.
          const QRgb shown = qAlpha(image_.pixel(x, y)) ? image_.pixel(x, y) : under.pixel(x, y);
          image_.setPixel(x, y, Inverted(shown));
        }
      }
    }
    update();
  }

 protected:
  void paintEvent(QPaintEvent* event) override {
    if (rendering_host_) return;
    QPainter painter(this);
    painter.drawImage(event->rect(), image_, event->rect());
  }

 private:
  bool rendering_host_ = false;
  QImage image_;
};

}  // namespace

TDragFrame::TDragFrame(QWidget* bar) : bar_(bar) {}

TDragFrame::~TDragFrame() {
  Clear();
}

void TDragFrame::Draw(const QRect& screen_rect) {
  if (!shown_.removeOne(screen_rect)) shown_.append(screen_rect);
  Update();
}

void TDragFrame::Clear() {
  shown_.clear();
  Update();
}

void TDragFrame::Update() {
  QWidget* host = bar_ ? bar_->parentWidget() : nullptr;
  // The overlay goes with the last frame, and with a host the bar no longer has.
  if (shown_.isEmpty() || !host || (overlay_ && overlay_->parentWidget() != host)) {
    delete overlay_;
    if (shown_.isEmpty() || !host) return;
  }
  if (!overlay_) overlay_ = new FrameOverlay(host);
  QList<QRect> frames;
  for (const QRect& r : shown_) frames.append(QRect(host->mapFromGlobal(r.topLeft()), r.size()));
  auto* overlay = static_cast<FrameOverlay*>(overlay_.data());
  overlay->Compose(frames);
  overlay->raise();
  overlay->show();
}

}  // namespace zorvelt
