/*
 * Paints a name where the model holds a code: the cell's edit value goes through a cached lookup
 * and only the displayed text changes, so the model keeps the code.
 */
#include "framework/screens/name_column_delegate.h"

#include "platform/text/big5_width.h"

namespace deruriro::framework {

NameColumnDelegate::NameColumnDelegate(Lookup lookup, QObject* parent)
    : QStyledItemDelegate(parent), lookup_(std::move(lookup))
{
}

QString NameColumnDelegate::nameOf(const QString& code) const
{
    const QString key = text::trimRight(code);
    if (text::trimBlanks(key).isEmpty())
        return {};
    const auto cached = names_.constFind(key);
    if (cached != names_.constEnd())
        return *cached;
    const QString name = lookup_(key);
    // A blank answer is cached too, so an unknown code is not looked up at each repaint.
    names_.insert(key, name);
    return name;
}

void NameColumnDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    option->text = nameOf(index.data(Qt::EditRole).toString());
    option->displayAlignment = Qt::AlignLeft | Qt::AlignVCenter;
}

} // namespace deruriro::framework
