/*
 * Maps three menu names to functions that build their screens. Registering creates no screen: each
 * function makes a new one when called, on the host it is then given.
 */
#include "personnel/screens/organisation_screens.h"

#include "personnel/screens/department_screen.h"
#include "personnel/screens/job_grade_screen.h"
#include "personnel/screens/org_chart_screen.h"

namespace deruriro::personnel {

void registerOrganisationScreens(framework::ScreenHost& /*host*/, framework::ScreenCatalogue& catalogue)
{
    // The unnamed vector of numbers is ignored by all three functions.
    catalogue.add(u"dept"_qs, [](framework::ScreenHost& host, const std::vector<int>&) -> framework::StdScreen* {
        return new DepartmentScreen(host);
    });
    catalogue.add(u"deptorg"_qs, [](framework::ScreenHost& host, const std::vector<int>&) -> framework::StdScreen* {
        return new OrgChartScreen(host);
    });
    catalogue.add(u"jobgrade"_qs, [](framework::ScreenHost& host, const std::vector<int>&) -> framework::StdScreen* {
        return new JobGradeScreen(host);
    });
}

} // namespace deruriro::personnel
