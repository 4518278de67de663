/*
 * Applies a row's look to a button face, with the host's styles filling the gaps the row leaves.
 * The face should have been through clearFace first: both style functions leave the caption colour
 * alone when the row gives none, and the black set by the clear then shows.
 */
#include "touch/buttons/button_styles.h"

namespace deruriro::touch::buttons {
namespace {

void defaultFont(ButtonFace& face, const ButtonStyles& styles)
{
    face.fontName = styles.fontName;
    face.fontSize = styles.fontSize;
}

void applyFont(ButtonFace& face, const QString& font, const ButtonStyles& styles)
{
    // A font of blanks alone counts as none, but a filled one is passed on untrimmed.
    framework::applyFontString(face.fontName, face.fontSize, font.trimmed().isEmpty() ? styles.fontString : font);
}

} // namespace

void clearFace(ButtonFace& face, const ButtonStyles& styles, qint64 backColour)
{
    face.visible = false;
    face.caption.clear();
    defaultFont(face, styles);
    face.textColour = 0;
    face.backColour = backColour;
}

void applyMenuStyle(ButtonFace& face, const RowLook& row, const ButtonStyles& styles, qint64 defaultBack)
{
    if (!styles.rowsStyled()) {
        defaultFont(face, styles);
        return;
    }
    if (row.colour != 0)
        face.textColour = row.colour;
    face.backColour = row.backColour != 0 ? row.backColour : defaultBack;
    applyFont(face, row.font, styles);
}

void applySecondLayoutStyle(ButtonFace& face, const std::optional<RowLook>& row, const RowLookSettings& keep,
                            const ButtonStyles& styles, qint64 defaultBack)
{
    // Works on a copy whose dropped parts are blanked, so the fallbacks below serve them like a
    // row without a look.
    RowLook look = row.value_or(RowLook{});
    if (!keep.keepColourAndFont) {
        look.colour = 0;
        look.font.clear();
    }
    if (!keep.keepBackColour)
        look.backColour = 0;
    if (look.colour != 0)
        face.textColour = look.colour;
    applyFont(face, look.font, styles);
    face.backColour = look.backColour != 0 ? look.backColour : defaultBack;
}

} // namespace deruriro::touch::buttons
