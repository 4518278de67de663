// The print of 60 incoming employees with the shipped layout: as PDF pages, their count checked with
// the PDF tools and printed on each page.
#include "output/output_fixture.h"
#include "personnel/personnel_fixture.h"
#include "platform/db/dbase_file.h"
#include "platform/report/targets.h"
#include "unreached/transfer_import.h"
#include "unreached/transfer_print.h"

#include <QProcess>

#include <gtest/gtest.h>

namespace deruriro::unreached {
namespace {

// Prints 60 made-up incoming employees to a PDF and reads the PDF back with outside programs. The
// rows are built in memory, opened as a temp table, rendered from that table and printed; the
// rendered document's page total is then the number the PDF and the text of each page must agree
// with. tool() returns a program's output, or empty text if it does not start, runs past 30
// seconds or exits with an error.
QString tool(const QString& program, const QStringList& arguments)
{
    QProcess p;
    p.start(program, arguments);
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

class TransferPrintTest : public ::testing::Test, public personnel::testing::PersonnelFixture, public output::testing::PrintRoad<> {
protected:
    // PersonnelFixture stands before PrintRoad in the base list, so services is already built when
    // PrintRoad receives it.
    TransferPrintTest() : PrintRoad(services)
    {
        output::testing::copyShippedLayouts(folder.path(), {u"rpsaitra.json"_qs});
        printToPdf(folder.file(u"rpsaitra.pdf"_qs));
    }

};

TEST_F(TransferPrintTest, SixtyEmployeesPrintWithThePageCountOnEveryPage)
{
    db::DbfTable incoming;
    // The columns follow the stored SALES definition, and each row below needs one value per
    // column in this same order.
    for (const db::FieldDef& f : db->table(u"RZ"_qs, u"SALES"_qs)->fields)
        incoming.fields.push_back(db::dbfFieldOf(f));
    const int code = incoming.field(u"salesno"_qs), name = incoming.field(u"salesname"_qs);
    for (int i = 1; i <= 60; ++i) {
        std::vector<db::Value> row;
        // Typed empties fill the whole row first; only the code and the name are then set by
        // index.
        for (const db::FieldDef& f : db->table(u"RZ"_qs, u"SALES"_qs)->fields)
            row.push_back(db::Value::empty(f.type));
        // Padded to three digits: 1 gives E001 and 60 gives E060, the two ends looked for in the
        // printed text.
        row[size_t(code)] = db::Value::character(u"E%1"_qs.arg(i, 3, 10, QChar(u'0')));
        row[size_t(name)] = db::Value::character(u"員工%1"_qs.arg(i));
        incoming.rows.push_back(row);
    }
    db::DataSession session(*db);
    const QString table = tempNames.tempfile(u'C');
    auto opened = openIncomingEmployees(session, table, incoming, u"P05"_qs);
    ASSERT_TRUE(opened.ok()) << opened.error().message.toStdString() << opened.error().detail.toStdString();
    auto document = renderIncomingEmployees(context, table);
    ASSERT_TRUE(document.ok()) << document.error().message.toStdString();
    const int pages = document->pageTotal();
    // With a single page, the check on each page would prove little.
    ASSERT_GT(pages, 1);
    ASSERT_TRUE(report::printDocument(*document, printer).ok());
    const QString info = tool(u"pdfinfo"_qs, {printer.outputFileName()});
    // Skipped only here, after the rendering and printing have been checked without the tools.
    if (info.isEmpty())
        GTEST_SKIP() << "the PDF tools are not installed";
    // The word boundary keeps a total of 3 from matching 30.
    EXPECT_TRUE(info.contains(QRegularExpression(u"Pages:\\s+%1\\b"_qs.arg(pages)))) << info.toStdString();
    for (int page = 1; page <= pages; ++page) {
        // The same number for -f and -l limits the text to one page, and the closing dash sends it
        // to standard output, which tool() reads.
        const QString text = tool(u"pdftotext"_qs, {u"-f"_qs, QString::number(page), u"-l"_qs, QString::number(page),
                                                   u"-layout"_qs, printer.outputFileName(), u"-"_qs});
        // Blanks are removed because -layout may space the characters apart.
        EXPECT_TRUE(QString(text).remove(u' ').contains(u"共%1頁"_qs.arg(pages))) << page << text.toStdString();
    }
    const QString all = tool(u"pdftotext"_qs, {printer.outputFileName(), u"-"_qs});
    EXPECT_TRUE(all.contains(u"E001"_qs) && all.contains(u"E060"_qs) && all.contains(u"P05"_qs));
}

} // namespace
} // namespace deruriro::unreached
