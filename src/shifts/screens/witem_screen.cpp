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

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace deruriro::shifts {
namespace {

enum class Kind { Text, Time, Hours, Minutes, Threshold, Tick };

struct Input {
    const char* field;
    Kind kind;
    const char16_t* chinese;
    const char16_t* english;
    const char16_t* unit = nullptr; // "(分)" after the box
};

// The inputs of each group of the form, in the order a clerk goes through them.
const Input kStart[] = {
    {"sttime", Kind::Time, u"上班時間", u"Start time"},
    {"chklate", Kind::Tick, u"遲到檢查", u"Check lateness"},
    {"lateno", Kind::Minutes, u"允許遲到時間", u"Late grace", u"(分)"},
    {"ablate", Kind::Threshold, u"計算遲到時間", u"Late threshold", u"(分)"},
    {"chkin", Kind::Tick, u"上班忘打卡結轉", u"Carry a missing in-punch"},
    {"ivradchk", Kind::Tick, u"上班跨夜", u"Start after midnight"},
};
const Input kEnd[] = {
    {"endtime", Kind::Time, u"下班時間", u"End time"},
    {"chkpre", Kind::Tick, u"早退檢查", u"Check early leave"},
    {"preoutno", Kind::Minutes, u"允許早退時間", u"Early grace", u"(分)"},
    {"about", Kind::Threshold, u"計算早退時間", u"Early threshold", u"(分)"},
    {"chkout", Kind::Tick, u"下班忘打卡結轉", u"Carry a missing out-punch"},
    {"dayout", Kind::Tick, u"跨夜", u"Crosses midnight"},
};
const Input kDay[] = {
    {"lasttime", Kind::Time, u"終止時間", u"Cut-off time"},
    {"worktime", Kind::Hours, u"上班時數", u"Work hours"},
    {"lbtime", Kind::Time, u"休息時間", u"Rest from"},
    {"letime", Kind::Time, u"至", u"To"},
    {"eattime", Kind::Hours, u"休息時數", u"Rest hours"},
    {"letime2", Kind::Time, u"終止時間", u"Return window end"},
    {"ovrreschk", Kind::Tick, u"跨日", u"Next day"},
};
const Input kOvertime[] = {
    {"addtime", Kind::Time, u"加班進", u"Overtime in"},
    {"outtime", Kind::Time, u"加班出", u"Overtime out"},
    {"ovradchk", Kind::Tick, u"加班跨夜", u"Overtime after midnight"},
    {"chkadd", Kind::Tick, u"不計加班", u"No overtime"},
    {"chkhold", Kind::Tick, u"不計假日加班", u"No rest-day overtime"},
};
const Input kFlexible[] = {
    {"unchk", Kind::Tick, u"彈性工時", u"Flexible hours"},
    {"untime", Kind::Time, u"最遲上班時間", u"Latest start"},
    {"unhour", Kind::Hours, u"曠職時數", u"Absence hours"},
    {"setchktime", Kind::Tick, u"忘打卡結轉預設上下班時間", u"A missing punch takes the shift's time"},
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
    const bool en = english();
    form()->setWindowTitle(en ? u"Shift data management"_qs : u"班別資料管理系統"_qs);
    hourDecimals_ = hourDecimals(services().settings);
    const QString hourPicture = hourMask(hourDecimals_);

    if (db::Result<db::RowSet*> r = session().open(u"WITEM_V"_qs, db::Buffering::Row); r)
        shifts_ = *r;
    else
        core::msgbox(services().messages, en, u"W"_qs + r.error().text(en));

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
    explain_->setText(en ? u"Notes"_qs : u"說明"_qs);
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
    code_->setCaption(caption(u"班別代號", u"Shift code"));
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
    name->setCaption(caption(u"班別名稱", u"Shift name"));
    name->setControlSource(u"WITEM_V.workname"_qs);
    name->textBox()->setMinimumWidth(name->textBox()->fontMetrics().averageCharWidth() * 22);
    inputs_[u"workname"_qs] = name;
    head->addWidget(name);
    head->addStretch();
    layout->addLayout(head);

    const auto group = [&](const char16_t* zh, const char16_t* enTitle, std::span<const Input> fields) {
        // Only the start and end groups carry a label of their own.
        auto* box = new QGroupBox(zh ? caption(zh, enTitle) : QString(), form());
        auto* grid = new QGridLayout(box);
        int row = 0;
        for (const Input& in : fields) {
            const QString field = QString::fromLatin1(in.field);
            const QString text = caption(in.chinese, in.english);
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
                grid->addWidget(new QLabel(caption(in.unit, u"(min)"), box), row, 2);
            if (QLatin1StringView(in.field) == "worktime")
                grid->addWidget(new QLabel(caption(u"(扣除中午休息)", u"(less the noon rest)"), box), row, 2);
            inputs_[field] = inputWidget;
            ++row;
        }
        grid->setRowStretch(row, 1);
        return box;
    };
    auto* groups = new QHBoxLayout;
    groups->addWidget(group(u"上班", u"Start", kStart));
    groups->addWidget(group(u"下班", u"End", kEnd));
    groups->addWidget(group(nullptr, nullptr, kDay));
    auto* right = new QVBoxLayout;
    right->addWidget(group(nullptr, nullptr, kOvertime));
    right->addWidget(group(nullptr, nullptr, kFlexible));
    groups->addLayout(right);
    layout->addLayout(groups);
    auto* example = new QLabel(caption(u"(範例 :13點12分,時間格式:1312  )", u"(Example: 13:12 is typed 1312)"), form());
    layout->addWidget(example);

    auto* remark = new QHBoxLayout;
    remark->addWidget(new QLabel(caption(u"備    註", u"Remark"), form()));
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

QString WitemScreen::caption(const char16_t* chinese, const char16_t* english) const
{
    return QString::fromUtf16(this->english() ? english : chinese);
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
        core::msgbox(services().messages, english(), u"W"_qs + rows.error().text(english()));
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
    return {u"(1)  點選跨夜時，終止時間即為隔天時間"_qs,
            u"(2)  如點選彈性工時，即無遲到早退、加班費計算，但可輸入最遲上班時間，遲於\n"
            u"最遲上班時間進入公司，則可設定需請幾小時假，如無請假則算曠職"_qs,
            u"(3)  匯入資料格式為自訂時，則忘打卡皆為不結轉"_qs,
            u"(4) 如有允許遲到時間及允許早退時間，只要遲到及早退時間小於此時間內皆不算遲到\n"
            u"遲到及早退時間大於計算遲到及早退時間，依參數設定計算曠職時間"_qs};
}

ShiftExplanation::ShiftExplanation(framework::ScreenHost& host) : StdScreen(host, u"witemex"_qs)
{
    form()->setWindowTitle(english() ? u"Shift setting notes"_qs : u"出勤班別設定說明"_qs);
    auto* layout = new QVBoxLayout(form());
    int n = 0;
    for (const QString& text : shiftExplanationTexts()) {
        auto* label = new QLabel(text, form());
        label->setObjectName(u"label"_qs + QString::number(++n));
        layout->addWidget(label);
    }
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    close_ = new QPushButton(english() ? u"Close"_qs : u"關閉"_qs, form());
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
    c.caption = u"班別資料瀏覽"_qs;
    c.keyField = u"worktype"_qs;
    c.fields = {u"worktype"_qs, u"workname"_qs, u"sttime"_qs, u"endtime"_qs, u"worktime"_qs, u"addtime"_qs, u"outtime"_qs};
    c.headers = {u"班別代號"_qs, u"班別名稱"_qs, u"上班時間"_qs, u"下班時間"_qs, u"上班時數"_qs, u"加班進"_qs, u"加班出"_qs};
    c.entries = {{u"班別代號"_qs, u"worktype"_qs, framework::textKey(u"worktype"_qs)},
                 {u"班別名稱"_qs, u"workname"_qs, framework::textKey(u"workname"_qs)}};
    return c;
}

ShiftPrintScreen::ShiftPrintScreen(framework::ScreenHost& host) : ReportScreen(host, u"pwform"_qs)
{
    form()->setWindowTitle(english() ? u"Shift data print"_qs : u"班別基本資料列印"_qs);
    auto* layout = new QVBoxLayout(form());
    range_ = new output::RangeSelector(form());
    range_->setObjectName(u"pchoice_w1"_qs);
    range_->setCaption(u"班別代號 從"_qs);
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
        core::msgbox(services().messages, english(), u"W"_qs + s.error().text(english()));
}

} // namespace deruriro::shifts
