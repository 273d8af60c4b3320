// A named group of items on a speed bar. A section is a component, not a control: it draws
// nothing and only orders the items. Its caption is unique among the sections of one bar.
// Destroying a section destroys the items it still holds and takes it off its bar.
#pragma once

#include <QList>
#include <QObject>
#include <QString>

namespace zorvelt {

class TSpeedBar;
class TSpeedItem;

class TSpeedbarSection : public QObject {
  Q_OBJECT
  Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)
  // The position in the bar's section list; not part of a layout description.
  Q_PROPERTY(int Index READ Index WRITE SetIndex STORED false)

 public:
  explicit TSpeedbarSection(QObject* owner = nullptr);
  ~TSpeedbarSection() override;

  QString Caption() const { return caption_; }
  // Throws ESpeedbarError when another section of the same bar has this caption, unless the
  // section is being read from a layout description.
  void SetCaption(const QString& value);
  // -1 when the section is on no bar.
  int Index() const;
  // Moves the section within its bar, clamped to the list; nothing on no bar.
  void SetIndex(int value);

  TSpeedBar* Bar() const { return bar_; }
  int ItemCount() const { return static_cast<int>(items_.size()); }
  TSpeedItem* Item(int index) const { return items_.value(index); }
  const QList<TSpeedItem*>& Items() const { return items_; }

  void SetLoading(bool loading) { loading_ = loading; }
  bool IsLoading() const { return loading_; }

 private:
  friend class TSpeedBar;
  friend class TSpeedItem;

  QString caption_;
  QList<TSpeedItem*> items_;
  TSpeedBar* bar_ = nullptr;
  bool loading_ = false;
};

}  // namespace zorvelt
