#include "shifts/screens/witem_screen.h"

#include "core/messages.h"
#include "framework/screens/adjust_window.h"
#include "framework/screens/choice_inputs.h"
#include "framework/screens/get_key.h"
#include "framework/screens/icons.h"
#include "framework/screens/screen_windows.h"
#include "framework/screens/text_inputs.h"
#include "output/screens/report_output.h"
#include "platform/text/big5_width.h"
#include "platform/text/decimal.h"
#include "shifts/screens/key_search_dialog.h"
#include "shifts/shift_entry.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace deruriro::shifts {
namespace {

enum class Kind { Text, Time, Hours, Minutes, Threshold, Tick };

// A caption as the translation knows it; the disambiguation tells apart two inputs of one Chinese caption.
struct Caption {
    const char* source;
    const char* disambiguation = nullptr;
};

struct Input {
    const char* field;
    Kind kind;
    Caption caption;
    bool unit = false; // "(分)" after the box
};

// The inputs of each group of the form, in the order a clerk goes through them.
const Input kStart[] = {
    {"sttime", Kind::Time, {QT_TRANSLATE_NOOP("deruriro::shifts::WitemScreen", "上班時間")}},
    {"chklate", Kind::Tick, {QT_TRANSLATE_NOOP("deruriro::shifts::WitemScreen", "遲到檢查")}},
    {"lateno", Kind::Minutes, {QT_TRANSLATE_NOOP("deruriro::shifts::WitemScreen", "允許遲到時間")}, true},
    {"ablate", Kind::Threshold, {QT_TRANSLATE_NOOP("deruriro::shifts::WitemScreen", "計算遲到時間")}, true},
    {"chkin", Kind::Tick, {QT_TRANSLATE_NOOP("deruriro::shifts::WitemScreen", "上班忘打卡結轉")}},
    {"ivradchk", Kind::Tick, {QT_TRANSLATE_NOOP("deruriro::shifts::WitemScreen", "上班跨夜")}},
};
const Input kEnd[] = {
    {"endtime", Kind::Time, {QT_TRANSLATE_NOOP("deruriro::shifts::WitemScreen", "下班時間")}},
    {"chkpre", Kind::Tick, {QT_TRANSLATE_NOOP("deruriro::shifts::WitemScreen", "早退檢查")}},
    {"preoutno", Kind::Minutes, {QT_TRANSLATE_NOOP("deruriro::shifts::WitemScreen", "允許早退時間")}, true},
    {"about", Kind::Threshold, {QT_TRANSLATE_NOOP("deruriro::shifts::WitemScreen", "計算早退時間")}, true},
    {"chkout", Kind::Tick, {QT_TRANSLATE_NOOP("deruriro::shifts::WitemScreen", "下班忘打卡結轉")}},
    {"dayout", Kind::Tick, {QT_TRANSLATE_NOOP("deruriro::shifts::WitemScreen", "跨夜")}},
};
const Input kDay[] = {
    {"lasttime", Kind::Time, {QT_TRANSLATE_NOOP("deruriro::shifts::WitemScreen", "終止時間")}},
    {"worktime", Kind::Hours, {QT_TRANSLATE_NOOP("deruriro::shifts::WitemScreen", "上班時數")}},
    {"lbtime", Kind::Time, {QT_TRANSLATE_NOOP("deruriro::shifts::WitemScreen", "休息時間")}},
    {"letime", Kind::Time, {QT_TRANSLATE_NOOP("deruriro::shifts::WitemScreen", "至")}},
    {"eattime", Kind::Hours, {QT_TRANSLATE_NOOP("deruriro::shifts::WitemScreen", "休息時數")}},
    {"letime2", Kind::Time, QT_TRANSLATE_NOOP3("deruriro::shifts::WitemScreen", "終止時間", "return window")},
    {"ovrreschk", Kind::Tick, {QT_TRANSLATE_NOOP("deruriro::shifts::WitemScreen", "跨日")}},
};
const Input kOvertime[] = {
    {"addtime", Kind::Time, {QT_TRANSLATE_NOOP("deruriro::shifts::WitemScreen", "加班進")}},
    {"outtime", Kind::Time, {QT_TRANSLATE_NOOP("deruriro::shifts::WitemScreen", "加班出")}},
    {"ovradchk", Kind::Tick, {QT_TRANSLATE_NOOP("deruriro::shifts::WitemScreen", "加班跨夜")}},
    {"chkadd", Kind::Tick, {QT_TRANSLATE_NOOP("deruriro::shifts::WitemScreen", "不計加班")}},
    {"chkhold", Kind::Tick, {QT_TRANSLATE_NOOP("deruriro::shifts::WitemScreen", "不計假日加班")}},
};
const Input kFlexible[] = {
    {"unchk", Kind::Tick, {QT_TRANSLATE_NOOP("deruriro::shifts::WitemScreen", "彈性工時")}},
    {"untime", Kind::Time, {QT_TRANSLATE_NOOP("deruriro::shifts::WitemScreen", "最遲上班時間")}},
    {"unhour", Kind::Hours, {QT_TRANSLATE_NOOP("deruriro::shifts::WitemScreen", "曠職時數")}},
    {"setchktime", Kind::Tick, {QT_TRANSLATE_NOOP("deruriro::shifts::WitemScreen", "忘打卡結轉預設上下班時間")}},
};

// A box that takes digits only, as its picture "9999" or an hour picture ("99999", "999.9", "99.99") lets.
QValidator* pictureValidator(const QString& picture, QObject* parent)
{
    const qsizetype point = picture.indexOf(u'.');
    const QString pattern = point < 0 ? u"\\d{0,%1}"_qs.arg(picture.size())
                                      : u"\\d{0,%1}(\\.\\d{0,%2})?"_qs.arg(point).arg(picture.size() - point - 1);
    return new QRegularExpressionValidator(QRegularExpression(pattern), parent);
}

} // namespace

