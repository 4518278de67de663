// The small framework classes no screen places: the page setup the output panel asks for, the
// picture the photo panel stores, and the program a `udfbtn` runs.
#include "framework/unused_rules.h"
#include "framework/photo_container.h"
#include "support/recording_launcher.h"

#include "core/scripted_messages.h"
#include "support/temp_folder.h"

#include <QFile>
#include "support/english_texts.h"

#include <gtest/gtest.h>

namespace deruriro::framework::testing {
namespace {

using deruriro::testing::TempFolder;

// Checks three separate helpers, each with its own state: a page setup chosen from a settings
// mark, a picture file copied into a row set's field, and a program run from a folder. The photo
// tests share one session in which two views are open, and the store call looks up its target
// there by view name. The button tests write small shell scripts to disk and run them through a
// real launcher, or hand the call to a recording one to see what was asked of it.
TEST(OutputPanel, ThePrinterSetupOnlyWhenTheSettingAsks)
{
    core::Settings settings;
    EXPECT_EQ(pageSetupFor(settings), PageSetup::Platform);
    // The value "1" turns the printer setup on, while an unset mark and the value "2" both give
    // the platform's dialog.
    settings.setMark(u"1", 85, 1, u"1");
    EXPECT_EQ(pageSetupFor(settings), PageSetup::PrinterSetup);
    settings.setMark(u"1", 85, 1, u"2");
    EXPECT_EQ(pageSetupFor(settings), PageSetup::Platform);
}

class PhotoStore : public ::testing::Test {
protected:
    PhotoStore()
    {
        attachPhotos(*db, folder.path());
        photos = &db::testing::openView(session, "PHOTO_V", db::Buffering::Row);
        hdr = &db::testing::openView(session, "HDR_V", db::Buffering::Row);
    }
    // Declaration order matters: the database is connected with the folder and the session is
    // built on the database, so each must exist before the next, and destruction runs the other
    // way.
    TempFolder folder;
    std::unique_ptr<db::Database> db = db::testing::connect(folder, true);
    db::DataSession session{*db};
    db::RowSet* photos = nullptr;
    db::RowSet* hdr = nullptr;
};

TEST_F(PhotoStore, ThePictureGoesIntoTheFieldItNames)
{
    // A bare name takes its view from the second argument, while a dotted one brings its own and
    // loses its outer blanks.
    EXPECT_EQ(pictureField("gphoto", "PHOTO_V").view, "PHOTO_V");
    EXPECT_EQ(pictureField(" PHOTO_V.gphoto ", "HDR_V").field, "gphoto");
    EXPECT_EQ(pictureField(" PHOTO_V.gphoto ", "HDR_V").view, "PHOTO_V");

    photos->appendRow();
    static const char kPicture[] = "BM\x36\0\0\0 a small picture";
    // The length is passed because the bytes hold zeros: built from the pointer alone, the array
    // would stop after three bytes.
    const QByteArray bmp(kPicture, sizeof kPicture - 1);
    const QString file = folder.write("face.bmp", bmp);
    ASSERT_TRUE(storePicture(session, pictureField("gphoto", "PHOTO_V"), file).ok());
    EXPECT_EQ(photos->value("gphoto").toBytes(), bmp);
}

TEST_F(PhotoStore, ARefusedPictureChangesNothing)
{
    photos->appendRow();
    // A known old value makes any write by a refused call visible at the end.
    ASSERT_TRUE(photos->setValue("gphoto", db::Value::general("old")).ok());
    hdr->appendRow();
    const QString file = folder.write("face.bmp", "BM");
    struct Case {
        const char* what;
        PictureField target;
        QString file;
        const char* chinese; // the start of the refusal
    };
    // Each case breaks one thing: the first has a good target and no file, the others an existing
    // file and a wrong target.
    const Case cases[] = {
        {"file missing", {"PHOTO_V", "gphoto"}, folder.file("none.bmp"), "圖形檔"},
        {"no such field", {"PHOTO_V", "photo"}, file, "沒有照片欄位 PHOTO_V.photo"},
        {"view not open", {"EMP_V", "gphoto"}, file, "沒有照片欄位 EMP_V.gphoto"},
        {"not a picture field", {"HDR_V", "note"}, file, "欄位 note"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const db::Status s = storePicture(session, c.target, c.file);
        ASSERT_FALSE(s.ok());
        EXPECT_TRUE(s.error().message.startsWith(QString::fromUtf8(c.chinese))) << s.error().message.toStdString();
        // This object switches the texts until the end of the loop body, so the next case's first
        // call is answered in Chinese again.
        const deruriro::testing::EnglishTexts english;
        const db::Status inEnglish = storePicture(session, c.target, c.file);
        ASSERT_FALSE(inEnglish.ok());
        EXPECT_FALSE(inEnglish.error().message.isEmpty());
    }
    EXPECT_EQ(photos->value("gphoto").toBytes(), "old");
    EXPECT_EQ(hdr->value("note").toText(), "");
}

class UdfButton : public ::testing::Test {
protected:
    QString program(const QString& name, const QByteArray& body)
    {
        const QString path = folder.write("prg/" + name, "#!/bin/sh\n" + body + "\n");
        // The execute right is added to the rights the file already has; without it the script
        // could not be started.
        QFile::setPermissions(path, QFile::permissions(path) | QFile::ExeOwner);
        return path;
    }
    QString prg() const { return folder.file("prg"); }
    TempFolder folder;
    core::ScriptedMessages messages;
};

TEST_F(UdfButton, RunsTheProgramNamedAfterItselfAndWaits)
{
    EXPECT_EQ(udfProgramName("Button1"), "Button1_click");
    // The file's letter case differs from the derived name Button1_click, so the lookup has to
    // ignore case.
    const QString path = program("button1_CLICK", "echo ran > ran.txt");
    os::ProcessLauncher launcher;
    EXPECT_TRUE(runUdfProgram(launcher, messages, prg(), folder.path(), "Button1"));
    EXPECT_TRUE(QFile::exists(folder.file("ran.txt"))); // in the working folder, finished
    EXPECT_TRUE(messages.boxTexts().isEmpty());

    deruriro::testing::RecordingLauncher recorded;
    EXPECT_TRUE(runUdfProgram(recorded, messages, prg(), folder.path(), "Button1"));
    ASSERT_EQ(recorded.waited.size(), 1u);
    // The launcher is handed the file's real spelling, button1_CLICK, not the name derived from
    // the button.
    EXPECT_EQ(recorded.waited[0].program, path);
    EXPECT_TRUE(recorded.waited[0].arguments.isEmpty());
    EXPECT_EQ(recorded.waited[0].workingFolder, folder.path());
    EXPECT_TRUE(recorded.started.empty());
}

TEST_F(UdfButton, AMissingOrFailingProgramIsSaidAndNothingElseHappens)
{
    program("Broken_click", "exit 2");
    folder.write("prg/Plain_click", "not a program");
    os::ProcessLauncher launcher;
    // Button1 has no file, Broken ends with exit code 2 and Plain has no execute right; all three
    // give the same message.
    for (const char* name : {"Button1", "Broken", "Plain"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(runUdfProgram(launcher, messages, prg(), folder.path(), name));
        EXPECT_EQ(messages.boxTexts().last(), u"程式檔%1_click未建立,請先建立!"_qs.arg(name));
        EXPECT_EQ(messages.boxes().last().icon, core::MessageIcon::Stop);
    }
    const deruriro::testing::EnglishTexts english; // the text has no English: it stays Chinese
    EXPECT_FALSE(runUdfProgram(launcher, messages, {}, folder.path(), "Button1"));
    EXPECT_EQ(messages.boxTexts().last(), "程式檔Button1_click未建立,請先建立!");
}

} // namespace
} // namespace deruriro::framework::testing
