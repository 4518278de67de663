/*
 * Moves rights rows between three forms: stored USERITEM rows, the rows buffered in a view, and
 * plain RightsRow values on which the rules of user_rights work. A step reads rows into plain
 * values, lets a rule compute the new ones and writes the result back into the buffer. setRights
 * and setText write to the current row, so for the rights rows their callers first place it with
 * goTo or appendRow. Steps that write several fields stop at the first failure and leave the
 * earlier changes in the buffer.
 */
#include "shell/user_editor.h"

#include "platform/db/key_probe.h"
#include "platform/db/query.h"
#include "platform/text/big5_width.h"

#include <QCoreApplication>

namespace deruriro::shell {
namespace {

// The index runs from 0 to kRights - 1, so rightField(0) is ok0 and rightField(9) is ok9. Reading
// and writing here both take the names from this function.
QString rightField(int i) { return u"ok%1"_qs.arg(i); }

// Reads by position, so no goTo is needed first and a caller can walk the rows by index alone.
RightsRow rowAt(const db::RowSet& lines, int position)
{
    const auto text = [&](const char* name) { return lines.valueAt(position, lines.fieldIndex(name)).toText(); };
    const auto number = [&](const char* name) { return int(lines.valueAt(position, lines.fieldIndex(name)).toNumber()); };
    RightsRow row{text("funno"), text("funname"), text("rem"), number("menucol"), number("menurow"), {}};
    for (int i = 0; i < kRights; ++i)
        row.rights[size_t(i)] = lines.valueAt(position, lines.fieldIndex(rightField(i))).toBool();
    return row;
}

// A failure at ok3 leaves ok0 to ok2 already set in the current row.
db::Status setRights(db::RowSet& lines, const Rights& rights)
{
    for (int i = 0; i < kRights; ++i)
        if (db::Status s = lines.setValue(rightField(i), db::Value::logical(rights[size_t(i)])); !s)
            return s;
    return {};
}

db::Status setText(db::RowSet& rows, const QString& field, const QString& text)
{
    return rows.setValue(field, db::Value::character(text));
}

} // namespace

// Reads the table, not the view, so ticks made in the editor and not yet saved are absent from the
// result.
db::Result<std::vector<RightsRow>> storedRightsRows(db::Database& db, const QString& logno)
{
    // The order here fixes the indexes used below: funno is 0, menurow is 4, and the rights follow
    // from 5.
    QStringList fields{u"funno"_qs, u"funname"_qs, u"rem"_qs, u"menucol"_qs, u"menurow"_qs};
    for (int i = 0; i < kRights; ++i)
        fields << rightField(i);
    std::vector<RightsRow> rows;
    db::Rows stored = db::Select(db, u"VK"_qs, u"USERITEM"_qs)
                          .fields(fields)
                          .equals(u"logno"_qs, db::Value::character(logno))
                          .orderBy(u"funno"_qs)
                          .rows();
    for (const db::Row& r : stored) {
        RightsRow row{r.value(0).toText(), r.value(1).toText(), r.value(2).toText(), int(r.value(3).toNumber()),
                      int(r.value(4).toNumber()), {}};
        // Right i sits at 5 + i: ok0 at 5, ok9 at 14. A field added before the rights would shift
        // them all.
        for (int i = 0; i < kRights; ++i)
            row.rights[size_t(i)] = r.value(5 + i).toBool();
        rows.push_back(row);
    }
    // The loop can end at a failure as well as at the last row, so the outcome is asked
    // afterwards; otherwise a partial list would pass for the whole one.
    if (!stored.ok())
        return stored.error();
    return rows;
}

std::vector<RightsRow> shownRightsRows(const db::RowSet& lines)
{
    std::vector<RightsRow> rows;
    for (int i = 0; i < lines.rowCount(); ++i)
        rows.push_back(rowAt(lines, i));
    return rows;
}

// The old rows go before the new ones are written, so a failure midway leaves the view with only
// part of the new set. `rows` must be complete before the call, since nothing of the old rows can
// be read back from the buffer.
db::Status replaceRightsRows(db::RowSet& lines, const std::vector<RightsRow>& rows)
{
    lines.deleteAllRows();
    for (const RightsRow& row : rows) {
        // The appended row becomes the one the setValue calls below fill.
        lines.appendRow();
        // Only the first element spells out std::pair; the list's element type is deduced from it
        // and the braced elements after it are converted to that type.
        for (const auto& [field, text] : {std::pair{u"funno"_qs, row.funno}, {u"funname"_qs, row.funname}, {u"rem"_qs, row.rem}})
            if (db::Status s = setText(lines, field, text); !s)
                return s;
        if (db::Status s = lines.setValue("menucol", db::Value::numeric(row.menucol)); !s)
            return s;
        if (db::Status s = lines.setValue("menurow", db::Value::numeric(row.menurow)); !s)
            return s;
        if (db::Status s = setRights(lines, row.rights); !s)
            return s;
    }
    return {};
}

// Fills the rights rows first and the routes second; `user` must already stand on the new user's
// row, because nothing here appends or positions it.
db::Status startNewUser(db::RowSet& user, db::RowSet& lines, const std::vector<MenuFunction>& functions,
                        const core::Settings& settings)
{
    if (db::Status s = replaceRightsRows(lines, rowsForNewUser(functions)); !s)
        return s;
    const SignOffRoutes routes = defaultRoutes(settings);
    for (int i = 0; i < 5; ++i) {
        // Slots count from 0 but field names from 1: i = 0 fills rsalesno1, osalesno1 and
        // asalesno1, and i = 4 fills the three that end in 5.
        const QString n = QString::number(i + 1);
        for (const auto& [field, text] : {std::pair{u"rsalesno"_qs + n, routes.leave[size_t(i)]},
                                          {u"osalesno"_qs + n, routes.outside[size_t(i)]},
                                          {u"asalesno"_qs + n, routes.overtime[size_t(i)]}})
            if (db::Status s = setText(user, field, text); !s)
                return s;
    }
    return {};
}

// Compares with the rows shown but takes the rights from the rows stored, so a rebuild drops
// unsaved ticks. The stored rows are read before the view is touched: a failed read leaves the
// buffer as it was.
db::Result<bool> bringRightsUpToDate(db::Database& db, const db::RowSet& user, db::RowSet& lines,
                                     const std::vector<MenuFunction>& functions)
{
    if (!rowsOutOfDate(functions, shownRightsRows(lines)))
        return false;
    // The rights as last saved, not as the rows stand in the buffer.
    const db::Result<std::vector<RightsRow>> stored = storedRightsRows(db, user.value("logno").toText());
    if (!stored)
        return stored.error();
    if (db::Status s = replaceRightsRows(lines, rebuiltRows(functions, *stored)); !s)
        return s.error();
    return true;
}

// Leaves the view standing on `position`. All ten rights are written back, since withUsable may
// change the other nine along with ok0.
db::Status setUsable(db::RowSet& lines, int position, bool usable)
{
    if (!lines.goTo(position))
        return db::Error{db::ErrorKind::RowGone, QCoreApplication::translate("shell::user_editor", "此列不存在"), {}};
    return setRights(lines, withUsable(rowAt(lines, position).rights, usable));
}

QString storedUserId(const QString& typed) { return text::trimBlanks(typed); }

// A blank id is answered before the database is asked, and a failed lookup is an error, never
// Free. The answer holds for the moment of the call only; it reserves nothing.
db::Result<NewUserId> checkNewUserId(db::Database& db, const QString& logno)
{
    const QString id = storedUserId(logno);
    if (id.isEmpty())
        return NewUserId::Blank;
    auto probe = db::KeyProbe::prepare(db, u"VK"_qs, u"USERMARK"_qs, u"logno"_qs);
    if (!probe)
        return probe.error();
    const db::Result<bool> taken = probe->exists(db::Value::character(id));
    if (!taken)
        return taken.error();
    return *taken ? NewUserId::Taken : NewUserId::Free;
}

// Run it after the last change to the boxes, because usright is computed from them here and does
// not follow later ticks. With rows 0 to 2 and row 1 blank, row 2 is filled, row 1 deleted, and
// row 0 is still found at 0.
db::Status prepareRightsForSave(db::RowSet& lines, const QString& logno)
{
    // From the last row, so a deleted row moves none of those still to come.
    for (int i = lines.rowCount() - 1; i >= 0; --i) {
        lines.goTo(i);
        if (lines.value("funno").toText().trimmed().isEmpty()) {
            if (db::Status s = lines.deleteRow(); !s)
                return s;
            // The row at this position has just been deleted, so the owner and the rights string
            // must not be written there.
            continue;
        }
        for (const auto& [field, text] : {std::pair{u"usright"_qs, rightsString(rowAt(lines, i).rights)},
                                          {u"logno"_qs, logno}, {u"logid"_qs, QString()}})
            if (db::Status s = setText(lines, field, text); !s)
                return s;
    }
    // The loop has moved the current row, so the view is put back on its first one.
    lines.top();
    return {};
}

// Has three outcomes: an error, an empty optional meaning the stored value stays, and a verifier
// to write. A caller must tell the first two apart.
db::Result<std::optional<QString>> passwordToStore(const QString& typed, bool newUser, HashCost cost)
{
    // Blankness is judged on the canonical form, so an entry that is empty only in that form also
    // counts as blank. A new user passes on to the hashing even then.
    if (canonicalPassword(typed).isEmpty() && !newUser)
        return std::optional<QString>();
    const std::optional<QString> verifier = hashPassword(typed, cost);
    if (!verifier)
        return db::Error{db::ErrorKind::Engine, QCoreApplication::translate("shell::user_editor", "無法產生密碼雜湊"), {}};
    return verifier;
}

} // namespace deruriro::shell
