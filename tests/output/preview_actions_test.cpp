// The preview's actions over the five-page list of the output fixture, with scripted answers to the
// page-range dialog, the options dialog and the file questions, and a mail client that records.
#include "output_fixture.h"
#include "support/english_texts.h"

#include "output/preview_actions.h"
#include "platform/report/targets.h"

#include <QFileInfo>

namespace deruriro::output {
namespace {

using namespace testing;

// Answers the preview's questions from plain fields that a test sets beforehand, and keeps the
// hints and proposed file names it is handed. A test can therefore tell what was asked as well as
// what came out. The fields keep their values between calls, so a test that changes its mind must
// set them back.
class ScriptedQuestions : public PreviewQuestions {
public:
    QString pageScope() override { return scope; }
    void conversionOptions(ConversionOptions& options, const QString& hint) override
    {
        hints << hint;
        // The order matters: openedOptions supplies the whole set, the scripted scope then
        // replaces its page scope, and a cancel empties the output file last. An empty cOutputFile
        // is how the real dialog reports a cancel too.
        options = openedOptions(options);
        options.cPagescope = optionsScope;
        if (cancelOptions)
            options.cOutputFile.clear();
    }
    std::optional<QString> saveFile(const QString& proposed) override
    {
        // Noted before the answer is chosen, so a refused question still leaves a trace and an
        // empty list proves that no file was asked for.
        proposals << proposed;
        // savedAs has three states: no value is a cancelled file question, an empty string accepts
        // the proposed name inside folder, and anything else is returned as the full path. With
        // "output.PDF" proposed, the empty string gives folder + "/output.PDF".
        if (!savedAs)
            return std::nullopt;
        return savedAs->isEmpty() ? folder + u'/' + proposed : *savedAs;
    }
    std::optional<QString> reportFile() override { return openFile; }

    QString folder;
    QString scope;
    QString optionsScope;
    bool cancelOptions = false;
    std::optional<QString> savedAs = QString(); // empty: where proposed, in the test's folder
    std::optional<QString> openFile;
    QStringList hints;
    QStringList proposals;
};

// Keeps each draft and returns whatever result the test has set. With result left as constructed,
// the mail action shows no message box.
class RecordingComposer : public mail::ComposeWindow {
public:
    mail::ComposeResult compose(const mail::MailDraft& draft) override
    {
        drafts.push_back(draft);
        return result;
    }
    std::vector<mail::MailDraft> drafts;
    mail::ComposeResult result;
};

class PreviewActionsTest : public OutputTest {
protected:
    // The body runs after the members declared below are built, so actions already exists when the
    // folder and the page total are filled in. The total of 5 is the number that the page counts
    // in these tests rest on.
    PreviewActionsTest()
    {
        questions.folder = folder.path();
        variables.set(u"nTotpage"_qs, db::Value::numeric(5));
    }
    QString file(const char* name) const { return folder.file(QString::fromUtf8(name)); }
    // Gives -1 for a file that cannot be opened, so a missing or unreadable report shows up as a
    // wrong count instead of a null dereference.
    int reportFilePages(const QString& path)
    {
        auto doc = report::openReportFile(path);
        return doc ? doc->pageTotal() : -1;
    }

