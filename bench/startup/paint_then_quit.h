// Ends the application right after the watched window (or any widget in it) has been painted for
// the first time, so that a process's whole run covers start-up, creation and the first paint,
// and nothing more. Installed on the application before the window exists, so that a paint during
// creation is seen too.
#pragma once

#include <QApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>
#include <functional>

class PaintThenQuit : public QObject {
 public:
  explicit PaintThenQuit(std::function<QWidget*()> window) : window_(std::move(window)) {}

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && !armed_) {
      auto* widget = qobject_cast<QWidget*>(watched);
      QWidget* window = window_();
      if (widget && window && widget->window() == window) {
        armed_ = true;
        // After the paint has been delivered and flushed.
        QTimer::singleShot(0, qApp, &QCoreApplication::quit);
      }
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  std::function<QWidget*()> window_;
  bool armed_ = false;
};
