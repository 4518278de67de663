// Document numbers: peeks and takes, skipping numbers in use, the limit, refusal inside a save,
// a lock held elsewhere, and two processes taking from one counter.
#include "core/document_kinds.h"
#include "core/document_number.h"
#include "core/scripted_messages.h"
#include "releasing_messages.h"
#include "support/english_texts.h"
#include "support/test_engines.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QSet>

#include <gtest/gtest.h>

namespace deruriro::core {
namespace {

using db::FieldDef;
using db::FieldType;

FieldDef chr(const char* name, int width) { return {name, FieldType::Character, width, 0}; }

// The counter tables as the attendance and personnel databases lay them out, and the documents
// whose numbers are checked.
db::ContainerDef vk()
{
    db::ContainerDef c;
    c.name = "VK";
    db::TableDef seqno1{"SEQNO1", {}, {}};
    for (const char* f : {"setseqno", "dayseqno", "dinoseqno", "srnoseqno", "tpcno", "outseqno", "bcrseqno", "overseqno"})
        seqno1.fields.push_back(chr(f, 10));
    c.tables = {seqno1,
                {"SREST", {chr("srno", 10), chr("salesno", 10)}, {}},
                {"TPCARD", {chr("tpcno", 10), chr("salesno", 10)}, {}},
                {"SETTIME", {chr("tradeno", 10)}, {}}};
    return c;
}

db::ContainerDef rz()
{
    db::ContainerDef c;
    c.name = "RZ";
    c.tables = {{"SEQNO", {chr("wkdayseqno", 10)}, {}}, {"WKDAY", {chr("tradeno", 10)}, {}}};
    return c;
}

// A connection on the data of a folder (its files, or the database its server setting names).
std::unique_ptr<db::Database> connect(const QString& folder, bool create, int busyMs = 50)
{
    auto db = db::Database::openData(folder, busyMs);
    if (!db)
        throw std::runtime_error(db.error().message.toStdString());
    for (const db::ContainerDef& def : {vk(), rz()}) {
        if (db::Status s = (*db)->attach(def, (*db)->storageLocation(folder, def.name)); !s)
            throw std::runtime_error(s.error().message.toStdString());
        if (create)
            for (const db::TableDef& t : def.tables)
                if (db::Status s = (*db)->createTable(def.name, t); !s)
                    throw std::runtime_error(s.error().message.toStdString());
    }
    return std::move(db).value();
}

void exec(db::Database& db, const QString& sql)
{
    auto stmt = db.prepare(sql);
    ASSERT_TRUE(stmt.ok()) << stmt.error().detail.toStdString();
    ASSERT_TRUE(stmt->run().ok());
}

QStringList column(db::Database& db, const QString& sql)
{
    auto stmt = db.prepare(sql);
    EXPECT_TRUE(stmt.ok()) << stmt.error().detail.toStdString();
    QStringList out;
    while (stmt->next().value())
        out << stmt->text(0);
    return out;
}

class DocumentNumberTest : public ::testing::TestWithParam<testing::TestEngine> {
protected:
    testing::TestData data{GetParam()};
    testing::TempFolder folder; // where the second processes leave their numbers
    std::unique_ptr<db::Database> db = connect(data.folder(), true);
    ScriptedMessages messages;

