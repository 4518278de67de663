// The kinds of numbered documents, one row each beside `getbotno`: the counter that numbers them,
// the settings that choose typed or serial numbers and give the prefix, and the table whose numbers
// the counter passes over or is lifted above. On it stand the steps every numbered document takes:
// the number New shows (a peek), the number a save of a new document stores (taken anew, then
// checked), and the take of documents made without a number box.
#pragma once
#include "core/document_number.h"
#include "core/mark_catalogue.h"
#include "core/settings.h"

#include <optional>
#include <span>

namespace deruriro::core {

enum class DocumentKind {
    Schedule,        // SETTIME.tradeno
    AttendanceBatch, // DAYIN.tradeno
    ShiftChange,     // DITRAN.dino
    Leave,           // SREST.srno
    TemporaryCard,   // TPCARD.tpcno
    OutsideWork,     // OUTSIDE.outsno
    PunchRecord,     // BRCARD.brcno
    Overtime,        // OVERWORK.srno
};

struct DocumentKindDef {
    DocumentKind kind;
    const char16_t* counterTable; // seqno1 (VK)
    const char16_t* counterField;
    Mark numbering;               // '0' numbered from the counter, any other character typed
    Mark prefix;
    const char16_t* container;    // where the documents are
    const char16_t* table;
    const char16_t* keyField;
    bool passesOverUsed;          // a take passes over numbers a document already bears
    bool liftedAboveStored;       // a take is lifted above the highest stored number of the prefix
};

// Every kind, in the order of DocumentKind.
std::span<const DocumentKindDef> documentKinds();
const DocumentKindDef& documentKind(DocumentKind kind);

// How a kind is numbered now: serial (its numbering setting '0') or typed, and the prefix.
struct Numbering {
    bool serial = false;
    QChar prefix = u' ';
};
Numbering numberingOf(const Settings& settings, DocumentKind kind);

// The counter request of the kind with `prefix`, for a peek ('0') or a take ('1').
CounterRequest counterRequest(DocumentKind kind, QChar prefix, QChar mode);

// The number a take would give now, for New to show; nothing is written but the counter row on
// first use.
db::Result<QString> peekDocumentNumber(db::Database& db, MessageService& messages, const Settings& settings,
                                       DocumentKind kind);
// A number taken from the counter, used up whatever follows: for the documents made without a
// number box (the punch document's leave and outside-work documents, the imports' batches).
db::Result<QString> takeDocumentNumber(db::Database& db, MessageService& messages, const Settings& settings,
                                       DocumentKind kind);

// The number a save stores. Editing: the number shown. Adding: with serial numbering one taken
// anew (the one New showed was a preview, and it is used up even when the check then refuses it),
// else the number shown; either way checked against the kind's documents, so a blank number and
// one another workstation saved meanwhile are refused before anything is written.
struct NumberForSave {
    QString number;
    NewNumberCheck check = NewNumberCheck::Free;
};
db::Result<NumberForSave> numberForSave(db::Database& db, MessageService& messages, DocumentKind kind,
                                        const Numbering& numbering, bool adding, const QString& shown);

// `checkNewDocumentNumber` over the kind's documents.
db::Result<NewNumberCheck> checkNewDocumentNumber(db::Database& db, DocumentKind kind, const QString& number);

} // namespace deruriro::core
