// Centring a top-level window on its screen at its first showing, by its outer frame, and
// optionally giving the frame a designed outer size. Under a window manager the frame is not
// known when the window is shown: it comes some moments later, when the manager has put its
// frame around the window. The size and place are corrected then, unless the person has moved or
// resized the window meanwhile. Later showings keep the place where the window was left.
#pragma once

#include <QElapsedTimer>
#include <QMargins>
#include <QObject>
#include <QRect>
#include <QSize>
#include <QTimer>

class QWidget;

namespace zorvelt {

class TFirstPlacement : public QObject {
 public:
  // Watches `window` (and goes with it). An invalid `outer` keeps the window's own size.
  static void Install(QWidget* window, QSize outer = QSize());

  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  TFirstPlacement(QWidget* window, QSize outer);
  // Sizes and centres the window for the frame it has now.
  void Place();
  // Places again when the frame has changed; stops when the person has moved or resized the
  // window, or it is no longer in its normal state.
  void Check(bool moved, bool resized);
  void Finish();

  QWidget* window_;
  QSize outer_;
  enum class TState { Waiting, Settling, Done };
  TState state_ = TState::Waiting;
  // The frame margins the last placement was computed with, and the client rectangle it gave.
  QMargins margins_;
  QRect placed_;
  // The frame may come without any event that the window sees: it is also looked for by a poll,
  // for a while after the first showing.
  QTimer poll_;
  QElapsedTimer waited_;
};

}  // namespace zorvelt
