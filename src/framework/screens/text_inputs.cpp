/*
 * Connects two Qt edit widgets to the input gate. Each attaches itself when Qt polishes it, and
 * `attached()` stores the screen that `entered()`, `left()` and `doubleClicked()` then work with.
 * That pointer is a QPointer, so it turns null once the screen is destroyed.
 */
#include "framework/screens/text_inputs.h"

#include "framework/screens/get_key.h"

#include <QEvent>

namespace deruriro::framework {

TextGet::TextGet(QWidget* parent) : QPlainTextEdit(parent)
{
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Tab moves on to the next input, as in every other input; a memo holds no tab characters.
    setTabChangesFocus(true);
}

bool TextGet::event(QEvent* event)
{
    // Polish arrives after construction and before the widget is first shown, when its virtual
    // methods can be called. The event still goes on to the base class.
    if (event->type() == QEvent::Polish)
        InputGate::attachInput(this);
    return QPlainTextEdit::event(event);
}

void TextGet::entered()
{
    // Worked out anew on each entry from the screen's state; without a screen the memo is
    // read-only.
    setReadOnly(!(screen_ && framework::mayEnter(ScreenState(screen_->condflag()))));
    text_input::switchLayout(screen_, pimemode7, true);
}

void TextGet::left() { text_input::switchLayout(screen_, pimemode7, false); }

bool TextGet::doubleClicked()
{
    // The memo input has the phrase picker only, and appends the phrase as the window gives it.
    if (!penablephrase)
        return false;
    // The picker gets the current text and its answer replaces the whole content. No answer leaves
    // the memo as it was, yet the double-click still counts as handled.
    if (std::optional<QString> text = text_input::pickFor(screen_, toPlainText(), PickerSwitches{true}, pshowform,
                                                          QString(), pshowrow, pshowcol, true))
        setPlainText(*text);
    setFocus();
    return true;
}

STextBox::STextBox(QWidget* parent) : QLineEdit(parent) {}

bool STextBox::event(QEvent* event)
{
    if (event->type() == QEvent::Polish)
        InputGate::attachInput(this);
    return QLineEdit::event(event);
}

void STextBox::attached(StdScreen& screen)
{
    screen_ = &screen;
    text_input::alignForField(this);
}

void STextBox::entered()
{
    text_input::selectIfEmpty(this);
    text_input::switchLayout(screen_, pimemode7, true);
}

void STextBox::left() { text_input::switchLayout(screen_, pimemode7, false); }

bool STextBox::doubleClicked()
{
    const PickerSwitches switches{penablephrase, penablecalendar};
    // Decided before any window opens; false tells the caller that the double-click was not used
    // here.
    if (doubleClickPicker(switches) == Picker::None)
        return false;
    if (std::optional<QString> text =
            text_input::pickFor(screen_, this->text(), switches, pshowform, pcalenform, pshowrow, pshowcol, false))
        setText(*text);
    setFocus();
    return true;
}

} // namespace deruriro::framework
