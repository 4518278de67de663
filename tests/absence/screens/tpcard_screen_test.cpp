// The temporary-card screen walked through on a copy of the sample company (T00001 lends TMP001 to
// E001 on the sample's receive date): New, the cells, save and reopen; the card check's refusal with
// its number spent; the search's answers; what the lines then mean to the card resolution and the
// punch document's import; and the report as pages, one list or one output per document.
#include "absence/screens/card_report_screen.h"
#include "absence/screens/card_search.h"
#include "absence/screens/temporary_card_windows.h"
#include "absence/screens/tpcard_screen.h"
#include "absence/temporary_card_lists.h"
#include "app/screens/sample_company.h"
#include "core/date_format.h"
#include "core/mark_catalogue.h"
#include "framework/screens/line_grid.h"
#include "framework/screens/record_toolbar.h"
#include "output/output_fixture.h"
#include "output/output_modes.h"
#include "output/screens/report_output.h"
#include "platform/text/big5_width.h"
#include "punches/attendance_store.h"
#include "punches/card_resolution.h"
#include "punches/punch_document.h"
#include "support/when_shown.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include <ostream>

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace deruriro::absence {
namespace {

using deruriro::testing::whenShown;
using framework::ToolbarButton;

db::Value C(const QString& s) { return db::Value::character(s); }
db::Value N(double v) { return db::Value::numeric(v); }
db::Value D(const QDate& d) { return db::Value::date(d); }

class NoDialogs : public output::OutputDialogs {
public:
    std::optional<QString> saveFile(QWidget*, const QString&, const QString&) override { return std::nullopt; }
    std::optional<QString> openReportFile(QWidget*) override { return std::nullopt; }
    bool pageSetup(QPrinter&, QWidget*) override { return false; }
    bool choosePrinter(QPrinter&, QWidget*) override { return false; }
};

class NoMail : public mail::ComposeWindow {
public:
    mail::ComposeResult compose(const mail::MailDraft&) override { return {}; }
};

// The preview window as a fake: the number each rendered report shows first.
class Previews : public output::testing::FakeScreens {
public:
    void showPreviewWindow(const output::ReportJob& job) override
    {
        FakeScreens::showPreviewWindow(job);
        const db::Result<report::Document> document = job.render();
        ASSERT_TRUE(document.ok());
        QStringList texts;
        for (const report::Page& page : document->pages)
            texts << output::testing::texts(page);
        shown.push_back(texts);
    }
    std::vector<QStringList> shown;
};

class TpcardScreenTest : public app::testing::SampleCompany {
protected:
    TpcardScreenTest()
    {
        settings.setMark(core::Mark::NoContinueQuestion, u"1");
        const QStringList stored = query(u"SELECT rcpdate FROM VK.TPCITEM"_qs);
        received = QDate::fromString(stored.value(0), u"yyyyMMdd");
    }

    TpcardScreen* openTpcard()
    {
        auto* s = qobject_cast<TpcardScreen*>(framework::showMainScreen(
            catalogue.make(host, u"tpcard"_qs, menuValues(u"tpcard"_qs)), framework::MenuPosition{2, 1}));
        if (!s)
            throw std::runtime_error("tpcard is not in the catalogue");
        QApplication::setActiveWindow(&area);
        settle();
        return s;
    }
    static void press(QAbstractButton* b)
    {
        QTest::mouseClick(b, Qt::LeftButton);
        settle();
    }
    static void press(TpcardScreen* s, ToolbarButton b) { press(s->toolbar()->button(b)); }
    static QLineEdit* box(TpcardScreen* s, const char* path)
    {
        return qobject_cast<QLineEdit*>(s->object(QString::fromLatin1(path)));
    }
    static void goToCell(TpcardScreen* s, int row, int column)
    {
        framework::RowSetGrid* g = s->lineGrid()->grid();
        g->setFocus();
        settle();
        g->setCurrentIndex(g->model()->index(row, column - 1));
        settle();
    }
    static void type(const QString& text)
    {
        for (const QChar c : text)
            QTest::keyClick(QApplication::focusWidget(), char(c.unicode()));
    }
    static void key(Qt::Key k)
    {
        QTest::keyClick(QApplication::focusWidget(), k);
        settle();
    }
    static QString shown(TpcardScreen* s, int row, int column)
    {
        return s->lineGrid()->gridModel()->index(row, column - 1).data().toString();
    }
    // A line put in as the clerk would leave it: number, employee, card and dates.
    static void line(TpcardScreen* s, double no, const char* salesno, const char* card, const QDate& received,
                     const QDate& from, const QDate& to)
    {
        db::RowSet& lines = s->lineRows();
        lines.appendRow();
        ASSERT_TRUE(lines.setValue("line_no", N(no)).ok());
        ASSERT_TRUE(lines.setValue("salesno", C(QString::fromLatin1(salesno))).ok());
        ASSERT_TRUE(lines.setValue("incardno", C(QString::fromLatin1(card))).ok());
        ASSERT_TRUE(lines.setValue("rcpdate", D(received)).ok());
        ASSERT_TRUE(lines.setValue("busedate", D(from)).ok());
        ASSERT_TRUE(lines.setValue("eusedate", D(to)).ok());
    }
    QStringList query(const QString& sql)
    {
        auto stmt = db->prepare(sql);
        if (!stmt)
            throw std::runtime_error(stmt.error().detail.toStdString());
        QStringList out;
        for (;;) {
            auto more = stmt->next();
            if (!more || !*more)
                return out;
            QStringList row;
            for (int c = 0; c < stmt->columnCount(); ++c)
                row << stmt->text(c);
            out << row.join(u'|');
        }
    }
    QString counter() { return query(u"SELECT tpcno FROM VK.SEQNO1"_qs).value(0); }
    QString today() const { return core::formatDate(settings.date(u"_xtoday"), environment.dateFormat()); }

    QDate received; // the sample's one lending
};

TEST_F(TpcardScreenTest, ANewDocumentIsTypedSavedWithoutItsDroppedLinesAndShownAgain)
{
    TpcardScreen* s = openTpcard();
    EXPECT_EQ(static_cast<framework::StdScreen*>(s)->caption(), "臨時卡領用管理系統");
    press(s, ToolbarButton::New);
    EXPECT_EQ(s->condflag(), 1);
    EXPECT_EQ(box(s, "Form1.fgetkey1.text1")->text(), "T00002");
    EXPECT_FALSE(s->object(u"Form1.fgetkey1")->property("enabled").toBool());

    box(s, "Form1.getkey1.text1")->setFocus();
    settle();
    EXPECT_EQ(box(s, "Form1.getkey1.text1")->text(), today());
    box(s, "Form1.getkey2.text1")->setFocus();
    settle();
    type(u"lent"_qs);

    // The first line typed: its number, the employee's department and name, today's receive date.
    goToCell(s, 0, TpcardScreen::kLineNoColumn);
    EXPECT_EQ(shown(s, 0, TpcardScreen::kLineNoColumn), "1.0");
    goToCell(s, 0, TpcardScreen::kEmployeeColumn);
    type(u"E002"_qs);
    key(Qt::Key_Tab);
    const QString e002Dept = query(u"SELECT deptno FROM RZ.SALES WHERE salesno = 'E002'"_qs).value(0);
    EXPECT_EQ(shown(s, 0, TpcardScreen::kDeptColumn), e002Dept);
    EXPECT_EQ(shown(s, 0, TpcardScreen::kNameColumn).isEmpty(), false);
    goToCell(s, 0, TpcardScreen::kCardColumn);
    type(u"TMP002"_qs);
    goToCell(s, 0, TpcardScreen::kReceiveColumn);
    EXPECT_EQ(shown(s, 0, TpcardScreen::kReceiveColumn), today());
    goToCell(s, 0, TpcardScreen::kNoteColumn);
    // A line without an employee and one numbered 0 are dropped at the save.
    line(s, 2, "", "TMP003", received, received, received);
    line(s, 0, "E003", "TMP004", received, received, received);
    press(s, ToolbarButton::Save);

    EXPECT_EQ(s->condflag(), 2) << messages.boxTexts().join(u'|').toStdString();
    EXPECT_EQ(query(u"SELECT tpcno, tpcrem FROM VK.TPCARD WHERE tpcno = 'T00002'"_qs), QStringList{"T00002|lent"});
    const QString stamp = settings.date(u"_xtoday").toString(u"yyyyMMdd");
    EXPECT_EQ(query(u"SELECT tpcno, datadate, line_no, salesno, deptno, incardno FROM VK.TPCITEM WHERE tpcno = 'T00002'"_qs),
              QStringList{u"T00002|%1|1.0|E002|%2|TMP002"_qs.arg(stamp, e002Dept)});

    // Reopened, the search's typed number shows it again.
    static_cast<framework::StdScreen*>(s)->release();
    settle();
    s = openTpcard();
    whenShown<CardSearch>([](CardSearch& search) {
        search.numberBox()->setText(u"T00002"_qs);
        search.ok();
    });
    press(s, ToolbarButton::Query);
    EXPECT_EQ(text::trimRight(s->header().value("tpcno").toText()), "T00002");
    EXPECT_EQ(shown(s, 0, TpcardScreen::kCardColumn), "TMP002");
    EXPECT_EQ(s->cTpcno, "T00002    ");
}

TEST_F(TpcardScreenTest, AnEmployeeCellRefusingItsValueKeepsSaveFromStoringIt)
{
    TpcardScreen* s = openTpcard();
    press(s, ToolbarButton::New);
    goToCell(s, 0, TpcardScreen::kEmployeeColumn);
    type(u"ZZZZ"_qs);
    ASSERT_NE(s->lineGrid()->grid()->openEditor(), nullptr);
    // Save is clicked with the cell still being typed in.
    press(s, ToolbarButton::Save);
    EXPECT_EQ(messages.boxTexts(), QStringList{"此資料不在檔內"});
    EXPECT_EQ(s->condflag(), 1);
    EXPECT_TRUE(query(u"SELECT tpcno FROM VK.TPCARD WHERE tpcno = 'T00002'"_qs).isEmpty());
    // The cell stays open with what was typed, and a number on file saves.
    auto* editor = qobject_cast<QLineEdit*>(s->lineGrid()->grid()->openEditor());
    ASSERT_NE(editor, nullptr);
    EXPECT_TRUE(editor->hasFocus());
    EXPECT_EQ(editor->text(), "ZZZZ");
    editor->setText(u"E002"_qs);
    press(s, ToolbarButton::Save);
    EXPECT_EQ(s->condflag(), 2) << messages.boxTexts().join(u'|').toStdString();
    EXPECT_EQ(query(u"SELECT salesno FROM VK.TPCITEM WHERE tpcno = 'T00002'"_qs), QStringList{"E002"});
}

TEST_F(TpcardScreenTest, ACardLentToAnotherOnTheSameDayRefusesTheSaveAndTheNumberTakenStaysSpent)
{
    TpcardScreen* s = openTpcard();
    press(s, ToolbarButton::New);
    line(s, 1, "E003", "TMP009", received, received, received);
    line(s, 2, "E002", "TMP001", received, received, received);
    press(s, ToolbarButton::Save);
    EXPECT_EQ(messages.boxTexts().value(messages.boxTexts().size() - 1),
              "項次[2.0]之臨時卡號已被使用[領用單號:T00001  員工代號:E001],請重新輸入!!");
    EXPECT_EQ(s->condflag(), 1);
    EXPECT_EQ(counter(), "T00002");
    EXPECT_EQ(box(s, "Form1.fgetkey1.text1")->text(), "T00002");
    EXPECT_TRUE(query(u"SELECT tpcno FROM VK.TPCARD WHERE tpcno <> 'T00001'"_qs).isEmpty());
    EXPECT_EQ(query(u"SELECT count(*) FROM VK.TPCITEM"_qs), QStringList{"1"});

    // Mended, the next save takes the following number.
    ASSERT_TRUE(s->lineRows().goTo(1));
    ASSERT_TRUE(s->lineRows().setValue("salesno", C(u"E001"_qs)).ok());
    press(s, ToolbarButton::Save);
    EXPECT_EQ(s->condflag(), 2) << messages.boxTexts().join(u'|').toStdString();
    EXPECT_EQ(query(u"SELECT tpcno FROM VK.TPCARD ORDER BY tpcno"_qs), (QStringList{"T00001", "T00003"}));
}

TEST_F(TpcardScreenTest, TypedNumbersAreProposedWithoutMovingTheCounterAndABlankOneIsRefused)
{
    settings.setMark(core::Mark::TempCardNumbering, u"1");
    TpcardScreen* s = openTpcard();
    QLineEdit* number = box(s, "Form1.fgetkey1.text1");
    const auto retype = [number](const QString& text) {
        number->setFocus();
        settle();
        number->selectAll();
        QTest::keyClick(number, Qt::Key_Delete);
        type(text);
        key(Qt::Key_Tab);
    };
    press(s, ToolbarButton::New);
    EXPECT_EQ(number->text(), "T00002");
    EXPECT_TRUE(s->object(u"Form1.fgetkey1")->property("enabled").toBool());
    line(s, 1, "E003", "TMP070", received, received, received);
    retype(QString());
    press(s, ToolbarButton::Save);
    EXPECT_TRUE(messages.boxTexts().join(u'|').contains(u"單號不可空白,請輸入單號"_qs)) << messages.boxTexts().join(u'|').toStdString();
    EXPECT_EQ(s->condflag(), 1);
    EXPECT_EQ(query(u"SELECT count(*) FROM VK.TPCARD"_qs), QStringList{"1"});

    retype(u"X1"_qs);
    press(s, ToolbarButton::Save);
    ASSERT_EQ(s->condflag(), 2) << messages.boxTexts().join(u'|').toStdString();
    EXPECT_EQ(query(u"SELECT tpcno FROM VK.TPCITEM WHERE incardno = 'TMP070'"_qs), QStringList{"X1"});
    EXPECT_EQ(counter(), "T00001");
    press(s, ToolbarButton::New);
    EXPECT_EQ(number->text(), "T00002");
}

TEST_F(TpcardScreenTest, TheSearchsCancelKeepsTheDocumentAndANumberNotStoredShowsTheFirst)
{
    {
        auto ins = db->prepareInsert(u"VK"_qs, u"TPCARD"_qs, {u"tpcno"_qs});
        auto tx = db->begin();
        const db::Value row[] = {C(u"T00005"_qs)};
        ASSERT_TRUE(ins->insert(*tx, row).ok());
        ASSERT_TRUE(tx->commit().ok());
    }
    TpcardScreen* s = openTpcard();
    press(s->navigatorBar()->button(framework::NavigatorButton::End));
    ASSERT_EQ(text::trimRight(s->header().value("tpcno").toText()), "T00005");
    whenShown<CardSearch>([](CardSearch& search) { search.cancel(); });
    press(s, ToolbarButton::Query);
    EXPECT_EQ(text::trimRight(s->header().value("tpcno").toText()), "T00005");
    EXPECT_EQ(s->cTpcno, "NOSHOW    ");

    // The number answered is gone by the time the screen looks for it, as another workstation may
    // have deleted it.
    whenShown<CardSearch>([this](CardSearch& search) {
        search.numberBox()->setText(u"T00005"_qs);
        QObject::connect(&search, &framework::StdScreen::released, &search,
                         [this] { exec(u"DELETE FROM VK.TPCARD WHERE tpcno = 'T00005'"_qs); });
        search.ok();
    });
    press(s, ToolbarButton::Query);
    EXPECT_EQ(text::trimRight(s->header().value("tpcno").toText()), "T00001");
}

TEST_F(TpcardScreenTest, ASavedLendingMapsPunchesInsideItsUsePeriodToTheBorrowerOnly)
{
    TpcardScreen* s = openTpcard();
    press(s, ToolbarButton::New);
    const QDate d = received.addDays(20);
    line(s, 1, "E003", "TMP050", d, d, d.addDays(2));
    line(s, 2, "E002", "TMP051", d, d.addDays(2), d); // backwards
    line(s, 3, "E002", "TMP052", d, d, QDate());      // no end
    press(s, ToolbarButton::Save);
    ASSERT_EQ(s->condflag(), 2) << messages.boxTexts().join(u'|').toStdString();

    punches::AttendanceStore store(*db);
    const std::vector<personnel::EmployeeRecord> employees = store.employees();
    const std::vector<punches::TemporaryCard> cards = store.temporaryCards();
    const punches::CardIndex index(employees, cards);
    const struct {
        const char* card;
        QDate date;
        const char* employee;
    } cases[] = {
        {"TMP050", d, "E003"}, {"TMP050", d.addDays(2), "E003"}, {"TMP050", d.addDays(3), ""},
        {"TMP050", d.addDays(-1), ""}, {"TMP051", d.addDays(1), ""}, {"TMP052", d.addDays(1), ""}, {"TMP052", d, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(index.resolve(QString::fromLatin1(c.card), c.date, punches::CardRule::CustomLayout),
                  QString::fromLatin1(c.employee))
            << c.card << ' ' << c.date.toString(Qt::ISODate).toStdString();

    // The punch document's import reads the custom layout whatever 1:300 says.
    punches::PunchImportOptions options = punches::punchDocumentOptionsFrom(settings).import;
    options.layout.custom = false;
    options.layout.cardStart = 1;
    options.layout.cardWidth = 10;
    options.layout.yearStart = 12;
    options.layout.monthStart = 16;
    options.layout.dayStart = 18;
    options.layout.hourStart = 20;
    options.layout.minuteStart = 22;
    options.layout.twoDigitYear = false;
    options.layout.taiwanYear = false;
    options.layout.positionStart = 25;
    options.layout.positionWidth = 2;
    options.useDownloadProgram = false;
    const auto punch = [](const char* card, const QDate& date) {
        return QByteArray(card).leftJustified(10, ' ') + ' ' + date.toString(u"yyyyMMdd").toLatin1() + "0800 01\r\n";
    };
    deruriro::testing::TempFolder files;
    const QString file = files.write("clock.txt", punch("TMP050", d.addDays(1)) + punch("TMP050", d.addDays(5)));
    punches::PunchImportRequest request;
    request.headerDate = d;
    request.choosePath = [file]() -> std::optional<QString> { return file; };
    punches::PunchImportServices services{employees, cards, messages, launcher, [](std::chrono::milliseconds) {},
                                          program};
    const punches::PunchImportResult r = punches::importPunchLines(request, options, services);
    ASSERT_EQ(r.outcome, punches::PunchImportOutcome::Imported) << r.message.text.toStdString();
    ASSERT_EQ(r.lines.size(), 1u);
    EXPECT_EQ(r.lines[0].salesno, "E003");
    EXPECT_EQ(r.lines[0].datadate, d.addDays(1));
}

class TpcardReportTest : public TpcardScreenTest {
protected:
    TpcardReportTest()
    {
        road = new output::ReportOutput(services, {programs, opener, mail, dialogs}, &area);
        road->printer().setOutputFormat(QPrinter::PdfFormat);
        road->printer().setOutputFileName(printed());
        // Thirty lines in three documents besides the sample's, entered out of number order, half of them
        // E002's.
        std::vector<std::vector<db::Value>> lines;
        for (int i = 0; i < 30; ++i)
            lines.push_back({C(i % 3 == 0 ? u"T00004"_qs : i % 3 == 1 ? u"T00002"_qs : u"T00003"_qs), N(30 - i),
                             C(i % 2 ? u"E002"_qs : u"E004"_qs), C(u"TMP%1"_qs.arg(100 + i)), D(received)});
        auto ins = db->prepareInsert(u"VK"_qs, u"TPCITEM"_qs, {u"tpcno"_qs, u"line_no"_qs, u"salesno"_qs, u"incardno"_qs, u"rcpdate"_qs});
        auto tx = db->begin();
        for (const auto& l : lines)
            EXPECT_TRUE(ins->insert(*tx, l).ok());
        auto headers = db->prepareInsert(u"VK"_qs, u"TPCARD"_qs, {u"tpcno"_qs, u"datadate"_qs, u"tpcrem"_qs});
        for (const char* number : {"T00002", "T00003", "T00004"})
        {
            const db::Value row[] = {C(QString::fromLatin1(number)), D(received), C(u"備用卡"_qs)};
            EXPECT_TRUE(headers->insert(*tx, row).ok());
        }
        EXPECT_TRUE(tx->commit().ok());
        exec(u"UPDATE RZ.SALES SET salesname = '歐陽天天向上' WHERE salesno = 'E002'"_qs);
    }
    QString printed() const { return folder.file(u"printed.pdf"_qs); }

    output::testing::FakePrograms programs;
    output::testing::FakeOpener opener;
    NoMail mail;
    NoDialogs dialogs;
    output::ReportOutput* road = nullptr;
};

TEST_F(TpcardReportTest, TheListPrintsOnTwoPagesFromThePrintButtonAndAnEmptySelectionIsSaid)
{
    TpcardScreen* s = openTpcard();
    QStringList starts;
    bool ticked = true;
    whenShown<CardReportScreen>([&](CardReportScreen& p) {
        starts << p.numberFrom()->text() << p.numberTo()->text() << p.employeeFrom()->text() << p.dateFrom()->text()
               << p.dateTo()->text();
        ticked = p.perDocumentBox()->isChecked();
        press(p.bar()->button(output::ReportButton::Print));
        p.employeeFrom()->setText(u"Z1"_qs);
        p.employeeTo()->setText(u"Z9"_qs);
        press(p.bar()->button(output::ReportButton::Print));
        press(p.bar()->button(output::ReportButton::Exit));
    });
    press(s, ToolbarButton::Print);
    const QString date = core::formatDate(received, environment.dateFormat());
    EXPECT_EQ(starts, (QStringList{"T00001", "T00004", "E001", date, date}));
    EXPECT_FALSE(ticked);
    EXPECT_EQ(output::testing::pdfPages(printed()), 2);
    EXPECT_TRUE(messages.boxTexts().contains(u"無此期間資料!!"_qs)) << messages.boxTexts().join(u'|').toStdString();
    if (const QString shots = qEnvironmentVariable("DERURIRO_SCREENSHOTS"); !shots.isEmpty())
        QFile::copy(printed(), QDir(shots).filePath(u"rptpcard1.pdf"_qs));
}

TEST_F(TpcardReportTest, PerDocumentEachDocumentGoesOutOnItsOwnInNumberOrder)
{
    output::testing::PrintRoad<Previews> print{services};
    CardReportSelection all{u"T00001"_qs, u"T00004"_qs, u"E001"_qs, u"E009"_qs, received, received, true};
    ASSERT_TRUE(printCardReport(print.context, all, {output::kPreviewWindow, 0, 0, {}}).value());
    EXPECT_EQ(print.screens.windowLayouts, (QStringList{"rptpcard", "rptpcard", "rptpcard", "rptpcard"}));
    ASSERT_EQ(print.screens.shown.size(), 4u);
    QStringList numbers;
    for (const QStringList& texts : print.screens.shown)
        for (const QString& t : texts)
            if (t.startsWith(u"T0000"))
                numbers << t;
    numbers.removeDuplicates();
    EXPECT_EQ(numbers, (QStringList{"T00001", "T00002", "T00003", "T00004"}));
    // Each document's lines by line number, the name cut to ten bytes, a missing employee unnamed.
    const QStringList& second = print.screens.shown[1];
    ASSERT_GE(second.indexOf(u"TMP101"_qs), 0);
    EXPECT_LT(second.indexOf(u"TMP128"_qs), second.indexOf(u"TMP101"_qs)); // lines 2 and 29
    EXPECT_TRUE(second.contains(u"歐陽天天向"_qs));
    EXPECT_FALSE(second.contains(u"歐陽天天向上"_qs));

    QFile::remove(QDir(program).filePath(u"prg/ex_pdtpcard.js"_qs));
    QDir(program).mkpath(u"prg"_qs);
    QFile js(QDir(program).filePath(u"prg/ex_pdtpcard.js"_qs));
    ASSERT_TRUE(js.open(QIODevice::WriteOnly));
    js.close();
    ASSERT_TRUE(printCardReport(print.context, all, {output::kExport, 0, 0, u"ex_pdtpcard"_qs}).value());
    EXPECT_EQ(print.programs.runs.size(), 4);

    CardReportSelection none = all;
    none.salesFrom = u"Z1"_qs;
    none.salesTo = u"Z9"_qs;
    EXPECT_FALSE(printCardReport(print.context, none, {output::kPreviewWindow, 0, 0, {}}).value());
}

} // namespace
} // namespace deruriro::absence