    // Members are built in this order, and actions is handed the three above it, so it has to stay
    // last.
    ReportJob job{context, table, variables, u"rplist"_qs};
    ScriptedQuestions questions;
    RecordingComposer composer;
    PreviewActions actions{context, job, questions, composer};
};

// The page counts follow previewPages: "0-3" becomes 1 to 3 and prints three pages, "5-0" becomes
// 5 to 5 and prints one, "4-2" is swapped to 2 to 4 and prints three, and "-" falls back to page 1
// alone.
TEST_F(PreviewActionsTest, PrintReadsTheScopeAsThePreviewDoes)
{
    const struct {
        const char* scope;
        int pages; // 0: nothing printed
    } cases[] = {
        {"ALL", 5}, {"", 5}, {"NOPRT", 0}, {"2-4", 3}, {"0-3", 3}, {"5-0", 1}, {"4-2", 3}, {"-", 1}, {"  3-  ", 1},
    };
    for (const auto& c : cases) {
        // Without this the NOPRT case would count the pages left by the case before it instead of
        // finding nothing printed.
        QFile::remove(printed());
        questions.scope = QString::fromUtf8(c.scope);
        actions.print();
        EXPECT_EQ(pdfPages(printed()), c.pages) << c.scope;
    }
    // Checked once after the loop, so it also covers NOPRT: a cancelled print is silent.
    EXPECT_TRUE(messages.boxes().isEmpty());
}

// Runs the conversions that write one file under the proposed name. JPG is left to its own test
// because it writes a numbered file for each page.
TEST_F(PreviewActionsTest, EachConversionWritesItsKindForTheChosenRange)
{
    // Each file is recognised by its first bytes. The spreadsheet and the document start with
    // "PK", the mark of a zip container, despite their older extensions. Plain text has no mark,
    // and the empty start matches any content, so its content is checked after the loop.
    const struct {
        Conversion conversion;
        const char* file;
        QByteArray starts;
    } cases[] = {
        {Conversion::Spreadsheet, "output.XLS", "PK"},     {Conversion::WordProcessor, "output.DOC", "PK"},
        {Conversion::Pdf, "output.PDF", "%PDF"},           {Conversion::Html, "output.HTML", "<!DOCTYPE"},
        {Conversion::Text, "output.TXT", ""},              {Conversion::ReportFile, "output.DRP", "DRRP"},
    };
    for (const auto& c : cases) {
        // savedAs is still the empty string here, so each file lands in the test's folder under
        // the name the action proposed.
        ASSERT_TRUE(actions.convert(c.conversion));
        QFile f(file(c.file));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << c.file;
        EXPECT_TRUE(f.readAll().startsWith(c.starts)) << c.file;
    }
    EXPECT_EQ(questions.proposals.first(), u"output.XLS"_qs);
    EXPECT_EQ(reportFilePages(file("output.DRP")), 5);
    EXPECT_TRUE(messages.boxes().isEmpty()) << "a conversion that worked says nothing";
    EXPECT_TRUE(messages.statuses().isEmpty()) << "no range, no scope shown";

    QFile text(file("output.TXT"));
    ASSERT_TRUE(text.open(QIODevice::ReadOnly));
    EXPECT_TRUE(text.readAll().contains(QByteArray("\xa7\xf5\xac\xfc\xac\xc2"))) << "李美玲 in code page 950";

    // A range: every conversion but HTML shows it in a waiting status window first.
    questions.optionsScope = u"2-3"_qs;
    // From here savedAs is a full path and is used as it stands, so the files of the loop above
    // are not asked about again.
    questions.savedAs = file("part.drp");
    ASSERT_TRUE(actions.convert(Conversion::ReportFile));
    // Pages 2 and 3 of five, counted by reading the written file back.
    EXPECT_EQ(reportFilePages(file("part.drp")), 2);
    ASSERT_EQ(messages.statuses().size(), 1);
    EXPECT_EQ(messages.statuses()[0].text, u"2-3"_qs);
    EXPECT_TRUE(messages.statuses()[0].wait);
    // The status window was a waiting one, and it is gone again by the time convert returns.
    EXPECT_FALSE(messages.currentStatus());
    questions.savedAs = file("part.html");
    ASSERT_TRUE(actions.convert(Conversion::Html));
    // Still the one status of the report file conversion before it, although the range 2-3 is
    // still set.
    EXPECT_EQ(messages.statuses().size(), 1) << "HTML starts at once";
    EXPECT_TRUE(QFileInfo::exists(file("part.html")));

    // Both ends lie past page five, so no page is left whichever way round the range is read.
    // convert still answers true, so its result does not prove that a file exists; the message box
    // is what tells the user.
    questions.optionsScope = u"9-7"_qs;
    questions.savedAs = file("none.drp");
    EXPECT_TRUE(actions.convert(Conversion::ReportFile));
    EXPECT_FALSE(QFileInfo::exists(file("none.drp")));
    EXPECT_EQ(messages.boxTexts().last(), u"範圍內沒有報表的頁, 未寫入 "_qs + file("none.drp"));
}

// The hints are compared by position, so this test also fixes the order of kConversions: Excel,
// Word, PDF, HTML, JPG, text and report file.
TEST_F(PreviewActionsTest, TheHintsAreEachConversionsOwn)
{
    for (Conversion c : kConversions) {
        // The script notes the hint before it cancels, so each conversion leaves its hint and
        // writes no file.
        questions.cancelOptions = true;
        actions.convert(c);
    }
    ASSERT_EQ(questions.hints.size(), 7);
    EXPECT_TRUE(questions.hints[0].startsWith(u"Excel轉檔會因資料"_qs));
    EXPECT_TRUE(questions.hints[1].startsWith(u"WORD轉檔會因資料"_qs));
    EXPECT_EQ(questions.hints[2], u"本功能為簡易版,PDF僅支援英文字及英文版文件,可選購OrvanePDF轉檔套件"_qs);
    EXPECT_TRUE(questions.hints[3].startsWith(u"HTML轉檔會因資料"_qs));
    EXPECT_TRUE(questions.hints[4].startsWith(u"本功能為簡易版,JPG轉檔"_qs));
    EXPECT_EQ(questions.hints[5], u"轉文字檔之表頭為欄位排列順序說明,與內容資料非對位,資料內容為對齊"_qs);
    EXPECT_TRUE(questions.hints[6].startsWith(u"DRP為行動報表檔"_qs));
    // The English hint is checked with both the mark in the settings and the installed texts in
    // place. cancelOptions is still true from the loop, so this conversion too ends right after
    // its hint.
    deruriro::testing::setEnglishMark(settings, true);
    const deruriro::testing::EnglishTexts installedEnglish;
    actions.convert(Conversion::Pdf);
    EXPECT_EQ(questions.hints.last(), u"This function is a simplified version of PDF supports only English words and "
                                      "English versions of files, optional  PDF file conversion kit"_qs);
}

// Walks through the points where a conversion can stop: the options dialog, the file question and
// the question about replacing. Each one makes convert return false.
TEST_F(PreviewActionsTest, CancellingOrRefusingToReplaceWritesNothing)
{
    questions.cancelOptions = true;
    EXPECT_FALSE(actions.convert(Conversion::Pdf));
    EXPECT_TRUE(questions.proposals.isEmpty()) << "no file is asked for after a cancel";
    questions.cancelOptions = false;
    questions.savedAs = std::nullopt;
    EXPECT_FALSE(actions.convert(Conversion::Pdf));
    EXPECT_FALSE(QFileInfo::exists(file("output.PDF")));

    // A file that is there is replaced only after a Yes.
    const QString kept = folder.write(u"kept.pdf"_qs, "mine");
    questions.savedAs = kept;
    // The answer is queued before the call, because the question comes up inside convert.
    messages.script(core::kNo);
    EXPECT_FALSE(actions.convert(Conversion::Pdf));
    QFile f(kept);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), "mine");
    // QFile refuses to open while it is already open, so the second open below would fail without
    // this close.
    f.close();
    EXPECT_EQ(messages.boxTexts(), QStringList{u"檔案已存在, 是否取代: "_qs + kept});
    messages.script(core::kYes);
    EXPECT_TRUE(actions.convert(Conversion::Pdf));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.readAll().startsWith("%PDF"));

    // The pictures ask about the files they would write, not the name typed.
    messages.reset();
    // Two of the three pictures that pages 2 to 4 would give are already there. The single
    // question names the first of them and counts both.
    folder.write(u"pic3.JPG"_qs, "old");
    folder.write(u"pic4.JPG"_qs, "old");
    questions.savedAs = file("pic.JPG");
    questions.optionsScope = u"2-4"_qs;
    messages.script(core::kNo);
    EXPECT_FALSE(actions.convert(Conversion::Jpg));
    EXPECT_EQ(messages.boxTexts(), QStringList{u"檔案已存在, 是否取代: "_qs + file("pic3.JPG") + u" 等 2 個檔案"_qs});
    // pic2.JPG was free to write, yet a No stops it as well: the answer holds for the whole set.
    EXPECT_FALSE(QFileInfo::exists(file("pic2.JPG")));
}

