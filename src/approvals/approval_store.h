// Every statement of the approval chain, over the data layer: parameters bound, values typed and
// brought to their fields before they are written. The chain's rules hold no SQL of their own.
// The writes run inside the caller's open transaction.
#pragma once
#include "approvals/approval_kinds.h"
#include "platform/db/database.h"

#include <QDate>
#include <QString>

#include <array>
#include <optional>
#include <vector>

namespace deruriro::approvals {

inline const QString kAttendanceContainer = u"VK"_qs;
inline const QString kPersonnelContainer = u"RZ"_qs;

// A header waiting for an approver, as read for the load.
struct Candidate {
    std::vector<db::Value> values;      // every field of the header table, in table order
    std::array<QString, kSlots> emails; // the address in SALES of each slot's employee
};

// A stored header found again by its number at the sign-off.
struct StoredHeader {
    qint64 rowId = 0;
    bool approved = false;
};

// The signature of one slot: its date, and the final fields when it ends the route.
struct Signature {
    int slot = 0;
    QDate date;
    std::optional<QString> finalApprover; // set when the route ends here
};

// The USERMARK row of a user: the employee linked to him and his three default routes.
struct UserRow {
    QString salesno;
    std::array<QString, kSlots> leave;
    std::array<QString, kSlots> outside;
    std::array<QString, kSlots> overtime;
};

class ApprovalStore {
public:
    explicit ApprovalStore(db::Database& db) : db_(db) {}

    const db::TableDef* headerTable(const KindDescriptor& kind) const;

    // The waiting headers (approved flag 0) in which any slot holds `approver` (cut to its width,
    // surrounding blanks not counting), by document date, then number, then entry order.
    db::Result<std::vector<Candidate>> candidates(const KindDescriptor& kind, const QString& approver);

    // The first header stored under the number, held against other writers until the transaction
    // ends; nothing when it is gone.
    db::Result<std::optional<StoredHeader>> findHeader(const KindDescriptor& kind, const QString& number);
    // Writes the signature into the header's row, whatever another writer left there.
    db::Status sign(db::Transaction& tx, const KindDescriptor& kind, qint64 rowId, const Signature& signature);
    // Marks every line of the document approved: the flag, the date and the signer.
    db::Status stampLines(db::Transaction& tx, const KindDescriptor& kind, const QString& number,
                          const QString& signer, const QDate& date);

    // The name of the first employee stored under the number; nothing when none is.
    db::Result<std::optional<QString>> employeeName(const QString& salesno);
    // The first USERMARK row of the login id; nothing for a blank id or an unknown one.
    db::Result<std::optional<UserRow>> userRow(const QString& logno);

private:
    QString table(const QString& container, const QString& name) const;
    db::Result<db::Value> fieldValue(const QString& container, const QString& table, const QString& field,
                                     const db::Value& value) const;

    db::Database& db_;
};

} // namespace deruriro::approvals
