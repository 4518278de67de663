// The postal source converted into the address import table (numbering by level, orders, parents
// found by stored values, remarks without full-width blanks) and the import that replaces ADDR in
// one transaction: a malformed file, an empty one and a failure in the middle of the appends.
#include "admin/address_conversion.h"
#include "core/scripted_messages.h"
#include "punches/store_fixture.h"
#include "support/temp_folder.h"

#include <QDir>
#include <array>
#include <QFile>

#include <gtest/gtest.h>

namespace deruriro::admin {
namespace {

using db::Value;

// Builds a postal source in memory. Values are matched to fields by position, so a row must list
// city, district, road, postal code, three-digit code and remark in that order.
db::DbfTable source(const std::vector<std::array<QString, 6>>& rows)
{
    db::DbfTable t;
    // All six are character fields 40 wide, which lets the overlong names of a later test reach
    // the conversion uncut.
    for (const char* f : {"CITY", "AREA", "ROAD", "ZIPCODE", "ZIP3A", "SCOOP"})
        t.fields.push_back({QString::fromLatin1(f), 'C', 40, 0});
    for (const auto& r : rows)
        t.rows.push_back({Value::character(r[0]), Value::character(r[1]), Value::character(r[2]),
                          Value::character(r[3]), Value::character(r[4]), Value::character(r[5])});
    return t;
}

// A source whose rows are not grouped by city, a city whose rows carry two three-digit codes and a
// road that stands twice.
const std::vector<std::array<QString, 6>> kSource = {
    {u"台北市"_qs, u"中正區"_qs, u"重慶南路"_qs, u"10041"_qs, u"100"_qs, u"一段\u3000"_qs},
    {u"新竹縣"_qs, u"竹北市"_qs, u"光明六路"_qs, u"30264"_qs, u"302"_qs, u""_qs},
    {u"台北市"_qs, u"大安區"_qs, u"信義路"_qs, u"10653"_qs, u"106"_qs, u" 全\u3000形 "_qs},
    {u"台北市"_qs, u"中正區"_qs, u"重慶南路"_qs, u"10042"_qs, u"100"_qs, u""_qs},
};

// Puts each node on one line: number, parent number, name, code, type, remark and city. An empty
// parent shows as two bars in a row.
QStringList joined(const std::vector<AddressFileNode>& nodes)
{
    QStringList out;
    for (const AddressFileNode& n : nodes)
        out << QStringList{n.serno, n.fatherno, n.name, n.areano, n.type, n.scoop, n.city}.join(u'|');
    return out;
}

TEST(AddressConversion, NodesLevelByLevelFieldByField)
{
    const auto nodes = convertPostalTable(source(kSource));
    // Two answers are unpacked here: ok() fails when the source lacks a needed field, and the
    // optional inside stays empty when a parent is not found.
    ASSERT_TRUE(nodes.ok());
    ASSERT_TRUE(*nodes);
    // The first digit tells the level, and each level counts from 1. 大安區 becomes 200001 although
    // its row comes after 中正區, so the first road, kept in record order, points to 200002. 台北市
    // takes 100 from its first row, not the 106 of a later one. The last remark loses its outer
    // blanks and also the full-width one between 全 and 形.
    EXPECT_EQ(joined(**nodes), (QStringList{
                                   // by the first row's postal code; the code of the city's first row
                                   "100001||台北市|100|0||台北市",
                                   "100002||新竹縣|302|0||新竹縣",
                                   // by city, then district, in Big5 order (大 before 中)
                                   "200001|100001|大安區|106|0||台北市",
                                   "200002|100001|中正區|100|0||台北市",
                                   "200003|100002|竹北市|302|0||新竹縣",
                                   // every row in record order, a road twice as two nodes
                                   "300001|200002|重慶南路|10041|1|一段|台北市",
                                   "300002|200003|光明六路|30264|1||新竹縣",
                                   "300003|200001|信義路|10653|1|全形|台北市",
                                   "300004|200002|重慶南路|10042|1||台北市",
                               }));
}

// A child finds its parent by the name as stored. Big5 takes two bytes for each of these
// characters, so 新北市板橋 needs ten bytes where six fit, and the nine-character district needs
// eighteen where sixteen fit. The stored name is cut short and no longer equals the full one.
TEST(AddressConversion, AParentTooWideForItsFieldIsNotFound)
{
    struct Case {
        const char* name;
        std::array<QString, 6> row;
    };
    const Case cases[] = {
        {"a city over six bytes", {u"新北市板橋"_qs, u"板橋區"_qs, u"文化路"_qs, u"22041"_qs, u"220"_qs, u""_qs}},
        {"a district over sixteen bytes", {u"台北市"_qs, u"一二三四五六七八九"_qs, u"某路"_qs, u"10000"_qs, u"100"_qs, u""_qs}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::array<QString, 6>> rows = kSource;
        // One such row behind four good ones is enough to lose the whole result.
        rows.push_back(c.row);
        const auto nodes = convertPostalTable(source(rows));
        ASSERT_TRUE(nodes.ok());
        // A parent not found is no error: the call succeeds with an empty optional, whereas the
        // source with its ROAD field renamed makes the call itself fail.
        EXPECT_FALSE(*nodes);
    }
    db::DbfTable noRoad = source(kSource);
    noRoad.fields[2].name = u"STREET"_qs;
    EXPECT_FALSE(convertPostalTable(noRoad).ok());
}

TEST(AddressConversion, PastNinetyNineThousandRoadsTheNumbersBeginWithFour)
{
    // All rows share one city and one district, so the result holds 1 + 1 + 100001 nodes, with the
    // first road at index 2.
    std::vector<std::array<QString, 6>> rows(100001, kSource[0]);
    const auto nodes = convertPostalTable(source(rows));
    ASSERT_TRUE(nodes.ok() && *nodes);
    ASSERT_EQ((*nodes)->size(), 100003u);
    // Index 100000 is road 99999, the last one to begin with 3. Counting simply goes on: road
    // 100001 gets 300000 + 100001 = 400001, still six digits.
    EXPECT_EQ((*nodes)->at(100000).serno, "399999");
    EXPECT_EQ((*nodes)->at(100002).serno, "400001");
}

TEST(AddressConversion, TheFileIsWrittenOnlyWhenEveryParentIsFound)
{
    deruriro::testing::TempFolder dir;
    core::ScriptedMessages messages;
    const QString from = dir.file(u"RALL1.DBF"_qs);
    const QString to = dir.file(u"oaddr.dbf"_qs);
    // A name of blanks counts as nothing asked and shows no box; the single text checked below
    // comes from the missing file alone.
    EXPECT_EQ(convertPostalFile(messages, u"  "_qs, to), ConversionOutcome::NothingAsked);
    EXPECT_EQ(convertPostalFile(messages, from, to), ConversionOutcome::Missing);
    EXPECT_EQ(messages.boxTexts(), QStringList{"找不到檔案"});

    const db::DbfTable good = source(kSource);
    ASSERT_TRUE(db::writeDbf(from, good.fields, good.rows).ok());
    // Recorded messages pile up across calls, so they are cleared before the next step whose texts
    // are checked.
    messages.reset();
    EXPECT_EQ(convertPostalFile(messages, from, to), ConversionOutcome::Written);
    EXPECT_EQ(messages.boxTexts(), QStringList{"地址轉檔處理完成。"});
    auto written = db::readDbf(to);
    ASSERT_TRUE(written.ok());
    // Two cities, three districts and four roads make nine nodes.
    EXPECT_EQ(written->rows.size(), 9u);
    EXPECT_EQ(written->fields.size(), 7u);

    std::vector<std::array<QString, 6>> rows = kSource;
    rows.push_back({u"新北市板橋"_qs, u"板橋區"_qs, u"文化路"_qs, u"22041"_qs, u"220"_qs, u""_qs});
    const db::DbfTable orphan = source(rows);
    // Overwrites the source only; the target still holds the nine rows of the good run when this
    // conversion starts.
    ASSERT_TRUE(db::writeDbf(from, orphan.fields, orphan.rows).ok());
    messages.reset();
    EXPECT_EQ(convertPostalFile(messages, from, to), ConversionOutcome::Orphan);
    // The orphan is reported as a status that waits. The size is asserted first because the next
    // lines index the entry.
    ASSERT_EQ(messages.statuses().size(), 1);
    EXPECT_EQ(messages.statuses()[0].text, "錯誤");
    EXPECT_TRUE(messages.statuses()[0].wait);
    EXPECT_EQ(db::readDbf(to)->rows.size(), 9u); // the previous file stands
}

// Starts each test with a small old tree in RZ.ADDR, so that a kept, a replaced and an emptied
// table can be told apart.
class AddressImportTest : public punches::testing::StoreTest {
protected:
    AddressImportTest()
    {
        using punches::testing::C;
        put("RZ", "ADDR", {"serno", "fatherno", "name"}, {{C("100001"), C(""), C("舊台北")}, {C("100002"), C(""), C("舊新竹")}});
    }
    // Writes to the same path every time, so each import has to run before the next file is built.
    QString file(const std::vector<db::DbfField>& fields, const std::vector<std::vector<Value>>& rows)
    {
        const QString path = folder.file(u"OADDR.DBF"_qs);
        EXPECT_TRUE(db::writeDbf(path, fields, rows).ok());
        return path;
    }
    // Reads the table in _rid order, so a test sees the order of the appends and not one by serial
    // number. The file's city field is not among the columns read.
    QStringList tree()
    {
        QStringList out;
        for (const QStringList& r : rows(u"SELECT serno, fatherno, name, areano, type, scoop FROM RZ.ADDR ORDER BY _rid"_qs))
            out << r.join(u'|');
        return out;
    }
    // The constructor fills only three columns, so the last three come back empty.
    const QStringList kOld{"100001||舊台北|||", "100002||舊新竹|||"};
    core::ScriptedMessages messages;
};

TEST_P(AddressImportTest, TheFileReplacesTheTreeInItsOrderOrNothingChanges)
{
    // The child 200001 stands before its parent 100001: the import must keep this order and cannot
    // count on meeting the parent first.
    const std::vector<Value> first = {Value::character(u"200001"_qs), Value::character(u"100001"_qs),
                                      Value::character(u"大安區"_qs), Value::character(u"106"_qs),
                                      Value::character(u"0"_qs), Value::character(u""_qs), Value::character(u"台北市"_qs)};
    const std::vector<Value> second = {Value::character(u"100001"_qs), Value::character(u""_qs),
                                       Value::character(u"台北市"_qs), Value::character(u"100"_qs),
                                       Value::character(u"0"_qs), Value::character(u""_qs), Value::character(u"台北市"_qs)};

    EXPECT_EQ(importAddressFile(*db, messages, folder.file(u"none.dbf"_qs)), ImportOutcome::Missing);
    // A numeric field where a text belongs, and a missing field.
    std::vector<db::DbfField> numeric = addressFileFields();
    // The field keeps its name and place and turns numeric, and the row's value is made numeric to
    // match.
    numeric[3] = {u"areano"_qs, 'N', 5, 0};
    std::vector<Value> numericRow = first;
    numericRow[3] = Value::numeric(106);
    EXPECT_EQ(importAddressFile(*db, messages, file(numeric, {numericRow})), ImportOutcome::BadFormat);
    std::vector<db::DbfField> missing = addressFileFields();
    // Drops the sixth and seventh fields, scoop and city; the row is cut to the same five values.
    missing.erase(missing.begin() + 5, missing.end());
    EXPECT_EQ(importAddressFile(*db, messages, file(missing, {{first.begin(), first.begin() + 5}})),
              ImportOutcome::BadFormat);
    EXPECT_EQ(messages.boxTexts(), (QStringList{"找不到檔案", "所選擇的匯入檔格式不正確，請確認",
                                                "所選擇的匯入檔格式不正確，請確認"}));
    // None of the three refusals may touch the table.
    EXPECT_EQ(tree(), kOld);

    // A failure in the middle of the appends keeps the old tree.
    refuseInserts(u"RZ.ADDR"_qs, u"NEW.serno = '100001'"_qs);
    messages.reset();
    // The refused 100001 is the second row, so 200001 has already been appended when the import
    // fails. The rollback must leave no trace of it and both old nodes in place.
    EXPECT_EQ(importAddressFile(*db, messages, file(addressFileFields(), {first, second})), ImportOutcome::Failed);
    EXPECT_EQ(tree(), kOld);
    // The refusal has to be lifted first, since the next import appends the same two rows.
    allowInserts(u"RZ.ADDR"_qs);

    messages.reset();
    EXPECT_EQ(importAddressFile(*db, messages, file(addressFileFields(), {first, second})), ImportOutcome::Replaced);
    EXPECT_EQ(messages.boxTexts(), QStringList{"匯入資料成功。"});
    EXPECT_EQ(messages.statuses().value(0).text, "匯入資料中");
    EXPECT_EQ(tree(), (QStringList{"200001|100001|大安區|106|0|", "100001||台北市|100|0|"}));

    // The right fields without any rows make a valid file: the old tree goes and nothing takes its
    // place.
    EXPECT_EQ(importAddressFile(*db, messages, file(addressFileFields(), {})), ImportOutcome::Replaced);
    EXPECT_EQ(tree(), QStringList{});
}

DERURIRO_ON_EVERY_ENGINE(AddressImportTest);

TEST(AddressConversion, ThePresetFileIsFoundInAnyCase)
{
    deruriro::testing::TempFolder dir;
    // Without a matching file the preset name comes back as given, joined to the folder.
    EXPECT_EQ(presetAddressFile(dir.path(), u"rall1.dbf"_qs), QDir(dir.path()).filePath(u"rall1.dbf"_qs));
    // An empty file is enough, since the content plays no part. The answer must now carry the
    // upper-case name found on disk, which matters where file names are case-sensitive.
    QFile made(dir.file(u"RALL1.DBF"_qs));
    ASSERT_TRUE(made.open(QIODevice::WriteOnly));
    made.close();
    EXPECT_EQ(presetAddressFile(dir.path(), u"rall1.dbf"_qs), QDir(dir.path()).filePath(u"RALL1.DBF"_qs));
}

} // namespace
} // namespace deruriro::admin