// "4-0" is read by the preview's rule, where a missing last page means the first one again, so
// page 4 alone is written. The page number goes between the base name and the extension, giving
// output4.JPG.
TEST_F(PreviewActionsTest, TheJpgConversionWritesTheRangeChosen)
{
    questions.optionsScope = u"4-0"_qs;
    ASSERT_TRUE(actions.convert(Conversion::Jpg));
    EXPECT_TRUE(QFileInfo::exists(file("output4.JPG")));
    EXPECT_FALSE(QFileInfo::exists(file("output1.JPG")));
    EXPECT_FALSE(QFileInfo::exists(file("output5.JPG")));
    // The message counts the pictures, padded on the left, and names the first file that was
    // written.
    EXPECT_EQ(messages.boxTexts(), QStringList{u"轉檔完成,共轉    1張,主檔名為:"_qs + file("output4.JPG....")});
    // This conversion reports through its closing message box and shows no status window, even
    // with a range set.
    EXPECT_TRUE(messages.statuses().isEmpty());
}

// Keeps two documents apart: the report behind job, which print uses, and the file last opened,
// which exportOpened uses. The opened file has one page and the report five, so a page count tells
// which of them was taken.
TEST_F(PreviewActionsTest, AnOpenedFileIsShownButPrintingAndConvertingKeepTheReport)
{
    // A saved file of one page, in each form; the XML one named in lower case.
    auto one = job.render();
    ASSERT_TRUE(one.ok());
    // The range {1, 1} saves only the first page of the rendered report.
    ASSERT_TRUE(report::saveReportFile(*one, file("one.drp"), report::ReportFileFormat::Binary, {1, 1}).ok());
    ASSERT_TRUE(report::saveReportFile(*one, file("one.xml"), report::ReportFileFormat::Xml, {1, 1}).ok());

    EXPECT_EQ(actions.open(), nullptr) << "no file chosen";
    for (const char* name : {"one.drp", "one.xml"}) {
        questions.openFile = file(name);
        const report::Document* opened = actions.open();
        ASSERT_NE(opened, nullptr) << name;
        EXPECT_EQ(opened->pageTotal(), 1);
    }
    questions.scope = u"ALL"_qs;
    actions.print();
    EXPECT_EQ(pdfPages(printed()), 5) << "the report the window was opened with";

    // A file the reader cannot take is said; the opened one stays.
    questions.openFile = folder.write(u"broken.drp"_qs, "DRRP\x01");
    EXPECT_EQ(actions.open(), nullptr);
    ASSERT_EQ(messages.boxes().size(), 1);
    EXPECT_EQ(messages.boxes()[0].kind, core::MessageKind::Stop);
    // A failed open returns null without dropping the document opened before it, here still
    // one.xml.
    ASSERT_NE(actions.opened(), nullptr);
    EXPECT_EQ(actions.opened()->pageTotal(), 1);

    // The hidden export converts the opened file.
    questions.savedAs = file("again.drp");
    EXPECT_TRUE(actions.exportOpened(kReportFileKind));
    // One page, not five: the export took the opened file and not the report.
    EXPECT_EQ(reportFilePages(file("again.drp")), 1);
    EXPECT_EQ(questions.hints.last(), QString()) << "the export shows no hint";
}

