// The pick windows of employees, the organisation, job applicants, pay items and salary structures
// (`seekpayex`, its item codes shown with their names): `seeksales`, `seekdept`,
// `seekdorg`, `seekjobg` and `seekint`, each a configuration of the framework's pick window (caption, pick view, columns and
// placement). Every lookup input and range selector that names one opens it by name with the value
// typed so far; the list starts at that value, and the window answers the chosen row's key (a blank
// key on an empty list) or nothing for a cancel or Esc.
#pragma once
#include "framework/screens/pick_window.h"

#include <vector>

namespace deruriro::personnel {

struct SeekColumn {
    QString field;
    QString header;
};

struct SeekWindowConfig {
    QString name; // "seeksales"
    QString caption; // Form1's caption
    QString view; // the pick view
    std::vector<SeekColumn> columns;
    bool centred = false; // centred on the screen; else at the top and left it is given
    // A column (0-based) that shows the name of the employee whose number its field holds, blank for
    // a number no employee has; -1 for none.
    int employeeNameColumn = -1;
    // Columns (0-based) that show the name of the pay item whose code their field holds, blank for
    // a code no pay item has.
    std::vector<int> itemNameColumns;
};

// The windows, in the order above, in the language installed when asked for.
std::vector<SeekWindowConfig> seekWindows();

class SeekWindow : public framework::PickWindow {
    Q_OBJECT
public:
    SeekWindow(framework::ScreenHost& host, const SeekWindowConfig& config);
    const SeekWindowConfig& config() const { return config_; }

protected:
    void load() override;
    void place() override;

private:
    SeekWindowConfig config_;
};

// Adds the five windows to the run's register of pick windows.
void registerSeekWindows(framework::ScreenHost& host, framework::PickWindows& windows);

} // namespace deruriro::personnel