WitemScreen::WitemScreen(framework::ScreenHost& host) : RecordScreen(host, u"witem"_qs)
{
    form()->setWindowTitle(tr("班別資料管理系統"));
    hourDecimals_ = hourDecimals(services().settings);
    const QString hourPicture = hourMask(hourDecimals_);

    if (db::Result<db::RowSet*> r = session().open(u"WITEM_V"_qs, db::Buffering::Row); r)
        shifts_ = *r;
    else
        core::msgbox(services().messages, core::MessageKind::Stop, r.error().message);

    auto* layout = new QVBoxLayout(form());
    auto* bars = new QHBoxLayout;
    auto* toolbar = new framework::RecordToolbar(form());
    toolbar->setObjectName(u"cmdmenu1"_qs);
    toolbar->ptablename = u"WITEM_V"_qs;
    toolbar->pmainfield = u"worktype"_qs;
    toolbar->pdelask = true;
    toolbar->pviewdbf = true;
    bars->addWidget(toolbar);
    explain_ = new QToolButton(form());
    explain_->setObjectName(u"cmdexplain"_qs);
    explain_->setText(tr("說明"));
    explain_->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    explain_->setIcon(framework::buttonIcon("help-about", "zvhelp2.bmp"));
    bars->addWidget(explain_);
    bars->addStretch();
    auto* navigator = new framework::NavigatorBar(form());
    navigator->setObjectName(u"fpointer1"_qs);
    navigator->ptablename = u"WITEM_V"_qs;
    navigator->pmainkey = u"worktype"_qs;
    navigator->pviewdbf = true; // re-read at each move, so a saved shift takes its place in code order
    bars->addWidget(navigator);
    layout->addLayout(bars);

    auto* head = new QHBoxLayout;
    code_ = new framework::FGetKey(form());
    code_->setObjectName(u"fgetkey1"_qs);
    code_->setCaption(tr("班別代號"));
    code_->setControlSource(u"WITEM_V.worktype"_qs);
    code_->pshowform = u"seekwt"_qs;
    code_->pshowselect = u"WITEM"_qs;
    code_->pshowkey = u"worktype"_qs;
    code_->pshoworder = u"witemt"_qs;
    code_->pmainkey = true;
    code_->textBox()->setMinimumWidth(code_->textBox()->fontMetrics().averageCharWidth() * 8);
    inputs_[u"worktype"_qs] = code_;
    head->addWidget(code_);
    auto* name = new framework::GetKey(form());
    name->setObjectName(u"getkey1"_qs);
    name->setCaption(tr("班別名稱"));
    name->setControlSource(u"WITEM_V.workname"_qs);
    name->textBox()->setMinimumWidth(name->textBox()->fontMetrics().averageCharWidth() * 22);
    inputs_[u"workname"_qs] = name;
    head->addWidget(name);
    head->addStretch();
    layout->addLayout(head);

    const auto group = [&](const QString& title, std::span<const Input> fields) {
        // Only the start and end groups carry a label of their own.
        auto* box = new QGroupBox(title, form());
        auto* grid = new QGridLayout(box);
        int row = 0;
        for (const Input& in : fields) {
            const QString field = QString::fromLatin1(in.field);
            const QString text = tr(in.caption.source, in.caption.disambiguation);
            if (in.kind == Kind::Tick) {
                auto* tick = new framework::ChkBox(box);
                tick->setObjectName(u"chk_"_qs + field);
                tick->setText(text);
                grid->addWidget(tick, row++, 0, 1, 3);
                tick->controlSource = u"WITEM_V."_qs + field;
                inputs_[field] = tick;
                ticks_[field] = tick;
                continue;
            }
            auto* label = new QLabel(text, box);
            grid->addWidget(label, row, 0);
            QWidget* inputWidget = nullptr;
            if (in.kind == Kind::Minutes) {
                auto* spin = new framework::Spin(box);
                spin->setObjectName(u"spn_"_qs + field);
                spin->setRange(0, 99);
                spins_[field] = spin;
                inputWidget = spin;
                connect(spin, &QDoubleSpinBox::valueChanged, this, [this, field](double v) { writeNumber(field, v); });
            } else {
                auto* edit = new framework::STextBox(box);
                edit->setObjectName(u"txt_"_qs + field);
                edit->controlSource = u"WITEM_V."_qs + field;
                const QString picture = in.kind == Kind::Hours ? hourPicture : u"9999"_qs;
                edit->setProperty("picture", picture);
                edit->setMaxLength(int(picture.size()));
                edit->setFixedWidth(edit->fontMetrics().averageCharWidth() * 8);
                inputWidget = edit;
            }
            grid->addWidget(inputWidget, row, 1);
            if (in.unit)
                grid->addWidget(new QLabel(tr("(分)"), box), row, 2);
            if (QLatin1StringView(in.field) == "worktime")
                grid->addWidget(new QLabel(tr("(扣除中午休息)"), box), row, 2);
            inputs_[field] = inputWidget;
            ++row;
        }
        grid->setRowStretch(row, 1);
        return box;
    };
    auto* groups = new QHBoxLayout;
    groups->addWidget(group(tr("上班"), kStart));
    groups->addWidget(group(tr("下班"), kEnd));
    groups->addWidget(group({}, kDay));
    auto* right = new QVBoxLayout;
    right->addWidget(group({}, kOvertime));
    right->addWidget(group({}, kFlexible));
    groups->addLayout(right);
    layout->addLayout(groups);
    auto* example = new QLabel(tr("(範例 :13點12分,時間格式:1312  )"), form());
    layout->addWidget(example);

    auto* remark = new QHBoxLayout;
    remark->addWidget(new QLabel(tr("備    註"), form()));
    auto* rem = new framework::TextGet(form());
    rem->setObjectName(u"textget1"_qs);
    rem->controlSource = u"WITEM_V.rem"_qs;
    rem->setMaximumHeight(60);
    remark->addWidget(rem);
    inputs_[u"rem"_qs] = rem;
    layout->addLayout(remark);
    layout->addStretch();

    attachRecordControls();
    // The hour boxes show the decimals of their picture; a value with more keeps them unless typed over.
    for (const char* field : {"worktime", "eattime", "unhour"})
        binder().setDisplayText(input(field), [decimals = hourDecimals_](const db::Value& v) {
            return text::formatFixed(v.toNumber(), decimals);
        });
    // The pictures stand in for the binder's width check: a picture is never wider than its field.
    for (auto& [field, w] : inputs_)
        if (auto* edit = qobject_cast<framework::STextBox*>(w))
            edit->setValidator(pictureValidator(edit->property("picture").toString(), edit));
    // The extra button stands in the toolbar's row as one of its own.
    const QToolButton* like = toolbar->button(framework::ToolbarButton::Save);
    explain_->setIconSize(like->iconSize());
    explain_->setMinimumSize(like->sizeHint());
    connect(explain_, &QToolButton::clicked, this, &WitemScreen::explainAction);
    form()->resize(1180, 560);
}

