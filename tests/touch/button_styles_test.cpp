// Style c of the second layout and the flavours: which of a row's looks settings 8:136 to 8:138
// keep, and the host's font string where a row has none.
#include "button_hosts_fixture.h"
#include "touch/buttons/button_settings.h"

namespace deruriro::touch::testing {
namespace {

// Five looks of one row are tried against the three settings. Each case starts from a cleared
// face, so a property the style leaves alone shows the cleared value and not one carried over from
// the case before.
TEST(SecondLayoutStyle, SettingsDropTheRowsColoursAndFontsAsTheySay)
{
    const RowLook row{0xAA, 0xBB, u"楷書,14,"_qs};
    struct Case {
        const char* what;
        const char* s136;
        const char* s137;
        const char* s138;
        bool fontColumn;
        qint64 colour, back;
        const char* font;
        int size;
    };
    // A setting at 0 drops its part of the look. 8:136 outweighs the other two: with 8:137 and
    // 8:138 both at 1 it still loses both colours and the font.
    const Case cases[] = {
        {"every look kept", "1", "1", "1", true, 0xAA, 0xBB, "楷書", 14},
        {"8:137 drops the back colour only", "1", "0", "1", true, 0xAA, 0x505050, "楷書", 14},
        {"8:138 drops colour and font", "1", "1", "0", true, 0, 0xBB, "細明體", 10},
        {"8:136 drops all three", "0", "1", "1", true, 0, 0x505050, "細明體", 10},
        {"rows without the font column", "1", "1", "1", false, 0, 0x505050, "細明體", 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        core::Settings settings;
        settings.bringMarksToForm();
        settings.setMark(u"8", 136, 1, QString::fromLatin1(c.s136));
        settings.setMark(u"8", 137, 1, QString::fromLatin1(c.s137));
        settings.setMark(u"8", 138, 1, QString::fromLatin1(c.s138));
        ButtonFace face;
        clearFace(face, testStyles(), 0x505050);
        // An empty optional stands for rows without the font column. The last case has the three
        // settings at 1 and still ends with text colour 0 and back colour 0x505050.
        applySecondLayoutStyle(face, c.fontColumn ? std::optional<RowLook>(row) : std::nullopt,
                               rowLookSettings(settings), testStyles(), 0x505050);
        EXPECT_EQ(face.textColour, c.colour);
        EXPECT_EQ(face.backColour, c.back);
        EXPECT_EQ(face.fontName, c.font);
        EXPECT_EQ(face.fontSize, c.size);
    }
}

} // namespace
} // namespace deruriro::touch::testing
