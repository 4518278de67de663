/*
 * Shows the caller's row set as a grid with a tick column and answers with the keys of the ticked
 * rows. The configuration names the fields, headers, key and tick field, so employees and
 * departments share one window. The constructor builds the controls, load joins the models to the
 * rows, and a tick passes through TickDelegate and the grid model into those rows. OK and cancel
 * both set the answer before releasing the screen, because openMultiSelectList collects it at the
 * released signal.
 */
#include "personnel/screens/multi_select_list.h"

#include "framework/screens/check_cell_event.h"
#include "framework/screens/check_cell_paint.h"
#include "framework/screens/icons.h"
#include "framework/screens/screen_windows.h"
#include "framework/screens/show_grid.h"
#include "personnel/employee_lists.h"

#include <QApplication>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

namespace deruriro::personnel {
namespace {

bool ticked(const db::Value& v)
{
    // A logical field is ticked when true and a number only when it is exactly 1; 2, -1 or a text
    // value counts as cleared.
    if (v.type() == db::FieldType::Logical)
        return v.toBool();
    return (v.type() == db::FieldType::Numeric || v.type() == db::FieldType::Integer) && v.toNumber() == 1;
}

// The tick column: a check box in the middle of every cell, over a logical field or a 0/1 number,
// ticked and cleared by a click or Space while the column is writable.
class TickDelegate : public QStyledItemDelegate {
public:
    TickDelegate(framework::GridModel& model, QObject* parent) : QStyledItemDelegate(parent), model_(model) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        if (index.column() != 0) {
            QStyledItemDelegate::paint(painter, option, index);
            return;
        }
        QStyleOptionViewItem cell = option;
        initStyleOption(&cell, index);
        // The item's own check mark and text are taken out of the option, so the raw 1 or 0 is not
        // handed on to be drawn beside the centred box.
        cell.features &= ~QStyleOptionViewItem::HasCheckIndicator;
        cell.text.clear();
        framework::paintCentredCheck(painter, cell, isTicked(index), model_.writable(0));
    }

    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override
    {
        if (index.column() != 0)
            return QStyledItemDelegate::editorEvent(event, model, option, index);
        if (!model_.writable(0))
            return false;
        using framework::CheckCellEvent;
        // Swallow reports the event as handled without changing anything, Ignore reports it as not
        // handled, and only Toggle goes on to the write below.
        switch (framework::checkCellEvent(event, option.rect)) {
        case CheckCellEvent::Swallow: return true;
        case CheckCellEvent::Ignore: return false;
        case CheckCellEvent::Toggle: break;
        }
        // The new value is the opposite of what the row holds now, written in the field's own
        // type: true becomes false, 1 becomes 0, and a number such as 2, which reads as cleared,
        // becomes 1.
        const bool now = !isTicked(index);
        const db::Value value = model_.fieldDefOf(0).type == db::FieldType::Logical ? db::Value::logical(now)
                                                                                    : db::Value::numeric(now ? 1 : 0);
        return model_.setValue(index, value).ok();
    }

private:
    bool isTicked(const QModelIndex& index) const
    {
        const db::RowSet* rows = model_.rowSet();
        // With no row set, or an index past the last row, the cell reads as cleared instead of
        // reaching for a row that is not there.
        return rows && index.row() < rows->rowCount() && ticked(rows->valueAt(index.row(), model_.fieldOf(0)));
    }

    framework::GridModel& model_;
};

} // namespace

MultiSelectConfig employeeMultiSelect()
{
    // Fields and headers pair up by position, so a column added to one list needs its partner at
    // the same place in the other. The tick field has to stay first, because the delegate and the
    // writable rule both work on column 0.
    return {u"looksales2"_qs,
            QCoreApplication::translate("personnel::multi_select_list", "員工資料選擇視窗"),
            u"salesno"_qs,
            u"selmk"_qs,
            {u"selmk"_qs, u"salesno"_qs, u"salesname"_qs, u"startdate"_qs, u"birthdate"_qs, u"idno"_qs},
            {QCoreApplication::translate("personnel::multi_select_list", "選擇"),
             QCoreApplication::translate("personnel::multi_select_list", "員工代號"),
             QCoreApplication::translate("personnel::multi_select_list", "員工名稱"),
             QCoreApplication::translate("personnel::multi_select_list", "到職日"),
             QCoreApplication::translate("personnel::multi_select_list", "出生日期"),
             QCoreApplication::translate("personnel::multi_select_list", "身份證號")}};
}

