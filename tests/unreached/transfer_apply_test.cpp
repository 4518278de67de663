// The apply of incoming employees on both engines: an export applied onto a second personnel
// database, the amounts put back and the rebuild by the settings, the incoming files used up, a
// write refused at each of the five tables leaving them as they were, and incoming rows without a
// code changing nothing.
#include "unreached/transfer_apply.h"

#include "platform/db/query.h"
#include "punches/store_fixture.h"
#include "unreached/transfer_export.h"

#include <QFile>

namespace deruriro::unreached {
namespace {

using namespace punches::testing;

// Applies incoming transfers to a small stored personnel database and compares the tables
// afterwards, once per engine. The fixture stores E001 with old values and the tables that name
// and price pay items; transfer() builds the incoming rows in memory, and a test varies the
// options, those rows or the right to insert before it calls applyTransfer. column() and
// everything() turn the stored rows into text for comparison. The last test takes its rows from
// exported files instead and applies them to a second database.
class TransferApplyTest : public StoreTest {
protected:
    TransferApplyTest()
    {
        // The stored copy: E001 with its own amounts, items and a family line.
        put("RZ", "SALES", {u"salesno"_qs, u"salesname"_qs, u"salaryb"_qs, u"laboinsu"_qs, u"healinsu"_qs},
            {{C(u"E001"_qs), C(u"舊名"_qs), N(20000), N(21000), N(22000)}});
        // OLD is not among the codes P05 names, so finding it after an apply means the stored
        // items were left alone, and missing it means they were rebuilt.
        put("RZ", "SAITEM", {u"salesno"_qs, u"sitemno"_qs, u"payprice"_qs}, {{C(u"E001"_qs), C(u"OLD"_qs), N(5)}});
        put("RZ", "SAFAM", {u"salesno"_qs, u"line_no"_qs, u"famname"_qs}, {{C(u"E001"_qs), N(1), C(u"old"_qs)}});
        // P05 names the three items a rebuild gives each employee: A01, X01 and L01, in that
        // order.
        put("RZ", "PAYEX", {u"tradeno"_qs, u"noa1"_qs, u"noa2"_qs, u"nob1"_qs},
            {{C(u"P05"_qs), C(u"A01"_qs), C(u"X01"_qs), C(u"L01"_qs)}});
        // The only grade. An insured amount of 25200 finds its 504; E001's stored 21000 and E002's
        // incoming 1 match no grade and give 0.
        put("RZ", "LABOR", {u"line_no"_qs, u"laboinsu"_qs, u"laboprice"_qs}, {{C(u"1"_qs), N(25200), N(504)}});
        put("RZ", "SITEM", {u"sitemno"_qs, u"payprice"_qs}, {{C(u"X01"_qs), N(250)}});
        // Marks A01 as the item priced with the employee's base pay, and the next line marks L01
        // as the one priced from LABOR. X01 is neither and takes its SITEM price.
        options.basePayCodes = {u"A01"_qs, {}, {}, {}};
        options.labourCode = u"L01"_qs;
        options.rebuild = true;
        options.amounts = AmountsTaken::All;
    }
    // Incoming rows in a table's layout, the named fields set.
    db::DbfTable incoming(const char* table, const QStringList& names, const std::vector<std::vector<db::Value>>& rows)
    {
        db::DbfTable t;
        // The layout is read from the database itself, so incoming rows have the stored table's
        // columns in its order.
        const db::TableDef* def = db->table(u"RZ"_qs, QString::fromLatin1(table));
        for (const db::FieldDef& f : def->fields)
            t.fields.push_back(db::dbfFieldOf(f));
        for (const auto& given : rows) {
            std::vector<db::Value> row;
            // Typed empties first, so the columns a test does not name still hold a value of the
            // right type.
            for (const db::FieldDef& f : def->fields)
                row.push_back(db::Value::empty(f.type));
            // Values go in by column name, so names may come in any order, but each row must give
            // one value per name.
            for (int i = 0; i < names.size(); ++i)
                row[size_t(t.field(names[i]))] = given[size_t(i)];
            t.rows.push_back(row);
        }
        return t;
    }
    IncomingTransfer transfer()
    {
        IncomingTransfer in;
        // Three cases in one table: E001 is already stored, E002 is new, and the third row has a
        // blank code and must not be stored.
        in.employees = incoming("SALES", {u"salesno"_qs, u"salesname"_qs, u"salaryb"_qs, u"laboinsu"_qs, u"healinsu"_qs},
                                {{C(u"E001"_qs), C(u"新名"_qs), N(30000), N(25200), N(26000)},
                                 {C(u"E002"_qs), C(u"新人"_qs), N(28000), N(1), N(2)},
                                 {C(u""_qs), C(u"no code"_qs), N(1), N(1), N(1)}});
        // A code found nowhere else, so it would stand out if the incoming pay items were stored.
        in.payItems = incoming("SAITEM", {u"salesno"_qs, u"sitemno"_qs}, {{C(u"E001"_qs), C(u"NEVER"_qs)}});
        // E009 is not among the incoming employees, so its line must be dropped while E002's is
        // kept.
        in.previous = incoming("SACOM", {u"salesno"_qs, u"line_no"_qs}, {{C(u"E002"_qs), N(1)}, {C(u"E009"_qs), N(1)}});
        in.family = incoming("SAFAM", {u"salesno"_qs, u"line_no"_qs, u"famname"_qs}, {{C(u"E001"_qs), N(1), C(u"new"_qs)}});
        in.training = incoming("SATRAN", {u"salesno"_qs, u"line_no"_qs}, {});
        return in;
    }
    // The rows by employee code, then entry order; numbers as written, dates as yyyyMMdd.
    QStringList column(const char* table, const char* fields)
    {
        db::Select select(*db, u"RZ"_qs, QString::fromLatin1(table));
        // With "*" no field list is set and every column is read. Other lists are split at comma
        // and blank, so they must be written in just that way.
        if (QLatin1String(fields) != u"*")
            select.fields(QString::fromLatin1(fields).split(u", "_qs));
        QStringList out;
        for (const db::Row& r : select.orderBy(u"salesno"_qs).rows())
            out << shown(r.values()).join(u'|');
        return out;
    }
    static QStringList shown(const std::vector<db::Value>& values)
    {
        QStringList cells;
        for (const db::Value& v : values)
            switch (v.type()) {
            case db::FieldType::Numeric:
            case db::FieldType::Integer: cells << QString::number(v.toNumber()); break;
            case db::FieldType::Date: cells << v.toDate().toString(u"yyyyMMdd"); break;
            case db::FieldType::Logical: cells << (v.toBool() ? u"T"_qs : u"F"_qs); break;
            // Bytes are shown as hex, so a photo holding zero bytes is still compared whole.
            case db::FieldType::General: cells << QString::fromLatin1(v.toBytes().toHex()); break;
            default: cells << v.toText(); break;
            }
        return cells;
    }
    QStringList everything()
    {
        // The rows of all five tables run together without table names, which is enough to compare
        // before with after.
        QStringList all;
        for (const char* t : {"SALES", "SAITEM", "SACOM", "SAFAM", "SATRAN"})
            all << column(t, "*");
        return all;
    }

