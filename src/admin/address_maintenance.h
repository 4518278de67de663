// The address maintenance `addredit` without its widgets: the remembered county or city and
// district (changed only by a choice in a level list), the parent key they give, the work list
// (ADDR's fields and the tick `tranmk`, never written back whole), its load of one level and the
// save of its ticked rows in one transaction, with the messages and the enabling of "存檔".
// A new node's number: the largest serno of all ADDR, read inside the save's write transaction, plus
// one per new row, so two workstations adding under one district never share a number; past 999999
// the save is refused whole.
#pragma once
#include "admin/address_input.h"
#include "core/message_service.h"
#include "platform/db/data_session.h"

namespace deruriro::admin {

// The work list's table: ADDR's fields, then `tranmk` N(1).
db::Result<db::TableDef> addressWorkListDef(db::Database& db, const QString& name);

enum class AddressLoadOutcome {
    Loaded, // the level's rows, unticked, on the first
    Empty,  // "W無此期間資料": the list is empty
    Failed, // a read failed and was said: the list as it was
};

enum class AddressSaveOutcome {
    Continue, // stored, "存檔完成,是否繼續" answered Yes: the list emptied
    Close,    // stored, answered No: the screen closes
    Failed,   // "S存檔不成功,請重存!": nothing stored, the list and its ticks kept
};

class AddressMaintenance {
public:
    AddressMaintenance(db::Database& db, core::MessageService& messages, db::RowSet& workList)
        : db_(db), messages_(messages), list_(workList)
    {
    }

    // The level lists of the two boxes.
    QString countyListKey() const { return addressParentKey({}); }
    QString districtListKey() const { return addressParentKey(county_); }
    void chooseCounty(const AddressNode& node) { county_ = node.serno; }
    void chooseDistrict(const AddressNode& node) { district_ = node.serno; }
    // The district if one is remembered, else the county or city, else blank (the top level).
    QString parentKey() const;

    AddressLoadOutcome load();
    AddressSaveOutcome save();
    bool saveEnabled() const { return saveEnabled_; }

private:
    db::Status write(const QString& parentKey);

    db::Database& db_;
    core::MessageService& messages_;
    db::RowSet& list_;
    QString county_;
    QString district_;
    bool saveEnabled_ = false;
};

} // namespace deruriro::admin
