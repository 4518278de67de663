// A grid column whose every cell is drawn as a push button with one caption ("瀏灠", "明細"); the
// cell opens no editor, so the screen acts on the click of the cell itself.
#pragma once
#include <QStyledItemDelegate>

namespace deruriro::framework {

class ButtonCellDelegate : public QStyledItemDelegate {
public:
    ButtonCellDelegate(QString caption, QObject* parent) : QStyledItemDelegate(parent), caption_(std::move(caption)) {}
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QWidget* createEditor(QWidget*, const QStyleOptionViewItem&, const QModelIndex&) const override { return nullptr; }

private:
    QString caption_;
};

} // namespace deruriro::framework
