/*
 * Reads a speed bar from an XML layout description whose single root element is `<object
 * class="TSpeedBar">`, holding property, event and child object elements. TSpeedBarReader keeps
 * the component owner and the named handlers; each Read builds a Parser that walks the tokens
 * once, creating the bar, its sections and its items as their elements open and writing every
 * value in document order. Values are converted from text by the meta type of the property or
 * defined value they go to. When the document ends, the bar's Loaded runs first, then the sections
 * leave loading and the items get Loaded. Any failure throws EReadError naming the file and line,
 * after the bar and the unplaced items are deleted.
 */
#include "toolbar/speed_bar_reader.h"

#include <QFile>
#include <QImage>
#include <QMenu>
#include <QMetaProperty>
#include <QPixmap>
#include <QPointer>
#include <QStringList>
#include <QXmlStreamReader>
#include <functional>
#include <optional>
#include <vector>

#include "toolbar/speed_bar.h"
#include "toolbar/speed_item.h"
#include "toolbar/speedbar_section.h"
#include "toolbar/system_colors.h"

namespace zorvelt {

namespace {

// Built once, on the first call. A TColor may be written as one of these names; any other colour
// must be written in a form starting with '#'.
const QHash<QString, TColor>& ColorNames() {
  static const QHash<QString, TColor> names{
      {QStringLiteral("clBtnFace"), clBtnFace},
      {QStringLiteral("clBtnShadow"), clBtnShadow},
      {QStringLiteral("clBtnHighlight"), clBtnHighlight},
      {QStringLiteral("clBtnText"), clBtnText},
      {QStringLiteral("clWindowFrame"), clWindowFrame},
      {QStringLiteral("clGrayText"), clGrayText},
      {QStringLiteral("clActiveBorder"), clActiveBorder},
      {QStringLiteral("clWindowText"), clWindowText},
      {QStringLiteral("clBlack"), clBlack},
      {QStringLiteral("clWhite"), clWhite},
      {QStringLiteral("clGray"), clGray},
      {QStringLiteral("clNavy"), clNavy},
      {QStringLiteral("clBlue"), clBlue},
      {QStringLiteral("clFuchsia"), clFuchsia},
  };
  return names;
}

// One pass over one description. Objects are created as their elements open and are given
// their values in document order.
class Parser {
 public:
  // handlers is held by reference, so the map must outlive the parser; the reader passes its own
  // member, which does.
  Parser(QIODevice& device, const QString& file_name, QObject* owner,
         const QHash<QString, TNotifyEvent>& handlers)
      : xml_(&device), file_name_(file_name), owner_(owner), handlers_(handlers) {}

  // Tokens outside elements (declaration, comments, whitespace) are skipped. ReadBar consumes the
  // root element through its end tag, so any later start element is a second root.
  TSpeedBar* Run(QWidget* parent) {
    try {
      while (NextToken() != QXmlStreamReader::EndDocument) {
        if (!xml_.isStartElement()) continue;
        if (bar_) Fail(QStringLiteral("more than one root element"));
        ReadBar(parent);
      }
      if (!bar_) Fail(QStringLiteral("no <object class=\"TSpeedBar\"> in the description"));
      // The QPointers skip sections and items that were destroyed while the rest was being read.
      bar_->Loaded();
      for (const QPointer<TSpeedbarSection>& section : sections_)
        if (section) section->SetLoading(false);
      for (const QPointer<TSpeedItem>& item : items_)
        if (item) item->Loaded();
      return bar_;
    } catch (...) {
      // Items not yet placed belong to no bar; everything else goes with the bar.
      for (const QPointer<TSpeedItem>& item : items_)
        if (item && !item->Bar()) delete item.data();
      delete bar_;
      throw;
    }
  }

 private:
  // Callers pass the line saved when an element opened, because reading its text moves the reader
  // past it. The message reads "bar.xml:12: what".
  [[noreturn]] void Fail(const QString& what, qint64 line = -1) const {
    const qint64 at = line >= 0 ? line : xml_.lineNumber();
    throw TSpeedBarReader::EReadError(
        QStringLiteral("%1:%2: %3").arg(file_name_).arg(at).arg(what).toStdString());
  }

