// `psalesd`, "員工學歷專長查詢": one of the personnel lists (list_report_screens.h).
#pragma once
#include "personnel/education_query.h"
#include "personnel/screens/list_report_screens.h"

#include <memory>

namespace Ui {
class EducationQueryScreen;
}

namespace deruriro::personnel {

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

} // namespace deruriro::personnel