    TransferOptions options;
};

TEST_P(TransferApplyTest, IncomingEmployeesReplaceTheStoredWithRebuiltPricedItems)
{
    const TransferOutcome outcome = applyTransfer(*db, transfer(), u"P05"_qs, options);
    ASSERT_TRUE(outcome.applied) << outcome.detail.toStdString();
    EXPECT_EQ(outcome.message.text, u"資料傳輸成功"_qs);
    // E001's old name is replaced, not joined by a second row, and the blank code is absent.
    EXPECT_EQ(column("SALES", "salesno, salesname"), (QStringList{u"E001|新名"_qs, u"E002|新人"_qs}));
    // A01 the base pay, X01 its default, L01 the premium of the exact grade (E002's is none).
    EXPECT_EQ(column("SAITEM", "salesno, sitemno, payprice"),
              (QStringList{u"E001|A01|30000"_qs, u"E001|X01|250"_qs, u"E001|L01|504"_qs, u"E002|A01|28000"_qs,
                           u"E002|X01|250"_qs, u"E002|L01|0"_qs}));
    // The stored line "old" is gone: an incoming employee's family lines take the place of the
    // stored ones.
    EXPECT_EQ(column("SAFAM", "salesno, famname"), QStringList{u"E001|new"_qs});
    EXPECT_EQ(column("SACOM", "salesno"), QStringList{u"E002"_qs}) << "the line of an employee not incoming is dropped";
}

TEST_P(TransferApplyTest, TheAmountsPutBackAndTheRebuildFollowTheSettings)
{
    // Stored amounts are 20000|21000|22000 and incoming 30000|25200|26000. InsuredAmounts takes
    // only the last two, so A01 stays at 20000 while L01 finds the 25200 grade, 504. BasePay takes
    // only the first, so A01 is 30000, but the stored 21000 matches no grade and L01 is 0. Without
    // the rebuild the items stay as stored.
    const struct {
        AmountsTaken amounts;
        bool rebuild;
        const char* e001; // salaryb|laboinsu|healinsu
        const char* items;
    } cases[] = {
        {AmountsTaken::InsuredAmounts, true, "20000|25200|26000", "A01:20000 X01:250 L01:504"},
        {AmountsTaken::BasePay, true, "30000|21000|22000", "A01:30000 X01:250 L01:0"},
        {AmountsTaken::All, true, "30000|25200|26000", "A01:30000 X01:250 L01:504"},
        {AmountsTaken::None, true, "20000|21000|22000", "A01:20000 X01:250 L01:0"},
        {AmountsTaken::All, false, "30000|25200|26000", "OLD:5"},
    };
    for (const auto& c : cases) {
        // The apply of the case before changed both tables, so they are emptied and E001 stored
        // again. E002 must go too, or it would no longer count as new.
        exec(u"DELETE FROM RZ.SALES"_qs);
        exec(u"DELETE FROM RZ.SAITEM"_qs);
        put("RZ", "SALES", {u"salesno"_qs, u"salaryb"_qs, u"laboinsu"_qs, u"healinsu"_qs},
            {{C(u"E001"_qs), N(20000), N(21000), N(22000)}});
        put("RZ", "SAITEM", {u"salesno"_qs, u"sitemno"_qs, u"payprice"_qs}, {{C(u"E001"_qs), C(u"OLD"_qs), N(5)}});
        options.amounts = c.amounts;
        options.rebuild = c.rebuild;
        ASSERT_TRUE(applyTransfer(*db, transfer(), u"P05"_qs, options).applied);
        EXPECT_EQ(column("SALES", "salaryb, laboinsu, healinsu").at(0), QString::fromLatin1(c.e001))
            << char(c.amounts) << c.rebuild;
        // Keeps E001's lines only; the next line turns "E001|A01|30000" into "A01:30000" to match
        // the table of cases.
        const QStringList items = column("SAITEM", "salesno, sitemno, payprice").filter(u"E001|"_qs);
        EXPECT_EQ(items.join(u' ').remove(u"E001|"_qs).replace(u'|', u':'), QString::fromLatin1(c.items))
            << char(c.amounts) << c.rebuild;
        // E002 is new: it keeps its incoming amounts whatever the setting.
        EXPECT_EQ(column("SALES", "salaryb").at(1), u"28000"_qs);
    }
}

TEST_P(TransferApplyTest, AWriteRefusedAtAnyTableLeavesTheFiveAsTheyWere)
{
    // Taken once for all five rounds, so anything a refused apply left behind also fails the
    // rounds after it.
    const QStringList before = everything();
    for (const char* table : {"SALES", "SAITEM", "SACOM", "SAFAM", "SATRAN"}) {
        IncomingTransfer in = transfer();
        // transfer() brings no training rows; without this one nothing would be inserted into
        // SATRAN and its refusal would never be met.
        in.training = incoming("SATRAN", {u"salesno"_qs, u"line_no"_qs}, {{C(u"E002"_qs), N(1)}});
        const QString refused = u"RZ."_qs + QLatin1String(table);
        // The condition holds for each row, so every insert into this one table is refused.
        // Whatever the apply wrote to the other tables before that has to be undone.
        refuseInserts(refused, u"1 = 1"_qs);
        const TransferOutcome outcome = applyTransfer(*db, in, u"P05"_qs, options);
        // Lifted before the checks, so that the next round is refused at its own table alone.
        allowInserts(refused);
        EXPECT_FALSE(outcome.applied) << table;
        EXPECT_EQ(outcome.message.kind, core::MessageKind::Information);
        EXPECT_EQ(outcome.message.text, u"資料傳輸不成功,請重新傳輸!"_qs) << table;
        EXPECT_EQ(everything(), before) << table;
    }
}

TEST_P(TransferApplyTest, NoCodeChangesNothingAndTheFilesAreUsedUp)
{
    const QStringList before = everything();
    IncomingTransfer in = transfer();
    // E001 and E002 are removed, but their detail rows stay in the transfer. These must change
    // nothing either, as their employees are no longer incoming.
    in.employees.rows.erase(in.employees.rows.begin(), in.employees.rows.begin() + 2); // only the blank code
    // The content is no table at all: the rows come from the structure in memory, and the files
    // only have to be gone afterwards.
    in.employeeFile = folder.write(u"240315B1.DBF"_qs, QByteArray("x"));
    in.detailFiles = {folder.write(u"240315B2.DBF"_qs, QByteArray("x")), folder.write(u"240315B3.DBF"_qs, QByteArray("x"))};
    const TransferOutcome outcome = applyTransfer(*db, in, u"P05"_qs, options);
    // An apply with nothing to store still counts as applied, with the usual success message.
    EXPECT_TRUE(outcome.applied);
    EXPECT_EQ(outcome.message.text, u"資料傳輸成功"_qs);
    EXPECT_EQ(everything(), before);
    EXPECT_FALSE(QFile::exists(in.employeeFile));
    EXPECT_FALSE(QFile::exists(in.detailFiles.at(0)) || QFile::exists(in.detailFiles.at(1)));
}

TEST_P(TransferApplyTest, AnExportAppliedOntoASecondCopyLeavesItsRowsFieldByField)
{
    // The photo's length is given because its second byte is zero, where a plain C string would
    // end.
    put("RZ", "SALES", {u"salesno"_qs, u"salesname"_qs, u"datadate"_qs, u"salarytype"_qs, u"people1"_qs, u"allpre"_qs, u"gphoto"_qs},
        {{C(u"E005"_qs), C(u"傳輸"_qs), D(QDate(2024, 3, 1)), N(1), N(2), L(true), db::Value::general(QByteArray("\x01\x00\x02", 3))}});
    put("RZ", "SAFAM", {u"salesno"_qs, u"datadate"_qs, u"line_no"_qs, u"famname"_qs, u"fambdate"_qs},
        {{C(u"E005"_qs), D(QDate(2024, 3, 1)), N(1), C(u"妻"_qs), D(QDate(1990, 5, 6))}});
    deruriro::testing::TempFolder out;
    // Type 1 and the dates pick E005. The fixture's E001 was stored with neither a date nor a type
    // and stays behind, hence the single row expected below.
    auto files = exportTransferFiles(*db, {QDate(2024, 3, 1), QDate(2024, 3, 15), {}, u"E999"_qs, 1, out.path() + u"/"_qs});
    ASSERT_TRUE(files.ok()) << files.error().message.toStdString();

    // The second database uses the same engine. Its data is declared first and so outlives the
    // database opened on it.
    deruriro::testing::TestData otherData{GetParam()};
    std::unique_ptr<db::Database> other = buildContainers(otherData);
    IncomingTransfer in;
    // Must stand in the order of the export's files: employees first, then pay items, previous,
    // family and training.
    db::DbfTable* tables[] = {&in.employees, &in.payItems, &in.previous, &in.family, &in.training};
    for (int i = 0; i < 5; ++i) {
        auto read = db::readDbf(files->at(i));
        ASSERT_TRUE(read.ok());
        *tables[i] = std::move(read).value();
    }
    // Left at its defaults, and the apply gets no payex code: the last check expects no pay items,
    // from the files or from a rebuild.
    TransferOptions keepItems;
    ASSERT_TRUE(applyTransfer(*other, in, {}, keepItems).applied);
    // Like column(), but for a database passed in, since column() reads only the fixture's own.
    const auto all = [](db::Database& on, const char* table) {
        QStringList out;
        for (const db::Row& r : db::Select(on, u"RZ"_qs, QString::fromLatin1(table)).orderBy(u"salesno"_qs).rows())
            out << shown(r.values()).join(u'|');
        return out;
    };
    ASSERT_EQ(all(*other, "SALES").size(), 1);
    // Only E005's rows are taken from the source, which also holds the fixture's E001.
    EXPECT_EQ(all(*other, "SALES"), all(*db, "SALES").filter(u"E005|"_qs));
    EXPECT_EQ(all(*other, "SAFAM"), all(*db, "SAFAM").filter(u"E005|"_qs));
    EXPECT_TRUE(all(*other, "SAITEM").isEmpty()) << "the incoming pay items are never applied";
}

INSTANTIATE_TEST_SUITE_P(Engines, TransferApplyTest, ::testing::ValuesIn(deruriro::testing::testEngines()),
                         deruriro::testing::engineName);

} // namespace
} // namespace deruriro::unreached
