// Our own editor: closing with unsaved changes asks first (Cancel goes back to the text, No leaves
// the file, Yes saves it), a save the check refuses is told and keeps the text, and a file that
// cannot be read opens no editor.
#include "framework/record_fixture.h"
#include "support/english_texts.h"
#include "framework/screens/std_screen.h"
#include "framework/screens/text_editor.h"

#include <QApplication>
#include <QDir>
#include <QTest>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

namespace deruriro::framework::testing {
namespace {

class TextEditorTest : public ::testing::Test, public ServicesFixture {
protected:
    OpenScreens screens;
    ScreenHost host{services, screens};

    // Runs `act` on the editor once it shows; whether it showed.
    bool onEditor(TextFileEdit& edit, const std::function<void(TextEditor&)>& act)
    {
        bool shown = false;
        QObject until; // the editor's end: a timer still waiting goes with it
        QTimer::singleShot(0, &until, [&] {
            if (auto* editor = qobject_cast<TextEditor*>(QApplication::activeModalWidget())) {
                shown = true;
                act(*editor);
                if (editor->isVisible()) // a test that left it open: closed unsaved
                    editor->done(QDialog::Rejected);
            }
        });
        editTextFile(services, edit, u"程式編輯"_qs, nullptr);
        return shown;
    }
    QByteArray onDisk() const
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    QString path = folder.write(u"prg/scr_dept.js"_qs, "var a = 1;\n");
};

TEST_F(TextEditorTest, ClosingWithChangesAsksFirst)
{
    TextFileEdit edit(path, u"prg/scr_dept.js"_qs);
    messages.script({core::kCancel, core::kNo});
    ASSERT_TRUE(onEditor(edit, [&](TextEditor& editor) {
        EXPECT_EQ(editor.windowTitle(), "程式編輯 - prg/scr_dept.js");
        editor.textBox()->setPlainText(u"var a = 2;\n"_qs);
        editor.closeButton()->click();
        EXPECT_TRUE(editor.isVisible()); // cancelled: back to the text
        editor.closeButton()->click();
        EXPECT_FALSE(editor.isVisible());
    }));
    EXPECT_EQ(messages.boxTexts(), (QStringList{"檔案已修改,是否存檔?", "檔案已修改,是否存檔?"}));
    EXPECT_EQ(onDisk(), "var a = 1;\n");

    messages.reset();
    messages.script(core::kYes);
    onEditor(edit, [&](TextEditor& editor) {
        editor.textBox()->setPlainText(u"var a = 3;\n"_qs);
        editor.reject(); // Escape and the window's close ask the same
        EXPECT_FALSE(editor.isVisible());
    });
    EXPECT_EQ(onDisk(), "var a = 3;\n");

    messages.reset();
    onEditor(edit, [&](TextEditor& editor) { editor.closeButton()->click(); }); // unchanged: no question
    EXPECT_TRUE(messages.boxTexts().isEmpty());
}

TEST_F(TextEditorTest, ARefusedSaveIsToldAndTheTextStays)
{
    deruriro::testing::setEnglishMark(settings, true);
    const deruriro::testing::EnglishTexts installedEnglish;
    TextFileEdit edit(path, u"rpt/x.json"_qs, [](const QString&) -> std::optional<db::Error> {
        return db::Error{db::ErrorKind::Definition, u"line 2 is wrong"_qs};
    });
    messages.script({core::kOk, core::kYes, core::kOk, core::kNo});
    onEditor(edit, [&](TextEditor& editor) {
        editor.textBox()->setPlainText(u"{\n  oops\n"_qs);
        editor.saveButton()->click();
        EXPECT_EQ(editor.textBox()->toPlainText(), "{\n  oops\n");
        editor.closeButton()->click(); // Yes, but the save is refused again: still open
        EXPECT_TRUE(editor.isVisible());
        editor.closeButton()->click(); // No
        EXPECT_FALSE(editor.isVisible());
    });
    EXPECT_EQ(messages.boxTexts(), (QStringList{"line 2 is wrong", "The file was changed. Save it?", "line 2 is wrong",
                                                "The file was changed. Save it?"}));
    EXPECT_EQ(onDisk(), "var a = 1;\n");
}

TEST_F(TextEditorTest, AFileThatCannotBeReadOpensNoEditor)
{
    folder.write(u"prg/scr_dept.js"_qs, "\xFF\xFE");
    TextFileEdit edit(path, u"prg/scr_dept.js"_qs);
    EXPECT_FALSE(onEditor(edit, [](TextEditor&) {}));
    EXPECT_EQ(messages.boxTexts(), QStringList{"檔案 prg/scr_dept.js 不是 UTF-8 文字檔,無法編輯"});
}

TEST_F(TextEditorTest, Screenshots)
{
    const QString folderName = qEnvironmentVariable("DERURIRO_SCREENSHOTS");
    if (folderName.isEmpty())
        GTEST_SKIP() << "set DERURIRO_SCREENSHOTS to a folder";
    folder.write(u"prg/scr_psales.js"_qs, "// 員工基本資料表列印的欄位名稱調整\nooKey.pchoice_x1.caption = '員工編號';\n"
                                         "if (getmark(40, 1) == '1')\n    ooKey.Check1.visible = false;\n");
    StdScreen over(host, u"psales"_qs);
    for (const bool english : {false, true}) {
        deruriro::testing::setEnglishMark(settings, english);
        const deruriro::testing::EnglishTexts installedLanguage(english);
        QObject until;
        QTimer::singleShot(0, &until, [&] {
            auto* editor = qobject_cast<TextEditor*>(QApplication::activeModalWidget());
            ASSERT_TRUE(editor);
            editor->textBox()->moveCursor(QTextCursor::Down);
            QTest::qWait(150);
            editor->grab().save(QDir(folderName).filePath(english ? u"program_editor_en.png"_qs : u"program_editor_zh.png"_qs));
            editor->done(QDialog::Accepted);
        });
        editProgram(over, folder.file(u"prg/scr_psales.js"_qs), u"prg/scr_psales.js"_qs);
    }
}

} // namespace
} // namespace deruriro::framework::testing
