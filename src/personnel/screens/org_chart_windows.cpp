#include "personnel/screens/org_chart_windows.h"

#include "framework/screens/char_units.h"
#include "framework/screens/field_binder.h"
#include "framework/screens/icons.h"
#include "framework/screens/input_gate.h"
#include "platform/text/big5_width.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace deruriro::personnel {
namespace {

constexpr int kCodeWidth = 10;

} // namespace

ChoiceList* departmentList(framework::ScreenHost& host, db::RowSet& rows)
{
    return new ChoiceList(host,
                          {u"lookdept"_qs,
                           QCoreApplication::translate("personnel::org_chart_windows", "部門資料瀏覽視窗"),
                           {u"deptno"_qs, u"deptname"_qs, u"deptleve"_qs, u"charger"_qs},
                           {QCoreApplication::translate("personnel::org_chart_windows", "部門代號"), QCoreApplication::translate("personnel::org_chart_windows", "部 門 名 稱"),
                            QCoreApplication::translate("personnel::org_chart_windows", "層級"), QCoreApplication::translate("personnel::org_chart_windows", "主    管")}},
                          rows);
}

// -- dorgsfmt

NodeSearchScreen::NodeSearchScreen(framework::ScreenHost& host)
    : StdScreen(host, u"dorgsfmt"_qs), code_(new framework::FGetKey(form())), ok_(new QToolButton(form())),
      cancel_(new QToolButton(form()))
{
    form()->setWindowTitle(tr("部門組織結構查詢"));
    pxytype = 5; // centred
    setCondflag(int(framework::ScreenState::Editing)); // the box takes typing at once
    code_->setObjectName(u"fgetkey1"_qs);
    code_->setCaption(tr("組織代號"));
    code_->pshowform = u"seekdorg"_qs;
    code_->pshowselect = u"DEPTORG"_qs;
    code_->pshowkey = u"orgno"_qs;
    code_->pshoworder = u"deptorgn"_qs;
    code_->pshowrow = 5;
    code_->pshowcol = 20;
    code_->textBox()->setValidator(new framework::Big5WidthValidator(kCodeWidth, code_));
    ok_->setObjectName(u"Command1"_qs);
    cancel_->setObjectName(u"Command2"_qs);
    ok_->setIcon(framework::buttonIcon("dialog-ok", "zvsure.bmp"));
    cancel_->setIcon(framework::buttonIcon("dialog-cancel", "zvquit.bmp"));
    for (QToolButton* button : {ok_, cancel_}) {
        button->setIconSize(QSize(32, 32));
        button->setFocusPolicy(Qt::StrongFocus); // a click leaves the box, checked
    }
    cancel_->setShortcut(QKeySequence(Qt::Key_Escape));
    connect(ok_, &QToolButton::clicked, this, &NodeSearchScreen::ok);
    connect(cancel_, &QToolButton::clicked, this, &NodeSearchScreen::cancel);

    auto* layout = new QHBoxLayout(form());
    layout->addWidget(code_);
    layout->addSpacing(12);
    layout->addWidget(ok_);
    layout->addWidget(cancel_);
    const framework::CharUnits chars(form()->font());
    code_->textBox()->setFixedWidth(chars.columnsToPixels(kCodeWidth) + 10);
}

void NodeSearchScreen::load()
{
    code_->textBox()->setFocus();
    window()->adjustSize();
}

void NodeSearchScreen::ok()
{
    if (!inputGate()->leaveFocusedInput())
        return;
    cOrgno_ = text::padToWidth(text::cutToWidth(code_->textBox()->text(), kCodeWidth), kCodeWidth);
    release();
}

void NodeSearchScreen::cancel()
{
    cOrgno_ = u"NOSHOW"_qs;
    release();
}

// -- lookdorgbrs

framework::SortedBrowseConfig nodeBrowseConfig(core::DateFormat format)
{
    framework::SortedBrowseConfig c;
    c.name = u"lookdorgbrs"_qs;
    c.caption = QCoreApplication::translate("personnel::org_chart_windows", "部門組織結構資料瀏覽");
    c.keyField = u"orgno"_qs;
    c.fields = {u"orgno"_qs, u"orgname"_qs, u"deptleve"_qs, u"datadate"_qs};
    const QString code = QCoreApplication::translate("personnel::org_chart_windows", "組織代號");
    const QString name = QCoreApplication::translate("personnel::org_chart_windows", "組織名稱");
    const QString levelCaption = QCoreApplication::translate("personnel::org_chart_windows", "層級");
    const QString date = QCoreApplication::translate("personnel::org_chart_windows", "建檔日期");
    c.headers = {code, name, levelCaption, date};
    const framework::SortKey level = [](const db::RowSet& rows, int position) {
        const double value = rows.valueAt(position, rows.fieldIndex("deptleve")).toNumber();
        return QString::number(value, 'f', 0).rightJustified(10, u' ');
    };
    c.entries = {
        {code, u"orgno"_qs, framework::textKey(u"orgno"_qs)},
        {name, u"orgname"_qs, framework::textKey(u"orgname"_qs)},
        {levelCaption, u"deptleve"_qs, level},
        {date, u"datadate"_qs, framework::dateTextKey(u"datadate"_qs, format)},
    };
    return c;
}

framework::SortedBrowseList* nodeBrowseList(framework::ScreenHost& host, db::RowSet& rows)
{
    return new framework::SortedBrowseList(host, nodeBrowseConfig(host.services.environment.dateFormat()), rows);
}

} // namespace deruriro::personnel
