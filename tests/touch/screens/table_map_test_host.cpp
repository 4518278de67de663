/*
 * Draws one area's tables as buttons and lets the table rules work on them. Each table has two
 * halves under the same pkno: a state in buttons_ and a widget found by its object name. The state
 * is filled from the database when the map is built, paintStatus brings it up to date at each
 * timer tick, and buttonsChanged then carries place, font and state over to the widgets. A touch
 * runs touchTable on the state, with this host as the rules' way back to the screen.
 */
#include "table_map_test_host.h"

#include "framework/screens/get_key.h"
#include "framework/screens/text_inputs.h"
#include "framework/tile_rules.h"
#include "touch/buttons/tables/table_touch.h"

#include "ui_table_map_test_host.h"

#include <QFont>

namespace deruriro::touch::testing {

using namespace buttons::tables;

// setupUi must come first because buildMap puts its widgets into tablectn, and the timer starts
// last, so no repaint is due before the map is built.
TableMapTestHost::TableMapTestHost(framework::ScreenHost& host, TableMapKit& kit)
    : StdScreen(host, u"vxtablemap"_qs), kit_(kit), ui_(std::make_unique<Ui::TableMapTestHost>()),
      timer1_(new QTimer(this))
{
    ui_->setupUi(form());
    timer1_->setObjectName(u"timer1"_qs);
    timer1_->setInterval(30000);
    connect(timer1_, &QTimer::timeout, this, &TableMapTestHost::repaintAll);
    buildMap();
    timer1_->start();
}

TableMapTestHost::~TableMapTestHost() = default;

void TableMapTestHost::buildMap()
{
    auto records = kit_.road->all(u"vxtable"_qs, {{u"areano"_qs, db::Value::character(kit_.area)}});
    if (!records) {
        core::msgbox(messages(), framework::noConnectionMessage());
        return;
    }
    for (const posdata::FieldValues& r : *records) {
        const qint64 pkno = qint64(r.number(u"pkno"));
        TableButton& b = buttons_[pkno];
        b.ppkno = pkno;
        b.prunmode = kit_.runMode;
        b.pnowtableno = r.text(u"tableno");
        b.pusetime = r.number(u"usetime");
        b.ptablebind = r.whole(u"tablebind");
        b.tbname = r.text(u"tableno").trimmed();
        b.faceWidth = r.whole(u"tbwidth");
        b.curvature = r.whole(u"tbtype");
        b.place = {r.whole(u"tbleft"), r.whole(u"tbtop"), r.whole(u"tbwidth"), r.whole(u"tbHeight")};
        b.font = r.text(u"tbfont");
        makeWidget(pkno);
        // A false result ends the loop, so the records after it get no button; buttonsChanged
        // still shows those made so far.
        if (!paintStatus(b, *this))
            break;
    }
    buttonsChanged();
}

screens::DiningTableButton* TableMapTestHost::makeWidget(qint64 pkno)
{
    auto* w = new screens::DiningTableButton(ui_->tablectn);
    w->setObjectName(u"Tablebtn"_qs + QString::number(pkno));
    // The pkno is captured rather than a pointer to the state, which is looked up again at each
    // touch.
    connect(w, &screens::DiningTableButton::touched, this, [this, pkno] { (void)touchTable(buttons_[pkno], *this); });
    w->show();
    return w;
}

TableButton& TableMapTestHost::addButton(qint64 pkno)
{
    // Creates the state if there is none; an existing state or widget is reused, so a second call
    // for the same pkno adds no duplicate.
    TableButton& b = buttons_[pkno];
    b.ppkno = pkno;
    if (!tableWidget(pkno))
        makeWidget(pkno);
    return b;
}

void TableMapTestHost::removeButton(qint64 pkno)
{
    buttons_.erase(pkno);
    if (screens::DiningTableButton* w = tableWidget(pkno)) {
        w->hide();
        w->deleteLater();
        w->setObjectName(QString()); // gone from the map at once, not at the next event loop
    }
}

SplitLayout TableMapTestHost::splitLayout(const SplitLayoutRequest& request)
{
    if (!kit_.splitLayout)
        return {u'0', {}};
    return kit_.splitLayout(request);
}

void TableMapTestHost::repaintAll()
{
    for (auto& [pkno, b] : buttons_)
        if (!paintStatus(b, *this))
            break;
    buttonsChanged();
}

QString TableMapTestHost::lockHandling() const { return ui_->stextbox1->text(); }
void TableMapTestHost::setLockHandling(const QString& text) { ui_->stextbox1->setText(text); }

void TableMapTestHost::setTimerEnabled(bool on)
{
    // Starting a timer that already runs begins its interval anew.
    if (on)
        timer1_->start();
    else
        timer1_->stop();
}

TableButton* TableMapTestHost::button(qint64 pkno)
{
    auto it = buttons_.find(pkno);
    return it == buttons_.end() ? nullptr : &it->second;
}

void TableMapTestHost::buttonsChanged()
{
    for (const auto& [pkno, b] : buttons_)
        if (screens::DiningTableButton* w = tableWidget(pkno)) {
            // A button without a place yet, as after addButton, keeps the geometry it has.
            if (b.place.width > 0)
                w->setGeometry(b.place.left, b.place.top, b.place.width, b.place.height);
            // Starts from the widget's present font, so whatever applyFontString leaves unchanged
            // stays as it is.
            QString fontName = w->name()->font().family();
            int fontSize = w->name()->font().pointSize();
            framework::applyFontString(fontName, fontSize, b.font);
            w->name()->setFont(QFont(fontName, fontSize));
            w->display(b);
        }
}

void TableMapTestHost::setSetupInput(int number, const QString& text)
{
    if (auto* key = form()->findChild<framework::GetKey*>(u"getkey"_qs + QString::number(number)))
        key->textBox()->setText(text);
}

std::optional<posdata::FieldValues> TableMapTestHost::setupRecord(qint64 pkno)
{
    auto r = kit_.road->first(u"vxtable"_qs, {{u"areano"_qs, db::Value::character(kit_.area)},
                                             {u"pkno"_qs, db::Value::numeric(double(pkno))}});
    // A failed read and a missing record both come back as nullopt.
    return r ? *r : std::nullopt;
}

void TableMapTestHost::openOrdering(const OrderingRequest& request)
{
    // Recorded before the callback runs, so the callback can already see this request.
    kit_.orderings.push_back(request);
    if (kit_.whileOrdering)
        kit_.whileOrdering();
}

screens::DiningTableButton* TableMapTestHost::tableWidget(qint64 pkno) const
{
    // Only direct children of tablectn count, so a name deeper inside a button cannot match.
    return ui_->tablectn->findChild<screens::DiningTableButton*>(u"Tablebtn"_qs + QString::number(pkno),
                                                                 Qt::FindDirectChildrenOnly);
}

} // namespace deruriro::touch::testing