    db::Result<QString> number(const char* field, QChar prefix, QChar mode, const char* docTable = "",
                               const char* docKey = "", const char* table = "seqno1")
    {
        return getbotno(*db, messages, {table, field, prefix, mode, docTable, docKey, "", ""});
    }
    QString take(const char* field, QChar prefix, const char* docTable = "", const char* docKey = "")
    {
        auto r = number(field, prefix, u'1', docTable, docKey);
        EXPECT_TRUE(r.ok()) << (r.ok() ? "" : r.error().message.toStdString());
        return r.ok() ? *r : QString();
    }
    void setCounter(const char* field, const char* value)
    {
        take(field, u'A'); // makes the row
        exec(*db, u"UPDATE VK.SEQNO1 SET %1 = '%2'"_qs.arg(field, value));
    }
    QStringList counter(const char* field) { return column(*db, u"SELECT %1 FROM VK.SEQNO1"_qs.arg(field)); }
    // Two processes take 200 numbers each (with the lift also saving each as a document).
    void twoProcessesNeverShareANumber(bool lift);
};

TEST_P(DocumentNumberTest, FirstTakeOnAnEmptyCounterTableMakesItsOneRow)
{
    EXPECT_EQ(take("dayseqno", u'A'), "A00001");
    EXPECT_EQ(take("dayseqno", u'A'), "A00002");
    EXPECT_EQ(take("setseqno", u'S'), "S00001");
    EXPECT_EQ(column(*db, "SELECT count(*) FROM VK.SEQNO1"), QStringList{"1"});
    EXPECT_EQ(counter("dayseqno"), QStringList{"A00002"});
}

TEST_P(DocumentNumberTest, AllPrefixesOfOneCounterShareOneSequence)
{
    setCounter("dayseqno", "A00012");
    EXPECT_EQ(take("dayseqno", u'B'), "B00013");
    EXPECT_EQ(counter("dayseqno"), QStringList{"B00013"});
    EXPECT_EQ(take("dayseqno", u' '), " 00014");
}

TEST_P(DocumentNumberTest, PeeksWriteNothingAndATakeIssuesThePeekedNumber)
{
    EXPECT_EQ(number("bcrseqno", u'P', u'0').value(), "P00001");
    EXPECT_EQ(column(*db, "SELECT count(*) FROM VK.SEQNO1"), QStringList{"1"}); // the row, made on first use
    EXPECT_EQ(number("bcrseqno", u'P', u'0').value(), "P00001");
    EXPECT_EQ(take("bcrseqno", u'P'), "P00001");
    EXPECT_EQ(number("bcrseqno", u'P', u'0').value(), "P00002");
    EXPECT_EQ(counter("bcrseqno"), QStringList{"P00001"});
}

TEST_P(DocumentNumberTest, NumbersBorneByDocumentsAreSkippedOnlyWhereTheCounterChecksThem)
{
    struct Case {
        const char* field;
        const char* docTable;
        const char* docKey;
        const char* expected;
    };
    const Case cases[] = {
        {"srnoseqno", "srest", "srno", "L00013"},  // L00011 and L00012 are on file
        {"tpcno", "srest", "srno", "L00011"},      // this counter never checks
        {"srnoseqno", "", "srno", "L00011"},       // nothing to check against
    };
    exec(*db, "INSERT INTO VK.SREST (srno) VALUES ('L00011'), ('L00012')");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        setCounter(c.field, "L00010");
        EXPECT_EQ(number(c.field, u'L', u'0', c.docTable, c.docKey).value(), c.expected);
        EXPECT_EQ(take(c.field, u'L', c.docTable, c.docKey), c.expected);
        EXPECT_EQ(counter(c.field), QStringList{c.expected});
    }
}

// A new document's number is checked again as it is saved: a blank one, or one that a document
// already bears (another workstation saved it after the number box checked it), is refused.
TEST_P(DocumentNumberTest, ANewNumberIsRefusedBlankOrInUse)
{
    exec(*db, "INSERT INTO VK.TPCARD (tpcno) VALUES ('T00005')");
    const struct {
        const char* number;
        NewNumberCheck expected;
    } cases[] = {{"", NewNumberCheck::Blank}, {"   ", NewNumberCheck::Blank}, {"T00005", NewNumberCheck::InUse},
                 {"T00005  ", NewNumberCheck::InUse}, {"T00006", NewNumberCheck::Free}, {"t00005", NewNumberCheck::Free}};
    for (const auto& c : cases)
        EXPECT_EQ(checkNewDocumentNumber(*db, "VK", "TPCARD", "tpcno", c.number).value(), c.expected) << c.number;
    EXPECT_FALSE(checkNewDocumentNumber(*db, "VK", "TPCARD", "nosuch", "T00005").ok());
}

// The number a save of a document of a kind stores: taken anew in serial numbering and checked
// all the same (a counter set back, or behind numbers typed before serial numbering, gives one in
// use, which is refused and used up), the typed one checked, an edited document's left alone.
TEST_P(DocumentNumberTest, TheSaveOfANewDocumentTakesItsKindsNumberAndChecksIt)
{
    exec(*db, "INSERT INTO VK.TPCARD (tpcno) VALUES ('T00005')");
    exec(*db, "INSERT INTO VK.SREST (srno) VALUES ('L00011'), ('L00012')");
    setCounter("tpcno", "T00004");
    setCounter("srnoseqno", "L00010");
    const struct {
        DocumentKind kind;
        bool serial;
        bool adding;
        const char* shown;
        const char* number;
        NewNumberCheck check;
        const char* counter;
    } cases[] = {
        {DocumentKind::TemporaryCard, true, true, "", "T00005", NewNumberCheck::InUse, "T00005"},
        {DocumentKind::TemporaryCard, true, true, "", "T00006", NewNumberCheck::Free, "T00006"},
        {DocumentKind::TemporaryCard, false, true, "T00005", "T00005", NewNumberCheck::InUse, "T00006"},
        {DocumentKind::TemporaryCard, false, true, "  ", "  ", NewNumberCheck::Blank, "T00006"},
        {DocumentKind::TemporaryCard, false, true, "T00009", "T00009", NewNumberCheck::Free, "T00006"},
        {DocumentKind::TemporaryCard, true, false, "T00005", "T00005", NewNumberCheck::Free, "T00006"},
        {DocumentKind::Leave, true, true, "", "L00013", NewNumberCheck::Free, "L00013"}, // passes over both
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.number);
        const QChar prefix = c.kind == DocumentKind::Leave ? u'L' : u'T';
        const db::Result<NumberForSave> r = numberForSave(*db, messages, c.kind, {c.serial, prefix}, c.adding,
                                                          QString::fromLatin1(c.shown));
        ASSERT_TRUE(r.ok()) << r.error().message.toStdString();
        EXPECT_EQ(r->number, c.number);
        EXPECT_EQ(r->check, c.check);
        EXPECT_EQ(counter(c.kind == DocumentKind::Leave ? "srnoseqno" : "tpcno"), QStringList{c.counter});
    }
}

