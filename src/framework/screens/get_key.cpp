/*
 * Builds the labelled text input and the entry, leaving and double-click helpers that text inputs
 * share. The widget attaches itself to the input gate when Qt polishes it, and attached() stores
 * the screen that entered(), left() and doubleClicked() later hand to the helpers. Before that, or
 * once the screen is destroyed, the stored pointer is null, so no layout is switched and no picker
 * opens.
 */
#include "framework/screens/get_key.h"

#include "core/windows_services.h"
#include "platform/text/big5_width.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QTimer>

namespace deruriro::framework {

GetKey::GetKey(QWidget* parent) : QWidget(parent), label_(new QLabel(this)), text_(new QLineEdit(this))
{
    label_->setObjectName(u"Label1"_qs);
    text_->setObjectName(u"Text1"_qs);
    label_->setText(tr("欄位說明"));
    label_->setBuddy(text_);
    // Focusing the input (F5, the toolbar's key input) focuses its text box.
    setFocusProxy(text_);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(label_);
    layout->addWidget(text_, 1);
}

// The source lives as a dynamic property on the text box itself, so an input that was never given
// one reads as an empty string.
QString GetKey::controlSource() const { return text_->property("controlSource").toString(); }

void GetKey::setControlSource(const QString& source) { text_->setProperty("controlSource", source); }

bool GetKey::event(QEvent* event)
{
    // Polish arrives after construction and before the first showing, so the parent chain the gate
    // may need is not yet asked for in the constructor. The event still goes on to QWidget.
    if (event->type() == QEvent::Polish)
        InputGate::attachInput(this);
    return QWidget::event(event);
}

void GetKey::attached(StdScreen& screen)
{
    screen_ = &screen;
    text_input::alignForField(text_);
}

void GetKey::entered()
{
    text_input::selectIfEmpty(text_);
    text_input::switchLayout(screen_, pimemode7, true);
}

void GetKey::left() { text_input::switchLayout(screen_, pimemode7, false); }

bool GetKey::doubleClicked()
{
    const PickerSwitches switches{penablephrase, penablecalendar, penablephoto, penableexcel};
    // With no picker switched on, the text and focus stay untouched and the result is false. With
    // one on, the result is true even when nothing was chosen.
    if (doubleClickPicker(switches) == Picker::None)
        return false;
    if (std::optional<QString> text = text_input::pickFor(screen_, text_->text(), switches, pshowform, pcalenform,
                                                          pshowrow, pshowcol, false))
        text_->setText(*text);
    text_->setFocus();
    return true;
}

GetKey* captionedKey(QWidget* parent, const char* name, const QString& caption, const QString& source, int chars)
{
    auto* input = new GetKey(parent);
    input->setObjectName(QString::fromLatin1(name));
    input->setCaption(caption);
    input->setControlSource(source);
    // A minimum only, so the layout may widen the box. For 10 characters at an average width of 7
    // pixels it is 7 * 12 = 84 pixels.
    input->textBox()->setMinimumWidth(input->textBox()->fontMetrics().averageCharWidth() * (chars + 2));
    return input;
}

namespace text_input {

void selectIfEmpty(QLineEdit* box)
{
    InputGate* gate = InputGate::of(box);
    if (!selectsAllOnEntry(box->text(), gate ? gate->boundFieldType(box) : std::nullopt))
        return;
    // After the click that brought the focus has placed the cursor; not once typing has begun.
    QTimer::singleShot(0, box, [box, text = box->text()] {
        // The text is compared with the copy taken on entry: if "5" was typed into an empty box
        // meanwhile, selecting it would let the next key overwrite it.
        if (box->hasFocus() && box->text() == text)
            box->selectAll();
    });
}

void alignForField(QLineEdit* box)
{
    InputGate* gate = InputGate::of(box);
    // Without a gate or a bound field the type is empty, matches neither number type, and the
    // alignment stays as it was.
    const std::optional<db::FieldType> type = gate ? gate->boundFieldType(box) : std::nullopt;
    if (type == db::FieldType::Numeric || type == db::FieldType::Integer)
        box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

void switchLayout(StdScreen* screen, bool pimemode7, bool entering)
{
    // Leaving activates the English layout rather than the one in use before entry.
    if (screen && switchesLayout(screen->services().settings, pimemode7))
        core::activateKeyboardLayout(entering ? kPhoneticLayout : kEnglishLayout);
}

std::optional<QString> pickFor(StdScreen* screen, const QString& text, const PickerSwitches& switches,
                               const QString& phraseWindow, const QString& calendarWindow, double row, double column,
                               bool keepPhrase)
{
    InputGate* gate = screen ? screen->inputGate() : nullptr;
    if (!gate)
        return std::nullopt;
    switch (doubleClickPicker(switches)) {
    case Picker::Phrase:
        // Every value of setting 1:106 opens the phrase window: the grouped phrase list it could
        // choose instead has no table, window or server in this system.
        if (std::optional<QString> phrase = gate->openPicker(phraseWindow, phraseRequestText(text), row, column))
            return withPhrase(text, *phrase, keepPhrase);
        return std::nullopt;
    case Picker::Calendar:
        // A blank answer counts as no choice, so it cannot wipe the value already in the box.
        if (std::optional<QString> date = gate->openPicker(calendarWindow, text, row, column);
            date && !text::trimBlanks(*date).isEmpty())
            return *date;
        return std::nullopt;
    case Picker::Photo:
    case Picker::Spreadsheet:
    case Picker::None: break;
    }
    return std::nullopt;
}

} // namespace text_input

} // namespace deruriro::framework
