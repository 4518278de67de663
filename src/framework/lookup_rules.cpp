/*
 * Decides whether a lookup value may stand, searches tables for it and runs the pick window.
 * validateLookup settles the cases that need no data before it calls the search it was handed, and
 * lookupRefusal words a refusal. The pick mark ties runPick to validateLookup: it is set while the
 * window is open, and a validation that meets it passes and clears it. LookupSource keeps its last
 * prepared probe, so repeated checks of one table and key prepare it only once.
 */
#include "framework/lookup_rules.h"

#include "core/field_text.h"
#include "core/messages.h"
#include "core/mark_catalogue.h"
#include "platform/text/big5_width.h"

#include <QCoreApplication>

namespace deruriro::framework {

db::Result<LookupVerdict> validateLookup(QString& pickMark, ScreenState state, const LookupValue& input,
                                         const std::function<db::Result<bool>()>& exists)
{
    // The mark is tested before anything else and used up at once, so it excuses a single check,
    // whatever the value or state.
    if (pickMark == QLatin1String(kPickMark)) {
        pickMark.clear();
        return LookupVerdict::Pass;
    }
    if (state == ScreenState::Undoing)
        return LookupVerdict::Pass;
    if (text::trimBlanks(input.value).isEmpty())
        return LookupVerdict::Pass;
    const db::Result<bool> found = exists();
    // A search that failed is passed on as an error, so it is never mistaken for a value that is
    // not on file.
    if (!found)
        return found.error();
    // For a new record's own key the meaning turns round: a key already on file is a duplicate,
    // and a missing one is what is wanted. While editing, the same key found on file passes.
    const bool newRecordKey = input.recordKey && state == ScreenState::Adding;
    if (*found)
        return newRecordKey ? LookupVerdict::AlreadyInFile : LookupVerdict::Pass;
    // The exit condition excuses only a missing value; it does not let a duplicate key through
    // above.
    return newRecordKey || input.exitCondition ? LookupVerdict::Pass : LookupVerdict::NotInFile;
}

core::BoxRequest lookupRefusal(LookupVerdict verdict)
{
    core::BoxRequest box;
    box.kind = core::MessageKind::Stop;
    box.icon = core::MessageIcon::Stop;
    // The information box's title, though the box is a stop box.
    box.title = core::messageTitle(core::MessageKind::Information);
    // Every verdict but AlreadyInFile gets the second text, even Pass, so ask for a box only after
    // a refusal.
    if (verdict == LookupVerdict::AlreadyInFile)
        box.text = QCoreApplication::translate("framework::lookup_rules", "此編號已存在檔內");
    else
        box.text = QCoreApplication::translate("framework::lookup_rules", "此資料不在檔內");
    return box;
}

bool exitConditionHolds(const QString& pexitcond)
{
    QString c = pexitcond.trimmed();
    // Each turn peels one pair of parentheses or quotes and the blanks inside: "('Y')" becomes
    // "'Y'", then "Y". The size test keeps a lone quote from counting as both ends of a pair.
    for (bool stripped = true; stripped && c.size() >= 2;) {
        stripped = false;
        const QChar first = c.front(), last = c.back();
        if ((first == u'(' && last == u')') || (first == u'\'' && last == u'\'') || (first == u'"' && last == u'"')) {
            c = c.mid(1, c.size() - 2).trimmed();
            stripped = true;
        }
    }
    // Unwraps a single character between dots, so ".T." becomes "T".
    if (c.size() == 3 && c.startsWith(u'.') && c.endsWith(u'.'))
        c = c.mid(1, 1);
    return c.compare(u"T", Qt::CaseInsensitive) == 0 || c.compare(u"Y", Qt::CaseInsensitive) == 0
           || c.compare(u"true", Qt::CaseInsensitive) == 0;
}

LookupCheck lookupCheck(bool labelled, const core::Settings& settings)
{
    return labelled || settings.isOn(core::Mark::LookupsByQuery) ? LookupCheck::Query : LookupCheck::Seek;
}

QString probeText(const QString& value, LookupCheck check)
{
    return check == LookupCheck::Seek ? text::trimBlanks(value) : value;
}

db::Result<db::KeyProbe*> LookupSource::probe(const QString& table, const QString& keyField)
{
    // The pointer returned leads into probe_, so it holds only until a call for another table or
    // key replaces the probe.
    if (probe_ && table.compare(table_, Qt::CaseInsensitive) == 0 && keyField.compare(keyField_, Qt::CaseInsensitive) == 0)
        return &*probe_;
    // Dropped before the search, so a failed prepare leaves no probe that could be matched under
    // the old names.
    probe_.reset();
    QString container, baseTable = table, baseField = keyField;
    // A work table of the run (the help topics) is looked up like a table of the containers.
    for (const QString& c : {u"VK"_qs, u"RZ"_qs, db_.workContainer()}) {
        // The first container that has the table wins, so the order of the list decides between
        // tables of the same name.
        if (db_.table(c, table)) {
            container = c;
            break;
        }
    }
    if (container.isEmpty()) {
        // A view that reads one table unfiltered holds that table's keys; any other is no lookup
        // table, and the probe says so.
        if (const db::ViewDef* view = db_.view(table, &container); view && view->filter.isEmpty() && view->from.isEmpty()) {
            // The view may rename the key, so the probe gets the column's base field; when no
            // column matches, the name is used as given.
            baseTable = view->baseTable;
            for (const db::ViewColumn& column : view->columns)
                if (column.name.compare(keyField, Qt::CaseInsensitive) == 0 && !column.baseField.isEmpty())
                    baseField = column.baseField;
        } else {
            container = u"VK"_qs;
        }
    }
    db::Result<db::KeyProbe> prepared = db::KeyProbe::prepare(db_, container, baseTable, baseField);
    if (!prepared)
        return prepared.error();
    probe_.emplace(std::move(prepared).value());
    table_ = table;
    keyField_ = keyField;
    return &*probe_;
}

db::Result<bool> LookupSource::exists(const QString& table, const QString& keyField, const QString& text,
                                      core::DateFormat format)
{
    db::Result<db::KeyProbe*> p = probe(table, keyField);
    if (!p)
        return p.error();
    const db::FieldDef& field = (*p)->field();
    // A text key is cut to its width by the probe, as the stored key was; a key of another type is
    // read from the text as its input would read it.
    if (field.type == db::FieldType::Character || field.type == db::FieldType::Memo)
        return (*p)->exists(db::Value::character(text));
    db::Result<db::Value> value = core::typedValue(field, text, format);
    // Text that cannot be read as the key's type gives an error here, not a plain "not found".
    if (!value)
        return value.error();
    return (*p)->exists(*value);
}

bool typesUpperCase(const core::Settings& settings) { return settings.isOn(core::Mark::LookupUpperCase); }

QString typedInUpperCase(const QString& text)
{
    QString upper = text;
    // Only a to z change, so "ab中1" becomes "AB中1" and letters outside that range stay as typed.
    for (QChar& c : upper)
        if (c >= u'a' && c <= u'z')
            c = QChar(c.unicode() - u'a' + u'A');
    return upper;
}

std::optional<QString> runPick(const PickWindows& windows, const QString& window, const PickRequest& request,
                               QString& pickMark, db::RowSet* gridRows)
{
    // Tested before the mark is set, so an unknown window leaves the mark and the grid's row
    // untouched.
    if (!windows.has(window))
        return std::nullopt;
    // Lives until the method returns, so the grid's current row is put back even if the window
    // moved it.
    std::optional<db::CurrentRowGuard> rowBack;
    if (gridRows)
        rowBack.emplace(*gridRows);
    pickMark = QLatin1String(kPickMark);
    std::optional<QString> chosen = windows.open(window, request);
    // A validation run while the window was open has already cleared the mark. If none ran it must
    // go now, or the next value typed would pass unchecked.
    if (pickMark == QLatin1String(kPickMark))
        pickMark.clear();
    return chosen;
}

} // namespace deruriro::framework
