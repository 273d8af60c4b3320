/*
 * Reads bar descriptions written as XML through TSpeedBarReader from an in-memory buffer, and
 * checks both the failures and the objects a good read builds. Description wraps the inner XML in
 * a TSpeedBar root and reads it into its own window, using a table that maps handler names to
 * callbacks. The parameterized BrokenDescription suite pairs each malformed file with the exact
 * "file:line: message" text of the EReadError thrown, and checks that the window is left with no
 * children. The other tests check how sections, items, the legacy alignment and event names are
 * resolved after a read that succeeds.
 */
#include "toolbar/speed_bar_reader.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QWidget>
#include <memory>
#include <string>

#include "toolbar/speed_bar.h"
#include "toolbar/speed_item.h"
#include "toolbar/speedbar_section.h"

namespace zorvelt {
namespace {

// A bar description with the given inner XML and the window it is read into.
struct Description {
  explicit Description(const QString& inner, const QString& head = {})
      : text(QStringLiteral("<?xml version=\"1.0\"?>\n<object class=\"TSpeedBar\" "
                            "name=\"Bar\">\n%1%2</object>\n")
                 .arg(head, inner)) {}

  // The handlers are moved into the reader. Names used in event elements must be keys of this
  // table. The window is passed both to the reader and to Read, and the tests find the objects
  // read under it with findChild.
  TSpeedBar* Read(QHash<QString, TNotifyEvent> handlers = {}) {
    // QBuffer works on the QByteArray it is given rather than on a copy, so bytes is declared
    // before buffer and outlives it.
    QByteArray bytes = text.toUtf8();
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    // The name "test.xml" is used only as the prefix of error messages.
    return TSpeedBarReader(&window, std::move(handlers)).Read(buffer, "test.xml", &window);
  }

