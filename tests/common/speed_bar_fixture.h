// A window laid out by alignment that holds the main window's speed bar, read from the shipped
// layout description, above a client-aligned area: the setting the bar lives in. And the places
// of a bar's buttons, which its tests compare before and after a change.
#pragma once

#include <QHash>
#include <QPoint>
#include <QWidget>
#include <memory>
#include <vector>

#include "toolbar/align_layout.h"
#include "toolbar/speed_bar.h"
#include "toolbar/speed_bar_reader.h"
#include "toolbar/speed_item.h"

namespace zorvelt::testing {

struct MainBarWindow {
  explicit MainBarWindow(QSize client_size = QSize(700, 400)) {
    window = std::make_unique<QWidget>();
    layout = new TAlignLayout(window.get());
    const QHash<QString, TNotifyEvent> handlers{
        {QStringLiteral("N3Click"), [this](QObject*) { ++new_clicks; }},
        {QStringLiteral("N7Click"), [this](QObject*) { ++exit_clicks; }},
        {QStringLiteral("N13Click"), [this](QObject*) { ++about_clicks; }},
    };
    bar = TSpeedBarReader(window.get(), handlers)
              .Read(QStringLiteral(":/layouts/speed_bar.xml"), window.get());
    client = new QWidget;
    layout->AddControl(bar, bar->Align());
    layout->AddControl(client, alClient);
    window->resize(client_size);
    layout->setGeometry(QRect(QPoint(0, 0), client_size));
  }

  TSpeedItem* Item(const char* name) const { return window->findChild<TSpeedItem*>(name); }

  std::unique_ptr<QWidget> window;
  TAlignLayout* layout = nullptr;
  TSpeedBar* bar = nullptr;
  QWidget* client = nullptr;
  int new_clicks = 0;
  int exit_clicks = 0;
  int about_clicks = 0;
};

// The top-left corners of the bar's buttons, in the order ForEachItem gives them.
inline std::vector<QPoint> ButtonPositions(const TSpeedBar& bar) {
  std::vector<QPoint> positions;
  bar.ForEachItem([&](TSpeedItem* item) { positions.emplace_back(item->Left(), item->Top()); });
  return positions;
}

}  // namespace zorvelt::testing
