// The looks of the ordering screens' buttons: the host's style variables, a container's cleared
// look, and the styles a fill gives a button from its row: style a (menus, kinds and menu items, by
// `lcFont_Default_mark`) and style c (the second layout and flavours, by settings 8:136 to 8:138);
// style b, of the set-meal and option items, is the group tiles' (framework/tile_rules.h). A row
// colour of 0 is none and never applied, so a row cannot choose pure black.
#pragma once
#include "touch/buttons/button_page.h"

#include <optional>

namespace deruriro::touch::buttons {

// The host's variables of the button styles.
struct ButtonStyles {
    QString rowsMark;          // lcFont_Default_mark: "1" menus, kinds and items take their rows' looks
    QString fontName;          // lcFont_Default_name: every caption's font after clearing
    int fontSize = 9;          // lnFont_Default_size
    QString fontString;        // lcFont_Default_String: where a row gives no font (styles a and c)
    qint64 menuColour = 0;     // lnTmbtn_default_color: menus, flavours
    qint64 kindColour = 0;     // lnTkbtn_default_color: kinds, second-layout menus, set-meal and option groups
    qint64 goodsColour = 0;    // lnTgbtn_default_color: menu items of both layouts
    qint64 itemColour = 0;     // lnTsmbtn_default_color: set-meal and option items

    bool rowsStyled() const { return rowsMark == u"1"; }
};

// A face cleared: hidden, no caption, the host's font, a black caption on `backColour`.
void clearFace(ButtonFace& face, const ButtonStyles& styles, qint64 backColour);

// Style a: with `lcFont_Default_mark` "1" the row's caption colour where not 0, its back colour
// where not 0 (else `defaultBack`) and its font string, or the host's when blank; otherwise the
// host's font and the colours as cleared.
void applyMenuStyle(ButtonFace& face, const RowLook& row, const ButtonStyles& styles, qint64 defaultBack);

// Which of a row's looks style c keeps: 8:136 or 8:138 "0" drops the colour and the font, 8:136 or
// 8:137 "0" the back colour.
struct RowLookSettings {
    bool keepColourAndFont = true;
    bool keepBackColour = true;
};

// Style c: `row` is the row's look when the rows read carry a font column (nothing otherwise); the
// caption colour is applied where not 0, the font string (the host's when blank) always, the back
// colour where not 0, else `defaultBack`.
void applySecondLayoutStyle(ButtonFace& face, const std::optional<RowLook>& row, const RowLookSettings& keep,
                            const ButtonStyles& styles, qint64 defaultBack);

} // namespace deruriro::touch::buttons