  QString text;
  QWidget window;
};

// Holds one malformed file and the exact what() text it must produce. The what field also names
// the generated test and is what PrintTo prints.
struct BrokenCase {
  const char* what;
  QString text;  // the whole file
  std::string message;
};

QString Bar(const QString& inner) {
  return QStringLiteral("<object class=\"TSpeedBar\" name=\"Bar\">\n%1</object>\n").arg(inner);
}

// Makes gtest print a parameter by its label instead of dumping the struct's bytes.
void PrintTo(const BrokenCase& c, std::ostream* out) {
  *out << c.what;
}

class BrokenDescription : public ::testing::TestWithParam<BrokenCase> {};

TEST_P(BrokenDescription, NamesTheFileTheLineAndTheFault) {
  QWidget window;
  QByteArray bytes = GetParam().text.toUtf8();
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::ReadOnly);
  // Only N3Click is known. The "missing handler" case, which names N4Click, fails on the handler,
  // and the "unknown event" case, which uses N3Click, fails on the event name only.
  const QHash<QString, TNotifyEvent> handlers{{"N3Click", [](QObject*) {}}};
  try {
    // If Read returns, the test fails. Any exception other than EReadError escapes the try and
    // also fails the test.
    TSpeedBarReader(&window, handlers).Read(buffer, "bar.xml", &window);
    ADD_FAILURE() << "read without an error";
  } catch (const TSpeedBarReader::EReadError& error) {
    EXPECT_EQ(std::string(error.what()), GetParam().message);
  }
  // On error the reader must not leave a partly built bar parented to the window, such as the bar
  // made from the root before the faulty line.
  EXPECT_TRUE(window.children().isEmpty()) << "the half-read bar was left behind";
}

const QString kItem = QStringLiteral("<object class=\"TSpeedItem\" name=\"I\">\n%1</object>\n");

INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenDescription,
    ::testing::Values(
        BrokenCase{"not xml", "<object class=\"TSpeedBar\">\n<property name=\"Top\">1\n</object>\n",
                   "bar.xml:3: Opening and ending tag mismatch."},
        BrokenCase{"nameless property", Bar("<property>1</property>\n"),
                   "bar.xml:2: a property without a name"},
        BrokenCase{"empty", "", "bar.xml:1: Premature end of document."},
        BrokenCase{"other root", "<object class=\"TPanel\"/>\n",
                   "bar.xml:1: the root element must be <object class=\"TSpeedBar\">"},
        BrokenCase{"unknown property", Bar("<property name=\"Colour\">1</property>\n"),
                   "bar.xml:2: TSpeedBar has no property 'Colour'"},
        BrokenCase{"qt's own property", Bar("<property name=\"geometry\">1</property>\n"),
                   "bar.xml:2: TSpeedBar has no property 'geometry'"},
        BrokenCase{"integer", Bar("\n<property name=\"BtnWidth\">4O</property>\n"),
                   "bar.xml:3: '4O' is not a valid integer value"},
        BrokenCase{"boolean", Bar("<property name=\"ShowHint\">yes</property>\n"),
                   "bar.xml:2: 'yes' is not True or False"},
        BrokenCase{"enumeration", Bar("<property name=\"BevelInner\">bvSunken</property>\n"),
                   "bar.xml:2: 'bvSunken' is not a value of BevelInner"},
        BrokenCase{"set value", Bar("<property name=\"Options\">[sbAllowDrag, sbBig]</property>\n"),
                   "bar.xml:2: 'sbBig' is not a value of Options"},
        BrokenCase{"set brackets", Bar("<property name=\"Options\">sbAllowDrag</property>\n"),
                   "bar.xml:2: 'sbAllowDrag' is not a set of Options values"},
        BrokenCase{"refused value", Bar("<property name=\"Align\">alClient</property>\n"),
                   "bar.xml:2: Align: Cannot set this property value while Position is bpAuto"},
        BrokenCase{"picture", Bar("<property name=\"Wallpaper\">:/none.xpm</property>\n"),
                   "bar.xml:2: cannot load the picture ':/none.xpm'"},
        BrokenCase{"colour", Bar("<property name=\"Color\">clMauve</property>\n"),
                   "bar.xml:2: 'clMauve' is not a colour"},
        BrokenCase{"unknown class", Bar("<object class=\"TSpeedButton\" name=\"B\"/>\n"),
                   "bar.xml:2: unknown class 'TSpeedButton'"},
        BrokenCase{"described button", Bar("<object class=\"TSpeedbarButton\" name=\"B\"/>\n"),
                   "bar.xml:2: a TSpeedbarButton is made by its TSpeedItem, not described"},
        BrokenCase{"late property",
                   Bar("<object class=\"TSpeedbarSection\" name=\"S\"/>\n"
                       "<property name=\"BtnWidth\">4</property>\n"),
                   "bar.xml:3: property 'BtnWidth' after the child objects"},
        BrokenCase{"missing handler", Bar(kItem.arg("<event name=\"OnClick\">N4Click</event>\n")),
                   "bar.xml:3: no handler named 'N4Click'"},
        BrokenCase{"unknown event", Bar(kItem.arg("<event name=\"OnHover\">N3Click</event>\n")),
                   "bar.xml:3: TSpeedItem has no event 'OnHover'"},
        BrokenCase{"item property",
                   Bar(kItem.arg("<property name=\"Visible\">True</property>\n"
                                 "<property name=\"Width\">4</property>\n")),
                   "bar.xml:4: TSpeedItem has no property 'Width'"},
        BrokenCase{"duplicate name",
                   Bar("<object class=\"TSpeedbarSection\" name=\"S\"/>\n"
                       "<object class=\"TSpeedbarSection\" name=\"S\"/>\n"),
                   "bar.xml:3: duplicate component name 'S'"},
        BrokenCase{"huge size", Bar("<property name=\"BtnHeight\">1073741823</property>\n"),
                   "bar.xml:2: BtnHeight 1073741823 is out of range; sizes and positions are at "
                   "most 32767"},
        BrokenCase{"far position", Bar(kItem.arg("<property name=\"Left\">-40000</property>\n")),
                   "bar.xml:3: Left -40000 is out of range; sizes and positions are at most 32767"},
        BrokenCase{"stray text", Bar("BtnWidth 4\n"), "bar.xml:3: unexpected text 'BtnWidth 4'"}),
    [](const ::testing::TestParamInfo<BrokenCase>& info) {
      // gtest names may hold only letters, digits and underscores, so spaces and apostrophes
      // become '_'. For example, "qt's own property" becomes "qt_s_own_property".
      std::string name = info.param.what;
      for (char& c : name)
        if (c == ' ' || c == '\'') c = '_';
      return name;
    });

// This overload opens the path itself. Only the start of the message is fixed: the path, then
// "cannot open".
TEST(SpeedBarReader, MissingFileNamesIt) {
  QWidget window;
  try {
    TSpeedBarReader(&window).Read(":/layouts/none.xml", &window);
    ADD_FAILURE() << "read without an error";
  } catch (const TSpeedBarReader::EReadError& error) {
    EXPECT_TRUE(std::string(error.what()).starts_with(":/layouts/none.xml: cannot open"))
        << error.what();
  }
}

// The Sections list A, B, A yields only two sections, because the repeated caption is dropped.
// AllowDrag False clears sbAllowDrag while the default sbGrayedBtns stays set. InternalVer becomes
// StreamVersion.
TEST(SpeedBarReader, ExtraValuesOfTheBar) {
  Description d(
      "<property name=\"Sections\"><item>A</item><item>B</item><item>A</item></property>\n"
      "<property name=\"AllowDrag\">False</property>\n"
      "<property name=\"NewStyle\">True</property>\n"
      "<property name=\"InternalVer\">1</property>\n");
  TSpeedBar* bar = d.Read();
  ASSERT_EQ(bar->SectionCount(), 2);
  EXPECT_EQ(bar->Section(0)->Caption(), "A");
  EXPECT_EQ(bar->Section(1)->Caption(), "B");
  // Sections made from the list are parented to the window, not to the bar.
  EXPECT_EQ(bar->Section(0)->parent(), &d.window);
  EXPECT_FALSE(bar->Options().testFlag(sbAllowDrag));
  EXPECT_TRUE(bar->Options().testFlag(sbGrayedBtns));
  EXPECT_EQ(bar->StreamVersion(), 1);
  // Loading mode has ended by the time Read returns.
  EXPECT_FALSE(bar->IsLoading());
}

