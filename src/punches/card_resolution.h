// Mapping a clock card and a punch date to an employee: the employee's own card first, then a
// temporary card whose use period covers the date. Cards compare exactly, trailing blanks aside.
#pragma once
#include "personnel/employee_record.h"
#include "punches/punch_records.h"

#include <QHash>
#include <vector>

namespace deruriro::punches {

enum class CardRule {
    CustomLayout, // own card (first in entry order), then a covering temporary card (first in entry order)
    FixedLayout,  // own card only; among several, the lowest employee number
    SoftwareClock, // own card, then the first temporary card whose last day of use is not before the date
};

class CardIndex {
public:
    CardIndex() = default;
    CardIndex(const std::vector<personnel::EmployeeRecord>& employees, std::vector<TemporaryCard> temporaryCards);

    // The employee number, blank when the card maps to nobody.
    QString resolve(QStringView card, const QDate& date, CardRule rule) const;

private:
    QHash<QString, QString> firstOwner_;
    QHash<QString, QString> lowestOwner_;
    QHash<QString, std::vector<TemporaryCard>> lent_; // entry order
};

} // namespace deruriro::punches