TEST_P(DocumentNumberTest, ACounterAt99999RefusesInsteadOfWrapping)
{
    setCounter("overseqno", "O99999");
    auto r = number("overseqno", u'O', u'1');
    ASSERT_FALSE(r.ok());
    EXPECT_EQ(r.error().message, "單據號碼已達99999,無法再取號(overseqno)");
    EXPECT_EQ(counter("overseqno"), QStringList{"O99999"});

    // Skipping up to the limit is refused the same way.
    exec(*db, "UPDATE VK.SEQNO1 SET overseqno = 'O99998'");
    db::TableDef overwork{"OVERWORK", {chr("srno", 10)}, {}};
    ASSERT_TRUE(db->createTable("VK", overwork).ok());
    exec(*db, "INSERT INTO VK.OVERWORK (srno) VALUES ('O99999')");
    EXPECT_FALSE(number("overseqno", u'O', u'1', "overwork", "srno").ok());
    EXPECT_EQ(counter("overseqno"), QStringList{"O99998"});
}

TEST_P(DocumentNumberTest, ATakeIsRefusedInsideAnOpenTransaction)
{
    const testing::EnglishTexts english;
    auto tx = db->begin();
    ASSERT_TRUE(tx.ok());
    auto r = number("dayseqno", u'A', u'1');
    ASSERT_FALSE(r.ok());
    EXPECT_EQ(r.error().message, "A save is in progress; a document number cannot be taken inside it");
    // A peek still answers, and makes nothing inside the caller's transaction.
    EXPECT_EQ(number("dayseqno", u'A', u'0').value(), "A00001");
    tx->rollback();
    EXPECT_EQ(column(*db, "SELECT count(*) FROM VK.SEQNO1"), QStringList{"0"});
}

TEST_P(DocumentNumberTest, BadRequestsAreRefusedWithAMessage)
{
    EXPECT_FALSE(number("dayseqno", u'A', u'2').ok());
    EXPECT_FALSE(number("nosuchseqno", u'A', u'1').ok());
    EXPECT_FALSE(number("dayseqno", u'A', u'1', "", "", "seqno9").ok());
    EXPECT_FALSE(number("srnoseqno", u'A', u'1', "nosuch", "srno").ok());
    EXPECT_TRUE(messages.boxes().isEmpty());
}

TEST_P(DocumentNumberTest, ThePayrollCounterLivesInThePersonnelDatabase)
{
    EXPECT_EQ(number("wkdayseqno", u'W', u'1', "", "", "SEQNO").value(), "W00001");
    EXPECT_EQ(column(*db, "SELECT wkdayseqno FROM RZ.SEQNO"), QStringList{"W00001"});
}

