// The address tree's levels and the address input `getaddr` without its widgets: the composed text,
// the county or city and the district remembered by their serial numbers (empty until chosen, and
// changed only by a choice at their own level), the parent key each level button lists, and the
// word buttons' captions. The tree is read one level at a time into a work table, never whole.
#pragma once
#include "platform/db/database.h"

#include <QString>
#include <QStringList>

#include <array>

namespace deruriro::admin {

// One node of ADDR as a pick answers it.
struct AddressNode {
    QString name;
    QString serno;
    QString areano;
};

// The pick list entry a script sees: name (16, blank-padded), serno (6), areano (5).
QString addressPickEntry(const AddressNode& node);

// The key a chosen serial number lists children by: its first six characters, blank-padded, so an
// empty choice lists the top level.
QString addressParentKey(const QString& serno);

enum class AddressLevel { County, District, Road };

struct AddressLevelButton {
    AddressLevel level;
    const char* caption; // translated in the "admin::address_input" context
};
const std::array<AddressLevelButton, 3>& addressLevelButtons();

// The forty-one word buttons' captions, in button order.
const QStringList& addressWordCaptions();

class AddressInput {
public:
    QString text;

    QString trimmedText() const;
    // The parent key the level's button lists the children of.
    QString listKey(AddressLevel level) const;
    // A row chosen in that level's list.
    void choose(AddressLevel level, const AddressNode& node);
    void appendWord(const QString& caption);

    const QString& county() const { return county_; }
    const QString& district() const { return district_; }

private:
    QString county_;
    QString district_;
};

// Fills the work table `table` with the ADDR rows under `parentKey`, by serno, every field of ADDR
// in table order, the remark without its outer blanks as the list shows it.
db::Status fillAddressLevel(db::Database& db, const QString& table, const QString& parentKey);

} // namespace deruriro::admin
