// Lays out a window's client area by alignment: controls aligned to an edge take a strip of it in
// the order top, bottom, left, right (within one edge, in the order of their current position
// along it, nearest the edge first); then the client-aligned controls fill what is left. Controls
// with alNone keep the geometry they were given. A control's thickness across its edge is its
// current size, so re-docking a control to another edge is only a change of its alignment here.
#pragma once

#include <QLayout>
#include <QList>
#include <QRect>

#include "toolbar/align.h"

namespace zorvelt {

class TAlignLayout : public QLayout {
  Q_OBJECT
 public:
  explicit TAlignLayout(QWidget* parent = nullptr);
  ~TAlignLayout() override;

  // The alignment layout of the control's parent, or nullptr when the parent has none.
  static TAlignLayout* Of(const QWidget* control);
  // Gives a control's alignment to its parent's alignment layout, adding the control to it when
  // it is not held yet; nothing when the parent has no such layout.
  static void ApplyAlign(QWidget* control, TAlign align);

  // Adds a child control of the laid-out widget with the given alignment.
  void AddControl(QWidget* control, TAlign align);
  // Changes a control's alignment and lays the children out again (unless suspended).
  void SetControlAlign(QWidget* control, TAlign align);
  // alNone for a control that this layout does not hold.
  TAlign ControlAlign(const QWidget* control) const;
  // The controls in the order they were added, with their alignment.
  QList<QWidget*> Controls() const;

  // Suspends the alignment of the children; calls nest, and the outermost EnableAlign lays the
  // children out once.
  void DisableAlign();
  void EnableAlign();
  bool AlignDisabled() const { return disable_count_ > 0; }
  // Lays the children out now in the last rectangle the layout was given.
  void Realign();

  void addItem(QLayoutItem* item) override;
  int count() const override;
  QLayoutItem* itemAt(int index) const override;
  QLayoutItem* takeAt(int index) override;
  void setGeometry(const QRect& rect) override;
  QSize sizeHint() const override;
  QSize minimumSize() const override;

 private:
  struct Entry {
    QLayoutItem* item;
    TAlign align;
  };
  void AlignControls(const QRect& rect);
  int IndexOf(const QWidget* control) const;

  QList<Entry> entries_;
  QRect rect_;
  int disable_count_ = 0;
};

}  // namespace zorvelt
