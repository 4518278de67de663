/*
 * Puts a caller's row set into a pick-list grid and hands back the key chosen there. The
 * constructor builds and captions the grid, load() attaches the rows to it, and choice() reads the
 * pick from the screen's own mark and key. openChoiceList ties these together: it takes the answer
 * as the list is released, then returns it once the modal run ends.
 */
#include "personnel/screens/choice_list.h"

#include "framework/pick_list.h"
#include "framework/screens/screen_windows.h"
#include "framework/screens/show_grid.h"

#include <QCoreApplication>
#include <QVBoxLayout>

namespace deruriro::personnel {

ChoiceList::ChoiceList(framework::ScreenHost& host, const ChoiceListConfig& config, db::RowSet& rows)
    : StdScreen(host, config.name), rows_(rows)
{
    form()->setWindowTitle(config.caption);
    pxytype = 5; // centred
    grid_ = new framework::ShowGrid(form());
    grid_->setObjectName(u"showgrid1"_qs);
    auto* layout = new QVBoxLayout(form());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(grid_);
    grid_->setColumnSources(config.fields);
    grid_->setCaptions(config.headers);
    grid_->cancelButton()->setShortcut(QKeySequence(Qt::Key_Escape));
}

// The grid is a child of the form, yet deleting it by hand is compatible with that: a deleted
// QObject leaves its parent's child list, so the form does not delete it again.
ChoiceList::~ChoiceList()
{
    // The grid's models read the caller's rows; they go first.
    delete grid_;
}

std::optional<QString> ChoiceList::choice() const
{
    return pShowmark ? std::optional<QString>(pKeyvalue) : std::nullopt;
}

void ChoiceList::load()
{
    // The key is the first configured field, `salesno` for the employee hit list; its index goes
    // to the grid as the sorted column, so the rows must already be in that field's order.
    const int key = rows_.fieldIndex(grid_->columnSources().value(0));
    rows_.top();
    grid_->setRowSet(rows_, services().environment.dateFormat(), framework::SortedColumn{key, false});
    grid_->grid()->setFocus();
    window()->adjustSize();
}

ChoiceList* employeeHitList(framework::ScreenHost& host, db::RowSet& hits)
{
    return new ChoiceList(host,
                          {u"looksales"_qs,
                           QCoreApplication::translate("personnel::choice_list", "員工資料瀏覽"),
                           {u"salesno"_qs, u"salesname"_qs, u"startdate"_qs, u"birthdate"_qs, u"idno"_qs},
                           {QCoreApplication::translate("personnel::choice_list", "員工代號"),
                            QCoreApplication::translate("personnel::choice_list", "員工名稱"),
                            QCoreApplication::translate("personnel::choice_list", "到職日"),
                            QCoreApplication::translate("personnel::choice_list", "出生日期"),
                            QCoreApplication::translate("personnel::choice_list", "身份證號")}},
                          hits);
}

std::optional<QString> openChoiceList(ChoiceList* list, QWidget* parent)
{
    std::optional<QString> answer;
    // The answer is read at this signal because the list goes with its dialog and may not be asked
    // after execModalScreen. A list that ends without the signal leaves the answer empty.
    QObject::connect(list, &framework::StdScreen::released, list, [list, &answer] { answer = list->choice(); });
    framework::execModalScreen(list, parent);
    return answer;
}

} // namespace deruriro::personnel
