#pragma once
#include <QStyledItemDelegate>

namespace deruriro::framework {

// A one-digit flag column shown as a check box: ticked for any value but 0, and, where the column
// takes typing, set to 1 or 0 by a click or Space.
class NumberTickDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QWidget* createEditor(QWidget*, const QStyleOptionViewItem&, const QModelIndex&) const override { return nullptr; }

protected:
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;
};

} // namespace deruriro::framework
