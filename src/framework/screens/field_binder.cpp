/*
 * Moves values between form inputs and the current rows of their views. `bindAll` records one
 * `Binding` per input and connects its signals; `refresh` goes from row to input, `write` from
 * input to row. Both directions meet in `shownText` and `shownChecked`: `show` and a successful
 * `write` set them, and `edited` compares against them to decide whether there is anything to
 * write. `showing_` is raised while the binder itself fills the inputs, so the signals this causes
 * write nothing back.
 */
#include "framework/screens/field_binder.h"

#include "core/field_text.h"
#include "core/messages.h"
#include "framework/screens/input_gate.h"
#include "platform/text/big5_width.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QWidget>

namespace deruriro::framework {
namespace {

// A tick box shows a logical, or a number 0/1 as the flags of many tables are: ticked when it is 1;
// any other number (a 2 another program stored) counts as not set.
bool ticked(const db::Value& v) { return v.type() == db::FieldType::Logical ? v.toBool() : v.toNumber() == 1; }

// The value must have the field's own type. `bindAll` lets only logical, integer and numeric
// fields reach a tick box, so the default case stands for the logical one.
db::Value tick(const db::FieldDef& field, bool on)
{
    switch (field.type) {
    case db::FieldType::Integer: return db::Value::integer(on ? 1 : 0);
    case db::FieldType::Numeric: return db::Value::numeric(on ? 1 : 0);
    default: return db::Value::logical(on);
    }
}

bool tickable(db::FieldType type)
{
    return type == db::FieldType::Logical || type == db::FieldType::Integer || type == db::FieldType::Numeric;
}

// A form is checked strictly in a debug build and wherever the application asks for it (the tests).
bool strictSources()
{
#ifndef NDEBUG
    return true;
#else
    return qApp && qApp->property(kStrictBindingsProperty).toBool();
#endif
}

} // namespace

QValidator::State Big5WidthValidator::validate(QString& input, int&) const
{
    // Chinese characters count two bytes in Big5, so a width of 10 holds five of them or ten Latin
    // letters. `Invalid` rather than `Intermediate` makes the line edit reject the keystroke
    // itself.
    return text::big5Width(input) <= width_ ? Acceptable : Invalid;
}

FieldBinder::FieldBinder(db::DataSession& session, core::Services& services, QObject* parent)
    : QObject(parent), session_(session), services_(services)
{
}

const db::FieldDef* FieldBinder::fieldOf(const Binding& b) const
{
    // Looked up by name at each call instead of being kept in the binding, so a view no longer
    // found in the session gives null rather than a stale pointer.
    db::RowSet* view = session_.find(b.view);
    const int field = view ? view->fieldIndex(b.field) : -1;
    return field < 0 ? nullptr : &view->fields()[size_t(field)].field;
}

void FieldBinder::bindAll(QWidget* form)
{
    InputGate* gate = InputGate::of(form);
    for (QWidget* input : form->findChildren<QWidget*>()) {
        const QString source = input->property("controlSource").toString().trimmed();
        const qsizetype dot = source.indexOf(u'.');
        // Skips both a source without a dot (-1) and one that starts with it (0). "HDR_V.note" has
        // its dot at 5 and splits into view "HDR_V" and field "note"; any later dot stays in the
        // field name.
        if (dot <= 0)
            continue;
        Binding b{input, source.left(dot), source.mid(dot + 1), {}, {}, false};
        db::RowSet* view = session_.find(b.view);
        const int field = view ? view->fieldIndex(b.field) : -1;
        const auto refuse = [&](const char* why) {
            // An input that names what is not there would show nothing and write nothing.
            if (strictSources())
                throw std::logic_error(u"%1 (%2): %3"_qs.arg(input->objectName(), source,
                                                                          QString::fromLatin1(why)).toStdString());
        };
        if (!view) {
            refuse("its view is not open");
            continue;
        }
        if (field < 0) {
            refuse("its view has no such field");
            continue;
        }
        const db::FieldDef& def = view->fields()[size_t(field)].field;
        if (auto* line = qobject_cast<QLineEdit*>(input)) {
            if (def.type == db::FieldType::Character && def.width > 0)
                line->setValidator(new Big5WidthValidator(def.width, line));
            // The handlers capture the widget and look its binding up when they run. A pointer to
            // the `Binding` itself would dangle as soon as `bindings_` grows and moves its
            // elements.
            connect(line, &QLineEdit::editingFinished, this, [this, line] {
                if (Binding* bound = bindingOf(line); bound && !showing_)
                    (void)write(*bound);
            });
            // Behind the gate a text the field cannot take keeps the focus before the box is left.
            if (gate)
                gate->bindField(line, def.type, [self = QPointer<FieldBinder>(this), line]() -> std::optional<Refusal> {
                    const Binding* bound = self ? self->bindingOf(line) : nullptr;
                    if (!bound)
                        return std::nullopt;
                    const std::optional<db::Error> error = self->refusal(*bound);
                    if (!error)
                        return std::nullopt;
                    core::Services& services = self->services_;
                    // The returned function may run later, so it holds its own copy of the text
                    // and a reference to the services, not to the binder.
                    return Refusal([&services, text = error->message] {
                        core::msgbox(services.messages, core::MessageKind::Stop, text);
                    });
                });
        } else if (auto* box = qobject_cast<QCheckBox*>(input)) {
            if (!tickable(def.type)) {
                refuse("a tick box shows a logical or a number 0/1");
                continue;
            }
            // `setChecked` in `show` emits `toggled` too; without the `showing_` test a refresh
            // would start writes of its own.
            connect(box, &QCheckBox::toggled, this, [this, box] {
                if (Binding* bound = bindingOf(box); bound && !showing_)
                    (void)write(*bound);
            });
        } else if (auto* memo = qobject_cast<QPlainTextEdit*>(input)) {
            // No signal is connected for a memo: its text goes to the row in `commitInputs`.
            Q_UNUSED(memo);
        } else {
            continue;
        }
        bindings_.push_back(b);
    }
    // Brings the new bindings to the state set before they existed, then fills them from the
    // current rows.
    setEditable(editable_);
    refresh();
}

bool FieldBinder::binds(const QWidget* input) const
{
    for (const Binding& b : bindings_)
        if (b.input == input)
            return true;
    return false;
}

bool FieldBinder::sourceExists(const QString& source) const
{
    const QString s = source.trimmed();
    const qsizetype dot = s.indexOf(u'.');
    db::RowSet* view = dot > 0 ? session_.find(s.left(dot)) : nullptr;
    return view && view->fieldIndex(s.mid(dot + 1)) >= 0;
}

FieldBinder::Binding* FieldBinder::bindingOf(const QWidget* input)
{
    for (Binding& b : bindings_)
        if (b.input == input)
            return &b;
    return nullptr;
}

void FieldBinder::setDisplayText(QWidget* input, DisplayText displayText)
{
    if (Binding* b = bindingOf(input)) {
        b->displayText = std::move(displayText);
        // Raised here as in `refresh`, because `show` may toggle a tick box.
        showing_ = true;
        show(*b);
        showing_ = false;
    }
}

void FieldBinder::show(Binding& b)
{
    db::RowSet* view = session_.find(b.view);
    const db::FieldDef* def = fieldOf(b);
    if (!view || !def || !b.input)
        return;
    const db::Value& v = view->value(b.field);
    if (auto* line = qobject_cast<QLineEdit*>(b.input)) {
        // Remembered exactly as displayed, so a shortened picture of the value does not count as
        // an edit.
        b.shownText = b.displayText ? b.displayText(v) : core::displayText(*def, v, services_.environment.dateFormat());
        line->setText(b.shownText);
    } else if (auto* box = qobject_cast<QCheckBox*>(b.input)) {
        b.shownChecked = ticked(v);
        box->setChecked(b.shownChecked);
    } else if (auto* memo = qobject_cast<QPlainTextEdit*>(b.input)) {
        b.shownText = v.toText();
        memo->setPlainText(b.shownText);
    }
}

// Compares with what was shown, not with the stored value: a text changed and then typed back
// counts as untouched.
bool FieldBinder::edited(const Binding& b) const
{
    if (auto* line = qobject_cast<QLineEdit*>(b.input))
        return line->text() != b.shownText;
    if (auto* box = qobject_cast<QCheckBox*>(b.input))
        return box->isChecked() != b.shownChecked;
    if (auto* memo = qobject_cast<QPlainTextEdit*>(b.input))
        return memo->toPlainText() != b.shownText;
    return false;
}

// Overwrites whatever the inputs hold, including edits not yet written; call `commitInputs` first
// to keep them.
void FieldBinder::refresh()
{
    showing_ = true;
    for (Binding& b : bindings_)
        show(b);
    showing_ = false;
}

void FieldBinder::setEditable(bool editable)
{
    // Also read by `write` and `refusal`, which do nothing while it is false, and kept for inputs
    // bound later.
    editable_ = editable;
    for (const Binding& b : bindings_) {
        if (!b.input)
            continue;
        // A text box is read-only as well, so nothing is typed into one that held the focus as the
        // state changed. The framework's other inputs keep their look: the gate refuses them the
        // focus and every click; any other control is disabled.
        if (auto* line = qobject_cast<QLineEdit*>(b.input))
            line->setReadOnly(!editable);
        else if (auto* memo = qobject_cast<QPlainTextEdit*>(b.input))
            memo->setReadOnly(!editable);
        else if (!InputGate::inputOf(b.input))
            b.input->setEnabled(editable);
    }
}

db::Result<db::Value> FieldBinder::inputValue(const Binding& b, const db::FieldDef& def) const
{
    if (auto* line = qobject_cast<QLineEdit*>(b.input))
        return core::typedValue(def, line->text(), services_.environment.dateFormat());
    if (auto* box = qobject_cast<QCheckBox*>(b.input))
        return tick(def, box->isChecked());
    if (auto* memo = qobject_cast<QPlainTextEdit*>(b.input))
        return core::typedValue(def, memo->toPlainText(), services_.environment.dateFormat());
    // Not reached for bound inputs, as `bindAll` records only the three kinds above.
    return db::Value::logical(false);
}

// Has the same preconditions as `write` but stops after converting the text, so it finds a text
// that cannot be converted, not a refusal by the row set's `setValue`.
std::optional<db::Error> FieldBinder::refusal(const Binding& b) const
{
    db::RowSet* view = session_.find(b.view);
    const db::FieldDef* def = fieldOf(b);
    if (!view || !def || !b.input || !editable_ || !view->hasCurrentRow() || !edited(b))
        return std::nullopt;
    db::Result<db::Value> value = inputValue(b, *def);
    if (!value)
        return value.error();
    return std::nullopt;
}

bool FieldBinder::write(Binding& b)
{
    db::RowSet* view = session_.find(b.view);
    const db::FieldDef* def = fieldOf(b);
    // Having nothing to write counts as success, so `commitInputs` goes on past untouched inputs
    // and views without a current row.
    if (!view || !def || !b.input || !editable_ || !view->hasCurrentRow() || !edited(b))
        return true;
    db::Result<db::Value> value = inputValue(b, *def);
    if (value) {
        if (db::Status s = view->setValue(b.field, *value); s) {
            // Written: the text stands for the field's value now, until the row is shown again.
            if (auto* box = qobject_cast<QCheckBox*>(b.input))
                b.shownChecked = box->isChecked();
            else if (auto* line = qobject_cast<QLineEdit*>(b.input))
                b.shownText = line->text();
            else if (auto* memo = qobject_cast<QPlainTextEdit*>(b.input))
                b.shownText = memo->toPlainText();
            return true;
        } else {
            // Puts the row set's refusal where a failed conversion would be, so both end in the
            // one message below.
            value = s.error();
        }
    }
    // The shown text is not updated on this path, so the input still counts as edited and the next
    // commit tries it again.
    core::msgbox(services_.messages, core::MessageKind::Stop, value.error().message);
    b.input->setFocus();
    return false;
}

bool FieldBinder::commitInputs()
{
    // Stops at the first refusal, so one message is said at a time. Inputs before it in binding
    // order have already been written to their rows and stay so.
    for (Binding& b : bindings_)
        if (!write(b))
            return false;
    return true;
}

} // namespace deruriro::framework
