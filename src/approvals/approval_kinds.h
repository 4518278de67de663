// The three kinds of document the approval chain signs, one descriptor each: the header table and
// the fields the chain reads and writes, the work list, the lines stamped at final approval, the
// kind's own switches and texts. Every rule of the chain is written once over a descriptor; none
// names a kind's table or field itself.
#pragma once
#include <QString>

namespace deruriro::approvals {

enum class DocumentKind { Leave, OutsideWork, Overtime };

inline constexpr int kSlots = 5;
inline constexpr int kNumberWidth = 10; // employee and document numbers, C(10)

struct KindDescriptor {
    DocumentKind kind;
    QString header;        // the header table of the attendance database
    QString key;           // its document number, C(10)
    QString slotPrefix;    // approver slot k is slotPrefix + k
    QString datePrefix;    // its sign-off date is datePrefix + k
    QString finalApprover; // written with the signature that ends the route
    QString stampedLines;  // the line table stamped at final approval; empty when none
    QString workList;      // the read-only view the load fills
    const char* nothingWaits; // the load's message when no document waits for the approver (marked)
    bool skipsApproved;    // the sign-off leaves a header already approved untouched
    bool defaultNeedsLogin; // the approver field's default applies only with 1:40 and 5:2 '1'
    // The notice: subject lead + number + subject tail; the text names the number after numberLabel.
    // Marked for translation: shown through kindText.
    const char* subjectLead;
    const char* subjectTail;
    const char* numberLabel;

    QString slot(int k) const { return slotPrefix + QString::number(k); }
    QString date(int k) const { return datePrefix + QString::number(k); }
};

const KindDescriptor& kindOf(DocumentKind kind);

// One of a descriptor's texts in the language installed now.
QString kindText(const char* text);

} // namespace deruriro::approvals
