/*
 * Keeps the rows of a code table beside the entries of a list input, so that an entry can be
 * traced back to its code and a code to its name. Entry 0 is the blank one and entry i + 1 shows
 * rows_[i]; setRows() and codes() both depend on that offset.
 */
#include "personnel/screens/code_list_box.h"

#include "platform/text/big5_width.h"

namespace deruriro::personnel {

CodeListBox::CodeListBox(QWidget* parent) : Combo(parent) { addItem(QString()); }

void CodeListBox::setRows(std::vector<CodeRow> rows)
{
    rows_ = std::move(rows);
    clear();
    addItem(QString());
    for (const CodeRow& r : rows_)
        addItem((QStringList{r.code} + r.texts).join(u"  "_qs));
}

QStringList CodeListBox::codes() const
{
    QStringList out{QString()};
    for (const CodeRow& r : rows_)
        out << r.code;
    return out;
}

QString CodeListBox::nameOf(const QString& code) const
{
    // Only the code asked for is trimmed: "A1  " finds a row whose code is "A1". An all-blank code
    // returns before the search.
    const QString wanted = text::trimRight(code);
    if (text::trimBlanks(wanted).isEmpty())
        return {};
    for (const CodeRow& r : rows_)
        if (r.code == wanted)
            return r.texts.value(0);
    return {};
}

DepartmentList::DepartmentList(db::Database& db, QWidget* parent) : CodeListBox(parent) { read(db); }

void DepartmentList::read(db::Database& db)
{
    if (db::Result<std::vector<CodeRow>> rows = departmentRows(db))
        setRows(std::move(*rows));
}

} // namespace deruriro::personnel
