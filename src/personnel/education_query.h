// The education and speciality query `psalesd` ("員工學歷專長查詢") without its screen: the four
// kinds of criterion a clerk chooses one of (education levels, a speciality, driving licences,
// spoken languages), how choosing one enables the others, which employees the run lists and what
// the layout `rpsalesd` is handed besides them.
#pragma once
#include "personnel/employee_selection.h"

#include <array>
#include <optional>

namespace deruriro::personnel {

inline constexpr auto kEducationQueryLayout = "rpsalesd";

// The education list of the employee screen, as its boxes stand.
inline constexpr std::array<const char16_t*, 9> kEducationLevels = {
    u"國小以下", u"國小", u"國中", u"高中", u"專科", u"大學", u"碩士", u"博士", u"其他"};
// The language boxes with their fields: 國語, 台語, 客語, 英語, 日語.
inline constexpr std::array<const char*, 5> kLanguageFields = {"langche", "langtai", "langhawa", "langeng", "langjap"};

enum class CriterionGroup { Education, Speciality, Licence, Language };

struct EducationQueryCriteria {
    QString jobFrom, jobTo; // 職等 從 … 至
    QString deptno;         // 部門: blank for every department
    std::array<bool, 9> education{};
    QString speciality;
    bool motorcycle = false, car = false; // 機車, 汽車
    std::array<bool, 5> languages{};
    bool excludeLeft = false; // 排除離職
};

// The group the run applies: the first with a choice, in the order education, speciality,
// licences, languages; none when nothing is chosen.
std::optional<CriterionGroup> appliedCriterion(const EducationQueryCriteria& criteria);

// Which groups take input. A choice in one group (a box ticked, a speciality typed) disables the
// other three; taking one back (a box cleared, the speciality blank again) enables them at once,
// even while another box of its group is still ticked. The group changed keeps its own state, and
// the boxes of a disabled group keep theirs.
struct CriterionEnabling {
    std::array<bool, 4> enabled{true, true, true, true}; // by CriterionGroup

    bool operator[](CriterionGroup g) const { return enabled[size_t(g)]; }
    friend bool operator==(const CriterionEnabling&, const CriterionEnabling&) = default;
};
CriterionEnabling afterChange(CriterionEnabling current, CriterionGroup changed, bool chosen);

// The employees of the job-grade range who meet the applied criterion, then of the department,
// then (with excludeLeft) still in service; by number. Education keeps every row but those whose
// `edu` is a level left cleared (an empty `edu` counting as "其他"), so a text outside the list
// stays; a speciality equals `spec1`, `spec2` or `spec3` whole; licences and languages equal every
// box of their group.
db::Result<EmployeeRows> selectEducationQuery(db::Database& db, const EducationQueryCriteria& criteria);

// lcBjobno, lcEjobno and lcDeptno (texts of width 10).
report::Variables educationQueryVariables(const EducationQueryCriteria& criteria);

enum class QueryOutcome { Output, NothingFound };

// One output run: nothing is output when nobody is found, and "S無此查詢資料" is said.
db::Result<QueryOutcome> printEducationQuery(const output::OutputContext& context,
                                             const EducationQueryCriteria& criteria, int mode, int first, int last,
                                             const QString& exportProgram);

} // namespace deruriro::personnel
