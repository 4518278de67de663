/*
 * Maps each kind of numbered document to its counter, its two settings and its document table
 * through one constant table, and turns a row of it into requests for the number counter. Showing
 * a number and taking one differ only in the request's mode, '0' or '1'. A save goes further: for
 * a new document it takes a number when numbering is serial, then checks the result against the
 * stored documents. That take is finished before the check runs, so a refused number is not given
 * back.
 */
#include "core/document_kinds.h"

namespace deruriro::core {
namespace {

using K = DocumentKind;
using M = Mark;

// Counters, settings and documents as the numbering table gives them; the schedule's take is
// lifted above typed numbers, and leave, shift changes and overtime pass over numbers in use.
constexpr DocumentKindDef kKinds[] = {
    {K::Schedule, u"seqno1", u"setseqno", M::ScheduleNumbering, M::SchedulePrefix, u"VK", u"SETTIME", u"tradeno", false, true},
    {K::AttendanceBatch, u"seqno1", u"dayseqno", M::BatchNumbering, M::BatchPrefix, u"VK", u"DAYIN", u"tradeno", false, false},
    {K::ShiftChange, u"seqno1", u"dinoseqno", M::ShiftChangeNumbering, M::ShiftChangePrefix, u"VK", u"DITRAN", u"dino", true, false},
    {K::Leave, u"seqno1", u"srnoseqno", M::LeaveNumbering, M::LeavePrefix, u"VK", u"SREST", u"srno", true, false},
    {K::TemporaryCard, u"seqno1", u"tpcno", M::TempCardNumbering, M::TempCardPrefix, u"VK", u"TPCARD", u"tpcno", false, false},
    {K::OutsideWork, u"seqno1", u"outseqno", M::OutsideNumbering, M::OutsidePrefix, u"VK", u"OUTSIDE", u"outsno", false, false},
    {K::PunchRecord, u"seqno1", u"bcrseqno", M::PunchNumbering, M::PunchPrefix, u"VK", u"BRCARD", u"brcno", false, false},
    {K::Overtime, u"seqno1", u"overseqno", M::OvertimeNumbering, M::OvertimePrefix, u"VK", u"OVERWORK", u"srno", true, false},
};

// Evaluated at compile time. The lookup by kind uses the enumerator's value as an index, so a row
// out of place would number one kind of document from another's counter; the assertion below stops
// the build instead.
constexpr bool inKindOrder()
{
    for (size_t i = 0; i < std::size(kKinds); ++i)
        if (size_t(kKinds[i].kind) != i)
            return false;
    return true;
}
static_assert(inKindOrder(), "the kinds stand in the order of DocumentKind");

QString text(const char16_t* s) { return QString::fromUtf16(s); }

} // namespace

std::span<const DocumentKindDef> documentKinds() { return kKinds; }

// `kind` must be one of the enumerators: its value is the index, and nothing tests the range here.
const DocumentKindDef& documentKind(DocumentKind kind) { return kKinds[size_t(kind)]; }

Numbering numberingOf(const Settings& settings, DocumentKind kind)
{
    const DocumentKindDef& k = documentKind(kind);
    return {settings.character(k.numbering) == u'0', settings.character(k.prefix)};
}

CounterRequest counterRequest(DocumentKind kind, QChar prefix, QChar mode)
{
    const DocumentKindDef& k = documentKind(kind);
    CounterRequest r;
    r.table = text(k.counterTable);
    r.field = text(k.counterField);
    r.prefix = prefix;
    r.mode = mode;
    // For the other kinds the document names stay empty, which the counter reads as nothing to
    // pass over. A kind flagged here also needs its counter field listed in `skipsUsedNumbers`, or
    // the names are ignored.
    if (k.passesOverUsed) {
        r.documentTable = text(k.table);
        r.documentKey = text(k.keyField);
    }
    // Lifting needs no such list: a filled `liftKey` is enough to switch it on.
    if (k.liftedAboveStored) {
        r.liftTable = text(k.table);
        r.liftKey = text(k.keyField);
    }
    return r;
}

db::Result<QString> peekDocumentNumber(db::Database& db, MessageService& messages, const Settings& settings,
                                       DocumentKind kind)
{
    return getbotno(db, messages, counterRequest(kind, numberingOf(settings, kind).prefix, u'0'));
}

db::Result<QString> takeDocumentNumber(db::Database& db, MessageService& messages, const Settings& settings,
                                       DocumentKind kind)
{
    return getbotno(db, messages, counterRequest(kind, numberingOf(settings, kind).prefix, u'1'));
}

db::Result<NumberForSave> numberForSave(db::Database& db, MessageService& messages, DocumentKind kind,
                                        const Numbering& numbering, bool adding, const QString& shown)
{
    // An edited document already bears its number, so neither the counter nor the check is used;
    // checking would find the document itself.
    if (!adding)
        return NumberForSave{shown, NewNumberCheck::Free};
    QString number = shown;
    if (numbering.serial) {
        // The take runs in a transaction of its own and is refused inside an open one, so a save
        // with serial numbering must call this before it begins its transaction.
        db::Result<QString> taken =
            getbotno(db, messages, counterRequest(kind, numbering.prefix, u'1'));
        if (!taken)
            return taken.error();
        number = *taken;
    }
    const db::Result<NewNumberCheck> check = checkNewDocumentNumber(db, kind, number);
    if (!check)
        return check.error();
    // A blank or used number is not an error here: the result succeeds and the caller has to look
    // at `check`.
    return NumberForSave{number, *check};
}

db::Result<NewNumberCheck> checkNewDocumentNumber(db::Database& db, DocumentKind kind, const QString& number)
{
    const DocumentKindDef& k = documentKind(kind);
    return checkNewDocumentNumber(db, text(k.container), text(k.table), text(k.keyField), number);
}

} // namespace deruriro::core
