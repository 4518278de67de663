// The layout editor checks a layout with the report writer's loader before writing it: a broken one
// gets the loader's message (its line, where the text is no JSON) and stays in the editor with the
// file unchanged; a valid edit is saved and the report prints with it.
#include "output/output_fixture.h"
#include "support/english_texts.h"
#include "output/screens/layout_editor.h"

#include "framework/screens/text_editor.h"

#include <QApplication>
#include <QTest>

#include <cstdio>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

namespace deruriro::output::testing {
namespace {

// A layout over the fixture's work table, its lines as the cases below change them.
constexpr const char* kNames = R"({
  "page": {"width": 200, "height": 261},
  "detail": {"height": 10, "elements": [
    {"type": "field", "x": 0, "y": 0, "width": 30, "height": 6, "expression": "salesno"},
    {"type": "field", "x": 40, "y": 0, "width": 40, "height": 6, "expression": "name"}
  ]}
}
)";

class LayoutEditorTest : public OutputTest {
protected:
    LayoutEditorTest() { folder.write(u"rpt/rpnames.json"_qs, kNames); }

    // Opens the editor on the layout and runs `act` on it once it shows.
    void onEditor(const QString& layout, const std::function<void(framework::TextEditor&)>& act)
    {
        QObject until; // the editor's end: a timer still waiting goes with it
        QTimer::singleShot(0, &until, [&] {
            auto* editor = qobject_cast<framework::TextEditor*>(QApplication::activeModalWidget());
            ASSERT_TRUE(editor);
            act(*editor);
            if (editor->isVisible())
                editor->done(QDialog::Rejected);
        });
        editLayout(over, layout);
    }
    QByteArray onDisk(const char* name) const
    {
        QFile f(folder.file(u"rpt/"_qs + QLatin1StringView(name)));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(missing)");
    }

    framework::OpenScreens open;
    framework::ScreenHost host{services, open};
    framework::StdScreen over{host, u"ptest"_qs};
};

TEST_F(LayoutEditorTest, ABrokenLayoutGetsTheLoadersMessageAndTheFileStaysAsItWas)
{
    const QByteArray before = onDisk("rpnames.json");
    struct Case {
        const char* from;
        const char* to;
        QString message;
    };
    const Case cases[] = {
        // No JSON any more at line 3: the message names the line.
        {"\"height\": 10,", "\"height\": 10", u"報表格式檔 rpt/rpnames.json: 第 3 行第"_qs},
        // JSON, but a field past the margins: the loader names the element.
        {"\"x\": 40,", "\"x\": 400,", u"報表格式檔 rpt/rpnames.json 的 detail.elements[1]"_qs},
    };
    for (const Case& c : cases) {
        messages.reset();
        messages.script({core::kOk, core::kNo});
        QString broken;
        onEditor(u"RPNAMES"_qs, [&](framework::TextEditor& editor) {
            broken = editor.textBox()->toPlainText().replace(QString::fromUtf8(c.from), QString::fromUtf8(c.to));
            editor.textBox()->setPlainText(broken);
            editor.saveButton()->click();
            EXPECT_TRUE(editor.isVisible());
            EXPECT_EQ(editor.textBox()->toPlainText(), broken);
            editor.closeButton()->click();
        });
        ASSERT_FALSE(messages.boxTexts().isEmpty());
        EXPECT_TRUE(messages.boxTexts()[0].startsWith(c.message)) << messages.boxTexts()[0].toStdString();
        EXPECT_EQ(messages.boxes()[0].kind, core::MessageKind::Stop);
        EXPECT_EQ(onDisk("rpnames.json"), before);
    }
}

TEST_F(LayoutEditorTest, AValidEditIsSavedAndTheReportPrintsWithIt)
{
    onEditor(u"rpnames"_qs, [&](framework::TextEditor& editor) {
        QString text = editor.textBox()->toPlainText();
        text.replace(u"\"expression\": \"name\""_qs, u"\"expression\": \"'名:' + name\""_qs);
        editor.textBox()->setPlainText(text);
        editor.saveButton()->click();
        editor.closeButton()->click();
        EXPECT_FALSE(editor.isVisible());
    });
    EXPECT_TRUE(messages.boxTexts().isEmpty());
    EXPECT_TRUE(onDisk("rpnames.json").contains("'名:' + name"));
    run(kPlatformPreview, "rpnames");
    ASSERT_EQ(screens.previews.size(), 1u);
    EXPECT_TRUE(texts(screens.previews[0].pages[0]).contains(u"名:李美玲"_qs));
}

TEST_F(LayoutEditorTest, AMissingLayoutOpensAsANewFileThatTheLoaderMustPass)
{
    messages.script({core::kOk, core::kNo});
    onEditor(u"rpnew"_qs, [&](framework::TextEditor& editor) {
        EXPECT_EQ(editor.windowTitle(), "報表格式編輯 - rpt/rpnew.json");
        EXPECT_TRUE(editor.textBox()->toPlainText().isEmpty());
        editor.saveButton()->click();
        editor.closeButton()->click();
    });
    EXPECT_TRUE(messages.boxTexts().value(0).startsWith(u"報表格式檔 rpt/rpnew.json"_qs));
    EXPECT_FALSE(QFile::exists(folder.file(u"rpt/rpnew.json"_qs)));
}

TEST_F(LayoutEditorTest, Screenshots)
{
    const QString folderName = qEnvironmentVariable("DERURIRO_SCREENSHOTS");
    if (folderName.isEmpty())
        GTEST_SKIP() << "set DERURIRO_SCREENSHOTS to a folder";
    for (const bool english : {false, true}) {
        deruriro::testing::setEnglishMark(settings, english);
        messages.reset();
        messages.script({core::kOk});
        onEditor(u"rpnames"_qs, [&](framework::TextEditor& editor) {
            editor.textBox()->setPlainText(editor.textBox()->toPlainText().replace(u"\"height\": 10,"_qs, u"\"height\": 10"_qs));
            editor.saveButton()->click(); // the loader's message, then the editor as it stays
            QTest::qWait(150);
            editor.grab().save(QDir(folderName).filePath(english ? u"layout_editor_en.png"_qs : u"layout_editor_zh.png"_qs));
            editor.done(QDialog::Accepted);
        });
        std::printf("%s\n", qPrintable(messages.boxTexts().value(0)));
    }
}

} // namespace
} // namespace deruriro::output::testing
