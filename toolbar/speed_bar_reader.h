// Reads a speed bar from its layout description: an XML file whose root <object> is the bar,
// with <property> elements in the order they are to be set, optional <event> elements that name
// handlers, and child <object> elements for its sections and items (sections first). Values are
// set by name through Qt's property system, so every setter applies its own rule; the few extra
// values the bar and its items define ("Sections", "NewStyle", "InternalVer", "AllowDrag",
// "Section", "SectionName") go to them directly.
//
// A description that cannot be read is an error that names the file, the line and what is wrong.
#pragma once

#include <QHash>
#include <QIODevice>
#include <QObject>
#include <QString>
#include <QWidget>
#include <stdexcept>

#include "toolbar/speed_button.h"

namespace zorvelt {

class TSpeedBar;

class TSpeedBarReader {
 public:
  class EReadError : public std::runtime_error {
   public:
    using std::runtime_error::runtime_error;
  };

  // owner: the window the description belongs to; it owns the sections and items (their life is
  // still tied to the bar) and its child menus can be named as drop-down menus. handlers: the
  // window's event handlers, by the names the description gives them.
  explicit TSpeedBarReader(QObject* owner = nullptr, QHash<QString, TNotifyEvent> handlers = {});

  // Reads the file (a resource path such as ":/layouts/speed_bar.xml" or a file name) and
  // creates the bar as a child of parent. Throws EReadError.
  TSpeedBar* Read(const QString& file_name, QWidget* parent) const;
  // The same from an open device; file_name only names it in messages.
  TSpeedBar* Read(QIODevice& device, const QString& file_name, QWidget* parent) const;

 private:
  QObject* owner_;
  QHash<QString, TNotifyEvent> handlers_;
};

}  // namespace zorvelt