bool WitemScreen::editable()
{
    const auto s = framework::ScreenState(condflag());
    return s == framework::ScreenState::Adding || s == framework::ScreenState::Editing;
}

void WitemScreen::writeNumber(const QString& field, double value)
{
    if (showing_ || !shifts_ || !shifts_->hasCurrentRow() || !editable())
        return;
    const int at = shifts_->fieldIndex(field);
    const bool integer = at >= 0 && shifts_->fields()[size_t(at)].field.type == db::FieldType::Integer;
    (void)shifts_->setValue(field, integer ? db::Value::integer(qint64(value)) : db::Value::numeric(value));
}

QWidget* WitemScreen::input(const char* field) const
{
    const auto it = inputs_.find(QString::fromLatin1(field));
    return it == inputs_.end() ? nullptr : it->second;
}

void WitemScreen::refresh()
{
    RecordScreen::refresh();
    showing_ = true;
    const bool row = shifts_ && shifts_->hasCurrentRow();
    const bool open = editable();
    for (auto& [field, spin] : spins_) {
        spin->setValue(row ? shifts_->value(field).toNumber() : 0);
        spin->setEnabled(open);
    }
    for (auto& [field, tick] : ticks_)
        tick->setEnabled(open);
    showing_ = false;
}

void WitemScreen::queryAction()
{
    actions().query([this] {
        const std::optional<QString> code = openKeySearch(host(), shiftSearchConfig(), this);
        if (code)
            navigator().showKey(*code);
    });
}

