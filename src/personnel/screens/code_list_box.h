// A list input over the rows of a code table (personnel/code_lists.h): a blank entry, then each row
// as its code and its texts two blanks apart; the entry chosen stands for its code. DepartmentList
// is the one over the departments, which every screen with a department to choose uses.
#pragma once
#include "framework/screens/choice_inputs.h"
#include "personnel/code_lists.h"

#include <vector>

namespace deruriro::personnel {

class CodeListBox : public framework::Combo {
    Q_OBJECT
public:
    explicit CodeListBox(QWidget* parent = nullptr);

    void setRows(std::vector<CodeRow> rows);
    // The codes in the order of the entries, the blank entry's first.
    QStringList codes() const;
    // The first text of the row with the code (trailing blanks not counting); blank when none has it.
    QString nameOf(const QString& code) const;

private:
    std::vector<CodeRow> rows_;
};

// The departments (`deptno`, `deptname`), read as the list is made (or, for a list a form places,
// once its screen reads them); a read that fails leaves only the blank entry.
class DepartmentList : public CodeListBox {
    Q_OBJECT
public:
    explicit DepartmentList(QWidget* parent = nullptr) : CodeListBox(parent) {}
    DepartmentList(db::Database& db, QWidget* parent = nullptr);
    void read(db::Database& db);
};

} // namespace deruriro::personnel
