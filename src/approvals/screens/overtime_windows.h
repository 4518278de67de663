// The windows around the overtime application screen: the pick window `seekover` of its number
// boxes, the list of the lines the search found `lookover` (the search dialog `overfmt` is
// overtime_search.h), and the sorted browse list `lookoverbrs` of the navigator's browse button.
// The lists answer the number chosen, or nothing.
#pragma once
#include "framework/screens/pick_window.h"
#include "framework/screens/sorted_browse_list.h"
#include "framework/search_answer.h"
#include "personnel/screens/choice_list.h"

#include <memory>

namespace deruriro::approvals {

// "加班登錄資料流覽視窗": the applications from the typed number on, in number order, the
// employee's name beside his number and the hours at the hour decimals.
class SeekOver : public framework::PickWindow {
    Q_OBJECT
public:
    explicit SeekOver(framework::ScreenHost& host);

protected:
    void load() override;
};

// "加班登錄資料瀏覽視窗": the lines a search found; choosing one answers its application's number.
class LookOver : public personnel::ChoiceList {
    Q_OBJECT
public:
    LookOver(framework::ScreenHost& host, db::RowSet& found);

protected:
    void load() override;
};

// `lookoverbrs` "加班登錄資料瀏覽": every application, sorted by number, registration date (as the
// date format shows it), employee, name or department.
framework::SortedBrowseConfig overtimeBrowseConfig(core::DateFormat format);
framework::SortedBrowseList* overtimeBrowseList(framework::ScreenHost& host, db::RowSet& rows);

} // namespace deruriro::approvals
