// The captions, tool tips, pictures and rights positions of the record toolbar's and the
// navigator's buttons, exactly as the screens show them: their Chinese source here, their English in
// the translation file under the one context of every table of buttons ("framework::ButtonCaption").
// A caption marks its access key with "\<" before the letter ("存檔\<S"): Alt with that letter
// presses the button.
#pragma once
#include "framework/toolbar_switches.h"

#include <QString>

namespace deruriro::framework {

struct ButtonCaption {
    const char* objectName;
    const char* caption;      // QT_TRANSLATE_NOOP("framework::ButtonCaption", …); null for none
    const char* toolTip;      // likewise
    const char* picture;      // the file of the `jpg` folder it shows
    const char* themeIcon;    // the desktop icon theme's name for it
    int right;                // position in the rights string it tests; 0 for none

    // In the installed language.
    QString shownCaption() const;
    QString shownToolTip() const;
};

const ButtonCaption& toolbarCaption(ToolbarButton button);
const ButtonCaption& navigatorCaption(NavigatorButton button);

// A caption as Qt writes an access key: "\<" becomes '&', a '&' of the text itself is doubled.
// A Latin word with its key letter glued on (" New\<A", "Read\<R") would read "NewA": it shows
// trimmed, with the letter underlined inside it where it has that letter, else after it in
// parentheses ("&Read", "New (&A)"), as desktop captions write a key the word lacks.
QString withAccessKey(const QString& caption);

} // namespace deruriro::framework
