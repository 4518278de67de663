// The conversion options dialog: how it opens on the caller's options and how each way of leaving
// it answers in them.
#include "output/screens/conversion_options_dialog.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <functional>

#include "support/english_texts.h"

#include <gtest/gtest.h>

namespace deruriro::output {
namespace {

// Shows the dialog over the options and lets `act` leave it.
ConversionOptions ask(ConversionOptions options, const std::function<void(ConversionOptionsDialog&)>& act,
                      bool english = false)
{
    ConversionOptionsDialog* shown = nullptr;
    // Queued before the dialog exists, because askConversionOptions returns only after the dialog
    // is left. The function runs once the dialog's own event loop turns.
    QTimer::singleShot(0, [&] {
        // The dialog is created inside askConversionOptions and never handed out, so it is looked
        // up among the visible top-level windows.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* d = qobject_cast<ConversionOptionsDialog*>(w); d && d->isVisible())
                shown = d;
        if (shown)
            act(*shown);
    });
    // Must come before the dialog is built, since its texts are set in the language in force then.
    const deruriro::testing::EnglishTexts language(english);
    askConversionOptions(options, u"提示"_qs, nullptr);
    EXPECT_NE(shown, nullptr);
    return options;
}

// The base name "output" gets the extension of the target, giving "output.XLS". Return alone
// accepts the dialog as it opened, and choosing all pages is answered as an empty scope.
TEST(ConversionOptionsDialog, OpensOnTheCallersFormatWithAFileNameOfThatKind)
{
    const ConversionOptions answer = ask({{}, u"XLS"_qs, u"output"_qs}, [](ConversionOptionsDialog& d) {
        EXPECT_EQ(d.windowTitle(), u"轉檔處理視窗"_qs);
        EXPECT_EQ(d.formats()->currentText(), u"Excel"_qs);
        EXPECT_FALSE(d.formats()->isEnabled()) << "the format cannot be changed";
        EXPECT_EQ(d.fileName()->text(), u"output.XLS"_qs);
        EXPECT_EQ(d.hint()->text(), u"提示"_qs);
        EXPECT_TRUE(d.allPages()->isChecked());
        EXPECT_FALSE(d.range()->isEnabled());
        EXPECT_FALSE(d.windowFlags() & Qt::WindowCloseButtonHint) << "no close box";
        QTest::keyClick(&d, Qt::Key_Return);
    });
    EXPECT_EQ(answer.cOutputFile, u"output.XLS"_qs);
    EXPECT_EQ(answer.cPagescope, QString()) << "all pages";
    EXPECT_EQ(answer.cTarget, u"XLS"_qs);
}

TEST(ConversionOptionsDialog, APageRangeAndATypedNameAreAnsweredAsTyped)
{
    const ConversionOptions answer = ask({{}, u"JPG"_qs, u"output"_qs}, [](ConversionOptionsDialog& d) {
        d.somePages()->click();
        EXPECT_TRUE(d.range()->isEnabled());
        d.range()->setFocus();
        // Only digits are typed; the field supplies the dash between the two groups of three, and
        // the leading zeros stay in the answer.
        QTest::keyClicks(d.range(), u"005009"_qs);
        d.fileName()->setText(u"月報"_qs);
        d.generateButton()->click();
    });
    EXPECT_EQ(answer.cPagescope, u"005-009"_qs);
    EXPECT_EQ(answer.cOutputFile, u"月報"_qs) << "no extension is added";

    // Going back to all pages disables the range again and leaves the scope empty.
    const ConversionOptions back = ask({{}, u"PDF"_qs, u"output"_qs}, [](ConversionOptionsDialog& d) {
        d.somePages()->click();
        d.allPages()->click();
        EXPECT_FALSE(d.range()->isEnabled());
        d.generateButton()->click();
    });
    EXPECT_EQ(back.cPagescope, QString());
}

// The options go in with the file name "output", so an empty name afterwards shows that the dialog
// cleared it. That empty name is the only sign of a cancel a caller gets.
TEST(ConversionOptionsDialog, EveryOtherWayOutIsACancel)
{
    const std::function<void(ConversionOptionsDialog&)> ways[] = {
        [](ConversionOptionsDialog& d) { QTest::keyClick(&d, Qt::Key_Escape); },
        [](ConversionOptionsDialog& d) { d.cancelButton()->click(); },
        [](ConversionOptionsDialog& d) {
            // Generating without a file name gives the same empty answer, so it counts as a cancel
            // too.
            d.fileName()->clear();
            d.generateButton()->click();
        },
        [](ConversionOptionsDialog& d) {
            // Sent straight to the dialog, as a window manager would do even without a close box.
            // The dialog ignores it, so the cancel button is still needed to end the call.
            QCloseEvent close;
            QApplication::sendEvent(&d, &close);
            EXPECT_TRUE(d.isVisible()) << "a window manager's close does nothing";
            d.cancelButton()->click();
        },
    };
    for (const auto& way : ways)
        EXPECT_EQ(ask({{}, u"TXT"_qs, u"output"_qs}, way).cOutputFile, QString());
}

// The ampersands in the button texts mark the keyboard shortcuts and are part of what is compared.
TEST(ConversionOptionsDialog, EnglishTexts)
{
    ask(
        {{}, u"HTML"_qs, u"output"_qs},
        [](ConversionOptionsDialog& d) {
            EXPECT_EQ(d.windowTitle(), u"File conversion window"_qs);
            EXPECT_EQ(d.generateButton()->text(), u"&Generated file"_qs);
            EXPECT_EQ(d.cancelButton()->text(), u"&Canceled"_qs);
            EXPECT_EQ(d.allPages()->text(), u"全部"_qs) << "the same in both languages";
            d.cancelButton()->click();
        },
        true);
}

} // namespace
} // namespace deruriro::output
