/*
 * Runs the report routines over a table of 100 rows and checks what reaches the screen, the
 * printer, the export programs and the opener. A run takes nTotpage from the shared variables,
 * decides how to count pages, writes the count back and then sends the report to the output its
 * mode names. Exports go to a program when one exists, and otherwise ask first about raw data and
 * then about copying a template. Scripted answers are used up in order, and the fakes and messages
 * keep what they record, so tests reset them between runs.
 */
#include "output_fixture.h"
#include "support/english_texts.h"
#include "platform/text/code_page.h"

#include <QFileInfo>

namespace deruriro::output {
namespace {

using namespace testing;

TEST(PageCountMethod, FollowsItsTable)
{
    const db::Value text = db::Value::character(u"5"_qs);
    // The setting decides first: '1' forces the total run and '2' the file run, whatever nTotpage
    // says, so -3 with '2' still counts. With ' ' or '0' nTotpage decides: 0 and -2 give the total
    // run, -1 the file run, and the other numbers tried give no count. A missing nTotpage acts as
    // 0.
    const struct {
        std::optional<double> nTotpage; // nullopt: the caller has none
        bool asText;
        char setting;
        PageCount method;
    } cases[] = {
        {0, false, ' ', PageCount::TotalRun},    {-1, false, ' ', PageCount::FileRun},
        {-2, false, ' ', PageCount::TotalRun},   {-3, false, ' ', PageCount::None},
        {7, false, ' ', PageCount::None},        {-9, false, ' ', PageCount::None},
        {std::nullopt, false, ' ', PageCount::TotalRun},
        {std::nullopt, true, ' ', PageCount::TotalRun}, // a text is no number: 0
        {std::nullopt, false, '2', PageCount::FileRun},
        {7, false, '1', PageCount::TotalRun},    {-1, false, '1', PageCount::TotalRun},
        {-3, false, '2', PageCount::FileRun},    {-1, false, '0', PageCount::FileRun},
    };
    for (const auto& c : cases) {
        const db::Value number = db::Value::numeric(c.nTotpage.value_or(0));
        // A null pointer stands for a caller without nTotpage. The text case comes first because
        // its number is also nullopt and would otherwise become null.
        const db::Value* given = c.asText ? &text : (c.nTotpage ? &number : nullptr);
        EXPECT_EQ(pageCountMethod(given, QChar(c.setting)), c.method)
            << (c.nTotpage ? *c.nTotpage : 999) << " with 1:112 '" << c.setting << "'";
    }
}

// rplist gives 5 pages; rpdept 8 pages whose numbers start again at each of four departments, so
// its last page number is 2: the file run takes that, the total run the 8.
TEST_F(OutputTest, NTotpageAfterTheCountAndWhatTheLayoutSees)
{
    // Where no count is made, the number given stays and the layout prints it as it is: 7 gives
    // the footer "1/7" and -3 gives "1/-3". The setting can bring the count back, so 7 with '1'
    // ends as 5.
    const struct {
        std::optional<double> given;
        char setting;
        const char* layout;
        double after;
    } cases[] = {
        {0, ' ', "rplist", 5},     {-1, ' ', "rplist", 5},  {-2, ' ', "rplist", 5},
        {-1, ' ', "rpdept", 2},    {0, ' ', "rpdept", 8},   {-2, ' ', "rpdept", 8},
        {7, ' ', "rplist", 7},     {-3, ' ', "rplist", -3},
        {std::nullopt, ' ', "rpdept", 8}, {std::nullopt, '2', "rpdept", 2},
        {0, '2', "rpdept", 2},     {-1, '1', "rpdept", 8},  {7, '1', "rplist", 5},
    };
    for (const auto& c : cases) {
        settings.setMark(u"1", 112, 1, QString(QChar(c.setting)));
        // Emptied for each case, since the run before left its count in nTotpage; without this the
        // nullopt cases would start with a number.
        variables = {};
        if (c.given)
            variables.set(u"nTotpage"_qs, db::Value::numeric(*c.given));
        screens.previews.clear();
        run(kPlatformPreview, c.layout);
        EXPECT_EQ(pageTotal(), c.after) << c.layout << " from " << (c.given ? *c.given : 999) << ", 1:112 " << c.setting;
        ASSERT_EQ(screens.previews.size(), 1u);
        const QString footer = texts(screens.previews[0].pages[0]).last();
        // The count is a double, but arg() formats it without decimals when it is whole, so 5
        // reads "1/5".
        EXPECT_EQ(footer, u"1/%1"_qs.arg(c.after)) << "the layout prints the count";
    }
}

TEST_F(OutputTest, ModesOneToThreeSayTheyAreCompilingModeSixDoesNot)
{
    variables.set(u"nTotpage"_qs, db::Value::numeric(-1));
    run(kPreviewWindow, "rplist");
    ASSERT_EQ(messages.statuses().size(), 1);
    EXPECT_EQ(messages.statuses()[0].text, u"報表資料整理中,請稍後!...."_qs);
    EXPECT_FALSE(messages.statuses()[0].wait);
    // The status must be cleared by the time the run returns, although it was shown while the
    // pages were being counted.
    EXPECT_FALSE(messages.currentStatus()) << "gone before the output shows";
    EXPECT_EQ(screens.windowLayouts, QStringList{u"rplist"_qs});
    EXPECT_EQ(screens.windowPages, std::vector<int>{5}) << "the window renders the job itself";
    EXPECT_EQ(pageTotal(), 5);

    messages.reset();
    QDir(environment.folders().prg).mkpath(u"."_qs);
    // An empty file is enough, because the fake only records the call. It has to exist before the
    // run, or the export would ask its questions instead of starting the program.
    QFile(environment.folders().prg + u"/ex_pdtest.js"_qs).open(QIODevice::WriteOnly);
    variables.set(u"nTotpage"_qs, db::Value::numeric(-1));
    run(kExport, "rplist", 0, 0, u"ex_pdtest"_qs);
    EXPECT_TRUE(messages.statuses().isEmpty());
    EXPECT_EQ(pageTotal(), -1) << "no count for the export";

    run(9, "rplist");
    EXPECT_TRUE(messages.statuses().isEmpty()) << "any other mode produces nothing";
}

TEST_F(OutputTest, ThePrinterModeTakesTheRangeAsItIs)
{
    // A zero at either end means the whole report, so {3, 0} prints 5 pages and not 3. An end past
    // the last page is cut off: {4, 9} prints pages 4 and 5.
    const struct {
        int first, last, pages;
    } cases[] = {{2, 4, 3}, {3, 0, 5}, {0, 5, 5}, {0, 0, 5}, {5, 5, 1}, {4, 9, 2}};
    for (const auto& c : cases) {
        // The last PDF is removed first, so that a run that writes nothing counts as 0 pages and
        // not as the pages of the case before.
        QFile::remove(printed());
        run(kPrinter, "rplist", c.first, c.last);
        EXPECT_EQ(pdfPages(printed()), c.pages) << c.first << "-" << c.last;
    }
    QFile::remove(printed());
    run(kPrinter, "rplist", 4, 2);
    EXPECT_FALSE(QFileInfo::exists(printed())) << "a reversed range is not swapped: nothing lies in it";
    EXPECT_TRUE(messages.boxes().isEmpty());
}

TEST_F(OutputTest, AMissingOrBrokenLayoutIsSaid)
{
    run(kPrinter, "rpnone");
    EXPECT_EQ(messages.boxTexts(), QStringList{u"報表格式檔不存在: rpt/rpnone.json"_qs});
    EXPECT_FALSE(QFileInfo::exists(printed()));
    EXPECT_FALSE(messages.currentStatus());

    messages.reset();
    QFile f(folder.file(u"rpt/rpbad.json"_qs));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The work table has no column "salary" and no variable bears that name, so the layout can be
    // read but not rendered.
    f.write(R"({"detail": {"height": 5, "elements": [{"type": "field", "x": 0, "y": 0, "width": 9, "height": 5, "expression": "salary"}]}})");
    f.close();
    // The name is given in capitals while the file is rpbad.json. The box is about the field,
    // which shows that the layout was found regardless of case.
    run(kPlatformPreview, "RPBAD");
    ASSERT_EQ(messages.boxes().size(), 1);
    EXPECT_EQ(messages.boxes()[0].kind, core::MessageKind::Stop);
    EXPECT_TRUE(messages.boxes()[0].text.contains(u"no field or variable is named salary"_qs) ||
                messages.boxes()[0].text.contains(u"沒有名為 salary 的欄位或變數"_qs));
    EXPECT_TRUE(screens.previews.empty());
}

TEST_F(OutputTest, AnExportProgramThatExistsRunsWithoutAQuestion)
{
    QDir(environment.folders().prg).mkpath(u"."_qs);
    // The file is in capitals and the name asked for is in small letters with a trailing blank. It
    // is still found, and the program is started by its name as it stands on disk.
    QFile(environment.folders().prg + u"/EX_PDTEST.JS"_qs).open(QIODevice::WriteOnly);
    run(kExport, "rplist", 0, 0, u"ex_pdtest "_qs);
    EXPECT_EQ(programs.runs, QStringList{environment.folders().prg + u"/EX_PDTEST.JS"_qs});
    EXPECT_EQ(programs.tables, QStringList{u"RPWORK"_qs});
    EXPECT_TRUE(messages.boxes().isEmpty());

    // The fake now returns an error text, which the run shows in a box. The boxes need no reset,
    // as the run before showed none.
    programs.failure = u"ex_pdtest.js:3: ReferenceError: x is not defined"_qs;
    run(kExport, "rplist", 0, 0, u"ex_pdtest"_qs);
    EXPECT_EQ(messages.boxTexts(), QStringList{u"匯出程式執行錯誤: ex_pdtest.js:3: ReferenceError: x is not defined"_qs});
}

TEST_F(OutputTest, RawExportWritesTheTableAsBig5CsvForTheRunOnly)
{
    messages.script({core::kYes});
    run(kExport, "rplist", 0, 0, u"ex_pdtest"_qs);
    EXPECT_EQ(messages.boxTexts(), QStringList{u"匯出格式檔未製作,檔名:ex_pdtest.js  !以原始資料匯出EXCEL"_qs});
    ASSERT_EQ(opener.opened.size(), 1);
    const QString csv = opener.opened[0];
    EXPECT_TRUE(csv.endsWith(u".csv"_qs));
    EXPECT_EQ(QFileInfo(csv).dir().canonicalPath(), QDir(tempNames.tempFolder()).canonicalPath()) << "in the temporary folder";
    // The bytes are those the opener read when it was handed the file, so this also proves the CSV
    // was complete by then.
    const QString text = text::decode(opener.contents[0]).text;
    const QStringList lines = text.split(u"\r\n"_qs);
    ASSERT_EQ(lines.size(), 102) << "field names, 100 rows and the end of the last line";
    EXPECT_EQ(lines[0], u"salesno,name,deptno,datadate,hours"_qs);
    // Texts and dates are quoted, with inner quotes doubled, while numbers are bare with the
    // column's two decimals. The year counts from 1911 and is padded to four digits: 2024 - 1911 =
    // 113, written 0113.
    EXPECT_EQ(lines[1], u"\"00001\",\"王明, \"\"阿\"\"\",\"D01\",\"0113.03.01\",8.50"_qs);
    EXPECT_EQ(lines[2], u"\"00002\",\"李美玲\",\"D01\",\"0113.03.02\",8.50"_qs);

    // The file is there while the spreadsheet reads it, and gone when the run ends.
    EXPECT_TRUE(QFileInfo::exists(csv));
    EXPECT_EQ(scratch.files(), QStringList{csv});
    scratch.removeAll();
    EXPECT_FALSE(QFileInfo::exists(csv));
}

TEST_F(OutputTest, ScratchFilesGoWithTheRun)
{
    QString csv;
    {
        // The inner block ends this object's life, and its destructor removes the file without a
        // call to removeAll().
        RunScratchFiles run;
        csv = folder.write(u"_ABCDEF123.csv"_qs, "x");
        run.add(csv);
    }
    EXPECT_FALSE(QFileInfo::exists(csv));
}

TEST_F(OutputTest, TheTemplateIsCopiedAndRunOnlyAtTheNextPress)
{
    const QString prg = environment.folders().prg;
    QDir(prg).mkpath(u"."_qs);
    // The two template files differ in case to show that both are matched and that the copies take
    // the program's name with a small-letter extension. The third has another name and is no
    // template.
    for (const char* name : {"stdrptexport.js", "STDRPTEXPORT.txt", "other.js"}) {
        QFile f(prg + u'/' + QLatin1StringView(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(name);
    }
    // No to the raw data, then yes to the template. The third box only reports the result and
    // needs no scripted answer.
    messages.script({core::kNo, core::kYes});
    run(kExport, "rplist", 0, 0, u"ex_pdtest"_qs);
    EXPECT_EQ(messages.boxTexts(), (QStringList{u"匯出格式檔未製作,檔名:ex_pdtest.js  !以原始資料匯出EXCEL"_qs,
                                               u"自動產生匯出格式檔:ex_pdtest.js"_qs,
                                               u"自生匯出格式檔:prg/ex_pdtest.* 已完成,修改格式請至調整功能修改"_qs}));
    EXPECT_TRUE(QFileInfo::exists(prg + u"/ex_pdtest.js"_qs));
    EXPECT_TRUE(QFileInfo::exists(prg + u"/ex_pdtest.txt"_qs));
    EXPECT_FALSE(QFileInfo::exists(prg + u"/ex_pdtest"_qs));
    EXPECT_TRUE(programs.runs.isEmpty()) << "not run in the same press";
    EXPECT_TRUE(opener.opened.isEmpty());

    messages.reset();
    // The copy made by the first press now counts as an existing program, so this press runs it
    // and asks nothing.
    run(kExport, "rplist", 0, 0, u"ex_pdtest"_qs);
    EXPECT_EQ(programs.runs, QStringList{prg + u"/ex_pdtest.js"_qs});
    EXPECT_TRUE(messages.boxes().isEmpty());
}

TEST_F(OutputTest, TwoNosDoNothingAndSayNothing)
{
    messages.script({core::kNo, core::kNo});
    run(kExport, "rplist", 0, 0, u"ex_pdtest"_qs);
    EXPECT_EQ(messages.boxes().size(), 2);
    EXPECT_TRUE(opener.opened.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(environment.folders().prg + u"/ex_pdtest.js"_qs));

    EXPECT_TRUE(scratch.files().isEmpty());
}

TEST_F(OutputTest, EnglishTextsInEnglishMode)
{
    deruriro::testing::setEnglishMark(settings, true);
    // The mark in the settings and the installed texts are set separately, and this test sets
    // both. The texts go back when this object is destroyed.
    const deruriro::testing::EnglishTexts installedEnglish;
    messages.script({core::kNo, core::kYes});
    // Printing shows a status and no box, so both scripted answers are still there for the export
    // below.
    run(kPrinter, "rplist", 1, 1);
    EXPECT_EQ(messages.statuses()[0].text, u"Report data compilation, please wait!...."_qs);
    run(kExport, "rplist", 0, 0, u"ex_pdtest"_qs);
    // The fresh folder holds no template, so the yes to the second question ends in a box saying
    // so.
    EXPECT_EQ(messages.boxTexts(), (QStringList{u"Export format file is not produced,filename:ex_pdtest.js  !Export raw excel data"_qs,
                                               u"Automatically generate the export format file:ex_pdtest.js"_qs,
                                               u"The export template prg/stdrptexport.* is not there"_qs}));
}

TEST_F(OutputTest, GetpagenoSwapsAReversedRangeAndSaysSo)
{
    variables.set(u"nTotpage"_qs, db::Value::numeric(12));
    screens.typed = {9, 3};
    EXPECT_EQ(getpageno(context, variables), std::make_pair(3, 9));
    ASSERT_EQ(screens.asked.size(), 1u);
    EXPECT_EQ(screens.asked[0].total, 12);
    EXPECT_EQ(screens.asked[0].first, 1);
    EXPECT_EQ(screens.asked[0].last, 12);
    ASSERT_EQ(messages.boxes().size(), 1);
    // Both page numbers are right-aligned in five places, and the box gives them as already
    // swapped.
    EXPECT_EQ(messages.boxes()[0].text, u"頁數起迄輸入錯誤,電腦自動調整為從    3 至     9"_qs);
    EXPECT_EQ(messages.boxes()[0].title, u"訊息視窗"_qs);
    EXPECT_EQ(messages.boxes()[0].icon, core::MessageIcon::Information);

    variables = {};
    screens.typed = {2, 4};
    EXPECT_EQ(getpageno(context, variables), std::make_pair(2, 4));
    EXPECT_EQ(screens.asked[1].last, 100) << "without a numeric nTotpage";
    // Still the one box from the first call: a range in the right order is returned without a
    // word.
    EXPECT_EQ(messages.boxes().size(), 1);
}

TEST_F(OutputTest, TheOlderRoutinePrintsTheAskedRangeAndWritesText)
{
    // Mark 1:78 makes the older routine ask for the pages. The typed 5 and 3 are swapped, so three
    // pages are printed; with the mark at "0" below, all 5 are printed.
    settings.setMark(u"1", 78, 1, u"1");
    screens.typed = {5, 3};
    xReport(context, table, variables, kPrinter, u"rplist"_qs);
    EXPECT_EQ(pdfPages(printed()), 3) << "pages 3 to 5";
    ASSERT_EQ(screens.asked.size(), 1u);
    EXPECT_EQ(screens.asked[0].last, 100) << "the caller had no nTotpage";

    settings.setMark(u"1", 78, 1, u"0");
    QFile::remove(printed());
    xReport(context, table, variables, kPrinter, u"rplist"_qs);
    EXPECT_EQ(pdfPages(printed()), 5);

    messages.reset();
    xReport(context, table, variables, 3, u"rplist"_qs); // 1:58 unset: a text file
    ASSERT_EQ(messages.statuses().size(), 1);
    // The file's name is made during the run, so it is taken from the status by skipping the five
    // characters of the label.
    const QString file = messages.statuses()[0].text.mid(5);
    EXPECT_EQ(messages.statuses()[0].text, u"檔案名稱:"_qs + file);
    EXPECT_EQ(messages.boxTexts(), QStringList{u"檔案名稱:"_qs + file + u"  轉檔完成"_qs});
    QFile txt(file);
    ASSERT_TRUE(txt.open(QIODevice::ReadOnly));
    // 00100 is the number of the last row, so finding it shows that the text reaches the end of
    // the table.
    EXPECT_TRUE(text::decode(txt.readAll()).text.contains(u"00100"_qs));

    messages.reset();
    xReport(context, table, variables, 3, u"rplist"_qs, 2);
    EXPECT_TRUE(messages.statuses().isEmpty()) << "kind 2 does nothing";
}

TEST_F(OutputTest, ThePdfDriverRoadWritesThePdf)
{
    const QString pdf = folder.file(u"out.pdf"_qs);
    PdfDriverCall call;
    call.printer = u"BZ"_qs;
    call.layoutName = u"rplist"_qs;
    call.outputFile = pdf;
    ASSERT_TRUE(bz_rpt2pdf(context, table, variables, call).ok());
    EXPECT_EQ(pdfPages(pdf), 5);
    EXPECT_TRUE(opener.opened.isEmpty());

    PdfDriverCall guarded = call;
    guarded.outputFile = folder.file(u"secret.pdf"_qs);
    guarded.userPassword = u"1234"_qs;
    {
        // English holds only in this block, because the question about replacing the file is
        // expected in Chinese further down.
        const deruriro::testing::EnglishTexts english;
        auto refused = bz_rpt2pdf(context, table, variables, guarded);
        ASSERT_FALSE(refused.ok());
        EXPECT_TRUE(refused.error().message.startsWith(u"A PDF file cannot be given a password here"_qs));
    }
    EXPECT_FALSE(QFileInfo::exists(folder.file(u"secret.pdf"_qs)));

    // Copied from the plain call, so it has no password. The first call already wrote this PDF,
    // which is why the question about replacing it comes up.
    PdfDriverCall again = call;
    again.confirmReplace = true;
    again.showPdf = true;
    messages.script({core::kNo});
    // A no is not a failure: the call still succeeds, leaves the old PDF in place and does not
    // open it.
    ASSERT_TRUE(bz_rpt2pdf(context, table, variables, again).ok());
    EXPECT_EQ(messages.boxTexts(), QStringList{u"檔案已存在, 是否取代: "_qs + pdf});
    EXPECT_TRUE(opener.opened.isEmpty()) << "kept, not shown";
    messages.script({core::kYes});
    ASSERT_TRUE(bz_rpt2pdf(context, table, variables, again).ok());
    EXPECT_EQ(opener.opened, QStringList{pdf});
}

} // namespace
} // namespace deruriro::output