  // Every token passes through here, so a malformed document fails at the first bad token with the
  // XML reader's own message.
  QXmlStreamReader::TokenType NextToken() {
    const QXmlStreamReader::TokenType token = xml_.readNext();
    if (xml_.hasError()) Fail(xml_.errorString());
    return token;
  }

  QString Attribute(const char* name) const {
    return xml_.attributes().value(QLatin1String(name)).toString();
  }

  // Calls element for every child element of the current element, until its end.
  void ForEachChildElement(const std::function<void()>& element) {
    // The callback must leave the reader after the child's end tag, as ElementText and a nested
    // ForEachChildElement do. Otherwise the child's EndElement would end this loop early.
    while (true) {
      const QXmlStreamReader::TokenType token = NextToken();
      if (token == QXmlStreamReader::EndElement) return;
      if (token == QXmlStreamReader::StartElement) element();
      // Whitespace between elements is allowed; any other text is an error.
      if (token == QXmlStreamReader::Characters && !xml_.isWhitespace())
        Fail(QStringLiteral("unexpected text '%1'").arg(xml_.text().toString().trimmed()));
      if (token == QXmlStreamReader::EndDocument) Fail(QStringLiteral("unexpected end"));
    }
  }

  // ErrorOnUnexpectedElement makes a nested element inside a value an error instead of being
  // skipped.
  QString ElementText() {
    const QString text = xml_.readElementText(QXmlStreamReader::ErrorOnUnexpectedElement);
    if (xml_.hasError()) Fail(xml_.errorString());
    return text;
  }

  // BeginRead comes before any value and EndRead after the last child. Properties must precede the
  // child objects, while events may appear anywhere among them.
  void ReadBar(QWidget* parent) {
    if (xml_.name() != QLatin1String("object") || Attribute("class") != QLatin1String("TSpeedBar"))
      Fail(QStringLiteral("the root element must be <object class=\"TSpeedBar\">"));
    bar_ = new TSpeedBar(parent);
    bar_->setObjectName(Attribute("name"));
    bar_->SetComponentOwner(owner_);
    bar_->BeginRead();
    bool children_started = false;
    ForEachChildElement([&] {
      const auto name = xml_.name();
      if (name == QLatin1String("property")) {
        if (children_started)
          Fail(QStringLiteral("property '%1' after the child objects").arg(Attribute("name")));
        ReadProperty(bar_, &TSpeedBar::DefinedValueType,
                     [&](const QString& n, const QVariant& v) { bar_->ReadDefinedValue(n, v); });
      } else if (name == QLatin1String("event")) {
        ReadEvent(bar_);
      } else if (name == QLatin1String("object")) {
        children_started = true;
        ReadChild();
      } else {
        Fail(QStringLiteral("unexpected element <%1>").arg(name.toString()));
      }
    });
    bar_->EndRead();
  }

