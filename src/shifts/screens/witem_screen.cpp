/*
 * Maintains the shift definitions, one row at a time, with a search, a sorted browse list, a print
 * window and an explanation window. The constructor finds the inputs by field name and sorts them
 * into ticks, spin boxes and text boxes, then sets pictures, validators and display texts. Spin
 * boxes are handled here: refresh() loads them from the current row and writeNumber() stores their
 * changes, with showing_ keeping the first from setting off the second. Search and browse both end
 * in a key that the navigator shows.
 */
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
#include "shifts/screens/shift_print_screen.h"
#include "shifts/shift_entry.h"

#include "ui_witem_screen.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace deruriro::shifts {
namespace {

// The hour boxes: their picture and shown decimals follow the hours setting.
const char* const kHourFields[] = {"worktime", "eattime", "unhour"};

// The inputs of WITEM's fields beyond the code, the name and the remark, as the form names them.
const char* const kFields[] = {"sttime",  "chklate", "lateno",   "ablate",  "chkin",     "ivradchk",  "endtime",
                               "chkpre",  "preoutno", "about",   "chkout",  "dayout",    "lasttime",  "worktime",
                               "lbtime",  "letime",  "eattime",  "letime2", "ovrreschk", "addtime",   "outtime",
                               "ovradchk", "chkadd", "chkhold",  "unchk",   "untime",    "unhour",    "setchktime"};

// A box that takes digits only, as its picture "9999" or an hour picture ("99999", "999.9", "99.99") lets.
QValidator* pictureValidator(const QString& picture, QObject* parent)
{
    // The picture's length sets the digits allowed. "9999" has no point and gives up to 4 digits;
    // "999.9" has its point at 3 and a length of 5, so it gives 3 digits and, optionally, a point
    // with 5 - 3 - 1 = 1 more.
    const qsizetype point = picture.indexOf(u'.');
    const QString pattern = point < 0 ? u"\\d{0,%1}"_qs.arg(picture.size())
                                      : u"\\d{0,%1}(\\.\\d{0,%2})?"_qs.arg(point).arg(picture.size() - point - 1);
    return new QRegularExpressionValidator(QRegularExpression(pattern), parent);
}

} // namespace

WitemScreen::WitemScreen(framework::ScreenHost& host)
    : RecordScreen(host, u"witem"_qs), ui_(std::make_unique<Ui::WitemScreen>())
{
    // Read once, before the hour boxes are set up: both their picture and their shown decimals
    // come from this number.
    hourDecimals_ = hourDecimals(services().settings);
    ui_->setupUi(form());
    // If the view cannot be opened, the message is shown and the screen is still built. The
    // methods that touch shifts_ therefore test it first.
    if (db::Result<db::RowSet*> r = session().open(u"WITEM_V"_qs, db::Buffering::Row); r)
        shifts_ = *r;
    else
        core::msgbox(services().messages, core::MessageKind::Stop, r.error().message);

    // The groups stay unnamed, so the inputs keep the object paths sites' programs use ("Form1.chk_chklate").
    for (QWidget* group : {ui_->grpstart, ui_->grpend, ui_->grpday, ui_->grpovertime, ui_->grpflexible})
        group->setObjectName(QString());
    code_ = ui_->fgetkey1;
    explain_ = ui_->cmdexplain;
    explain_->setIcon(framework::buttonIcon("help-about", "zvhelp2.bmp"));
    code_->textBox()->setMinimumWidth(code_->textBox()->fontMetrics().averageCharWidth() * 8);
    ui_->getkey1->textBox()->setMinimumWidth(ui_->getkey1->textBox()->fontMetrics().averageCharWidth() * 22);
    inputs_[u"worktype"_qs] = code_;
    inputs_[u"workname"_qs] = ui_->getkey1;
    inputs_[u"rem"_qs] = ui_->textget1;
    // The prefix of the object's name decides the kind of input: "chk_", "spn_" or "txt_" before
    // the field name. The first match wins, and a field with no match is left out of the maps.
    for (const char* name : kFields) {
        const QString field = QString::fromLatin1(name);
        if (auto* tick = form()->findChild<framework::ChkBox*>(u"chk_"_qs + field)) {
            inputs_[field] = ticks_[field] = tick;
        } else if (auto* spin = form()->findChild<framework::Spin*>(u"spn_"_qs + field)) {
            inputs_[field] = spins_[field] = spin;
            // In one call: a minimum and a maximum set apart leave the box as wide as the framework's range.
            spin->setRange(0, 99);
            // The signal fires for typed values and for those set by refresh() alike;
            // writeNumber() tells them apart.
            connect(spin, &QDoubleSpinBox::valueChanged, this, [this, field](double v) { writeNumber(field, v); });
        } else if (auto* edit = form()->findChild<framework::STextBox*>(u"txt_"_qs + field)) {
            inputs_[field] = edit;
        }
    }
    // Must come before the next loop, which reads the pictures to size the boxes. It also counts
    // on the three hour inputs having been found above.
    for (const char* field : kHourFields)
        input(field)->setProperty("picture", hourMask(hourDecimals_));
    for (auto& [field, w] : inputs_)
        if (auto* edit = qobject_cast<framework::STextBox*>(w)) {
            const QString picture = edit->property("picture").toString();
            // The length limit counts the point too, so "999.9" allows 5 characters. A box without
            // a picture would allow none, so each text box needs one.
            edit->setMaxLength(int(picture.size()));
            edit->setFixedWidth(edit->fontMetrics().averageCharWidth() * 8);
        }

    // The display texts and validators below come after this call on purpose: a box holds one
    // validator, and the last one set is the one that counts.
    attachRecordControls();
    // The hour boxes show the decimals of their picture; a value with more keeps them unless typed over.
    for (const char* field : kHourFields)
        binder().setDisplayText(input(field), [decimals = hourDecimals_](const db::Value& v) {
            // The number of decimals is copied into the callback, so the callback does not depend
            // on the screen's own field.
            return text::formatFixed(v.toNumber(), decimals);
        });
    // The pictures stand in for the binder's width check: a picture is never wider than its field.
    for (auto& [field, w] : inputs_)
        if (auto* edit = qobject_cast<framework::STextBox*>(w))
            edit->setValidator(pictureValidator(edit->property("picture").toString(), edit));
    // The extra button stands in the toolbar's row as one of its own.
    const QToolButton* like = ui_->cmdmenu1->button(framework::ToolbarButton::Save);
    // Sized from the save button, so the row of buttons stays even.
    explain_->setIconSize(like->iconSize());
    explain_->setMinimumSize(like->sizeHint());
    connect(explain_, &QToolButton::clicked, this, &WitemScreen::explainAction);
}