// The job names a report without a definition file. report() returns null, convert() returns
// false, and each call puts up its own message, which is why the same text is expected twice.
TEST_F(PreviewActionsTest, AReportThatCannotRenderIsSaidAndNothingIsWritten)
{
    ReportJob missing{context, table, variables, u"rpnone"_qs};
    PreviewActions broken{context, missing, questions, composer};
    EXPECT_EQ(broken.report(), nullptr);
    EXPECT_FALSE(broken.convert(Conversion::Pdf));
    EXPECT_FALSE(QFileInfo::exists(file("output.PDF")));
    EXPECT_EQ(messages.boxTexts(), (QStringList{u"報表格式檔不存在: rpt/rpnone.json"_qs, u"報表格式檔不存在: rpt/rpnone.json"_qs}));
}

// The composer first accepts the draft, which is silent, and then reports a failure. The box shows
// the fixed service text, not the error detail the composer returned.
TEST_F(PreviewActionsTest, TheMailButtonOpensAnEmptyComposeWindowOrSaysTheServiceIsMissing)
{
    actions.mail();
    ASSERT_EQ(composer.drafts.size(), 1u);
    EXPECT_TRUE(composer.drafts[0].recipient.isEmpty() && composer.drafts[0].subject.isEmpty()
                && composer.drafts[0].text.isEmpty() && composer.drafts[0].attachment.isEmpty());
    EXPECT_TRUE(messages.boxes().isEmpty());
    composer.result = {false, u"xdg-email: not found"_qs};
    deruriro::testing::setEnglishMark(settings, true);
    const deruriro::testing::EnglishTexts installedEnglish;
    actions.mail();
    EXPECT_EQ(messages.boxTexts(), QStringList{u"The e-mail service is not install the full Please contact hardware information staff"_qs});
}

// A hit is a page and an item index, and the search starts just after the given one; item -1
// therefore means before the first item of that page.
TEST(FindText, GoesOnFromTheLastFindAndRoundOnce)
{
    auto page = [](std::initializer_list<const char*> texts) {
        report::Page p;
        for (const char* t : texts)
            p.items.push_back(report::TextItem{{}, QString::fromUtf8(t)});
        // A line item goes in at index 1, so the texts sit at 0 and 2. A search that counted texts
        // alone would answer 1 for the second one. Each page needs at least one text for this
        // insert to be valid.
        p.items.insert(p.items.begin() + 1, report::LineItem{});
        return p;
    };
    report::Document doc;
    doc.pages = {page({"員工代號", "王明"}), page({"李美玲", "Total"}), page({"王明華", "total"})};
    // The text may be part of an item: after {0, 2} the search for 王明 reaches 王明華 at {2, 0}. From
    // there it wraps to {0, 2}, and a sole match is found again from its own place. An empty text
    // finds nothing.
    const struct {
        const char* text;
        TextHit after;
        std::optional<TextHit> hit;
    } cases[] = {
        {"王明", {0, -1}, TextHit{0, 2}},
        {"王明", {0, 2}, TextHit{2, 0}},
        {"王明", {2, 0}, TextHit{0, 2}},       // round to the first page
        {"TOTAL", {1, -1}, TextHit{1, 2}},     // no regard to case
        {"total", {1, 2}, TextHit{2, 2}},
        {"美玲", {1, 0}, TextHit{1, 0}},        // the only one, found again
        {"部門", {0, -1}, std::nullopt},
        {"", {0, -1}, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(findText(doc, QString::fromUtf8(c.text), c.after), c.hit) << c.text << " after " << c.after.page << "," << c.after.item;
}

} // namespace
} // namespace deruriro::output