  // Non-empty names must be unique across every child in the description; empty names are not
  // tracked. Children belong to the component owner, or to the bar when there is none.
  void ReadChild() {
    const QString class_name = Attribute("class");
    const QString name = Attribute("name");
    if (!name.isEmpty()) {
      if (names_.contains(name)) Fail(QStringLiteral("duplicate component name '%1'").arg(name));
      names_.append(name);
    }
    QObject* owner = owner_ ? owner_ : bar_;
    if (class_name == QLatin1String("TSpeedbarSection")) {
      // Handed to the bar at once, while its caption is still empty; the caption read next is
      // kept as it stands.
      auto* section = new TSpeedbarSection(owner);
      section->setObjectName(name);
      section->SetLoading(true);
      sections_.push_back(section);
      bar_->AddSection(section);
      ForEachChildElement([&] {
        if (xml_.name() != QLatin1String("property"))
          Fail(QStringLiteral("unexpected element <%1> in a section").arg(xml_.name().toString()));
        // A section has no defined values: the lambda returning nullopt makes every name that is
        // not a meta property fail.
        ReadProperty(
            section, [](const QString&) { return std::optional<QMetaType>(); },
            [](const QString&, const QVariant&) {});
      });
    } else if (class_name == QLatin1String("TSpeedItem")) {
      auto* item = new TSpeedItem(owner);
      item->setObjectName(name);
      item->BeginRead();
      // Recorded at once, so Run's cleanup can still delete the item if reading fails before it
      // has a bar.
      items_.push_back(item);
      item->SetParentBar(bar_);
      ForEachChildElement([&] {
        const auto element = xml_.name();
        if (element == QLatin1String("property")) {
          ReadProperty(item, &TSpeedItem::DefinedValueType,
                       [&](const QString& n, const QVariant& v) { item->ReadDefinedValue(n, v); });
        } else if (element == QLatin1String("event")) {
          ReadEvent(item);
        } else {
          Fail(QStringLiteral("unexpected element <%1> in an item").arg(element.toString()));
        }
      });
      item->EndRead();
    } else if (class_name == QLatin1String("TSpeedbarButton")) {
      // Buttons cannot be described; a description that names one fails.
      Fail(QStringLiteral("a TSpeedbarButton is made by its TSpeedItem, not described"));
    } else {
      Fail(QStringLiteral("unknown class '%1'").arg(class_name));
    }
  }

  void ReadProperty(QObject* object,
                    const std::function<std::optional<QMetaType>(const QString&)>& defined_type,
                    const std::function<void(const QString&, const QVariant&)>& read_defined) {
    const qint64 line = xml_.lineNumber();
    const QString name = Attribute("name");
    if (name.isEmpty()) Fail(QStringLiteral("a property without a name"), line);
    const QMetaObject* meta = object->metaObject();
    const int index = meta->indexOfProperty(name.toLatin1().constData());
    // Qt's own lower-case properties are not part of a description.
    if (index >= 0 && name.at(0).isUpper()) {
      const QMetaProperty property = meta->property(index);
      // Names starting in lower case skip this branch and can only match a defined value, or fail.
      if (!property.isWritable())
        Fail(QStringLiteral("property '%1' is read-only").arg(name), line);
      QVariant value = Convert(property.metaType(), &property, name, line);
      // An EReadError raised here already carries its line and passes through as is. Any other
      // std::exception a setter throws is reported again with the property name and line.
      try {
        if (!property.write(object, value))
          Fail(QStringLiteral("property '%1' cannot take this value").arg(name), line);
      } catch (const TSpeedBarReader::EReadError&) {
        throw;
      } catch (const std::exception& error) {
        Fail(QStringLiteral("%1: %2").arg(name, QString::fromUtf8(error.what())), line);
      }
      return;
    }
    if (const std::optional<QMetaType> type = defined_type(name)) {
      // No property is passed, so a defined value is converted by its type alone; enumeration keys
      // do not apply to it.
      const QVariant value = Convert(*type, nullptr, name, line);
      try {
        read_defined(name, value);
      } catch (const std::exception& error) {
        Fail(QStringLiteral("%1: %2").arg(name, QString::fromUtf8(error.what())), line);
      }
      return;
    }
    // For example: "TSpeedItem has no property 'Foo'".
    Fail(QStringLiteral("%1 has no property '%2'").arg(ClassName(object), name), line);
  }

  // Sizes and positions in pixels, which the bar and its buttons add up.
  static bool IsMetric(const QString& name) {
    static const QStringList metrics{
        QStringLiteral("BtnWidth"),      QStringLiteral("BtnHeight"),
        QStringLiteral("BtnOffsetHorz"), QStringLiteral("BtnOffsetVert"),
        QStringLiteral("BevelWidth"),    QStringLiteral("BorderWidth"),
        QStringLiteral("Left"),          QStringLiteral("Top"),
        QStringLiteral("Width"),         QStringLiteral("Height"),
        QStringLiteral("Margin"),        QStringLiteral("Spacing")};
    return metrics.contains(name);
  }

