// The one-key dialogs: inside C++ the key typed or nothing; a site's program reads the text each
// window gives ("NOSH" or "NOSHOW" for a cancel, the key padded or as typed).
#include "shifts/screens/key_search_dialog.h"
#include "shifts/screens/screens_fixture.h"

#include "framework/screens/screen_windows.h"

namespace deruriro::shifts::testing {
namespace {

class KeySearchTest : public ::testing::Test, public ScreensFixture {
protected:
    KeySearchTest()
    {
        shifts({{"A", "日班", "", ""}});
        put("VK", "RSTDAY", {{{u"rstno"_qs, C(u"011301A"_qs)}}});
        put("RZ", "JOBGP", {{{u"jbgpno"_qs, C(u"G1"_qs)}}});
    }
    // What the dialog gives C++ and a program after `typed` and OK, or a cancel when nothing is typed.
    std::pair<std::optional<QString>, QString> run(const KeySearchConfig& config, const std::optional<QString>& typed)
    {
        auto* dialog = new KeySearchDialog(host, config);
        std::pair<std::optional<QString>, QString> out;
        QObject::connect(dialog, &framework::StdScreen::released, dialog, [dialog, &out] {
            out = {dialog->choice(), dialog->answer()};
        });
        whenShown<KeySearchDialog>([typed](KeySearchDialog& d) {
            if (!typed)
                return d.cancel();
            d.keyInput()->textBox()->setText(*typed);
            d.ok();
        });
        framework::execModalScreen(dialog, &area);
        return out;
    }
};

TEST_F(KeySearchTest, EachDialogAnswersTheKeyOrNothingAndItsOwnTextForAProgram)
{
    struct Case {
        const KeySearchConfig& config;
        std::optional<QString> typed;
        std::optional<QString> choice;
        QString text;
    };
    const Case cases[] = {
        {shiftSearchConfig(), u"A"_qs, u"A"_qs, u"A   "_qs},
        {shiftSearchConfig(), std::nullopt, std::nullopt, u"NOSH"_qs},
        {calendarSearchConfig(), u"011301A"_qs, u"011301A"_qs, u"011301A   "_qs},
        {calendarSearchConfig(), std::nullopt, std::nullopt, u"NOSHOW"_qs},
        {calendarCopyConfig(), u"011301A"_qs, u"011301A"_qs, u"011301A"_qs},
        {groupSearchConfig(), u"G1"_qs, u"G1"_qs, u"G1        "_qs},
        {groupSearchConfig(), std::nullopt, std::nullopt, u"NOSHOW"_qs},
    };
    for (const Case& c : cases) {
        const auto [choice, text] = run(c.config, c.typed);
        EXPECT_EQ(choice, c.choice) << c.config.name.toStdString();
        EXPECT_EQ(text, c.text) << c.config.name.toStdString();
    }
}

} // namespace
} // namespace deruriro::shifts::testing
