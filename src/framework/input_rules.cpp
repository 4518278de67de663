/*
 * Answers the inputs' questions from the arguments alone, keeping no state, so focusing, pressing
 * and selecting are left to the caller. A key becomes a command in frameworkKey; toolbarAccessKey
 * or focusPropertyName then gives the button or screen property that the command concerns.
 */
#include "framework/input_rules.h"

#include "core/mark_catalogue.h"
#include "platform/text/big5_width.h"

#include <QtGlobal>

namespace deruriro::framework {

bool mayEnter(ScreenState state, bool recordKey)
{
    return recordKey ? state == ScreenState::Adding : inputsEditable(state);
}

FrameworkKey frameworkKey(int key, bool lookup)
{
    switch (key) {
    case Qt::Key_F2: return lookup ? FrameworkKey{KeyCommand::Pick} : FrameworkKey{};
    case Qt::Key_F3: return {KeyCommand::Save};
    case Qt::Key_F4: return {KeyCommand::Undo};
    default: break;
    }
    // Qt numbers the function keys consecutively, so Key_F7 gives 5 + 2 = 7.
    if (key >= Qt::Key_F5 && key <= Qt::Key_F12)
        return {KeyCommand::Focus, 5 + (key - Qt::Key_F5)};
    return {};
}

QByteArray focusPropertyName(int functionKey) { return "pfocus_f" + QByteArray::number(functionKey); }

std::optional<QChar> toolbarAccessKey(KeyCommand command)
{
    switch (command) {
    case KeyCommand::Save: return QChar(u'S');
    case KeyCommand::Undo: return QChar(u'U');
    default: return std::nullopt;
    }
}

bool selectsAllOnEntry(const QString& text, std::optional<db::FieldType> type)
{
    const QString value = text::trimBlanks(text);
    if (value.isEmpty())
        return true;
    // An input without a type holds text, so a "0" typed there is a real value and is not
    // selected.
    if (!type)
        return false;
    switch (*type) {
    case db::FieldType::Numeric:
    case db::FieldType::Integer: {
        bool ok = false;
        const double number = value.toDouble(&ok);
        // "0.00" reads as 0 and is selected; "0.50" is not, nor is text that does not read as a
        // number, such as "1,000".
        return ok && number == 0;
    }
    case db::FieldType::Date:
    case db::FieldType::DateTime:
        // A blank date shows as blanks or as the bare mask of its format.
        for (const QChar c : value)
            if (c.isDigit())
                return false;
        return true;
    default: return false;
    }
}

Picker doubleClickPicker(const PickerSwitches& s)
{
    if (s.phrase)
        return Picker::Phrase;
    if (s.calendar)
        return Picker::Calendar;
    if (s.photo)
        return Picker::Photo;
    if (s.spreadsheet)
        return Picker::Spreadsheet;
    return Picker::None;
}

QString phraseRequestText(const QString& text) { return text::trimBlanks(text); }

QString withPhrase(const QString& text, const QString& phrase, bool keepPhrase)
{
    // With text " AB " and phrase " C " the result is "ABC", or "AB C " when the phrase is kept as
    // given.
    return text::trimBlanks(text) + (keepPhrase ? phrase : text::trimBlanks(phrase));
}

bool switchesLayout(const core::Settings& settings, bool pimemode7)
{
    return pimemode7 && settings.isOn(core::Mark::KeyboardLayouts);
}

} // namespace deruriro::framework
