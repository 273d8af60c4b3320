// The reference: an empty main window with a document area and a menu, shown and painted once.
#include <QApplication>
#include <QMainWindow>
#include <QMdiArea>
#include <QMenuBar>

#include "paint_then_quit.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QMainWindow window;
  PaintThenQuit quit([&window] { return &window; });
  app.installEventFilter(&quit);
  window.setCentralWidget(new QMdiArea);
  QMenu* menu = window.menuBar()->addMenu(QStringLiteral("&File"));
  menu->addAction(QStringLiteral("&New"));
  menu->addAction(QStringLiteral("E&xit"));
  window.resize(708, 506);
  window.show();
  return QApplication::exec();
}