void WitemScreen::browseAction()
{
    if (!shifts_)
        return;
    db::DataSession copy(services().database);
    const QString table = services().tempNames.tempfile(u'C');
    db::Result<db::RowSet*> rows = buildShiftBrowseList(copy, table);
    if (!rows) {
        core::msgbox(services().messages, core::MessageKind::Stop, rows.error().message);
        return;
    }
    const std::optional<QString> code =
        framework::openSortedBrowseList(new framework::SortedBrowseList(host(), shiftBrowseConfig(), **rows), this);
    copy.close(table);
    if (const db::Result<bool> exists = services().database.tableExists(services().database.workContainer(), table);
        exists && *exists)
        (void)services().database.dropTable(services().database.workContainer(), table);
    if (code)
        navigator().showKey(*code);
}

void WitemScreen::printAction()
{
    actions().print([this] { framework::execPrintWindow(new ShiftPrintScreen(host()), *this); });
}

void WitemScreen::explainAction() { framework::execModalScreen(new ShiftExplanation(host()), this); }

QStringList shiftExplanationTexts()
{
    return {QCoreApplication::translate("shifts::witem_screen", "(1)  點選跨夜時，終止時間即為隔天時間"),
            QCoreApplication::translate("shifts::witem_screen",
                                        "(2)  如點選彈性工時，即無遲到早退、加班費計算，但可輸入最遲上班時間，遲於\n"
                                        "最遲上班時間進入公司，則可設定需請幾小時假，如無請假則算曠職"),
            QCoreApplication::translate("shifts::witem_screen", "(3)  匯入資料格式為自訂時，則忘打卡皆為不結轉"),
            QCoreApplication::translate("shifts::witem_screen",
                                        "(4) 如有允許遲到時間及允許早退時間，只要遲到及早退時間小於此時間內皆不算遲到\n"
                                        "遲到及早退時間大於計算遲到及早退時間，依參數設定計算曠職時間")};
}