MultiSelectConfig departmentMultiSelect()
{
    return {u"lookdept2"_qs,
            QCoreApplication::translate("personnel::multi_select_list", "部門資料選擇視窗"),
            u"deptno"_qs,
            u"selmk"_qs,
            {u"selmk"_qs, u"deptno"_qs, u"deptname"_qs},
            {QCoreApplication::translate("personnel::multi_select_list", "選擇"),
             QCoreApplication::translate("personnel::multi_select_list", "部門代號"),
             QCoreApplication::translate("personnel::multi_select_list", "部門名稱")}};
}

// The answer starts out as the cancelled one, so the list counts as cancelled until OK replaces
// it.
MultiSelectList::MultiSelectList(framework::ScreenHost& host, const MultiSelectConfig& config, db::RowSet& rows)
    : StdScreen(host, config.name), config_(config), rows_(rows), answer_(multiSelectCancelled())
{
    form()->setWindowTitle(config_.caption);
    pxytype = 5; // centred
    setCondflag(int(framework::ScreenState::Editing)); // the tick column takes input

    grid_ = new framework::RowSetGrid(form());
    grid_->setSelectionMode(QAbstractItemView::NoSelection);
    // No cell opens an editor; clicks still reach the delegate's editorEvent, which is the way a
    // tick gets changed.
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ok_ = new QToolButton(form());
    ok_->setObjectName(u"Command1"_qs);
    cancel_ = new QToolButton(form());
    cancel_->setObjectName(u"Command2"_qs);
    for (auto [button, theme, picture] :
         {std::tuple{ok_, "dialog-ok", "zvsure.bmp"}, std::tuple{cancel_, "dialog-cancel", "zvquit.bmp"}}) {
        button->setIcon(framework::buttonIcon(theme, picture));
        button->setIconSize(QSize(24, 24));
    }
    cancel_->setShortcut(QKeySequence(Qt::Key_Escape));
    connect(ok_, &QToolButton::clicked, this, &MultiSelectList::ok);
    connect(cancel_, &QToolButton::clicked, this, &MultiSelectList::cancel);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok_);
    buttons->addWidget(cancel_);
    auto* layout = new QVBoxLayout(form());
    layout->addWidget(grid_, 1);
    layout->addLayout(buttons);
}

MultiSelectList::~MultiSelectList()
{
    // The grid's models read the caller's rows; the grid goes before them.
    delete grid_;
}

void MultiSelectList::load()
{
    rowSetModel_ = new framework::RowSetModel(rows_, services().environment.dateFormat(), this);
    model_ = new framework::GridModel(*rowSetModel_, this);
    model_->setColumns(config_.fields);
    model_->setCaptions(config_.headers);
    // The rule reads condflag when it is called, not once at loading, so the tick column follows
    // the screen's state. It is writable at the start because the constructor put the screen in
    // the editing state.
    model_->setWritable([this](int column) {
        const auto state = framework::ScreenState(condflag());
        return column == 0 && (state == framework::ScreenState::Adding || state == framework::ScreenState::Editing);
    });
    // The delegate keeps a reference to the grid model but belongs to the grid. This holds because
    // the destructor deletes the grid, and the delegate with it, while the model, a child of the
    // screen, still exists.
    grid_->setItemDelegate(new TickDelegate(*model_, grid_));
    grid_->setGridModel(model_);
    rows_.top();
    grid_->activateCell(0, 0);
    grid_->setFocus();
    window()->adjustSize();
}

void MultiSelectList::ok()
{
    // The keys are gathered from the rows themselves, where each tick was already written, so
    // nothing has to be collected from the grid first.
    answer_ = joinTickedKeys(rows_, config_.keyField, config_.tickField);
    release();
}

void MultiSelectList::cancel()
{
    answer_ = multiSelectCancelled();
    release();
}

QString openMultiSelectList(MultiSelectList* list, QWidget* parent)
{
    QString answer = multiSelectCancelled();
    // The answer is copied while the list still exists, since the list goes with its dialog and
    // must not be read after the modal call returns. If the signal never comes, the cancelled
    // answer set above stands.
    QObject::connect(list, &framework::StdScreen::released, list, [list, &answer] { answer = list->answer(); });
    framework::execModalScreen(list, parent);
    return answer;
}

} // namespace deruriro::personnel
