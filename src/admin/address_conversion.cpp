/*
 * Turns a postal source table into the address tree's import file and loads such a file into ADDR.
 * convertPostalFile reads the source, has convertPostalTable build the nodes in memory, and writes
 * the target only when all of them are complete. The nodes are built level by level, because a
 * district needs its city's number and a road its district's. importAddressFile checks the file's
 * format first, then empties and refills ADDR within one transaction. Both report each outcome to
 * the user themselves, except a blank path, which returns silently.
 */
#include "admin/address_conversion.h"

#include "core/messages.h"
#include "platform/db/query.h"
#include "platform/text/big5_collation.h"
#include "platform/text/big5_width.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>

#include <algorithm>
#include <numeric>

namespace deruriro::admin {
namespace {

// Callers mark the literal with QT_TRANSLATE_NOOP under this same context, since Qt's text
// extraction cannot see a text that arrives through a variable.
QString translated(const char* text) { return QCoreApplication::translate("admin::address_conversion", text); }

// In the order of the enum in convertPostalTable, which indexes the positions found for these
// names.
const char* const kSourceFields[] = {"city", "area", "road", "zipcode", "zip3a", "scoop"};
// The columns ADDR takes, in the order the insert is prepared and each row is filled. The file's
// seventh field, city, is not imported.
const char* const kImportFields[] = {"serno", "fatherno", "name", "areano", "type", "scoop"};

// Counted from 1 by the callers: the first city is 100001, the twelfth road 300012. A level stays
// within its own hundred thousand up to 99999 nodes.
QString number(int base, size_t n) { return u"%1"_qs.arg(base + qsizetype(n), 6, 10, QChar(u'0')); }

// The separator keeps pairs apart that would join to the same text, such as "AB" with "C" and "A"
// with "BC".
QString districtKey(const QString& city, const QString& area) { return city + u'\x1f' + area; }

} // namespace

const std::vector<db::DbfField>& addressFileFields()
{
    // The order is also that of the values convertPostalFile puts into each row; a change here
    // needs the same change there.
    static const std::vector<db::DbfField> fields = {{u"serno"_qs, 'C', 6, 0},  {u"fatherno"_qs, 'C', 6, 0},
                                                     {u"name"_qs, 'C', 16, 0},  {u"areano"_qs, 'C', 5, 0},
                                                     {u"type"_qs, 'C', 4, 0},   {u"scoop"_qs, 'C', 100, 0},
                                                     {u"city"_qs, 'C', 6, 0}};
    return fields;
}

db::Result<std::optional<std::vector<AddressFileNode>>> convertPostalTable(const db::DbfTable& source)
{
    int at[6];
    for (int i = 0; i < 6; ++i) {
        at[i] = source.field(QString::fromLatin1(kSourceFields[i]));
        // A field of another type counts as missing, because the values are read as text below.
        // The field's name goes along in the error.
        if (at[i] < 0 || source.fields[size_t(at[i])].type != 'C')
            return db::Error{db::ErrorKind::BadValue, translated(QT_TRANSLATE_NOOP("admin::address_conversion", "所選擇的資料檔格式不正確，請確認")),
                             QString::fromLatin1(kSourceFields[i])};
    }
    // The source's values as compared: whole, trailing blanks aside.
    const auto value = [&](size_t row, int field) { return text::trimRight(source.rows[row][size_t(at[field])].toText()); };
    enum { City, Area, Road, Zipcode, Zip3a, Scoop };
    const auto cut = [](const QString& s, int width) { return text::cutToWidth(s, width); };

    // The first row of each city, and of each pair of city and district, in record order.
    std::vector<size_t> cities;
    // Row positions are kept, not names, so that a node can take its codes from the first row that
    // names it.
    std::vector<size_t> districts;
    QHash<QString, bool> seenCity;
    QHash<QString, bool> seenDistrict;
    for (size_t r = 0; r < source.rows.size(); ++r) {
        if (!seenCity.contains(value(r, City))) {
            seenCity.insert(value(r, City), true);
            cities.push_back(r);
        }
        const QString pair = districtKey(value(r, City), value(r, Area));
        if (!seenDistrict.contains(pair)) {
            seenDistrict.insert(pair, true);
            districts.push_back(r);
        }
    }
    // Sorted before numbering, so the order decides the numbers: cities by the postal code of
    // their first row, equal codes by name.
    std::stable_sort(cities.begin(), cities.end(), [&](size_t a, size_t b) {
        if (const int c = text::compareBig5(value(a, Zipcode), value(b, Zipcode)); c != 0)
            return c < 0;
        return text::compareBig5(value(a, City), value(b, City)) < 0;
    });
    // Districts of one city end up together and get consecutive numbers.
    std::stable_sort(districts.begin(), districts.end(), [&](size_t a, size_t b) {
        if (const int c = text::compareBig5(value(a, City), value(b, City)); c != 0)
            return c < 0;
        return text::compareBig5(value(a, Area), value(b, Area)) < 0;
    });

    std::vector<AddressFileNode> nodes;
    nodes.reserve(cities.size() + districts.size() + source.rows.size());
    // Keyed by what the node stores.
    QHash<QString, QString> cityNodes;
    for (size_t n = 0; n < cities.size(); ++n) {
        const size_t r = cities[n];
        AddressFileNode node{number(100000, n + 1), {}, cut(value(r, City), 16), cut(value(r, Zip3a), 5),
                             u"0"_qs, {}, cut(value(r, City), 6)};
        cityNodes.insert(text::trimRight(node.name), node.serno);
        nodes.push_back(std::move(node));
    }
    QHash<QString, QString> districtNodes;
    for (size_t n = 0; n < districts.size(); ++n) {
        const size_t r = districts[n];
        // Looked up by the whole name: a city of 18 columns was entered under its first 16, so it
        // is not found and no nodes are returned.
        const auto parent = cityNodes.constFind(value(r, City));
        if (parent == cityNodes.constEnd())
            return std::optional<std::vector<AddressFileNode>>();
        AddressFileNode node{number(200000, n + 1), *parent, cut(value(r, Area), 16), cut(value(r, Zip3a), 5),
                             u"0"_qs, {}, cut(value(r, City), 6)};
        // The city part is cut to 6 columns here, room for three Chinese characters. A city of 8
        // columns therefore passes the district step and fails only when its first road looks for
        // a parent.
        districtNodes.insert(districtKey(text::trimRight(node.city), text::trimRight(node.name)), node.serno);
        nodes.push_back(std::move(node));
    }
    // Each source row becomes a road, in record order and with repeats kept, unlike the two sorted
    // levels above.
    for (size_t r = 0; r < source.rows.size(); ++r) {
        const auto parent = districtNodes.constFind(districtKey(value(r, City), value(r, Area)));
        if (parent == districtNodes.constEnd())
            return std::optional<std::vector<AddressFileNode>>();
        // Ideographic spaces are removed wherever they stand, ordinary blanks only at the ends,
        // both before the cut so that they take up none of the 100 columns.
        QString scoop = value(r, Scoop);
        scoop.remove(QChar(0x3000));
        // Roads carry type "1" and the full postal code; cities and districts carry "0" and the
        // code from zip3a.
        nodes.push_back({number(300000, r + 1), *parent, cut(value(r, Road), 16), cut(value(r, Zipcode), 5), u"1"_qs,
                         cut(text::trimBlanks(scoop), 100), cut(value(r, City), 6)});
    }
    return std::optional<std::vector<AddressFileNode>>(std::move(nodes));
}

ConversionOutcome convertPostalFile(core::MessageService& messages, const QString& sourcePath, const QString& targetPath)
{
    if (text::trimBlanks(sourcePath).isEmpty())
        return ConversionOutcome::NothingAsked;
    if (!QFileInfo(sourcePath).isFile()) {
        core::msgbox(messages, core::MessageKind::Stop, translated(QT_TRANSLATE_NOOP("admin::address_conversion", "找不到檔案")));
        return ConversionOutcome::Missing;
    }
    const db::Result<db::DbfTable> source = db::readDbf(sourcePath);
    if (!source) {
        core::msgbox(messages, core::MessageKind::Stop, source.error().message);
        return ConversionOutcome::Failed;
    }
    const db::Result<std::optional<std::vector<AddressFileNode>>> nodes = convertPostalTable(*source);
    if (!nodes) {
        core::msgbox(messages, core::MessageKind::Stop, nodes.error().message);
        return ConversionOutcome::Failed;
    }
    // The conversion itself succeeded but a parent was not found, which is an empty optional and
    // not an error. The status text is cleared at once, so it does not stay on the screen.
    if (!*nodes) {
        core::msgbox(messages, core::MessageKind::StatusWait, translated(QT_TRANSLATE_NOOP("admin::address_conversion", "錯誤")));
        messages.clearStatus();
        return ConversionOutcome::Orphan;
    }
    std::vector<std::vector<db::Value>> rows;
    rows.reserve((*nodes)->size());
    for (const AddressFileNode& n : **nodes)
        rows.push_back({db::Value::character(n.serno), db::Value::character(n.fatherno), db::Value::character(n.name),
                        db::Value::character(n.areano), db::Value::character(n.type), db::Value::character(n.scoop),
                        db::Value::character(n.city)});
    // Nothing has touched the target before this point, so a bad source or a missing parent leaves
    // an earlier file as it was.
    if (const db::Status written = db::writeDbf(targetPath, addressFileFields(), rows); !written) {
        core::msgbox(messages, core::MessageKind::Stop, written.error().message);
        return ConversionOutcome::Failed;
    }
    core::msgbox(messages, core::MessageKind::Information,
                 translated(QT_TRANSLATE_NOOP("admin::address_conversion", "地址轉檔處理完成。")));
    return ConversionOutcome::Written;
}

ImportOutcome importAddressFile(db::Database& db, core::MessageService& messages, const QString& path)
{
    if (text::trimBlanks(path).isEmpty())
        return ImportOutcome::NothingAsked;
    if (!QFileInfo(path).isFile()) {
        core::msgbox(messages, core::MessageKind::Stop, translated(QT_TRANSLATE_NOOP("admin::address_conversion", "找不到檔案")));
        return ImportOutcome::Missing;
    }
    const db::Result<db::DbfTable> file = db::readDbf(path);
    int at[6];
    // Starting from the read's result keeps the loop from using a table that was not read. An
    // unreadable file thus gets the same message as one with wrong fields, and the positions are
    // used only when all six were set.
    bool wellFormed = file.ok();
    for (int i = 0; wellFormed && i < 6; ++i) {
        at[i] = file->field(QString::fromLatin1(kImportFields[i]));
        wellFormed = at[i] >= 0 && file->fields[size_t(at[i])].type == 'C';
    }
    if (!wellFormed) {
        core::msgbox(messages, core::MessageKind::Stop,
                     translated(QT_TRANSLATE_NOOP("admin::address_conversion", "所選擇的匯入檔格式不正確，請確認")));
        return ImportOutcome::BadFormat;
    }
    // Prepared before the transaction begins: an unknown ADDR or a failed preparation ends in
    // replace() before a row is deleted.
    const db::TableDef* addr = db.table(u"RZ"_qs, u"ADDR"_qs);
    db::Result<db::RowInserter> insert =
        addr ? db.prepareInsert(u"RZ"_qs, u"ADDR"_qs, {QStringList(std::begin(kImportFields), std::end(kImportFields))})
             : db::Result<db::RowInserter>(db::Error{db::ErrorKind::Definition, u"ADDR"_qs});
    // Each early return leaves the transaction uncommitted; only the commit at the end makes the
    // deletion and the new rows stand together.
    const auto replace = [&]() -> db::Status {
        if (!insert)
            return insert.error();
        db::Result<db::Transaction> tx = db.begin();
        if (!tx)
            return tx.error();
        if (db::Result<int> removed = db::Delete(db, u"RZ"_qs, u"ADDR"_qs).run(*tx); !removed)
            return removed.error();
        core::msgbox(messages, core::MessageKind::Status, translated(QT_TRANSLATE_NOOP("admin::address_conversion", "匯入資料中")));
        // One buffer serves all rows, as each pass overwrites its six values. The positions in
        // at[] bring the file's columns into the insert's order, whatever their order in the file.
        std::vector<db::Value> row(6);
        for (const std::vector<db::Value>& source : file->rows) {
            for (int i = 0; i < 6; ++i) {
                // Cut to the field's width, as the tree's field takes it.
                db::Result<db::Value> v = db::normalize(insert->fields()[size_t(i)], source[size_t(at[i])]);
                if (!v)
                    return v.error();
                row[size_t(i)] = std::move(*v);
            }
            if (db::Result<qint64> r = insert->insert(*tx, row); !r)
                return r.error();
        }
        return tx->commit();
    };
    const db::Status replaced = replace();
    // Cleared on success and failure alike, before a result message appears, so that the import
    // text does not remain behind it.
    messages.clearStatus();
    if (!replaced) {
        // A table held by another writer gets its own message and outcome, so the caller can tell
        // it from a real failure.
        if (replaced.error().kind == db::ErrorKind::Busy) {
            core::msgbox(messages, core::MessageKind::Stop,
                         QCoreApplication::translate("core::table_access", "檔案使用中(%1)").arg(u"ADDR"_qs));
            return ImportOutcome::Busy;
        }
        core::msgbox(messages, core::MessageKind::Stop, replaced.error().message);
        return ImportOutcome::Failed;
    }
    core::msgbox(messages, core::MessageKind::Information,
                 translated(QT_TRANSLATE_NOOP("admin::address_conversion", "匯入資料成功。")));
    return ImportOutcome::Replaced;
}

QString presetAddressFile(const QString& programFolder, const QString& name)
{
    const QDir folder(programFolder);
    // Compared without case because a file system may tell "A.DBF" from "a.dbf". If several
    // entries differ only in case, the first one listed is taken.
    for (const QString& entry : folder.entryList(QDir::Files))
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return folder.filePath(entry);
    return folder.filePath(name);
}

} // namespace deruriro::admin
