// A grid column that shows the name a code cell stands for (an employee's, a department's) in place
// of the code: each code is looked up once, until the lines are read again.
#pragma once
#include <QHash>
#include <QStyledItemDelegate>

#include <functional>

namespace deruriro::framework {

class NameColumnDelegate : public QStyledItemDelegate {
public:
    // The name of a code without trailing blanks; blank when nothing has that code.
    using Lookup = std::function<QString(const QString& code)>;

    NameColumnDelegate(Lookup lookup, QObject* parent);
    QString nameOf(const QString& code) const;
    void forget() { names_.clear(); }

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;

private:
    Lookup lookup_;
    mutable QHash<QString, QString> names_;
};

} // namespace deruriro::framework