  static QString ClassName(const QObject* object) {
    // The meta class name carries the namespace; removing it leaves e.g. "TSpeedBar" for messages.
    return QString::fromLatin1(object->metaObject()->className())
        .remove(QStringLiteral("zorvelt::"));
  }

  QVariant Convert(QMetaType type, const QMetaProperty* property, const QString& name,
                   qint64 line) {
    // A string list is read as `<item>` child elements, so it is handled before reading any
    // element text.
    if (type == QMetaType::fromType<QStringList>()) {
      QStringList list;
      ForEachChildElement([&] {
        if (xml_.name() != QLatin1String("item"))
          Fail(QStringLiteral("a list holds <item> elements"));
        list.append(ElementText());
      });
      return list;
    }
    const QString raw = ElementText();
    const QString text = raw.trimmed();
    // Enumerations are written by key name, never by number. A set such as "[sbAllowDrag,
    // sbFlatBtns]" becomes 0x01 | 0x04 = 0x05; empty entries are skipped, so "[]" gives 0.
    if (property && property->isEnumType()) {
      const QMetaEnum meta_enum = property->enumerator();
      int value = 0;
      if (property->isFlagType()) {
        // A set is written as in "[sbAllowDrag, sbFlatBtns]".
        if (!text.startsWith(QLatin1Char('[')) || !text.endsWith(QLatin1Char(']')))
          Fail(QStringLiteral("'%1' is not a set of %2 values").arg(text, name), line);
        for (const QString& part : text.mid(1, text.size() - 2).split(QLatin1Char(','))) {
          const QString key = part.trimmed();
          if (key.isEmpty()) continue;
          bool ok = false;
          const int bit = meta_enum.keyToValue(key.toLatin1().constData(), &ok);
          if (!ok) Fail(QStringLiteral("'%1' is not a value of %2").arg(key, name), line);
          value |= bit;
        }
      } else {
        bool ok = false;
        value = meta_enum.keyToValue(text.toLatin1().constData(), &ok);
        if (!ok) Fail(QStringLiteral("'%1' is not a value of %2").arg(text, name), line);
      }
      // QVariant copies type.sizeOf() bytes from &value, so the enumeration must be exactly as
      // large as the int it is built from.
      if (type.sizeOf() != sizeof(int))
        Fail(QStringLiteral("property '%1' has an enumeration of another size").arg(name), line);
      return QVariant(type, &value);
    }
    switch (type.id()) {
      case QMetaType::Int: {
        bool ok = false;
        const int value = text.toInt(&ok);
        if (!ok) Fail(QStringLiteral("'%1' is not a valid integer value").arg(text), line);
        // For example, BtnWidth 40000 fails here, while 32767 and -32767 are accepted.
        if (IsMetric(name) && (value > kMaxBarMetric || value < -kMaxBarMetric)) {
          Fail(QStringLiteral("%1 %2 is out of range; sizes and positions are at most %3")
                   .arg(name)
                   .arg(value)
                   .arg(kMaxBarMetric),
               line);
        }
        return value;
      }
      case QMetaType::UShort: {
        bool ok = false;
        // toUShort rejects negative values and values above 65535.
        const ushort value = text.toUShort(&ok);
        if (!ok) Fail(QStringLiteral("'%1' is not a valid integer value").arg(text), line);
        return QVariant::fromValue(value);
      }
      case QMetaType::Bool:
        // Case does not matter: "true" and "TRUE" both count.
        if (text.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0) return true;
        if (text.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0) return false;
        Fail(QStringLiteral("'%1' is not True or False").arg(text), line);
      // Strings keep their untrimmed text, so surrounding spaces survive; the Fail above never
      // returns, so control cannot fall into this case.
      case QMetaType::QString:
        return raw;
      case QMetaType::QPixmap: {
        // The text is a picture file name; an unreadable or missing file fails instead of leaving
        // an empty picture.
        const QPixmap picture(text);
        if (picture.isNull()) Fail(QStringLiteral("cannot load the picture '%1'").arg(text), line);
        return picture;
      }
      case QMetaType::QImage: {
        const QImage picture(text);
        if (picture.isNull()) Fail(QStringLiteral("cannot load the picture '%1'").arg(text), line);
        return picture;
      }
      default:
        break;
    }
    if (type == QMetaType::fromType<TColor>()) {
      if (const auto it = ColorNames().find(text); it != ColorNames().end())
        return QVariant::fromValue(*it);
      const QColor color = QColor::fromString(text);
      // QColor::fromString also accepts colour names such as "red"; the '#' test rejects them, so
      // only the names in ColorNames are read as names.
      if (!text.startsWith(QLatin1Char('#')) || !color.isValid())
        Fail(QStringLiteral("'%1' is not a colour").arg(text), line);
      return QVariant::fromValue(TColor(color));
    }
    if (type == QMetaType::fromType<QMenu*>()) {
      // The menu is searched by object name among the owner's descendants. Empty text gives a null
      // menu; without an owner, any non-empty name fails.
      QMenu* menu = owner_ ? owner_->findChild<QMenu*>(text) : nullptr;
      if (!menu && !text.isEmpty()) Fail(QStringLiteral("no menu named '%1'").arg(text), line);
      return QVariant::fromValue(menu);
    }
    Fail(QStringLiteral("property '%1' cannot be given in a description").arg(name), line);
  }

