// A site's line program over the unsaved lines: it reads and changes them through the view's
// alias and sees the screen's values; a missing program runs nothing and says which file; a
// failing one is reported with its line and every change it made is undone.
#include "daily/batch_fixture.h"
#include "daily/line_programs.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace deruriro::daily::testing {
namespace {

class NoServices : public script::ScriptServices {
public:
    QString getmark(int, int) const override { return {}; }
    QString get2mark(int, int) const override { return {}; }
    QString getNmark(const QString&, int, int) const override { return {}; }
    std::optional<QVariant> setting(const QString&) const override { return std::nullopt; }
    bool english() const override { return false; }
    int msgbox(const QString& text) override
    {
        shown << text;
        return 1;
    }
    QStringList shown;
};

class LineProgramTest : public ::testing::Test, public BatchFixture {
protected:
    LineProgramTest()
    {
        storeBatch("A00001", {{"E1", "0800", "1700"}, {"E2", "0800", "1700"}});
        exec("UPDATE VK.DAYITEM SET addno = 2.75");
        header = session.open("DAYIN_V", db::Buffering::Row).value();
        lines = session.open("DAYITEM_V", db::Buffering::Table).value();
        QDir().mkpath(prg());
    }
    QString prg() const { return folder.file("prg"); }
    void write(const QString& name, const QByteArray& source)
    {
        QFile f(QDir(prg()).filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(source);
    }
    LineProgramRun run(int index)
    {
        core::ProgramDecimals decimals = core::programDecimalsFrom(settings);
        return runLineProgram(host, prg(), linePrograms()[size_t(index)], *lines, "dayitem_v", nullptr, decimals);
    }
    QStringList hours() const
    {
        QStringList out;
        for (int p = 0; p < lines->rowCount(); ++p)
            out << QString::number(lines->valueAt(p, lines->fieldIndex("addno")).toNumber());
        return out;
    }

    db::DataSession session{*db};
    db::RowSet* header = nullptr;
    db::RowSet* lines = nullptr;
    NoServices services;
    script::ScriptHost host{services};
};

TEST_F(LineProgramTest, AProgramChangesTheUnsavedLinesThroughTheViewsAlias)
{
    // A site's rounding of overtime to whole half hours, found whatever the case of its name.
    write("UDFDAYIN2.JS", "var v = this[lcSelect];\n"
                          "for (v.recno = 1; !v.eof; v.recno = v.recno + 1)\n"
                          "    v.addno = Math.floor(v.addno / 0.5) * 0.5;\n"
                          "dayitem_v.RecNo = 2;\n"
                          "msgbox('S' + cMindec + ' ' + cMinpic + ' ' + v.reccount + ' ' + dayitem_v.SALESNO);\n");
    const LineProgramRun r = run(1);
    EXPECT_TRUE(r.ran);
    EXPECT_EQ(r.message.text, "");
    EXPECT_EQ(hours(), (QStringList{"2.5", "2.5"}));
    EXPECT_EQ(services.shown, QStringList{"S1 999.9 2 E2"});
    EXPECT_EQ(lines->position(), 0);
    EXPECT_TRUE(lines->hasChanges()); // stored by the next save, not by the program
    EXPECT_EQ(rows("SELECT addno FROM VK.DAYITEM"), (QStringList{"2.75", "2.75"}));
}

// A record number far past either end is that end, not whatever a cut to an int would make of it.
TEST_F(LineProgramTest, ARecordNumberPastEitherEndIsThatEnd)
{
    write("udfdayin2.js", "dayitem_v.recno = 1e20; var a = dayitem_v.eof;\n"
                          "dayitem_v.recno = -1e20; var b = dayitem_v.bof;\n"
                          "dayitem_v.recno = 2.5; msgbox('S' + a + ' ' + b + ' ' + dayitem_v.recno);\n");
    EXPECT_TRUE(run(1).ran);
    EXPECT_EQ(services.shown, QStringList{"Strue true 2"});
}

TEST_F(LineProgramTest, AMissingProgramSaysWhichFile)
{
    const LineProgramRun r = run(0);
    EXPECT_FALSE(r.ran);
    EXPECT_EQ(r.message.kind, core::MessageKind::Information);
    EXPECT_EQ(r.message.text, u"假日扣休調整檔("_qs + QDir::toNativeSeparators(QDir(prg()).filePath("udfdayin1.js")) + u"),不存在"_qs);
}

TEST_F(LineProgramTest, AFailingProgramIsReportedWithItsLineAndUndoneWhole)
{
    // One line already changed on the screen before the program runs keeps that change.
    lines->goTo(1);
    ASSERT_TRUE(lines->setValue("addno", N(4)));
    write("udfdayin3.js", "dayitem_v.recno = 1; dayitem_v.addno = 9; dayitem_v.rem = 'x';\n"
                          "dayitem_v.recno = 2; dayitem_v.addno = 8;\n"
                          "dayitem_v.lateno = 'many';\n");
    const LineProgramRun r = run(2);
    EXPECT_FALSE(r.ran);
    const QString path = QDir::toNativeSeparators(QDir(prg()).filePath("udfdayin3.js"));
    EXPECT_EQ(r.message.kind, core::MessageKind::Stop);
    EXPECT_TRUE(r.message.text.startsWith(u"程式"_qs + path + u"編寫錯誤,請修正\n第 3 行: "_qs)) << r.message.text.toStdString();
    EXPECT_EQ(hours(), (QStringList{"2.75", "4"}));
    EXPECT_EQ(lines->stateAt(0), db::RowState::Clean);
    EXPECT_EQ(lines->stateAt(1), db::RowState::Changed);

    write("udfdayin4.js", "for (;;) {\n"); // no closing brace
    const LineProgramRun broken = run(3);
    EXPECT_FALSE(broken.ran);
    EXPECT_TRUE(broken.message.text.contains(u"編寫錯誤,請修正\n第 "_qs)) << broken.message.text.toStdString();
}

} // namespace
} // namespace deruriro::daily::testing
