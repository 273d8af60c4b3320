/*
 * Tests TAlignLayout. A control aligned to an edge keeps its thickness across that edge and is
 * stretched along it, and the alClient control gets the area that remains. DisableAlign and
 * EnableAlign calls nest, so laying out waits until every disable has been matched by an enable.
 * Controls on the same edge stack in the order of their current positions, not the order they were
 * added.
 */
#include "toolbar/align_layout.h"

#include <gtest/gtest.h>

#include <QWidget>

namespace zorvelt {
namespace {

struct AlignCase {
  TAlign align;
  QRect bar;     // where a 46-thick bar lands in a 700 x 400 area
  QRect client;  // what the client-aligned control gets
};

class AlignLayoutEdges : public ::testing::TestWithParam<AlignCase> {};

TEST_P(AlignLayoutEdges, BarKeepsItsThicknessAndClientTakesTheRest) {
  // Worked example for alTop: the 46 x 46 bar keeps its height of 46 and is stretched to width
  // 700, and the client gets 400 - 46 = 354 rows starting at y 46.
  const AlignCase c = GetParam();
  QWidget window;
  auto* layout = new TAlignLayout(&window);
  auto* bar = new QWidget;
  bar->resize(46, 46);
  auto* client = new QWidget;
  layout->AddControl(bar, c.align);
  layout->AddControl(client, alClient);
  layout->setGeometry(QRect(0, 0, 700, 400));
  EXPECT_EQ(bar->geometry(), c.bar);
  EXPECT_EQ(client->geometry(), c.client);
}

INSTANTIATE_TEST_SUITE_P(
    Edges, AlignLayoutEdges,
    ::testing::Values(AlignCase{alTop, {0, 0, 700, 46}, {0, 46, 700, 354}},
                      AlignCase{alBottom, {0, 354, 700, 46}, {0, 0, 700, 354}},
                      AlignCase{alLeft, {0, 0, 46, 400}, {46, 0, 654, 400}},
                      AlignCase{alRight, {654, 0, 46, 400}, {0, 0, 654, 400}}));

TEST(AlignLayout, SuspendedAlignmentLaysOutOnceWhenResumed) {
  QWidget window;
  auto* layout = new TAlignLayout(&window);
  auto* bar = new QWidget;
  bar->resize(700, 46);
  auto* client = new QWidget;
  layout->AddControl(bar, alTop);
  layout->AddControl(client, alClient);
  layout->setGeometry(QRect(0, 0, 700, 400));

  layout->DisableAlign();
  // Two disables need two enables. After the first enable, the client still has its old alTop
  // geometry.
  layout->DisableAlign();
  bar->resize(46, 700);
  // The bar is resized to 46 x 700 first, so that under alLeft its width of 46 is what is kept and
  // its height becomes 400.
  layout->SetControlAlign(bar, alLeft);
  layout->EnableAlign();
  EXPECT_EQ(client->geometry(), QRect(0, 46, 700, 354)) << "still suspended";
  layout->EnableAlign();
  EXPECT_EQ(bar->geometry(), QRect(0, 0, 46, 400));
  EXPECT_EQ(client->geometry(), QRect(46, 0, 654, 400));
}

TEST(AlignLayout, SameEdgeStacksByCurrentPosition) {
  QWidget window;
  auto* layout = new TAlignLayout(&window);
  auto* first = new QWidget;
  auto* second = new QWidget;
  first->setGeometry(0, 50, 10, 20);
  // second starts at y 10, above first at y 50, so it is stacked first: it takes rows 0..29, and
  // first takes the 20 rows starting at 30.
  second->setGeometry(0, 10, 10, 30);
  layout->AddControl(first, alTop);
  layout->AddControl(second, alTop);
  layout->setGeometry(QRect(0, 0, 300, 300));
  EXPECT_EQ(second->geometry(), QRect(0, 0, 300, 30));
  EXPECT_EQ(first->geometry(), QRect(0, 30, 300, 20));
}

}  // namespace
}  // namespace zorvelt
