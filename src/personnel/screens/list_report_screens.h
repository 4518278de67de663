// The personnel list reports as a clerk opens them from the menu: `psales`, `psalesd`, `psalcard`
// and `psaltel`, each a modal report window in the editing state (its inputs take typing at once)
// with its selection inputs and the report button bar, whose run hands the inputs to the list's
// rules (employee_list_report.h, education_query.h, contact_lists.h). Typed boxes are bound to a
// one-row work table of the window's own, so each takes no more than its field and a date or number
// box refuses what is none. Here what the four windows share and their registration; each window
// is its own form and source (employee_list_screen, education_query_screen, card_list_screen,
// phone_list_screen).
#pragma once
#include "framework/screens/choice_group.h"
#include "framework/screens/lookup_inputs.h"
#include "framework/screens/screen_catalogue.h"
#include "output/screens/report_screen.h"
#include "personnel/contact_lists.h"
#include "personnel/education_query.h"
#include "personnel/employee_list_report.h"

#include <QStringList>

#include <algorithm>
#include <memory>

namespace deruriro::framework {
class FieldBinder;
}
namespace deruriro::output {
class RangeSelector;
}

namespace deruriro::personnel {

// A department lookup that tells its screen once it has been left, its number accepted.
class DepartmentKey : public framework::FGetKey {
    Q_OBJECT
public:
    explicit DepartmentKey(QWidget* parent = nullptr) : FGetKey(parent) {}
    std::function<void()> whenLeft;
    void left() override
    {
        FGetKey::left();
        if (whenLeft)
            whenLeft();
    }
};

// What the four windows share: the editing state from the start, the boxes' work row and the
// reading of the inputs before a run.
class ListReportScreen : public output::ReportScreen {
    Q_OBJECT
public:
    ~ListReportScreen() override;

protected:
    ListReportScreen(framework::ScreenHost& host, const QString& name);

    // Binds the typed boxes: each input of `sources` to its field of the window's one-row table,
    // every value empty (0, the blank date) to start with.
    void bindBoxes(const std::vector<db::FieldDef>& fields, const std::vector<std::pair<QObject*, const char*>>& sources);
    db::Value box(const char* field) const;
    // Before a run: the input being typed in is left and every box written to the row; false, with
    // the refusal said, when one holds what its field cannot take.
    bool takeInputs();
    // A failure of the run, said as a warning in the system's words.
    void warnIf(const db::Status& status);
    // Gives the range selectors' ends and the lookups room for ten characters, and aligns the
    // captions of the labels given.
    void alignCaptions(const QList<QLabel*>& labels);
    void widen(QLineEdit* box, int columns);
    void widen(framework::GetKey* input, int columns);
    // The ends of the ranges: ten bytes, wide enough for them, the rest of the row empty.
    void layRanges(const QList<output::RangeSelector*>& ranges);
    // Once the form is laid out: the report bar wired and the window at its size.
    void finish();
    // A range end's text as the run reads it; the lookup has checked it on leaving.
    static QString endText(const output::RangeSelector* range, bool end);
    // The option chosen of an option group, the first when none is.
    template <class E> static E chosen(const framework::ChoiceGroup* group) { return E(std::max(1, group->value())); }

private:
    db::DataSession session_;
    framework::FieldBinder* binder_ = nullptr;
    QString boxes_;
    db::RowSet* row_ = nullptr;
};





// Adds the four windows to the catalogue under their names, opened modally from the menu.
void registerListReportScreens(framework::ScreenHost& host, framework::ScreenCatalogue& catalogue);

} // namespace deruriro::personnel
