/*
 * Fills in the working date when focus reaches an empty date box.
 */
#include "daily/screens/date_key.h"

#include "core/date_format.h"
#include "framework/screens/std_screen.h"

namespace deruriro::daily {

// The separators alone count as blank: "    /  /  " is no date, while "2024/  /  " is not blank.
bool isBlankDateText(const QString& text)
{
    for (const QChar c : text)
        if (c != u' ' && c != u'/' && c != u'.' && c != u'-')
            return false;
    return true;
}

void DateKey::entered()
{
    // The date goes in before the base class handles the entry; without a screen there are no
    // settings to take it from, and the text stays.
    if (framework::StdScreen* s = screen(); s && isBlankDateText(textBox()->text()))
        textBox()->setText(core::formatDate(s->services().settings.date(u"_xtoday"), s->services().environment.dateFormat()));
    GetKey::entered();
}

} // namespace deruriro::daily