// A block of numbers comes whole under one lock or not at all; the payroll counter passes over the
// numbers its total rows bear, so a counter set back never issues one of them again.
TEST_P(DocumentNumberTest, ABlockIsTakenWholeOrRefusedWholeAndPassesOverNumbersInUse)
{
    const struct {
        const char* name;
        const char* counter; // nullptr: the counter table has no row yet
        const char* borne;   // total rows already written
        int count;
        QStringList expected; // empty: refused
        QStringList stored;   // the counter afterwards
    } cases[] = {
        {"ending at the limit", "P99990", "", 9,
         {"P99991", "P99992", "P99993", "P99994", "P99995", "P99996", "P99997", "P99998", "P99999"}, {"P99999"}},
        {"passing the limit", "P99990", "", 10, {}, {"P99990"}},
        {"passing it on a new counter", nullptr, "", 100000, {}, {}},
        {"a counter set back", "P00010", "P00012 P00014", 3, {"P00011", "P00013", "P00015"}, {"P00015"}},
        {"numbers in use up to the limit", "P99996", "P99998", 3, {}, {"P99996"}},
        {"another prefix in use", "P00010", "Q00011 P00011X", 1, {"P00011"}, {"P00011"}},
        {"no number asked", "P00010", "", 0, {}, {"P00010"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        exec(*db, "DELETE FROM RZ.SEQNO");
        exec(*db, "DELETE FROM RZ.WKDAY");
        if (c.counter)
            exec(*db, u"INSERT INTO RZ.SEQNO (wkdayseqno) VALUES ('%1')"_qs.arg(c.counter));
        for (const QString& n : QString(c.borne).split(' ', Qt::SkipEmptyParts))
            exec(*db, u"INSERT INTO RZ.WKDAY (tradeno) VALUES ('%1')"_qs.arg(n));
        CounterRequest request{"seqno", "wkdayseqno", u'P', u'1', "WKDAY", "tradeno", "", ""};
        request.count = c.count;
        const auto numbers = getbotnoBlock(*db, messages, request);
        if (c.expected.isEmpty() && c.count > 0) {
            ASSERT_FALSE(numbers.ok());
            EXPECT_EQ(numbers.error().message, "單據號碼已達99999,無法再取號(wkdayseqno)");
        } else {
            ASSERT_TRUE(numbers.ok()) << numbers.error().message.toStdString();
            EXPECT_EQ(QStringList(numbers->begin(), numbers->end()), c.expected);
        }
        EXPECT_EQ(column(*db, "SELECT wkdayseqno FROM RZ.SEQNO"), c.stored);
    }
    EXPECT_TRUE(messages.boxes().isEmpty());
}

TEST_P(DocumentNumberTest, ALockHeldByAnotherWorkstationIsWaitedForWithTheMessage)
{
    take("dayseqno", u'A');
    auto other = connect(data.folder(), false);
    std::optional<db::Transaction> held;
    held.emplace(other->begin().value());
    ReleasingMessages released(3, held);
    const deruriro::testing::EnglishTexts installedEnglish;
    auto r = getbotno(*db, released, {"seqno1", "dayseqno", u'A', u'1', "", "", "", ""});
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(*r, "A00002");
    EXPECT_EQ(released.boxTexts(), QStringList(3, "The current file is locked, please try again"));
}

TEST_P(DocumentNumberTest, StoredNumbersOfTheSerialFormLiftTheCounter)
{
    const auto lifted = [&](QChar mode) {
        CounterRequest r{"seqno1", "setseqno", u'S', mode, "", "", "SETTIME", "tradeno"};
        return getbotno(*db, messages, r);
    };
    setCounter("setseqno", "S00042");
    // Other lengths, another prefix and a non-digit play no part; blanks around a number do not count.
    for (const char* n : {"S0012", "S001200", "T00500", "S00A99", "S 0300", "s00400", " S00120 "})
        exec(*db, u"INSERT INTO VK.SETTIME (tradeno) VALUES ('%1')"_qs.arg(n));
    EXPECT_EQ(*lifted(u'0'), "S00121");
    EXPECT_EQ(counter("setseqno"), QStringList{"S00042"}); // a peek stores nothing
    EXPECT_EQ(*lifted(u'1'), "S00121");
    EXPECT_EQ(counter("setseqno"), QStringList{"S00121"});
    EXPECT_EQ(*lifted(u'1'), "S00122"); // a counter above every stored number goes on from itself
    // Without the lift the same counter knows nothing of the stored numbers.
    exec(*db, "UPDATE VK.SEQNO1 SET setseqno = 'S00001'");
    EXPECT_EQ(take("setseqno", u'S'), "S00002");

    exec(*db, "INSERT INTO VK.SETTIME (tradeno) VALUES ('S99999')");
    const auto refused = lifted(u'1');
    ASSERT_FALSE(refused.ok());
    EXPECT_TRUE(refused.error().message.contains("99999"));
    EXPECT_EQ(counter("setseqno"), QStringList{"S00002"});
}

// A second process: takes 200 numbers and writes them to the file it is given.
TEST(DocumentNumberWorker, Takes200Numbers)
{
    const QString folder = qEnvironmentVariable("DERURIRO_COUNTER_FOLDER");
    const QString out = qEnvironmentVariable("DERURIRO_COUNTER_OUT");
    if (folder.isEmpty() || out.isEmpty())
        GTEST_SKIP() << "runs only as the second process of the two-process test";
    // With DERURIRO_COUNTER_LIFT each number is lifted above the stored documents and then saved
    // as a document, as two stations saving new schedules would.
    const bool lift = qEnvironmentVariableIsSet("DERURIRO_COUNTER_LIFT");
    auto db = connect(folder, false, 30000); // a loaded machine can hold the other process's commit for seconds
    ScriptedMessages messages;
    QStringList numbers;
    for (int i = 0; i < 200; ++i) {
        const CounterRequest request{"seqno1", lift ? "setseqno" : "dayseqno", u'D', u'1', "", "", lift ? "SETTIME" : "",
                                     lift ? "tradeno" : ""};
        auto r = getbotno(*db, messages, request);
        ASSERT_TRUE(r.ok()) << r.error().message.toStdString() << " " << r.error().detail.toStdString();
        numbers << *r;
        if (lift) {
            auto tx = db->begin();
            ASSERT_TRUE(tx.ok());
            exec(*db, u"INSERT INTO VK.SETTIME (tradeno) VALUES ('%1')"_qs.arg(*r));
            ASSERT_TRUE(tx->commit().ok());
        }
    }
    QFile file(out);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(numbers.join('\n').toUtf8());
}

void DocumentNumberTest::twoProcessesNeverShareANumber(bool lift)
{
    const char* field = lift ? "setseqno" : "dayseqno";
    take(field, u'D');
    exec(*db, u"UPDATE VK.SEQNO1 SET %1 = ''"_qs.arg(field));
    if (lift) // a number typed by hand above the counter
        exec(*db, "INSERT INTO VK.SETTIME (tradeno) VALUES ('D00100')");
    db.reset();

    std::vector<std::unique_ptr<QProcess>> workers;
    for (int i = 0; i < 2; ++i) {
        auto p = std::make_unique<QProcess>();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("DERURIRO_COUNTER_FOLDER", data.folder());
        env.insert("DERURIRO_COUNTER_OUT", folder.file(u"numbers%1.txt"_qs.arg(i)));
        if (lift)
            env.insert("DERURIRO_COUNTER_LIFT", "1");
        p->setProcessEnvironment(env);
        p->setProcessChannelMode(QProcess::MergedChannels);
        p->start(QCoreApplication::applicationFilePath(), {"--gtest_filter=DocumentNumberWorker.Takes200Numbers"});
        workers.push_back(std::move(p));
    }
    QSet<QString> distinct;
    for (int i = 0; i < 2; ++i) {
        QProcess& p = *workers[size_t(i)];
        ASSERT_TRUE(p.waitForFinished(120000));
        ASSERT_EQ(p.exitCode(), 0) << p.readAll().toStdString();
        QFile file(folder.file(u"numbers%1.txt"_qs.arg(i)));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QStringList numbers = QString::fromUtf8(file.readAll()).split('\n');
        EXPECT_EQ(numbers.size(), 200);
        for (const QString& n : numbers)
            distinct.insert(n);
    }
    EXPECT_EQ(distinct.size(), 400);
    const int base = lift ? 100 : 0;
    EXPECT_TRUE(distinct.contains(documentNumber(u'D', base + 1)));
    EXPECT_TRUE(distinct.contains(documentNumber(u'D', base + 400)));
    db = connect(data.folder(), false);
    EXPECT_EQ(counter(field), QStringList{documentNumber(u'D', base + 400)});
}

TEST_P(DocumentNumberTest, TwoProcessesTakingFromOneCounterNeverShareANumber)
{
    twoProcessesNeverShareANumber(false);
}

TEST_P(DocumentNumberTest, TwoProcessesTakingLiftedNumbersNeverShareANumber)
{
    twoProcessesNeverShareANumber(true);
}

DERURIRO_ON_EVERY_ENGINE(DocumentNumberTest);

DERURIRO_POSTGRESQL_RUNS_NOTE()

} // namespace
} // namespace deruriro::core