WitemScreen::~WitemScreen() = default;

bool WitemScreen::editable()
{
    const auto s = framework::ScreenState(condflag());
    return s == framework::ScreenState::Adding || s == framework::ScreenState::Editing;
}

void WitemScreen::writeNumber(const QString& field, double value)
{
    // While refresh() fills the boxes, each changed value signals back to here. Without the flag,
    // merely showing a record would write to it.
    if (showing_ || !shifts_ || !shifts_->hasCurrentRow() || !editable())
        return;
    // An integer field gets an integer value, with any fraction cut off: 12.7 would be stored as
    // 12. A field that the row set does not know has the index -1 and takes the numeric branch.
    const int at = shifts_->fieldIndex(field);
    const bool integer = at >= 0 && shifts_->fields()[size_t(at)].field.type == db::FieldType::Integer;
    (void)shifts_->setValue(field, integer ? db::Value::integer(qint64(value)) : db::Value::numeric(value));
}

QWidget* WitemScreen::input(const char* field) const
{
    // A name that was not found on the form gives null, not an error.
    const auto it = inputs_.find(QString::fromLatin1(field));
    return it == inputs_.end() ? nullptr : it->second;
}

void WitemScreen::refresh()
{
    RecordScreen::refresh();
    // Raised only after the base refresh and lowered once the boxes are set, so that changes made
    // by the user afterwards are stored again.
    showing_ = true;
    const bool row = shifts_ && shifts_->hasCurrentRow();
    const bool open = editable();
    for (auto& [field, spin] : spins_) {
        // With no current row the box shows 0 instead of the last record's value.
        spin->setValue(row ? shifts_->value(field).toNumber() : 0);
        spin->setEnabled(open);
    }
    // Only the enabling is done here for the ticks; unlike the spin boxes, they get no value in
    // this method.
    for (auto& [field, tick] : ticks_)
        tick->setEnabled(open);
    showing_ = false;
}

void WitemScreen::queryAction()
{
    actions().query([this] {
        const std::optional<QString> code = openKeySearch(host(), shiftSearchConfig(), this);
        // Only a cancel is ignored; a blank key is an answer too and goes to the navigator.
        if (code)
            navigator().showKey(*code);
    });
}

void WitemScreen::browseAction()
{
    if (!shifts_)
        return;
    // The browse list lives in a session of its own, under a temporary table name, so opening and
    // closing it leaves the screen's own session alone.
    db::DataSession copy(services().database);
    const QString table = services().tempNames.tempfile(u'C');
    db::Result<db::RowSet*> rows = buildShiftBrowseList(copy, table);
    if (!rows) {
        core::msgbox(services().messages, core::MessageKind::Stop, rows.error().message);
        return;
    }
    // The list works directly on the row set of that session, so the session must stay open until
    // the window has returned its key.
    const std::optional<QString> code =
        framework::openSortedBrowseList(new framework::SortedBrowseList(host(), shiftBrowseConfig(), **rows), this);
    // The order matters: the row set is closed before its table is dropped. The drop is tried only
    // when the check itself succeeded and found the table, and its result is ignored, so a failed
    // cleanup does not keep the chosen shift from being shown.
    copy.close(table);
    if (const db::Result<bool> exists = services().database.tableExists(services().database.workContainer(), table);
        exists && *exists)
        (void)services().database.dropTable(services().database.workContainer(), table);
    if (code)
        navigator().showKey(*code);
}

