/*
 * Keeps one TableButton state and one widget for each table key, joined only by that key: it is
 * the map key on one side and part of the object name on the other. Touches and timer ticks run
 * the shared area-table rules on the states, with this host passed in as their surroundings.
 * buttonsChanged then copies the states to the widgets.
 */
#include "area_table_map_test_host.h"

#include "touch/buttons/tables/area_table_touch.h"

#include "ui_area_table_map_test_host.h"

namespace deruriro::touch::testing {

using namespace buttons::tables;

AreaTableMapTestHost::AreaTableMapTestHost(framework::ScreenHost& host, AreaMapKit& kit)
    : StdScreen(host, u"zvtablemap"_qs), kit_(kit), ui_(std::make_unique<Ui::AreaTableMapTestHost>()),
      timer1_(new QTimer(this))
{
    ui_->setupUi(form());
    timer1_->setObjectName(u"timer1"_qs);
    timer1_->setInterval(30000);
    connect(timer1_, &QTimer::timeout, this, &AreaTableMapTestHost::repaintAll);
    for (const AreaMapTable& t : kit_.tables) {
        TableButton& b = buttons_[t.pkno];
        b.ppkno = t.pkno;
        b.pnowtableno = t.tableno;
        b.tbname = t.tableno;
        b.faceWidth = t.place.width();
        b.curvature = 30;
        auto* w = new screens::AreaTableButton(ui_->tablectn);
        w->setObjectName(u"Tablebtn"_qs + QString::number(t.pkno));
        w->setGeometry(t.place);
        // Copied because t ends with its loop pass, while the lambda runs at later touches.
        const qint64 pkno = t.pkno;
        connect(w, &screens::AreaTableButton::touched, this, [this, pkno] {
            (void)touchAreaTable(buttons_[pkno], *this);
        });
    }
    repaintAll();
    timer1_->start();
}

AreaTableMapTestHost::~AreaTableMapTestHost() = default;

void AreaTableMapTestHost::repaintAll()
{
    // The first failed paint ends the pass. Buttons after it keep their earlier state, and the
    // widgets are still updated below.
    for (auto& [pkno, b] : buttons_)
        if (!paintAreaTable(b, *this))
            break;
    buttonsChanged();
}

void AreaTableMapTestHost::setTimerEnabled(bool on)
{
    // Starting a timer that already runs begins its 30-second wait anew.
    if (on)
        timer1_->start();
    else
        timer1_->stop();
}

TableButton* AreaTableMapTestHost::button(qint64 pkno)
{
    // Unlike operator[], find adds no entry for an unknown key.
    auto it = buttons_.find(pkno);
    return it == buttons_.end() ? nullptr : &it->second;
}

void AreaTableMapTestHost::buttonsChanged()
{
    for (const auto& [pkno, b] : buttons_)
        if (screens::AreaTableButton* w = tableWidget(pkno))
            w->display(b);
}

screens::AreaTableButton* AreaTableMapTestHost::tableWidget(qint64 pkno) const
{
    return ui_->tablectn->findChild<screens::AreaTableButton*>(u"Tablebtn"_qs + QString::number(pkno),
                                                               Qt::FindDirectChildrenOnly);
}

} // namespace deruriro::touch::testing
