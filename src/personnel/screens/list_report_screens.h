// The personnel list reports as a clerk opens them from the menu: `psales`, `psalesd`, `psalcard`
// and `psaltel`, each a modal report window in the editing state (its inputs take typing at once)
// with its selection inputs and the report button bar, whose run hands the inputs to the list's
// rules (employee_list_report.h, education_query.h, contact_lists.h). Typed boxes are bound to a
// one-row work table of the window's own, so each takes no more than its field and a date or number
// box refuses what is none.
#pragma once
#include "framework/screens/choice_group.h"
#include "framework/screens/lookup_inputs.h"
#include "framework/screens/screen_catalogue.h"
#include "output/screens/report_screen.h"
#include "personnel/contact_lists.h"
#include "personnel/education_query.h"
#include "personnel/employee_list_report.h"

#include <QStringList>

#include <memory>

namespace Ui {
class EmployeeListScreen;
class EducationQueryScreen;
class CardListScreen;
class PhoneListScreen;
} // namespace Ui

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

private:
    db::DataSession session_;
    framework::FieldBinder* binder_ = nullptr;
    QString boxes_;
    db::RowSet* row_ = nullptr;
};

// `psales`, "員工基本資料表列印".
class EmployeeListScreen : public ListReportScreen {
    Q_OBJECT
public:
    explicit EmployeeListScreen(framework::ScreenHost& host);
    ~EmployeeListScreen() override;
    void runbtn(int mode, int first, int last, const QString& exportProgram) override;
    EmployeeListCriteria criteria() const;

protected:
    void load() override;

private:
    std::unique_ptr<Ui::EmployeeListScreen> ui_;
};

// `psalesd`, "員工學歷專長查詢".
class EducationQueryScreen : public ListReportScreen {
    Q_OBJECT
public:
    explicit EducationQueryScreen(framework::ScreenHost& host);
    ~EducationQueryScreen() override;
    void runbtn(int mode, int first, int last, const QString& exportProgram) override;
    EducationQueryCriteria criteria() const;
    // The boxes of each group, by CriterionGroup (the speciality's is its text box).
    QList<QWidget*> groupInputs(CriterionGroup group) const;

protected:
    void load() override;

private:
    void changed(CriterionGroup group, bool chosen);

    std::unique_ptr<Ui::EducationQueryScreen> ui_;
    CriterionEnabling enabling_;
};

// `psalcard`, "員工門禁卡號查詢".
class CardListScreen : public ListReportScreen {
    Q_OBJECT
public:
    explicit CardListScreen(framework::ScreenHost& host);
    ~CardListScreen() override;
    void runbtn(int mode, int first, int last, const QString& exportProgram) override;
    CardListCriteria criteria() const;

protected:
    void load() override;

private:
    void showDepartmentName();

    std::unique_ptr<Ui::CardListScreen> ui_;
};

// `psaltel`, "員工聯絡電話表列印".
class PhoneListScreen : public ListReportScreen {
    Q_OBJECT
public:
    explicit PhoneListScreen(framework::ScreenHost& host);
    ~PhoneListScreen() override;
    void runbtn(int mode, int first, int last, const QString& exportProgram) override;
    PhoneListCriteria criteria() const;

private:
    std::unique_ptr<Ui::PhoneListScreen> ui_;
};

// Adds the four windows to the catalogue under their names, opened modally from the menu.
void registerListReportScreens(framework::ScreenHost& host, framework::ScreenCatalogue& catalogue);

} // namespace deruriro::personnel
