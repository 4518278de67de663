/*
 * Loads one level of the ADDR tree into the work list and stores the ticked rows back. load()
 * reads the children of parentKey(), adds a zero tick to each and replaces the list's rows; save()
 * works the key out again and hands it to write(), which updates or inserts row by row in one
 * transaction. Rows that exist are found by serno alone, so the remembered parent matters only for
 * new rows. The tick column exists in the work list but not in ADDR.
 */
#include "admin/address_maintenance.h"

#include "core/messages.h"
#include "personnel/buffer_rows.h"
#include "personnel/missing_table.h"
#include "platform/db/query.h"
#include "platform/text/big5_width.h"

#include <QCoreApplication>

namespace deruriro::admin {
namespace {

const QString kRz = u"RZ"_qs;
const QString kAddr = u"ADDR"_qs;
// The highest number that fits the six digits write() gives a serno.
constexpr int kLastNumber = 999999;

QString translated(const char* text) { return QCoreApplication::translate("admin::address_maintenance", text); }

// The first field of the first row, as text ('' when there is none).
db::Result<QString> firstText(db::Select& select)
{
    const db::Result<std::optional<std::vector<db::Value>>> row = select.first();
    if (!row)
        return row.error();
    // A select that succeeds without a row is no error. write() relies on the '' for a parent
    // without children, and for an empty ADDR, where it turns into number 0.
    return *row ? text::trimRight((**row)[0].toText()) : QString();
}

} // namespace

// The tick has to be the last field, because load() appends its value behind the ones read from
// ADDR.
db::Result<db::TableDef> addressWorkListDef(db::Database& db, const QString& name)
{
    const db::TableDef* addr = db.table(kRz, kAddr);
    if (!addr)
        return personnel::missingTable(kAddr);
    db::TableDef list{name, addr->fields, {}};
    list.fields.push_back({u"tranmk"_qs, db::FieldType::Numeric, 1, 0});
    return list;
}

QString AddressMaintenance::parentKey() const
{
    // A remembered district wins even after another county is chosen, since chooseCounty() leaves
    // district_ as it is.
    if (!district_.isEmpty())
        return addressParentKey(district_);
    return addressParentKey(county_);
}

AddressLoadOutcome AddressMaintenance::load()
{
    // The values go on by position, without field names, so this field list has to follow the
    // order of the work list's fields.
    db::Rows level = db::Select(db_, kRz, kAddr)
                         .fields({u"serno"_qs, u"fatherno"_qs, u"name"_qs, u"areano"_qs, u"type"_qs, u"scoop"_qs})
                         .equals(u"fatherno"_qs, db::Value::character(parentKey()))
                         .orderBy(u"serno"_qs)
                         .rows();
    std::vector<personnel::BufferRow> rows;
    for (const db::Row& row : level) {
        personnel::BufferRow values = row.values();
        values.push_back(db::Value::numeric(0));
        rows.push_back(std::move(values));
    }
    // Tested after the loop because a read that breaks off also just ends the loop. Without the
    // test a part of the level would replace the list; here the list is still untouched.
    if (!level.status()) {
        core::msgbox(messages_, core::MessageKind::Stop, level.status().error().message);
        return AddressLoadOutcome::Failed;
    }
    if (db::Status s = personnel::replaceRows(list_, rows); !s) {
        core::msgbox(messages_, core::MessageKind::Stop, s.error().message);
        return AddressLoadOutcome::Failed;
    }
    // The list has already been replaced by no rows here, so it agrees with the message.
    if (rows.empty()) {
        core::msgbox(messages_, core::MessageKind::Stop, translated(QT_TRANSLATE_NOOP("admin::address_maintenance", "無此期間資料")));
        return AddressLoadOutcome::Empty;
    }
    saveEnabled_ = true;
    return AddressLoadOutcome::Loaded;
}

// Each return before the commit leaves the transaction uncommitted, so rows handled earlier in the
// loop are not stored either.
db::Status AddressMaintenance::write(const QString& parentKey)
{
    db::Result<db::Transaction> tx = db_.begin();
    if (!tx)
        return tx.error();
    // Read inside the write transaction, which writers take in turn: no other save adds meanwhile.
    db::Select siblings = db::Select(db_, kRz, kAddr)
                              .fields({u"type"_qs})
                              .equals(u"fatherno"_qs, db::Value::character(parentKey))
                              .orderBy(u"serno"_qs, true)
                              .limit(1);
    // New rows take over the type of the sibling with the largest serno; under a parent without
    // children it stays ''.
    const db::Result<QString> type = firstText(siblings);
    if (!type)
        return type.error();
    db::Select largest = db::Select(db_, kRz, kAddr).fields({u"serno"_qs}).orderBy(u"serno"_qs, true).limit(1);
    const db::Result<QString> top = firstText(largest);
    if (!top)
        return top.error();
    // The sernos are zero-padded to one width, so the descending text order finds the largest
    // number too. A top of "000123" gives 123 and the first new row becomes "000124"; an empty
    // ADDR starts at "000001".
    int next = top->toInt();
    db::Result<db::RowInserter> insert = db_.prepareInsert(kRz, kAddr);
    if (!insert)
        return insert.error();

    const int tick = list_.fieldIndex(u"tranmk");
    const auto value = [this](int position, const char* field) {
        return list_.valueAt(position, list_.fieldIndex(QLatin1StringView(field)));
    };
    for (int p = 0; p < list_.rowCount(); ++p) {
        if (list_.valueAt(p, tick).toNumber() == 0)
            continue;
        const QString serno = text::trimBlanks(value(p, "serno").toText());
        if (!serno.isEmpty()) {
            const db::Result<int> written = db::Update(db_, kRz, kAddr)
                                                .set(u"name"_qs, value(p, "name"))
                                                .set(u"areano"_qs, value(p, "areano"))
                                                .set(u"scoop"_qs, value(p, "scoop"))
                                                .equals(u"serno"_qs, db::Value::character(serno))
                                                .run(*tx);
            if (!written)
                return written.error();
            // When no row of ADDR has this serno any more, the update touches nothing and the row
            // falls through to be inserted under a new number.
            if (*written > 0)
                continue;
        }
        // The number is raised before the test, so 999999 itself can still be given out and only
        // the row after it is refused.
        if (++next > kLastNumber)
            return db::Error{db::ErrorKind::BadValue,
                             translated(QT_TRANSLATE_NOOP("admin::address_maintenance", "地址序號已達999999,無法再新增"))};
        // Values in the order of ADDR's fields, as load() reads them. The number 42 is written as
        // "000042", which keeps the text order equal to the numeric order.
        const db::Value row[] = {db::Value::character(u"%1"_qs.arg(next, 6, 10, QChar(u'0'))),
                                 db::Value::character(parentKey),
                                 value(p, "name"),
                                 value(p, "areano"),
                                 db::Value::character(*type),
                                 value(p, "scoop")};
        if (const db::Result<qint64> r = insert->insert(*tx, row); !r)
            return r.error();
    }
    return tx->commit();
}

AddressSaveOutcome AddressMaintenance::save()
{
    // The parent as remembered now, not as it was at the load.
    const QString key = parentKey();
    core::msgbox(messages_, core::MessageKind::Status, translated(QT_TRANSLATE_NOOP("admin::address_maintenance", "存檔中,請稍候!!!!")));
    const db::Status written = write(key);
    messages_.clearStatus();
    saveEnabled_ = false;
    if (!written) {
        // BadValue is the kind write() returns when the numbers run out; its own text is shown
        // first, and the general message follows for each kind of failure.
        if (written.error().kind == db::ErrorKind::BadValue)
            core::msgbox(messages_, core::MessageKind::Stop, written.error().message);
        core::msgbox(messages_, core::MessageKind::Information,
                     translated(QT_TRANSLATE_NOOP("admin::address_maintenance", "存檔不成功,請重存!")));
        list_.top();
        return AddressSaveOutcome::Failed;
    }
    // The rows are committed by now: the answer decides only whether the screen goes on with an
    // emptied list or closes.
    if (core::msgbox(messages_, core::MessageKind::YesNo,
                     translated(QT_TRANSLATE_NOOP("admin::address_maintenance", "存檔完成,是否繼續")))
        != core::kYes)
        return AddressSaveOutcome::Close;
    (void)personnel::replaceRows(list_, {});
    return AddressSaveOutcome::Continue;
}

} // namespace deruriro::admin