void WitemScreen::printAction()
{
    // The window is built inside the callback, so nothing is created unless the print action goes
    // ahead.
    actions().print([this] { framework::execPrintWindow(new ShiftPrintScreen(host()), *this); });
}

void WitemScreen::explainAction() { framework::execModalScreen(new ShiftExplanation(host()), this); }

QStringList shiftExplanationTexts()
{
    // Translated on each call instead of being kept, so the texts follow the translator installed
    // at that time. The numbers are part of the texts, so a new entry has to carry its own.
    return {QCoreApplication::translate("shifts::witem_screen", "(1)  點選跨夜時，終止時間即為隔天時間"),
            QCoreApplication::translate("shifts::witem_screen",
                                        "(2)  如點選彈性工時，即無遲到早退、加班費計算，但可輸入最遲上班時間，遲於\n"
                                        "最遲上班時間進入公司，則可設定需請幾小時假，如無請假則算曠職"),
            QCoreApplication::translate("shifts::witem_screen", "(3)  匯入資料格式為自訂時，則忘打卡皆為不結轉"),
            QCoreApplication::translate("shifts::witem_screen",
                                        "(4) 如有允許遲到時間及允許早退時間，只要遲到及早退時間小於此時間內皆不算遲到\n"
                                        "遲到及早退時間大於計算遲到及早退時間，依參數設定計算曠職時間")};
}

// Shows the explanation texts one below the other, with a close button that simply releases the
// screen. It takes no input and leaves no answer to read.
ShiftExplanation::ShiftExplanation(framework::ScreenHost& host) : StdScreen(host, u"witemex"_qs)
{
    form()->setWindowTitle(tr("出勤班別設定說明"));
    auto* layout = new QVBoxLayout(form());
    int n = 0;
    for (const QString& text : shiftExplanationTexts()) {
        auto* label = new QLabel(text, form());
        // The counter goes up before it is used, so the four labels are named label1 to label4.
        label->setObjectName(u"label"_qs + QString::number(++n));
        layout->addWidget(label);
    }
    auto* buttons = new QHBoxLayout;
    // The stretch comes before the button and takes the free width, which pushes the button to the
    // far end of the row.
    buttons->addStretch();
    close_ = new QPushButton(tr("關閉"), form());
    close_->setObjectName(u"cmdclose"_qs);
    close_->setIcon(framework::buttonIcon("window-close", "zvquit.bmp"));
    buttons->addWidget(close_);
    layout->addLayout(buttons);
    connect(close_, &QPushButton::clicked, this, &StdScreen::release);
}

// Builds the set-up of the browse list anew on each call, so its captions are translated at that
// time.
framework::SortedBrowseConfig shiftBrowseConfig()
{
    framework::SortedBrowseConfig c;
    c.name = u"lookwitembrs"_qs;
    const auto text = [](const char* source) { return QCoreApplication::translate("shifts::witem_screen", source); };
    c.caption = text(QT_TRANSLATE_NOOP("shifts::witem_screen", "班別資料瀏覽"));
    c.keyField = u"worktype"_qs;
    // Fields and headers are matched by position: seven of each, in the same order. A column added
    // to one list must be added at the same place in the other.
    c.fields = {u"worktype"_qs, u"workname"_qs, u"sttime"_qs, u"endtime"_qs, u"worktime"_qs, u"addtime"_qs, u"outtime"_qs};
    for (const char* header : {QT_TRANSLATE_NOOP("shifts::witem_screen", "班別代號"),
                               QT_TRANSLATE_NOOP("shifts::witem_screen", "班別名稱"),
                               QT_TRANSLATE_NOOP("shifts::witem_screen", "上班時間"),
                               QT_TRANSLATE_NOOP("shifts::witem_screen", "下班時間"),
                               QT_TRANSLATE_NOOP("shifts::witem_screen", "上班時數"),
                               QT_TRANSLATE_NOOP("shifts::witem_screen", "加班進"),
                               QT_TRANSLATE_NOOP("shifts::witem_screen", "加班出")})
        c.headers << text(header);
    // The two sort choices, by code and by name, reuse the first two headers, so the headers must
    // be filled in before this line.
    c.entries = {{c.headers[0], u"worktype"_qs, framework::textKey(u"worktype"_qs)},
                 {c.headers[1], u"workname"_qs, framework::textKey(u"workname"_qs)}};
    return c;
}

} // namespace deruriro::shifts