  void ReadEvent(QObject* object) {
    const qint64 line = xml_.lineNumber();
    const QString name = Attribute("name");
    const QString handler_name = ElementText().trimmed();
    // Handlers are found by the trimmed element text; the event is valid only if its name fits the
    // object's class.
    const auto handler = handlers_.find(handler_name);
    if (handler == handlers_.end())
      Fail(QStringLiteral("no handler named '%1'").arg(handler_name), line);
    if (auto* item = qobject_cast<TSpeedItem*>(object)) {
      // An item takes only OnClick and OnDblClick, and the bar takes only OnPosChanged; every
      // other pairing falls through to the failure below.
      if (name == QLatin1String("OnClick")) return item->SetOnClick(*handler);
      if (name == QLatin1String("OnDblClick")) return item->SetOnDblClick(*handler);
    } else if (auto* bar = qobject_cast<TSpeedBar*>(object)) {
      if (name == QLatin1String("OnPosChanged")) return bar->SetOnPosChanged(*handler);
    }
    Fail(QStringLiteral("%1 has no event '%2'").arg(ClassName(object), name), line);
  }

  QXmlStreamReader xml_;
  QString file_name_;
  QObject* owner_;
  const QHash<QString, TNotifyEvent>& handlers_;
  TSpeedBar* bar_ = nullptr;
  std::vector<QPointer<TSpeedbarSection>> sections_;
  std::vector<QPointer<TSpeedItem>> items_;
  // Child names seen so far in this description, checked by linear search.
  QStringList names_;
};

}  // namespace

TSpeedBarReader::TSpeedBarReader(QObject* owner, QHash<QString, TNotifyEvent> handlers)
    : owner_(owner), handlers_(std::move(handlers)) {}

TSpeedBar* TSpeedBarReader::Read(const QString& file_name, QWidget* parent) const {
  QFile file(file_name);
  // An unopenable file fails with the same exception type, with no line number in the message.
  if (!file.open(QIODevice::ReadOnly))
    throw EReadError(
        QStringLiteral("%1: cannot open: %2").arg(file_name, file.errorString()).toStdString());
  return Read(file, file_name, parent);
}

// Each call reads with a fresh parser, so no state carries over between descriptions. The new bar
// is a child of parent; with no parent, the caller owns it.
TSpeedBar* TSpeedBarReader::Read(QIODevice& device, const QString& file_name,
                                 QWidget* parent) const {
  Parser parser(device, file_name, owner_, handlers_);
  return parser.Run(parent);
}

}  // namespace zorvelt
