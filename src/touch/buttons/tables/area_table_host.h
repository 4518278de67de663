// What a host screen hands the buttons of the lighter table map, whose tables live in one record
// per area: the basics every table map's host gives (no verification, no hold, no second screen;
// the pending source of a change of table among them) and the area records' writes. The buttons
// are TableButton data without lights or binding; the host's widgets show them.
#pragma once
#include "touch/buttons/tables/area_records.h"
#include "touch/buttons/tables/table_host_basics.h"

namespace deruriro::touch::buttons::tables {

class AreaTableHost : public TableHostBasics {
public:
    // The area records' writes of a change (the road is the basics').
    virtual AreaWrites& writes() = 0;
};

} // namespace deruriro::touch::buttons::tables
