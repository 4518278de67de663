// A browse list over a work table its caller has filled (`looksales`, the hit list of the employee
// search): the framework's pick-list grid over the caller's rows, in their order, centred. A
// double-click or Enter on the first column, a double-click on the second, or OK choose the current
// row's key; cancel (or Esc) chooses nothing. Typing finds in the first column, which the caller's
// rows are ordered by.
#pragma once
#include "framework/screens/std_screen.h"
#include "platform/db/row_set.h"

#include <optional>

namespace deruriro::framework {
class ShowGrid;
}

namespace deruriro::personnel {

struct ChoiceListConfig {
    QString name; // "looksales"
    QString caption; // Form1's caption
    QStringList fields;
    QStringList headers;
};

class ChoiceList : public framework::StdScreen {
    Q_OBJECT
public:
    // `rows` (the caller's) must outlive the list.
    ChoiceList(framework::ScreenHost& host, const ChoiceListConfig& config, db::RowSet& rows);
    ~ChoiceList() override;

    framework::ShowGrid* showGrid() const { return grid_; }
    // Once released: the key chosen, or nothing.
    std::optional<QString> choice() const;

protected:
    void load() override;

private:
    db::RowSet& rows_;
    framework::ShowGrid* grid_;
};

// The hit list of the employee search over its work table.
ChoiceList* employeeHitList(framework::ScreenHost& host, db::RowSet& hits);

// Opens the list modally over `parent` and gives the key chosen, or nothing; the list goes with
// its dialog.
std::optional<QString> openChoiceList(ChoiceList* list, QWidget* parent);

} // namespace deruriro::personnel
