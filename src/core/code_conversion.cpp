/*
 * Converts text by changing its script first and then passing it through the bytes of the target
 * code page, so the result is what that page can store. Comparing the text before and after the
 * bytes tells whether a character was lost. The table conversion applies the same single-text
 * functions to each character and memo field, row by row, under one table lock. An early return
 * there abandons the lock and the changes with it; reaching the end commits them.
 */
#include "core/code_conversion.h"

#include "core/table_access.h"
#include "platform/text/big5_width.h"
#include "platform/text/chinese_script.h"
#include "platform/text/code_page.h"

#include <QCoreApplication>

#include <optional>

namespace deruriro::core {
namespace {

// The text as the code page holds it: through its bytes and back.
CodeConversion through(const QString& text, const char* codePage)
{
    // A character the page lacks comes back from its bytes as '?', so the comparison below shows
    // the loss. A '?' already in the text survives unchanged and does not count as one.
    QString held = text::decode(text::encode(text, codePage), codePage).text;
    const bool whole = held == text;
    // The comparison is made before this line because the move empties `held`.
    return {std::move(held), whole};
}

enum class Target { Big5, Gb, GbTraditional };

// The whole word must match, so "gb2" is not taken for "GB"; nothing is trimmed, and a word with a
// blank after it is no target.
std::optional<Target> targetOf(const QString& target)
{
    if (target.compare(u"BIG", Qt::CaseInsensitive) == 0)
        return Target::Big5;
    if (target.compare(u"GB", Qt::CaseInsensitive) == 0)
        return Target::Gb;
    if (target.compare(u"GB2", Qt::CaseInsensitive) == 0)
        return Target::GbTraditional;
    return std::nullopt;
}

CodeConversion convert(const QString& text, Target target)
{
    switch (target) {
    case Target::Big5: return convertToBig5(text);
    case Target::Gb: return convertToGb(text, true);
    case Target::GbTraditional: return convertToGb(text, false);
    }
    // Reached only by a value outside the enumeration, since each enumerator returns above; the
    // text then passes unchanged.
    return {text, true};
}

db::Error notHeld(const QString& table, const QString& field, Target target)
{
    // Both GB targets use the same code page, so they share one name in the message.
    const QString codePage = target == Target::Big5 ? u"BIG5"_qs : u"GB"_qs;
    return {db::ErrorKind::BadValue,
            QCoreApplication::translate("core::code_conversion", "%1 欄位 %2 有 %3 碼無法表示的字,檔案未轉換").arg(table, field, codePage),
            field};
}

db::Error tooWide(const QString& table, const QString& field)
{
    return {db::ErrorKind::BadValue, QCoreApplication::translate("core::code_conversion", "%1 欄位 %2 轉換後超過欄位寬度,檔案未轉換").arg(table, field),
            field};
}

} // namespace

CodeConversion convertToGb(const QString& text, bool simplify)
{
    return through(simplify ? text::toSimplified(text) : text, text::kGbCodePage);
}

QString big2gb(const QString& text, bool simplify)
{
    return convertToGb(text, simplify).text;
}

CodeConversion convertToBig5(const QString& text)
{
    return through(text::toTraditional(text), text::kBig5CodePage);
}

QString gb2big(const QString& text)
{
    return convertToBig5(text).text;
}

db::Status setdb_code(db::Database& db, MessageService& messages, const QString& table,
                      const QString& target)
{
    const std::optional<Target> to = targetOf(target);
    // An unknown target counts as success, and returns before the table is opened or locked.
    if (!to)
        return {};
    db::DataSession session(db);
    TableAccess access(session, messages);
    const OpenResult opened = access.openfile(table, {}, db::Buffering::Table);
    if (!opened)
        return *opened.error;
    db::RowSet& rows = *opened.rows;
    // Declared after the session and the access, so on an early return the lock is destroyed, and
    // rolls back, before they are.
    auto lock = access.lockfdb(&rows);
    if (!lock)
        return lock.error();
    // Read again under the lock, so no other workstation's change falls between reading and writing.
    if (db::Status s = rows.requery(); !s)
        return s;

    const std::vector<db::ViewField>& fields = rows.fields();
    for (rows.top(); !rows.eof(); rows.skip()) {
        for (int i = 0; i < int(fields.size()); ++i) {
            const db::FieldDef& field = fields[i].field;
            if (field.type != db::FieldType::Character && field.type != db::FieldType::Memo)
                continue;
            const QString& before = rows.value(i).toText();
            CodeConversion after = convert(before, *to);
            // Leaving the lock without unlock() rolls back: a refused table keeps every row.
            if (!after.whole)
                return notHeld(rows.name(), field.name, *to);
            // An unchanged text is not written back. This also skips the width test, so a field
            // the conversion does not alter cannot be refused for its width.
            if (after.text == before)
                continue;
            const bool character = field.type == db::FieldType::Character;
            // The width is measured as Big5 for the GB targets too. Trailing blanks are left out
            // of the measure, and a memo is not measured at all.
            if (character && text::big5Width(text::withoutTrailingBlanks(after.text)) > field.width)
                return tooWide(rows.name(), field.name);
            const db::Value value = character ? db::Value::character(std::move(after.text))
                                              : db::Value::memo(std::move(after.text));
            if (db::Status s = rows.setValue(i, value); !s)
                return s;
        }
    }
    return lock->unlock();
}

} // namespace deruriro::core