ShiftExplanation::ShiftExplanation(framework::ScreenHost& host) : StdScreen(host, u"witemex"_qs)
{
    form()->setWindowTitle(tr("出勤班別設定說明"));
    auto* layout = new QVBoxLayout(form());
    int n = 0;
    for (const QString& text : shiftExplanationTexts()) {
        auto* label = new QLabel(text, form());
        label->setObjectName(u"label"_qs + QString::number(++n));
        layout->addWidget(label);
    }
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    close_ = new QPushButton(tr("關閉"), form());
    close_->setObjectName(u"cmdclose"_qs);
    close_->setIcon(framework::buttonIcon("window-close", "zvquit.bmp"));
    buttons->addWidget(close_);
    layout->addLayout(buttons);
    connect(close_, &QPushButton::clicked, this, &StdScreen::release);
}

framework::SortedBrowseConfig shiftBrowseConfig()
{
    framework::SortedBrowseConfig c;
    c.name = u"lookwitembrs"_qs;
    const auto text = [](const char* source) { return QCoreApplication::translate("shifts::witem_screen", source); };
    c.caption = text(QT_TRANSLATE_NOOP("shifts::witem_screen", "班別資料瀏覽"));
    c.keyField = u"worktype"_qs;
    c.fields = {u"worktype"_qs, u"workname"_qs, u"sttime"_qs, u"endtime"_qs, u"worktime"_qs, u"addtime"_qs, u"outtime"_qs};
    for (const char* header : {QT_TRANSLATE_NOOP("shifts::witem_screen", "班別代號"),
                               QT_TRANSLATE_NOOP("shifts::witem_screen", "班別名稱"),
                               QT_TRANSLATE_NOOP("shifts::witem_screen", "上班時間"),
                               QT_TRANSLATE_NOOP("shifts::witem_screen", "下班時間"),
                               QT_TRANSLATE_NOOP("shifts::witem_screen", "上班時數"),
                               QT_TRANSLATE_NOOP("shifts::witem_screen", "加班進"),
                               QT_TRANSLATE_NOOP("shifts::witem_screen", "加班出")})
        c.headers << text(header);
    c.entries = {{c.headers[0], u"worktype"_qs, framework::textKey(u"worktype"_qs)},
                 {c.headers[1], u"workname"_qs, framework::textKey(u"workname"_qs)}};
    return c;
}

ShiftPrintScreen::ShiftPrintScreen(framework::ScreenHost& host) : ReportScreen(host, u"pwform"_qs)
{
    form()->setWindowTitle(tr("班別基本資料列印"));
    auto* layout = new QVBoxLayout(form());
    range_ = new output::RangeSelector(form());
    range_->setObjectName(u"pchoice_w1"_qs);
    range_->setCaption(tr("班別代號 從"));
    range_->setPshowselect(u"WITEM"_qs);
    range_->setPshoworder(u"witemt"_qs);
    range_->setPshowkey(u"worktype"_qs);
    range_->setPshowform(u"seekwt"_qs);
    layout->addWidget(range_);
    auto* bar = new output::ReportButtonBar(form());
    bar->setObjectName(u"prtseter1"_qs);
    layout->addWidget(bar);
    attachReportBar();
}

void ShiftPrintScreen::runbtn(int mode, int first, int last, const QString& exportProgram)
{
    if (const db::Status s = printShifts(output().context(), range_->beginInput()->text(), range_->endInput()->text(),
                                         mode, first, last, exportProgram);
        !s)
        core::msgbox(services().messages, core::MessageKind::Stop, s.error().message);
}

} // namespace deruriro::shifts
