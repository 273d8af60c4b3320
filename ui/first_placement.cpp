#include "ui/first_placement.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <algorithm>

namespace zorvelt {
namespace {

// How often and how long after the first showing the frame is looked for when no event brings it.
constexpr int kFramePollMs = 50;
constexpr int kFrameWaitMs = 10000;

// The frame as the window system knows it now. The widget's own frame geometry is updated only
// when the window moves or is resized, and the frame may come without either.
QMargins FrameMargins(const QWidget* window) {
  if (const QWindow* handle = window->windowHandle()) return handle->frameMargins();
  const QRect frame = window->frameGeometry();
  const QRect client = window->geometry();
  return QMargins(client.left() - frame.left(), client.top() - frame.top(),
                  frame.right() - client.right(), frame.bottom() - client.bottom());
}

}  // namespace

void TFirstPlacement::Install(QWidget* window, QSize outer) {
  // The placement is ours alone: a dialog not yet moved would place itself too (with a frame it
  // guesses from other windows) when it is shown.
  window->setAttribute(Qt::WA_Moved);
  window->installEventFilter(new TFirstPlacement(window, outer));
}

TFirstPlacement::TFirstPlacement(QWidget* window, QSize outer)
    : QObject(window), window_(window), outer_(outer) {
  poll_.setInterval(kFramePollMs);
  connect(&poll_, &QTimer::timeout, this, [this] {
    if (waited_.hasExpired(kFrameWaitMs))
      Finish();
    else
      Check(/*moved=*/false, /*resized=*/false);
  });
}

void TFirstPlacement::Place() {
  margins_ = FrameMargins(window_);
  const QSize frame_extra(margins_.left() + margins_.right(), margins_.top() + margins_.bottom());
  const QSize client = outer_.isValid() ? outer_ - frame_extra : window_->size();
  const QSize outer = client + frame_extra;
  const QScreen* screen = window_->screen() ? window_->screen() : QGuiApplication::primaryScreen();
  const QRect area = screen ? screen->geometry() : QRect(QPoint(0, 0), outer);
  const QPoint frame_pos(area.x() + std::max(0, (area.width() - outer.width()) / 2),
                         area.y() + std::max(0, (area.height() - outer.height()) / 2));
  // The client's own rectangle, so that the stale frame of the widget plays no part.
  placed_ = QRect(frame_pos + QPoint(margins_.left(), margins_.top()), client);
  window_->setGeometry(placed_);
  // Once the frame is known, the placement is final.
  if (!margins_.isNull()) Finish();
}

void TFirstPlacement::Finish() {
  state_ = TState::Done;
  poll_.stop();
}

void TFirstPlacement::Check(bool moved, bool resized) {
  if (window_->windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen)) {
    Finish();
  } else if (FrameMargins(window_) != margins_) {
    Place();
  } else if ((moved && window_->geometry().topLeft() != placed_.topLeft()) ||
             (resized && window_->size() != placed_.size())) {
    // With the frame unchanged, a move or resize elsewhere is the person's own.
    Finish();
  }
}

bool TFirstPlacement::eventFilter(QObject* watched, QEvent* event) {
  if (watched != window_ || state_ == TState::Done) return false;
  if (state_ == TState::Waiting) {
    if (event->type() == QEvent::Show) {
      state_ = TState::Settling;
      waited_.start();
      poll_.start();
      Place();
    }
    return false;
  }
  // Settling: no event tells of the frame itself. It is looked for when the window is moved,
  // resized, exposed or activated, and between those by the poll.
  switch (event->type()) {
    case QEvent::Hide:
      Finish();
      break;
    case QEvent::Move:
      Check(/*moved=*/true, /*resized=*/false);
      break;
    case QEvent::Resize:
      Check(/*moved=*/false, /*resized=*/true);
      break;
    case QEvent::Expose:
    case QEvent::WindowActivate:
      Check(/*moved=*/false, /*resized=*/false);
      break;
    default:
      break;
  }
  return false;
}

}  // namespace zorvelt