TEST(SpeedBarReader, SectionIsAddedBeforeItsCaptionIsRead) {
  // The child is added with an empty caption, so the caption read afterwards is kept even
  // though the "Sections" list made a section with the same caption.
  Description d(
      "<property name=\"Sections\"><item>A</item></property>\n"
      "<object class=\"TSpeedbarSection\" name=\"S\"><property name=\"Caption\">A</property>"
      "</object>\n");
  TSpeedBar* bar = d.Read();
  ASSERT_EQ(bar->SectionCount(), 2);
  EXPECT_EQ(bar->Section(1)->Caption(), "A");
  // The name attribute becomes the section's objectName.
  EXPECT_EQ(bar->Section(1)->objectName(), "S");
}

TEST(SpeedBarReader, ItemsGoToTheSectionTheyName) {
  Description d(
      "<object class=\"TSpeedbarSection\"><property name=\"Caption\">One</property></object>\n"
      "<object class=\"TSpeedbarSection\"><property name=\"Caption\">Two</property></object>\n" +
      kItem.arg("<property name=\"SectionName\">Two</property>") +
      QString(kItem)
          .replace("\"I\"", "\"J\"")
          .arg("<property name=\"SectionName\">Three</property>") +
      QString(kItem).replace("\"I\"", "\"K\"").arg("<property name=\"Section\">1</property>") +
      QString(kItem).replace("\"I\"", "\"L\"").arg("<property name=\"Section\">9</property>"));
  TSpeedBar* bar = d.Read();
  // Items are found under the window with findChild, since the window is where the read objects
  // are looked up.
  auto section_of = [&](const char* name) {
    return d.window.findChild<TSpeedItem*>(name)->SectionIndex();
  };
  EXPECT_EQ(section_of("I"), 1);
  EXPECT_EQ(section_of("J"), 0) << "a name that matches no section";
  EXPECT_EQ(section_of("K"), 1);
  EXPECT_EQ(section_of("L"), 1) << "clamped to the last section";
  EXPECT_EQ(bar->Section(1)->ItemCount(), 3);
}

// An item is read while the bar has no sections, so a section with an empty caption is made for
// it. The button takes the default 24 x 23 size.
TEST(SpeedBarReader, ItemWithoutAnySectionMakesOne) {
  Description d(kItem.arg("<property name=\"Visible\">True</property>"));
  TSpeedBar* bar = d.Read();
  ASSERT_EQ(bar->SectionCount(), 1);
  EXPECT_EQ(bar->Section(0)->Caption(), "");
  TSpeedItem* item = d.window.findChild<TSpeedItem*>("I");
  EXPECT_EQ(item->Button()->parentWidget(), bar) << "visible items stand on the bar once loaded";
  EXPECT_EQ(item->Button()->size(), QSize(24, 23));
}

// A description without InternalVer has its stored alNone replaced by alTop. With InternalVer 1,
// the same alNone is kept.
TEST(SpeedBarReader, LegacyDescriptionWithoutAnEdgeIsPutOnTheTop) {
  struct Case {
    QString version;
    TAlign align;
  };
  for (const Case& c :
       {Case{"", alTop}, Case{"<property name=\"InternalVer\">1</property>\n", alNone}}) {
    Description d(c.version + "<property name=\"Align\">alNone</property>\n");
    EXPECT_EQ(d.Read()->Align(), c.align);
  }
}

// One handler name serves three events. Two belong to the item, and OnPosChanged belongs to the
// bar, passed through head.
TEST(SpeedBarReader, EventsReachTheirHandlers) {
  Description d(
      kItem.arg("<event name=\"OnClick\">Go</event><event name=\"OnDblClick\">Go</event>"),
      "<event name=\"OnPosChanged\">Go</event>\n");
  int calls = 0;
  TSpeedBar* bar = d.Read({{"Go", [&](QObject*) { ++calls; }}});
  TSpeedItem* item = d.window.findChild<TSpeedItem*>("I");
  // Each accessor returns the stored callable, which is called here directly with its sender;
  // three calls raise the counter to 3.
  item->OnClick()(item);
  item->OnDblClick()(item);
  bar->OnPosChanged()(bar);
  EXPECT_EQ(calls, 3);
}

}  // namespace
}  // namespace zorvelt
