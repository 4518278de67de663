/*
 * Gives scripts access to a tree of Qt objects by name. A node wraps one object, hands out nodes
 * for its named children and reads or writes its properties. A property name is looked up first
 * among the built-in ones, whose positions and sizes are in character units, then among the
 * object's own Qt and dynamic properties, and for a root node with a separate screen among the
 * screen's. An empty optional from one stage sends the search on to the next, while a refusal ends
 * it. Once `object_` is null a node reports no children or properties and refuses writes.
 */
#include "framework/screens/widget_script_node.h"

#include "framework/object_path.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMetaProperty>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTextEdit>
#include <QValidator>
#include <algorithm>
#include <cmath>

namespace deruriro::framework {

using script::SetResult;

namespace {

// Script names match in any case: "Caption" and "CAPTION" are the same property.
bool same(const QString& a, QLatin1String b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

bool isNumber(const QVariant& value)
{
    // The type is tested, not convertibility: the text "12" and a logical are not numbers here.
    // NaN and the infinities are turned away as well.
    const int type = value.metaType().id();
    return (type == QMetaType::Double || type == QMetaType::Int || type == QMetaType::LongLong)
           && std::isfinite(value.toDouble());
}

bool isText(const QVariant& value)
{
    // Numbers pass because the callers turn them into text with `toString()`, so 12 becomes "12".
    return value.metaType().id() == QMetaType::QString || isNumber(value);
}

bool isLogical(const QVariant& value)
{
    // Text is left out on purpose of the type test, so "true" is not taken for a logical even
    // though QVariant could convert it.
    return value.metaType().id() == QMetaType::Bool || isNumber(value);
}

std::optional<QVariant> readQtProperty(const QObject* object, const QString& name)
{
    const QMetaObject* meta = object->metaObject();
    // The count includes inherited properties. Declared ones are searched before dynamic ones, so
    // they win when names coincide.
    for (int i = 0; i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        if (same(name, QLatin1String(property.name())))
            return property.read(object);
    }
    for (const QByteArray& dynamic : object->dynamicPropertyNames()) {
        // Qt keeps its own internal dynamic properties under the prefix `_q_`; scripts neither see
        // nor change them.
        if (!dynamic.startsWith("_q_") && name.compare(QString::fromUtf8(dynamic), Qt::CaseInsensitive) == 0)
            return object->property(dynamic.constData());
    }
    return std::nullopt;
}

// Nothing when the object has no property of that name. A dynamic property keeps its type, so a
// text cannot replace the number a screen keeps there; none is created, so a mistyped name fails.
std::optional<SetResult> writeQtProperty(QObject* object, const QString& name, const QVariant& value)
{
    const QMetaObject* meta = object->metaObject();
    for (int i = 0; i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        if (!same(name, QLatin1String(property.name())))
            continue;
        // A read-only property answers with a refusal, not with nothing; otherwise `setProperty`
        // would go on and write a property of the same name on the screen.
        if (!property.isWritable())
            return SetResult::Refused;
        QVariant converted = value;
        // The value must convert to the declared type: for an int property "12" is written as 12
        // and "abc" is refused. A property declared as QVariant takes the value as it comes.
        if (property.metaType().id() != QMetaType::QVariant && !converted.convert(property.metaType()))
            return SetResult::Refused;
        return property.write(object, converted) ? SetResult::Done : SetResult::Refused;
    }
    for (const QByteArray& dynamic : object->dynamicPropertyNames()) {
        if (dynamic.startsWith("_q_") || name.compare(QString::fromUtf8(dynamic), Qt::CaseInsensitive) != 0)
            continue;
        const QVariant old = object->property(dynamic.constData());
        QVariant converted = value;
        // With 5 stored as an int, "7" is stored as the number 7 and "abc" is refused, leaving the
        // 5.
        if (old.isValid() && old.metaType() != converted.metaType() && !converted.convert(old.metaType()))
            return SetResult::Refused;
        object->setProperty(dynamic.constData(), converted);
        // `QObject::setProperty` returns false for dynamic properties even when it has stored the
        // value, so its result is no use as a success flag.
        return SetResult::Done;
    }
    return std::nullopt;
}

QStringList qtPropertyNames(const QObject* object)
{
    QStringList names;
    const QMetaObject* meta = object->metaObject();
    for (int i = 0; i < meta->propertyCount(); ++i)
        names.append(QString::fromLatin1(meta->property(i).name()));
    for (const QByteArray& dynamic : object->dynamicPropertyNames()) {
        if (!dynamic.startsWith("_q_"))
            names.append(QString::fromUtf8(dynamic));
    }
    return names;
}

// A line edit's setText cuts silently at its maximum length and ignores its validator; a preset is
// held to what the person could type.
bool acceptsText(const QLineEdit& edit, const QString& text)
{
    if (text.size() > edit.maxLength())
        return false;
    if (const QValidator* validator = edit.validator()) {
        // `validate()` may rewrite its argument, so it gets a copy. An intermediate result passes,
        // since a person could also have typed that far.
        QString copy = text;
        int position = 0;
        return validator->validate(copy, position) != QValidator::Invalid;
    }
    return true;
}

// Positions and sizes the window system can hold: a larger one would wrap around or ask for a
// window of any size.
constexpr int kMaxPixels = 32767;

// Character units as pixels, when they come to a whole number of pixels within the bounds.
std::optional<int> pixels(double units, double perUnit, int least, int most)
{
    const double px = std::round(units * perUnit);
    // The range is tested on the double, because converting one outside int's range is undefined.
    // At 8 pixels a unit, 10.3 units make 82.4 and round to 82.
    if (!std::isfinite(px) || px < least || px > most)
        return std::nullopt;
    return int(px);
}

} // namespace

WidgetScriptNode::WidgetScriptNode(QObject* form, CharUnits units, QObject* screen)
    : WidgetScriptNode(form, units, true)
{
    // When form and screen are one object, `screen_` stays unset, so its properties are not
    // searched twice.
    if (screen != form)
        screen_ = screen;
}

// The name is copied, so `name()` still answers after the object is gone; a later renaming does
// not reach it.
WidgetScriptNode::WidgetScriptNode(QObject* object, CharUnits units, bool root)
    : object_(object), units_(units), root_(root), name_(object ? object->objectName() : QString())
{
    // Both factors must be positive, as units are converted in both directions. The check exists
    // in debug builds only.
    Q_ASSERT(units.pixelsPerColumn() > 0 && units.pixelsPerRow() > 0);
}

WidgetScriptNode::~WidgetScriptNode() = default;

QString WidgetScriptNode::name() const
{
    return name_;
}

script::ScriptNode* WidgetScriptNode::child(const QString& name)
{
    if (!object_ || name.isEmpty())
        return nullptr;
    // The object tree is searched on every call, so controls added or renamed since the last one
    // are found correctly.
    QObject* found = findChildNamed(object_, name);
    if (!found)
        return nullptr;
    // Nodes whose object has gone are dropped here. This node owns its children, so a pointer
    // returned earlier for such an object is invalid after the next call that gets this far.
    std::erase_if(children_, [](const auto& node) { return !node->object_; });
    for (const auto& node : children_) {
        // Asking again for the same object gives the same node, along with the children it has
        // already handed out.
        if (node->object_ == found)
            return node.get();
    }
    // Children are not roots: they get the form's units but no screen to fall back on.
    children_.push_back(std::unique_ptr<WidgetScriptNode>(new WidgetScriptNode(found, units_, false)));
    return children_.back().get();
}

QStringList WidgetScriptNode::childNames() const
{
    QStringList names;
    if (!object_)
        return names;
    for (const QObject* candidate : namedChildren(object_))
        names.append(candidate->objectName());
    return names;
}

QStringList WidgetScriptNode::propertyNames() const
{
    QStringList names;
    if (!object_)
        return names;
    static const char* const kBuiltIns[] = {"caption", "top", "left", "width", "height", "visible", "enabled", "value"};
    for (const char* candidate : kBuiltIns) {
        // A built-in name is listed only if this object answers to it; a plain panel, for
        // instance, has no "value".
        if (builtIn(QString::fromLatin1(candidate)))
            names.append(QString::fromLatin1(candidate));
    }
    names += qtPropertyNames(object_);
    if (screen_)
        names += qtPropertyNames(screen_);
    // QWidget declares width, height, visible and enabled itself, and the screen repeats many
    // names of the form.
    names.removeDuplicates();
    return names;
}

std::optional<QVariant> WidgetScriptNode::property(const QString& name) const
{
    if (!object_)
        return std::nullopt;
    // Built-in names come first because QWidget has properties of the same names in other units:
    // "width" must give columns, not Qt's pixels.
    if (std::optional<QVariant> value = builtIn(name))
        return value;
    if (std::optional<QVariant> value = readQtProperty(object_, name))
        return value;
    if (screen_)
        return readQtProperty(screen_, name);
    return std::nullopt;
}

SetResult WidgetScriptNode::setProperty(const QString& name, const QVariant& value)
{
    if (!object_)
        return SetResult::Refused;
    // Same order as in `property()`, so a script writes to the property it would read.
    if (std::optional<SetResult> result = setBuiltIn(name, value))
        return *result;
    if (std::optional<SetResult> result = writeQtProperty(object_, name, value))
        return *result;
    if (screen_) {
        if (std::optional<SetResult> result = writeQtProperty(screen_, name, value))
            return *result;
    }
    return SetResult::NoSuchProperty;
}

std::optional<QVariant> WidgetScriptNode::builtIn(const QString& name) const
{
    const auto* widget = qobject_cast<const QWidget*>(object_.data());
    if (!widget)
        return std::nullopt;
    const QWidget* frame = widget;
    // A form in an MDI area sits at a fixed place inside its subwindow, so its position on the
    // area is that of the subwindow.
    if (root_) {
        if (const auto* sub = qobject_cast<const QMdiSubWindow*>(widget->parentWidget()))
            frame = sub;
    }
    if (same(name, QLatin1String("caption"))) {
        if (const auto* label = qobject_cast<const QLabel*>(widget))
            return label->text();
        if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
            return button->text();
        if (const auto* box = qobject_cast<const QGroupBox*>(widget))
            return box->title();
        // Only the form itself and real windows have a title for a caption; other controls without
        // a text of their own have none.
        if (root_ || widget->isWindow())
            return widget->windowTitle();
        return std::nullopt;
    }
    if (same(name, QLatin1String("top")))
        return units_.pixelsToRows(frame->y());
    if (same(name, QLatin1String("left")))
        return units_.pixelsToColumns(frame->x());
    // The size is that of the form even inside a subwindow, without the title bar and borders,
    // unlike the position above.
    if (same(name, QLatin1String("width")))
        return units_.pixelsToColumns(widget->width());
    if (same(name, QLatin1String("height")))
        return units_.pixelsToRows(widget->height());
    if (same(name, QLatin1String("visible"))) {
        // A control of a form not yet shown is not hidden until someone hides it; a window is
        // hidden until shown, and counts as visible unless hidden on purpose.
        if (widget->isWindow())
            return !(widget->isHidden() && widget->testAttribute(Qt::WA_WState_ExplicitShowHide));
        return !widget->isHidden();
    }
    // The attribute tells whether this control was disabled itself. `isEnabled()` would also be
    // false for an untouched control in a disabled parent.
    if (same(name, QLatin1String("enabled")))
        return !widget->testAttribute(Qt::WA_ForceDisabled);
    if (same(name, QLatin1String("value"))) {
        if (const auto* edit = qobject_cast<const QLineEdit*>(widget))
            return edit->text();
        if (const auto* edit = qobject_cast<const QPlainTextEdit*>(widget))
            return edit->toPlainText();
        if (const auto* edit = qobject_cast<const QTextEdit*>(widget))
            return edit->toPlainText();
        if (const auto* button = qobject_cast<const QAbstractButton*>(widget); button && button->isCheckable())
            return button->isChecked();
        if (const auto* combo = qobject_cast<const QComboBox*>(widget))
            return combo->currentText();
        // Leaves the name to the Qt properties, which is how a slider's or a spin box's own
        // "value" is reached.
        return std::nullopt;
    }
    return std::nullopt;
}

std::optional<SetResult> WidgetScriptNode::setBuiltIn(const QString& name, const QVariant& value)
{
    auto* widget = qobject_cast<QWidget*>(object_.data());
    if (!widget)
        return std::nullopt;
    QWidget* frame = widget;
    if (root_) {
        if (auto* sub = qobject_cast<QMdiSubWindow*>(widget->parentWidget()))
            frame = sub;
    }

    if (same(name, QLatin1String("caption"))) {
        // Asking the reader first keeps both sides agreed on what has a caption, so the last
        // branch below meets only the form or a window.
        if (!builtIn(name))
            return std::nullopt;
        if (!isText(value))
            return SetResult::Refused;
        const QString text = value.toString();
        if (auto* label = qobject_cast<QLabel*>(widget))
            label->setText(text);
        else if (auto* button = qobject_cast<QAbstractButton*>(widget))
            button->setText(text);
        else if (auto* box = qobject_cast<QGroupBox*>(widget))
            box->setTitle(text);
        else
            widget->setWindowTitle(text);
        return SetResult::Done;
    }
    const bool top = same(name, QLatin1String("top"));
    const bool left = same(name, QLatin1String("left"));
    if (top || left) {
        // Negative positions are allowed, so a control can be placed beyond the left or top edge.
        // With 20 pixels to a row, a top of 2.5 moves it to 50.
        const std::optional<int> at = isNumber(value) ? pixels(value.toDouble(), top ? units_.pixelsPerRow() : units_.pixelsPerColumn(),
                                                               -kMaxPixels, kMaxPixels)
                                                      : std::nullopt;
        if (!at)
            return SetResult::Refused;
        if (top)
            frame->move(frame->x(), *at);
        else
            frame->move(*at, frame->y());
        return SetResult::Done;
    }
    const bool width = same(name, QLatin1String("width"));
    const bool height = same(name, QLatin1String("height"));
    if (width || height) {
        // A window no larger than its screen, a control no larger than the window system draws.
        int most = kMaxPixels;
        if (frame->isWindow() && frame->screen()) {
            // The virtual size spans all monitors that form one desktop, so a window may be wider
            // than a single monitor.
            const QSize screen = frame->screen()->virtualSize();
            most = std::min(most, width ? screen.width() : screen.height());
        }
        const std::optional<int> length = isNumber(value) ? pixels(value.toDouble(), width ? units_.pixelsPerColumn() : units_.pixelsPerRow(),
                                                                   0, most)
                                                          : std::nullopt;
        if (!length)
            return SetResult::Refused;
        // A subwindow is resized by the difference, which keeps its borders: for a form 300 wide
        // in a subwindow of 310, a new width of 400 makes the subwindow 410.
        QSize size = widget->size();
        if (width)
            size.setWidth(*length);
        else
            size.setHeight(*length);
        // A subwindow lays out its form: the form's size changes through the subwindow's.
        if (frame != widget)
            frame->resize(frame->size() + (size - widget->size()));
        else
            widget->resize(size);
        return SetResult::Done;
    }
    if (same(name, QLatin1String("visible"))) {
        if (!isLogical(value))
            return SetResult::Refused;
        widget->setVisible(value.toBool());
        return SetResult::Done;
    }
    if (same(name, QLatin1String("enabled"))) {
        if (!isLogical(value))
            return SetResult::Refused;
        // Sets or clears the very attribute that `builtIn` reads, so the value reads back as
        // written even under a disabled parent.
        widget->setEnabled(value.toBool());
        return SetResult::Done;
    }
    if (same(name, QLatin1String("value"))) {
        if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
            // Text that does not fit is refused whole: with a maximum length of 5, "ABCDEF" leaves
            // the old text in place.
            if (!isText(value) || !acceptsText(*edit, value.toString()))
                return SetResult::Refused;
            edit->setText(value.toString());
            return SetResult::Done;
        }
        if (auto* edit = qobject_cast<QPlainTextEdit*>(widget)) {
            if (!isText(value))
                return SetResult::Refused;
            edit->setPlainText(value.toString());
            return SetResult::Done;
        }
        if (auto* edit = qobject_cast<QTextEdit*>(widget)) {
            if (!isText(value))
                return SetResult::Refused;
            edit->setPlainText(value.toString());
            return SetResult::Done;
        }
        if (auto* button = qobject_cast<QAbstractButton*>(widget); button && button->isCheckable()) {
            // A logical, or 0 and 1 as the sites' programs wrote a check box's value.
            if (!isLogical(value) || (isNumber(value) && value.toDouble() != 0 && value.toDouble() != 1))
                return SetResult::Refused;
            button->setChecked(value.toBool());
            return SetResult::Done;
        }
        if (auto* combo = qobject_cast<QComboBox*>(widget)) {
            if (!isText(value))
                return SetResult::Refused;
            const QString text = value.toString();
            if (combo->isEditable()) {
                combo->setCurrentText(text);
                return SetResult::Done;
            }
            // On a list that cannot be edited, `setCurrentText` would ignore an unknown text
            // without a sign. The search is exact and case-sensitive, and a miss is reported as a
            // refusal.
            const int index = combo->findText(text);
            if (index < 0)
                return SetResult::Refused;
            combo->setCurrentIndex(index);
            return SetResult::Done;
        }
        return std::nullopt;
    }
    return std::nullopt;
}

} // namespace deruriro::framework
