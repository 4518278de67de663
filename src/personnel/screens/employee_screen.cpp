/*
 * Shows and edits one employee: a header row from SALES_V and five buffered line views, shown in
 * grids on the pages. The constructor opens the data, finds the inputs by the prefix of their
 * object names and files them by field, sets up the grids and applies the settings; the order
 * matters, since later steps look up what earlier ones filed. From then on changes go into the row
 * sets, and refresh() redraws choices, computed boxes, grids and photo from them. prepareSave()
 * completes the record before it is written, and eventFilter() handles clicks and focus that the
 * widgets do not report by signal.
 */
#include "personnel/screens/employee_screen.h"

#include "core/date_format.h"
#include "core/field_lookup.h"
#include "core/field_text.h"
#include "core/mark_catalogue.h"
#include "core/messages.h"
#include "framework/help_rules.h"
#include "framework/lookup_rules.h"
#include "framework/screens/button_cell_delegate.h"
#include "framework/screens/char_units.h"
#include "framework/screens/choice_inputs.h"
#include "framework/screens/get_key.h"
#include "framework/screens/icons.h"
#include "framework/screens/lookup_inputs.h"
#include "framework/screens/number_tick_delegate.h"
#include "framework/screens/screen_windows.h"
#include "framework/screens/sorted_browse_list.h"
#include "framework/screens/text_inputs.h"
#include "output/screens/photo_input.h"
#include "personnel/attendance_totals.h"
#include "personnel/employee_lists.h"
#include "personnel/employee_windows.h"
#include "personnel/screens/applicant_take.h"
#include "personnel/screens/attachment_window.h"
#include "personnel/screens/attendance_totals_dialog.h"
#include "personnel/screens/code_list_box.h"
#include "personnel/screens/data_sheet_print_screen.h"
#include "personnel/screens/employee_browse_list.h"
#include "personnel/screens/employee_help_windows.h"
#include "personnel/screens/employee_search_screen.h"
#include "personnel/screens/getstur_dialog.h"
#include "personnel/screens/photo_window.h"
#include "platform/db/document.h"
#include "platform/text/big5_width.h"

#include "ui_employee_screen.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QRegularExpressionValidator>
#include <QStyledItemDelegate>
#include <QTimer>
#include <QToolButton>

namespace deruriro::personnel {
namespace {

const QString kMainView = u"SALES_V"_qs;

// Letters typed into the box come out upper case, the cursor where it was.
void typeUpperCase(QLineEdit* box)
{
    // Null is accepted so that callers can pass the result of a qobject_cast straight in.
    if (!box)
        return;
    // textEdited comes from the user's typing and not from setText(), so the replacement below
    // does not call this handler again.
    QObject::connect(box, &QLineEdit::textEdited, box, [box](const QString& text) {
        const QString upper = framework::typedInUpperCase(text);
        if (upper == text)
            return;
        // setText() puts the cursor at the end, so its place is read first. A letter typed at
        // position 2 of a longer text would otherwise send the next letter to the end.
        const int cursor = box->cursorPosition();
        box->setText(upper);
        box->setCursorPosition(cursor);
    });
}


// A read-only column that shows a field of the pay item the line's code names.
class PayItemDelegate : public QStyledItemDelegate {
public:
    // Holds a reference to the caller's pointer, not a copy, so a table opened or changed later is
    // seen at the next paint. The pointer itself must outlive the delegate.
    PayItemDelegate(db::RowSet*& sitem, QString shown, QObject* parent)
        : QStyledItemDelegate(parent), sitem_(sitem), shown_(std::move(shown))
    {
    }

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        // The cell's own text is the item code, as the column is sourced from sitemno. Clearing it
        // first leaves the cell blank, and not showing the code, when there is no table or the
        // code is blank.
        option->text.clear();
        if (!sitem_)
            return;
        const QString code = index.data(Qt::EditRole).toString();
        if (text::trimBlanks(code).isEmpty())
            return;
        // A code that cannot be looked up gives an empty cell and no message, since this runs
        // while the grid paints.
        const db::Result<db::Value> v =
            core::getfldname(db::Value::character(code), *sitem_, u"sitemno", shown_);
        option->text = v ? text::trimRight(v->toText()) : QString();
    }

private:
    db::RowSet*& sitem_;
    QString shown_;
};

// Positions within kFamilyColumns counted from 0: famlive is 3, faminsu 7 and famidno 8. A column
// put in or moved in that table must be followed here, or the editors land on the wrong fields.
constexpr int kFamilyLivingColumn = 3;
constexpr int kFamilyInsuredColumn = 7;
constexpr int kFamilyIdColumn = 8;

// The grid columns of the four free pages: header, field.
struct Column {
    // The untranslated source text, only marked for translation here; columnLists() translates it
    // when the grids are set up.
    const char* caption;
    const char16_t* field;
};
const Column kEmploymentColumns[] = {
    {QT_TRANSLATE_NOOP("deruriro::personnel::EmployeeScreen", "項次"), u"line_no"},
    {QT_TRANSLATE_NOOP("deruriro::personnel::EmployeeScreen", "任職機構名稱"), u"befcom"},
    {QT_TRANSLATE_NOOP("deruriro::personnel::EmployeeScreen", "起"), u"befstart"},
    {QT_TRANSLATE_NOOP("deruriro::personnel::EmployeeScreen", "訖"), u"befend"},
    {QT_TRANSLATE_NOOP("deruriro::personnel::EmployeeScreen", "任職單位"), u"befdept"},
    {QT_TRANSLATE_NOOP("deruriro::personnel::EmployeeScreen", "職務"), u"befposin"},
    {QT_TRANSLATE_NOOP("deruriro::personnel::EmployeeScreen", "待遇"), u"befpay"},
    {QT_TRANSLATE_NOOP("deruriro::personnel::EmployeeScreen", "離職原因"), u"befrem"}};
const Column kFamilyColumns[] = {
    {QT_TRANSLATE_NOOP("deruriro::personnel::EmployeeScreen", "項次"), u"line_no"},
    {QT_TRANSLATE_NOOP("deruriro::personnel::EmployeeScreen", "稱謂"), u"famp"},
    {QT_TRANSLATE_NOOP("deruriro::personnel::EmployeeScreen", "姓名"), u"famname"},
    {QT_TRANSLATE_NOOP("deruriro::personnel::EmployeeScreen", "存/歿"), u"famlive"},
    {QT_TRANSLATE_NOOP("deruriro::personnel::EmployeeScreen", "出生日期"), u"fambdate"},
    {QT_TRANSLATE_NOOP("deruriro::personnel::EmployeeScreen", "職業"), u"famposn"},
    {QT_TRANSLATE_NOOP("deruriro::personnel::EmployeeScreen", "就職或就學機關"), u"famcom"},
    {QT_TRANSLATE_NOOP("deruriro::personnel::EmployeeScreen", "眷"), u"faminsu"},
    {QT_TRANSLATE_NOOP("deruriro::personnel::EmployeeScreen", "身份證號"), u"famidno"},
    {QT_TRANSLATE_NOOP("deruriro::personnel::EmployeeScreen", "加保日期"), u"insubdate"},
    {QT_TRANSLATE_NOOP("deruriro::personnel::EmployeeScreen", "退保日期"), u"insuedate"},
    {QT_TRANSLATE_NOOP("deruriro::personnel::EmployeeScreen", "福利扣抵"), u"famdis"}};
const Column kTrainingColumns[] = {
    {QT_TRANSLATE_NOOP("deruriro::personnel::EmployeeScreen", "項次"), u"line_no"},
    {QT_TRANSLATE_NOOP("deruriro::personnel::EmployeeScreen", "訓練類別"), u"tkind"},
    {QT_TRANSLATE_NOOP("deruriro::personnel::EmployeeScreen", "課程編號"), u"trplano"},
    {QT_TRANSLATE_NOOP("deruriro::personnel::EmployeeScreen", "起"), u"tbegdate"},
    {QT_TRANSLATE_NOOP("deruriro::personnel::EmployeeScreen", "訖"), u"tenddate"},
    {QT_TRANSLATE_NOOP("deruriro::personnel::EmployeeScreen", "訓練心得"), u"trem"}};
// docpath stands twice: column 3 shows the file name and column 4 exists to carry the button, so
// it needs some field as its source. The two constants below must keep to these positions.
const Column kDocumentColumns[] = {
    {QT_TRANSLATE_NOOP("deruriro::personnel::EmployeeScreen", "項次"), u"line_no"},
    {QT_TRANSLATE_NOOP("deruriro::personnel::EmployeeScreen", "資料類別"), u"dockind"},
    {QT_TRANSLATE_NOOP("deruriro::personnel::EmployeeScreen", "附件摘要"), u"docrem"},
    {QT_TRANSLATE_NOOP("deruriro::personnel::EmployeeScreen", "附件檔名"), u"docpath"},
    {QT_TRANSLATE_NOOP("deruriro::personnel::EmployeeScreen", "附件內容"), u"docpath"}};
constexpr int kDocumentPathColumn = 3;
constexpr int kDocumentButtonColumn = 4;

// Both lists are filled in one pass, so entry i of the fields and entry i of the captions belong
// to the same column. The array length is deduced, so a table can grow without a count to
// maintain.
template <size_t N> std::pair<QStringList, QStringList> columnLists(const Column (&columns)[N])
{
    QStringList fields, captions;
    for (const Column& c : columns) {
        fields << QString::fromUtf16(c.field);
        captions << EmployeeScreen::tr(c.caption);
    }
    return {fields, captions};
}

// The date fields that take today's date as they are entered empty.
const char16_t* const kTodayOnEntry[] = {u"startdate", u"labordate", u"npbdate", u"npedate", u"lastsdd"};
// The fields typed with the day-count mask.
const char16_t* const kDayFields[] = {u"spday", u"workday", u"sday",   u"eday",   u"dday",    u"hday",
                                      u"fday",  u"spdayt",  u"maday",  u"pday",   u"dother1", u"dother2"};

} // namespace

// A list input over a field: the values it stores and the texts it shows, one for one.
struct EmployeeScreen::Choice {
    framework::Combo* box = nullptr;
    // The header field the choice is stored in, taken from the object name after "combo_".
    QString field;
    // Entry i is the value stored when item i of the box is chosen, so the order must match the
    // box.
    QStringList values;
    bool firstCharacter = false; // the default shift keeps the code's first character
};

// If the main view or one of the line views cannot be opened, the opening is refused and the
// constructor returns early. The inputs, grids and choices are then not set up, which is why later
// code tests header_ or openingRefused().
EmployeeScreen::EmployeeScreen(framework::ScreenHost& host, QWidget* parent)
    : RecordScreen(host, u"sales"_qs, parent), ui_(std::make_unique<Ui::EmployeeScreen>())
{
    ui_->setupUi(form());
    pages_ = ui_->pageframe1;
    // Read before applySettings(), which builds the validators and display texts of the day counts
    // from it.
    dayMask_ = dayCountMask(services().settings);
    // Photo and attachment browsing, and the enlarged photo window, share this one callable. Code
    // here that calls it first checks that it is set.
    chooseFile = [this](const QString& prompt, const QString& accept) { return chooseJpgFile(window(), prompt, accept); };
    db::Result<db::RowSet*> main = session().open(kMainView, db::Buffering::Row);
    if (!main) {
        refuseOpening(main.error());
        return;
    }
    header_ = *main;
    // The slots stand in the order of kEmployeeLineViews, and view i is stored through slot i. A
    // view added or moved there needs the same change here, or rows would end up under the wrong
    // page.
    db::RowSet** lineSlots[] = {&lines_.items, &lines_.employment, &lines_.family, &lines_.training,
                                &lines_.documents};
    for (size_t i = 0; i < kEmployeeLineViews.size(); ++i) {
        db::Result<db::RowSet*> view = session().open(QString::fromLatin1(kEmployeeLineViews[i]), db::Buffering::Table);
        if (!view) {
            refuseOpening(view.error());
            return;
        }
        *lineSlots[i] = *view;
    }
    // Unlike the views above, a failure here does not refuse the opening. The code that uses
    // sitem_ tests it first, so the screen works without pay item names and default amounts.
    if (db::Result<db::RowSet*> sitem = session().openTable(u"RZ"_qs, u"SITEM"_qs, db::Buffering::Row); sitem)
        sitem_ = *sitem;
    // takeForm() files the inputs that applySettings() looks up, and setUpGrids() fills the map
    // that refresh() walks, so these steps cannot change places freely.
    takeForm();
    setUpGrids();
    attachRecordControls();
    applySettings();
    setAddressButtons(false);
    refresh();
}

// Cuts the connections from the application object while the screen is still whole, so that a
// signal from it cannot arrive during the destruction of the members.
EmployeeScreen::~EmployeeScreen() { disconnect(qApp, nullptr, this, nullptr); }

// Null for a page without a grid. Pages 3, 5, 6, 7 and 9 have one once setUpGrids() has run.
framework::LineGrid* EmployeeScreen::lineGrid(int page) const
{
    const auto it = grids_.find(page);
    return it == grids_.end() ? nullptr : it->second;
}

QWidget* EmployeeScreen::inputOf(const QString& f) const
{
    const auto it = inputs_.find(f);
    return it == inputs_.end() ? nullptr : it->second;
}

QLabel* EmployeeScreen::captionOf(const QString& f) const
{
    const auto it = captions_.find(f);
    return it == captions_.end() ? nullptr : it->second;
}

// Counts from 1, as runAddressInput() does, while the array counts from 0: button 2 is
// address_[1]. Other numbers give null.
QToolButton* EmployeeScreen::addressButton(int which) const { return which == 1 || which == 2 ? address_[which - 1] : nullptr; }
QWidget* EmployeeScreen::recalcButton() const { return recalc_; }
// Counts from 0: years, months, days. Other numbers give null.
QLineEdit* EmployeeScreen::seniorityBox(int which) const { return which >= 0 && which < 3 ? seniority_[which] : nullptr; }

bool EmployeeScreen::editable() const
{
    // machine() is not const, hence the cast; only the state is read from it.
    return framework::inputsEditable(const_cast<EmployeeScreen*>(this)->machine().state());
}

// An empty text means there is nothing to say. Callers such as checkIdNumber() can therefore pass
// on an answer without testing it.
void EmployeeScreen::showMessage(const core::Message& message)
{
    if (!message.text.isEmpty())
        core::msgbox(services().messages, message);
}

// -- the form

void EmployeeScreen::takeForm()
{
    const framework::CharUnits chars(form()->font());
    pages_->setMinimumWidth(chars.columnsToPixels(100));
    for (QWidget* w : form()->findChildren<QWidget*>()) {
        // boxChars is a property set on the form; widgets without it keep their size. The width is
        // that many character columns plus 12 pixels. In a GetKey only the text box inside is
        // fixed, so its caption is not squeezed, while another widget just gets an upper limit.
        const QVariant boxChars = w->property("boxChars");
        if (!boxChars.isValid())
            continue;
        const int width = chars.columnsToPixels(boxChars.toInt()) + 12;
        if (auto* key = qobject_cast<framework::GetKey*>(w))
            key->textBox()->setFixedWidth(width);
        else
            w->setMaximumWidth(width);
    }

    // The key input is filed by hand, since its object name does not start with the "getkey_" the
    // loop below looks for.
    inputs_[u"salesno"_qs] = ui_->fgetkey1->textBox();
    captions_[u"salesno"_qs] = ui_->fgetkey1->label();
    for (framework::GetKey* key : form()->findChildren<framework::GetKey*>()) {
        if (!key->objectName().startsWith(u"getkey_"))
            continue; // the key input, and the photo's own path box
        // Drops the seven characters of "getkey_", so "getkey_idno" is filed under idno. The rest
        // of the object name must therefore be the field name exactly.
        const QString f = key->objectName().mid(7);
        inputs_[f] = key->textBox();
        // An input above the pages keeps its own label as caption and is done here.
        if (!pages_->isAncestorOf(key)) {
            captions_[f] = key->label();
            continue;
        }
        // On the pages the captions stand in a grid column of their own.
        QLabel* caption = form()->findChild<QLabel*>(u"label_"_qs + f);
        // The label inside the key is hidden below, so the text does not show twice. Without a
        // separate label the caption becomes empty and captions_ gets no entry, and captionOf()
        // then answers null.
        key->setCaption(caption ? caption->text() : QString());
        key->label()->hide();
        if (caption)
            captions_[f] = caption;
    }
    for (framework::ChkBox* box : form()->findChildren<framework::ChkBox*>())
        if (box->objectName().startsWith(u"chk_"))
            inputs_[box->objectName().mid(4)] = box;
    inputs_[u"remark"_qs] = ui_->textget_remark;
    inputs_[u"fam"_qs] = ui_->fam_total;
    captions_[u"fam"_qs] = ui_->label_fam;
    takeChoices();

    seniority_[0] = ui_->years_computed;
    seniority_[1] = ui_->months_computed;
    seniority_[2] = ui_->days_computed;
    other_[0] = ui_->other1_name;
    other_[1] = ui_->other2_name;
    deptName_ = ui_->deptname_shown;
    bankName_ = ui_->bankname_shown;
    lateCaption_ = ui_->label_latert;
    earlyCaption_ = ui_->label_earlyt;
    address_[0] = ui_->cmdaddr1;
    address_[1] = ui_->cmdaddr2;
    recalc_ = ui_->cmdrecalc;
    photo_ = ui_->getimage1;
    // Needs inputs_, address_ and photo_ filled, combos included, because it looks up boxes by
    // field name and uses several of them without a test for null.
    wireInputs();
    // The boxes were sized and the page captions hidden after the form's layouts had measured the
    // inputs; measured again, the window opens at the size the pages need.
    for (QWidget* w : form()->findChildren<QWidget*>())
        w->updateGeometry();
}

void EmployeeScreen::takeChoices()
{
    // The lists over the code tables, each read once as the screen is made.
    db::Database& db = services().database;
    // The code lists have to be read before the loop below, which copies their codes into the
    // choices. They are also kept as members, since showComputed() asks them for the name of the
    // stored code.
    departments_ = ui_->combo_deptno;
    ui_->combo_deptno->read(db);
    banks_ = ui_->combo_bankno;
    // A table that cannot be read is passed over without a message, and its list gets no rows from
    // here.
    const auto fill = [&db](CodeListBox* list, const QString& table, const QString& code, const QStringList& texts) {
        if (db::Result<std::vector<CodeRow>> rows = codeRows(db, table, code, texts))
            list->setRows(std::move(*rows));
    };
    fill(ui_->combo_jobno, u"JOBGRADE"_qs, u"jobno"_qs, {u"jobgrade"_qs});
    fill(ui_->combo_worktype, u"WITEM"_qs, u"worktype"_qs, {u"start"_qs, u"end"_qs});
    fill(banks_, u"BANK"_qs, u"bankno"_qs, {u"bankname"_qs});

    for (framework::Combo* box : form()->findChildren<framework::Combo*>()) {
        if (!box->objectName().startsWith(u"combo_"))
            continue;
        auto c = std::make_unique<Choice>();
        c->box = box;
        c->field = box->objectName().mid(6);
        // The stored values come from one of three sources: the codes of a code list, the form's
        // storedValues property, or, if the source tried gives nothing, the shown texts
        // themselves.
        if (auto* list = qobject_cast<CodeListBox*>(box))
            c->values = list->codes();
        else
            c->values = box->property("storedValues").toStringList();
        if (c->values.isEmpty()) // a list that stores the text chosen
            for (int i = 0; i < box->count(); ++i)
                c->values << box->itemText(i);
        // worktype stores a shortened code, so showChoices() and the handler in init() have to
        // convert between it and the full codes listed.
        c->firstCharacter = c->field == u"worktype";
        inputs_[c->field] = box;
        if (QLabel* caption = form()->findChild<QLabel*>(u"label_"_qs + c->field))
            captions_[c->field] = caption;
        // The choices are held by pointer so that each stays at its address as the vector grows;
        // init() hands those addresses to its handlers.
        choices_.push_back(std::move(c));
    }
}

void EmployeeScreen::wireInputs()
{
    // A field whose input is not a line edit casts to null, which typeUpperCase() ignores.
    for (const char16_t* f : {u"salesno", u"idno", u"incardno", u"akind", u"otherdrvid", u"langoth", u"carrierno"})
        typeUpperCase(qobject_cast<QLineEdit*>(inputOf(QString::fromUtf16(f))));
    // eventFilter() needs these boxes for the right click on idno and idmark, the focus on
    // datadate and startdate, and the new seniority when startdate is left.
    for (const char16_t* f : {u"datadate", u"birthdate", u"startdate", u"leftdate", u"idno", u"idmark"})
        inputOf(QString::fromUtf16(f))->installEventFilter(this);
    connect(ui_->cmdint, &QPushButton::clicked, this, &EmployeeScreen::takeApplicantAction);
    connect(ui_->cmdrecalc, &QPushButton::clicked, this, &EmployeeScreen::recalculateTotals);
    connect(ui_->structureButton, &QPushButton::clicked, this, &EmployeeScreen::openStructureDialog);
    for (QToolButton* calendar : form()->findChildren<QToolButton*>()) {
        if (!calendar->objectName().startsWith(u"cmdcal_"))
            continue;
        calendar->setIcon(framework::buttonIcon("x-office-calendar", "zvcala2.gif"));
        // The field name is cut from the button's name and copied into the handler:
        // "cmdcal_birthdate" calls chooseDate() with birthdate.
        connect(calendar, &QToolButton::clicked, this, [this, f = calendar->objectName().mid(7)] { chooseDate(f); });
    }
    // The index is captured by value and raised by one, as runAddressInput() counts from 1.
    for (int i = 0; i < 2; ++i)
        connect(address_[i], &QToolButton::clicked, this, [this, i] { runAddressInput(i + 1); });
    // The signal also comes when the box merely loses focus, so without the state test a record
    // only being looked at would be checked too.
    connect(ui_->getkey_idno->textBox(), &QLineEdit::editingFinished, this, [this] {
        if (editable())
            checkIdNumber();
    });
    // Either count updates the total. Both are read from the header row and not from the boxes:
    // stored counts of 2 and 3 give fam 5. fam is stored as well as shown, so it is saved with the
    // record.
    for (framework::GetKey* count : {ui_->getkey_people1, ui_->getkey_people2})
        connect(count->textBox(), &QLineEdit::editingFinished, this, [this] {
            if (!editable() || !header_->hasCurrentRow())
                return;
            const double total = header_->value("people1").toNumber() + header_->value("people2").toNumber();
            (void)header_->setValue("fam", db::Value::numeric(total));
            showComputed();
        });

    photo_->picture()->setToolTip(tr("按滑鼠二下可放大照片"));
    photo_->picture()->setEnabled(true);
    photo_->picture()->installEventFilter(this);
    // The screen's own browse: a picture inside the program folder is kept relative to it, and
    // one whose path cannot be kept is refused with the stored path left as it was.
    disconnect(photo_->browseButton(), &QPushButton::clicked, photo_, nullptr);
    // Connected after the input's own handler is cut; with both in place one click would run two
    // browses.
    connect(photo_->browseButton(), &QPushButton::clicked, this, &EmployeeScreen::browsePhoto);
}

// The fields, captions and mask run in parallel, one entry or mask character for each grid column.
// The grid is attached after they are set.
void EmployeeScreen::setUpGrid(framework::LineGrid* grid, const QStringList& fields, const QStringList& captions,
                               const QString& mask)
{
    grid->setColumnSources(fields);
    grid->setCaptions(captions);
    grid->pbrowmark = mask;
    grid->attach(session(), services());
    // A grid wider than the page scrolls; the page keeps the width its inputs need.
    framework::RowSetGrid* g = grid->grid();
    // Ignored makes the layout disregard the grid's size hint, which would grow with its columns.
    // What it still asks for is the minimum of 60 character columns set next.
    g->setSizePolicy(QSizePolicy::Ignored, g->sizePolicy().verticalPolicy());
    g->setMinimumWidth(framework::CharUnits(g->font()).columnsToPixels(60));
}

void EmployeeScreen::setUpGrids()
{
    const AmountsShown amounts = amountsShown(services().settings);
    // Page 3: the code, its sign and name read from the pay items, the amount unless hidden.
    {
        // Three columns over the same code: the first edits it, and the delegates below turn the
        // other two into the item's sign and name.
        QStringList fields = {u"sitemno"_qs, u"sitemno"_qs, u"sitemno"_qs};
        QStringList captions = {tr("項目代號"), tr("+／-"), tr("項目名稱")};
        QString mask = u"100"_qs;
        // With the amount hidden the column is left out altogether, and the mask has to stay as
        // long as the field list: "100" for three columns, "1001" for four.
        if (amounts.basePay) {
            fields << u"payprice"_qs;
            captions << tr("預設金額");
            mask += u'1';
        }
        framework::LineGrid* grid = ui_->xbrowse_saitem_v;
        setUpGrid(grid, fields, captions, mask);
        framework::RowSetGrid* g = grid->grid();
        // A view does not take ownership of its delegates, so the grid is given as parent. sitem_
        // goes in by reference and is read at each paint.
        g->setItemDelegateForColumn(1, new PayItemDelegate(sitem_, u"itemtype"_qs, grid));
        g->setItemDelegateForColumn(2, new PayItemDelegate(sitem_, u"itemname"_qs, grid));
        grid->setLookupCellEditor(0, u"seeksitem"_qs, u"sitem"_qs, u"sitemno"_qs);
        grids_[3] = grid;
    }
    // Sets up a grid whose columns all have the same mask character. The mask is built from the
    // field count, so it fits a table of any length.
    const auto plain = [this](int page, framework::LineGrid* grid, std::pair<QStringList, QStringList> columns) {
        setUpGrid(grid, columns.first, columns.second, QString(columns.first.size(), u'1'));
        grids_[page] = grid;
        return grid;
    };
    plain(5, ui_->xbrowse_sacom_v, columnLists(kEmploymentColumns));
    framework::LineGrid* family = plain(6, ui_->xbrowse_safam_v, columnLists(kFamilyColumns));
    family->grid()->setItemDelegateForColumn(kFamilyInsuredColumn, new framework::NumberTickDelegate(family));
    // The editors are made with the parent the grid passes in. A combo limits the cell to the two
    // listed texts, while the id column below reuses the upper case typing of the form's boxes.
    family->setCellEditor(kFamilyLivingColumn, [](QWidget* parent) {
        auto* list = new QComboBox(parent);
        list->addItems({u"存"_qs, u"歿"_qs}); // the text chosen is what is stored
        return list;
    });
    family->setCellEditor(kFamilyIdColumn, [](QWidget* parent) {
        auto* box = new QLineEdit(parent);
        box->setFrame(false);
        typeUpperCase(box);
        return box;
    });
    plain(7, ui_->xbrowse_satran_v, columnLists(kTrainingColumns));
    {
        auto columns = columnLists(kDocumentColumns);
        framework::LineGrid* grid = ui_->xbrowse_sadoc_v;
        // The last character stands apart because the fifth column is a button and not a text to
        // type.
        setUpGrid(grid, columns.first, columns.second, u"11110"_qs);
        framework::RowSetGrid* g = grid->grid();
        // The delegate covers how the column looks; the click itself is caught in eventFilter() by
        // column number.
        g->setItemDelegateForColumn(kDocumentButtonColumn, new framework::ButtonCellDelegate(tr("瀏灠"), grid));
        // The file name gives way so the line's button stays in sight.
        const auto narrow = [g] {
            const framework::CharUnits units(g->font());
            g->setColumnWidth(kDocumentPathColumn, units.columnsToPixels(30) + 12);
            g->setColumnWidth(kDocumentButtonColumn, units.columnsToPixels(8) + 12);
        };
        // The widths are set once now and again after a reset of the model or a change of its
        // headers, so that they hold when the rows are loaded anew.
        connect(grid->gridModel(), &QAbstractItemModel::modelReset, this, narrow);
        connect(grid->gridModel(), &QAbstractItemModel::headerDataChanged, this, narrow);
        narrow();
        // An item view receives its mouse events on the viewport, so a filter on the grid itself
        // would miss the clicks.
        documentCells_ = g->viewport();
        documentCells_->installEventFilter(this);
        grids_[9] = grid;
    }
    // Pairs each grid page with the row set behind it; the page numbers are the keys used in
    // grids_.
    const std::pair<int, db::RowSet*> followed[] = {
        {3, lines_.items}, {5, lines_.employment}, {6, lines_.family}, {7, lines_.training}, {9, lines_.documents}};
    for (const auto& [page, rows] : followed) {
        // Copied to a plain variable because before C++20 a lambda cannot capture a structured
        // binding. GridCell counts columns from 1 and cellEntered() from 0, so cell column 1
        // arrives as 0.
        db::RowSet* r = rows;
        followCells(grids_[page], {}, [this, r](const framework::GridCell& c) { cellEntered(r, c.row, c.column - 1); });
    }
}

// Fills in a line as its first cell is entered: a default amount on the pay items, a line number
// on the other grids. Nothing happens while the screen is not editable, while it is releasing, or
// for a row outside the set.
void EmployeeScreen::cellEntered(db::RowSet* rows, int row, int column)
{
    if (!editable() || !rows || row < 0 || row >= rows->rowCount() || releasing())
        return;
    if (rows == lines_.items) {
        if (column == 0 && sitem_) {
            // True means an amount was set, so the grid is redrawn just for that. An error is
            // passed over silently, as entering a cell should not bring up a message.
            const db::Result<bool> set = defaultAmountOnEntry(*rows, row, *sitem_);
            if (set && *set)
                lineGrid(3)->refresh();
        }
        return;
    }
    // Entering the first column asks for a number, and the grids are redrawn if the line received
    // one. The row set is not matched to its page here, so the loop goes through all of them.
    if (column == 0 && numberLineOnEntry(*rows, row))
        for (const auto& [page, grid] : grids_)
            grid->refresh();
}

// -- settings and what is computed

void EmployeeScreen::applySettings()
{
    const core::Settings& settings = services().settings;
    // With this mark on, prepareSave() writes the date, so the box is closed to typing. Disabling
    // its parent closes whatever else sits in the same input.
    if (settings.isOn(core::Mark::RecordDateOnSave))
        if (QWidget* date = inputOf(u"datadate"_qs))
            date->parentWidget()->setEnabled(false);
    // The settings decide separately whether the computed boxes and the typed year and month boxes
    // are seen. The typed ones are hidden through their parent so that their caption goes too.
    const SeniorityBoxes boxes = seniorityBoxes(settings);
    for (QLineEdit* box : seniority_)
        box->setVisible(boxes.computed);
    for (const char* name : {"days_equals", "days_label"})
        if (auto* w = form()->findChild<QWidget*>(QString::fromLatin1(name)))
            w->setVisible(boxes.computed);
    for (const char16_t* name : {u"tyear", u"tmonth"})
        if (QWidget* box = inputOf(QString::fromUtf16(name)))
            box->parentWidget()->setVisible(boxes.typed);
    const AmountsShown amounts = amountsShown(settings);
    if (!amounts.basePay)
        inputOf(u"salaryb"_qs)->hide();
    if (!amounts.insured) {
        inputOf(u"laboinsu"_qs)->hide();
        inputOf(u"healinsu"_qs)->hide();
    }
    // The day counts take the figures of setting 1:273.
    const int decimals = maskDecimals(dayMask_);
    // The point and the decimals come out of the same room: with 2 decimals there are 9 - 2 = 7
    // whole digits, so 1234567.89 fills 10 characters. Without decimals all 10 can be whole
    // digits. The sign is not counted.
    const int whole = decimals == 0 ? 10 : 9 - decimals;
    const QRegularExpression pattern(decimals == 0 ? u"-?[0-9]{0,%1}"_qs.arg(whole)
                                                   : u"-?[0-9]{0,%1}(\\.[0-9]{0,%2})?"_qs.arg(whole).arg(decimals));
    for (const char16_t* name : kDayFields)
        if (auto* box = qobject_cast<QLineEdit*>(inputOf(QString::fromUtf16(name)))) {
            // Every part of the pattern is optional, so an empty box is accepted as well as a full
            // number. The box owns its validator.
            box->setValidator(new QRegularExpressionValidator(pattern, box));
            binder().setDisplayText(box, [mask = dayMask_](const db::Value& v) { return maskedText(v.toNumber(), mask); });
        }
    // startdate already has this filter from wireInputs(). Qt moves a filter that is installed
    // again and does not call it twice.
    for (const char16_t* f : kTodayOnEntry)
        if (QWidget* box = inputOf(QString::fromUtf16(f)))
            box->installEventFilter(this);
    // These labels are also the source from which writeComputed() stores other1 and other2, so
    // they must be set before a record is saved.
    const OtherNames names = otherNames(settings);
    other_[0]->setText(names.other1);
    other_[1]->setText(names.other2);
}

// Fills the boxes that are worked out and not bound to a field, without writing to the record;
// writeComputed() does that at saving. With no current row they are emptied.
void EmployeeScreen::showComputed()
{
    if (!header_)
        return;
    const bool row = header_->hasCurrentRow();
    if (auto* fam = qobject_cast<QLineEdit*>(inputOf(u"fam"_qs)))
        fam->setText(row ? QString::number(header_->value("fam").toNumber()) : QString());
    const QDate today = services().settings.date(u"_xtoday");
    const QDate start = row ? header_->value("startdate").toDate() : QDate();
    // The start date box as typed, when it is being typed.
    QDate shownStart = start;
    // While editing, the text in the box goes before the stored date, so the seniority follows
    // what is typed. A text that does not read as a date in the current format leaves the stored
    // date in use.
    if (auto* box = qobject_cast<QLineEdit*>(inputOf(u"startdate"_qs)); box && editable()) {
        const db::FieldDef def{u"startdate"_qs, db::FieldType::Date, 0, 0};
        const db::Result<db::Value> typed = core::typedValue(def, box->text(), services().environment.dateFormat());
        if (typed)
            shownStart = typed->toDate();
    }
    const Seniority s = seniorityOn(shownStart, today);
    // An invalid start date gives blank boxes and not zeros, which would look like someone who
    // started today.
    seniority_[0]->setText(shownStart.isValid() ? QString::number(s.years) : QString());
    seniority_[1]->setText(shownStart.isValid() ? QString::number(s.months) : QString());
    seniority_[2]->setText(shownStart.isValid() ? QString::number(s.days) : QString());
    deptName_->setText(row ? departments_->nameOf(header_->value("deptno").toText()) : QString());
    bankName_->setText(row ? banks_->nameOf(header_->value("bankno").toText()) : QString());
    // Read anew at each call. If that fails, the two captions keep the text they had.
    const db::Result<LateEarlyCaptions> captions = lateEarlyCaptions(services().database, services().settings);
    if (captions) {
        lateCaption_->setText(captions->late);
        earlyCaption_->setText(captions->early);
    }
}

void EmployeeScreen::showChoices()
{
    // Makes the handler in init() ignore the boxes while their indexes are set, so that showing a
    // record cannot write to it.
    showingChoices_ = true;
    for (const auto& c : choices_) {
        QString stored;
        if (header_ && header_->hasCurrentRow()) {
            const db::Value& v = header_->value(c->field);
            // A number is compared as text, and 0 counts as nothing chosen: 2 becomes "2" and 0
            // becomes the empty text. Character values lose their trailing blanks, which would
            // otherwise keep them from matching.
            stored = v.type() == db::FieldType::Character ? text::trimRight(v.toText())
                                                          : (v.toNumber() == 0 ? QString() : QString::number(v.toNumber()));
        }
        int index = -1;
        for (int i = 0; i < c->values.size(); ++i) {
            const QString& value = c->values[i];
            // Where only the short shift is stored, a listed code matches when its short form is
            // the same. Several codes can share one, and the first in the list is then shown.
            if (value == stored || (c->firstCharacter && !stored.isEmpty() && defaultShiftOf(value) == stored)) {
                index = i;
                break;
            }
        }
        // Index -1 leaves the box with nothing selected, which is what a stored value outside the
        // list looks like.
        c->box->setCurrentIndex(index);
    }
    showingChoices_ = false;
}

QAbstractButton* EmployeeScreen::structureButton() const { return ui_->structureButton; }

void EmployeeScreen::openStructureDialog()
{
    // The dialog works on the row set the pay item grid shows, found in this session by name, so
    // the grid is redrawn once it closes.
    db::RowSet* payItems = session().find(u"SAITEM_V");
    if (!payItems || !framework::inputsEditable(framework::ScreenState(condflag())))
        return;
    framework::execModalScreen(new GetsturDialog(host(), *payItems), this);
    grids_[3]->refresh();
}

// The common way to bring the screen in line with the row sets after an action. The base class
// goes first; then come the parts it does not know: choices, computed boxes, grids and photo. A
// stored photo path is resolved against the program folder.
void EmployeeScreen::refresh()
{
    RecordScreen::refresh();
    ui_->structureButton->setEnabled(framework::inputsEditable(framework::ScreenState(condflag())));
    showChoices();
    showComputed();
    for (const auto& [page, grid] : grids_)
        grid->refresh();
    if (photo_ && header_ && header_->hasCurrentRow())
        photo_->picture()->showFile(
            storedPathFile(header_->value("photopath").toText(), services().environment.programFolder()));
}

void EmployeeScreen::init(std::optional<framework::MenuPosition> position)
{
    // Qt calls the filter installed last first, and installing one again moves it to the front.
    // The two boxes below are therefore handled after this call and not before it.
    RecordScreen::init(position);
    // The help windows open on a right click in any state: ahead of the input gate, which keeps
    // the clicks of an input out of reach.
    for (const char16_t* f : {u"idno", u"idmark"})
        if (QWidget* box = inputOf(QString::fromUtf16(f)))
            box->installEventFilter(this);
    // After a refused opening header_ may be null, and the handlers below use it without a test.
    if (openingRefused())
        return;
    for (const auto& c : choices_) {
        Choice* choice = c.get();
        // activated is sent when the user picks an item and not when code sets the index. The
        // captured pointer stays valid because choices_ keeps the object.
        connect(choice->box, &QComboBox::activated, this, [this, choice](int index) {
            if (showingChoices_ || !editable() || !header_->hasCurrentRow() || index < 0)
                return;
            QString value = choice->values.value(index);
            if (choice->firstCharacter)
                value = defaultShiftOf(value);
            // The field's present type decides how the choice is stored. In a numeric field an
            // empty value becomes 0, which showChoices() turns back into the empty text.
            const db::Value& current = header_->value(choice->field);
            const db::Value typed = current.type() == db::FieldType::Character
                                        ? db::Value::character(value)
                                        : db::Value::numeric(value.toDouble());
            if (db::Status s = header_->setValue(choice->field, typed); !s)
                showMessage({core::MessageKind::Information, s.error().message});
            showComputed();
        });
    }
}

void EmployeeScreen::setAddressButtons(bool enabled)
{
    for (QToolButton* b : address_)
        if (b)
            b->setEnabled(enabled);
}

// Stores the day part of the seniority and the two names shown on the form. prepareSave() calls
// this only for a changed record, so that saving an untouched one does not alter it.
void EmployeeScreen::writeComputed()
{
    if (!header_->hasCurrentRow())
        return;
    const QDate today = services().settings.date(u"_xtoday");
    const Seniority s = seniorityOn(header_->value("startdate").toDate(), today);
    (void)header_->setValue("tduring", db::Value::numeric(s.days));
    (void)header_->setValue("other1", db::Value::character(other_[0]->text()));
    (void)header_->setValue("other2", db::Value::character(other_[1]->text()));
}

// -- the toolbar

void EmployeeScreen::newAction()
{
    if (!machine().allows(framework::RecordEvent::New))
        return;
    // The buttons are opened ahead of the base class's step and closed again if the screen did not
    // end up adding.
    setAddressButtons(true);
    RecordScreen::newAction();
    if (machine().state() != framework::ScreenState::Adding)
        setAddressButtons(false);
}

void EmployeeScreen::editAction()
{
    if (!machine().allows(framework::RecordEvent::Edit))
        return;
    // Same order as for a new record, with Editing as the state that must be reached.
    setAddressButtons(true);
    RecordScreen::editAction();
    if (machine().state() != framework::ScreenState::Editing)
        setAddressButtons(false);
}

void EmployeeScreen::undoAction()
{
    if (!machine().allows(framework::RecordEvent::UndoStarted))
        return;
    setAddressButtons(false);
    RecordScreen::undoAction();
}

// Completes the record in a fixed order: the base checks, the employee number, the record date,
// the computed fields, then the lines. False stops the save.
bool EmployeeScreen::prepareSave()
{
    if (!header_ || !RecordScreen::prepareSave())
        return false;
    const QString number = text::trimRight(header_->value("salesno").toText());
    // A number of nothing but blanks counts as empty. The key input gets the focus so that the
    // user can type it at once.
    if (text::trimBlanks(number).isEmpty()) {
        showMessage(blankEmployeeNumberMessage());
        focusKeyInput();
        return false;
    }
    // afterSave() opens them again if the screen still takes input.
    setAddressButtons(false);
    // Has to be asked before the date and the computed fields are written, since those writes
    // would themselves make the record look changed.
    const bool changed = recordChanged(*header_, lines_);
    if (changed && services().settings.isOn(core::Mark::RecordDateOnSave)) {
        (void)header_->setValue("datadate", db::Value::date(services().settings.date(u"_xtoday")));
        binder().refresh(); // the box shows it
    }
    // Read after the date may have been stamped, so the lines receive the record's new date and
    // not the old one.
    const QDate date = header_->value("datadate").toDate();
    if (changed) {
        writeComputed();
        if (db::Status s = prepareLinesForSave(lines_, number, date); !s) {
            showMessage({core::MessageKind::Information, s.error().message});
            return false;
        }
    }
    return true;
}

void EmployeeScreen::afterSave(db::SaveWord)
{
    // Depending on the state after the save the screen may go on taking input, and the address
    // buttons follow that.
    if (framework::inputsEditable(machine().state()))
        setAddressButtons(true);
    if (sitem_)
        sitem_->top();
    refresh();
}

void EmployeeScreen::queryAction()
{
    if (!machine().allows(framework::RecordEvent::QueryStarted))
        return;
    // The search runs inside the step given to query(). Its answer is kept as text in cSalesno and
    // also passed whole to the navigator, which shows the record.
    actions().query([this] {
        const framework::SearchAnswer answer = openEmployeeSearch(host(), this);
        cSalesno = framework::searchAnswerText(answer);
        navigator().showAnswer(answer);
    });
    refresh();
}

void EmployeeScreen::browseAction()
{
    // The list is built in a session of its own, apart from the row sets being shown here.
    db::DataSession list(services().database);
    const db::Result<db::RowSet*> rows = buildEmployeeBrowseList(list, u"salesbrs"_qs);
    if (!rows) {
        showMessage({core::MessageKind::Information, rows.error().message});
        return;
    }
    // Ten blanks stand for no choice and remain if the list is closed without one.
    cSalesno = QString(10, u' ');
    if (const std::optional<QString> chosen = framework::openSortedBrowseList(employeeBrowseList(host(), **rows), this))
        cSalesno = *chosen;
    // The browse list works on rows of this session, so they can be closed only after its window
    // has returned.
    list.close(u"salesbrs");
    navigator().showKey(cSalesno);
    refresh();
}

void EmployeeScreen::printAction()
{
    if (!header_ || !header_->hasCurrentRow())
        return;
    cSalesno = header_->value("salesno").toText();
    openDataSheetPrint(host(), *header_, this);
    refresh();
}

void EmployeeScreen::takeApplicantAction()
{
    // leaveLineGrids() stands last so that the grids are left only when the other conditions hold.
    // If they cannot be left, nothing is taken over.
    if (!editable() || !header_ || !lines_.employment || !lines_.family || !lines_.training || !leaveLineGrids())
        return;
    // Writes into the header and the employment, family and training lines directly, so a refresh
    // has to follow before the user sees it.
    if (!takeApplicant(*this, {*header_, *lines_.employment, *lines_.family, *lines_.training}))
        return;
    refresh();
    focusField(u"salesname"_qs);
}

void EmployeeScreen::recalculateTotals()
{
    if (!editable() || !header_ || !header_->hasCurrentRow())
        return;
    // No value means the dialog was left without a request, and the record stays as it is.
    const std::optional<TotalsRequest> asked = askAttendanceTotals(host(), this);
    if (!asked)
        return;
    const db::Result<std::vector<double>> totals
        = attendanceTotals(services().database, header_->value("salesno").toText(), *asked);
    if (!totals) {
        showMessage({core::MessageKind::Stop, totals.error().message});
        return;
    }
    // Total i belongs to entry i of attendanceTotalFields(), so the two must keep the same order
    // and length. The first field that refuses its value ends the loop; those before it keep their
    // new totals, and the refresh shows them.
    for (size_t i = 0; i < totals->size(); ++i)
        if (const db::Status set = header_->setValue(QLatin1String(attendanceTotalFields()[i].employeeField),
                                                     db::Value::numeric((*totals)[i]));
            !set) {
            showMessage({core::MessageKind::Stop, set.error().message});
            break;
        }
    refresh();
    focusField(u"workday"_qs);
}

void EmployeeScreen::focusField(const QString& field)
{
    QWidget* input = inputOf(field);
    if (!input)
        return;
    // An input on a page behind another cannot be seen, so its page is brought forward first. An
    // input outside the pages matches none, and the current page stays.
    for (int page = 0; page < pages_->count(); ++page)
        if (pages_->widget(page)->isAncestorOf(input))
            pages_->setCurrentIndex(page);
    input->setFocus(Qt::OtherFocusReason);
}

void EmployeeScreen::deleteAction()
{
    RecordScreen::deleteAction();
    refresh();
}

// -- the inputs' own behaviour

void EmployeeScreen::checkIdNumber()
{
    auto* box = qobject_cast<QLineEdit*>(inputOf(u"idno"_qs));
    if (!box || text::trimBlanks(box->text()).isEmpty())
        return;
    const QString own = header_->hasCurrentRow() ? header_->value("salesno").toText() : QString();
    // The namespace is spelled out because the member of the same name would otherwise hide the
    // free function.
    const db::Result<IdCheck> check = personnel::checkIdNumber(services().database, box->text(), own);
    if (!check) {
        showMessage({core::MessageKind::Information, check.error().message});
        return;
    }
    showMessage(idCheckMessage(*check));
}

void EmployeeScreen::runAddressInput(int which)
{
    if (which != 1 && which != 2)
        return;
    framework::PickWindows* windows = host().pickWindows;
    // A callable set in addressInput takes the place of the getaddr window. Past this test one of
    // the two exists, so windows can be used below without another check for null.
    if (!addressInput && !(windows && windows->has(u"getaddr"))) {
        showMessage({core::MessageKind::Information, tr("「地址輸入法」功能尚未建立")});
        return;
    }
    const std::optional<QString> answer =
        addressInput ? addressInput(this) : windows->open(u"getaddr", framework::PickRequest{{}, 5, 20, this});
    const QString field = which == 1 ? u"add1"_qs : u"add2"_qs;
    auto* box = qobject_cast<QLineEdit*>(inputOf(field));
    if (!box)
        return;
    box->setFocus();
    // The answer is added to the text already there. With a width of 60, a text of 58 columns and
    // an answer of 6 are cut to 60. With no answer the text stays, but the box still gets the
    // focus with the cursor at its end.
    if (answer) {
        // Cut at the field's width here: the box's validator would refuse a longer text whole.
        const int column = header_ ? header_->fieldIndex(field) : -1;
        // The width is taken from the field's definition, with 60 standing in when the field is
        // not found.
        const int width = column >= 0 ? header_->fields()[size_t(column)].field.width : 60;
        box->setText(text::cutToWidth(text::trimBlanks(box->text()) + *answer, width));
    }
    box->setCursorPosition(int(box->text().size()));
}

void EmployeeScreen::chooseDate(const QString& f)
{
    if (!editable() || !header_ || !header_->hasCurrentRow())
        return;
    (void)pickHeaderDate(header_, f);
    refresh();
}

void EmployeeScreen::openAttachment(int row)
{
    db::RowSet* docs = lines_.documents;
    if (!docs || row < 0 || row >= docs->rowCount())
        return;
    // Reads the fields at the given row without moving the current one, so merely looking at an
    // attachment leaves the position alone.
    const auto text = [&](const char* f) { return docs->valueAt(row, docs->fieldIndex(f)).toText(); };
    const QString path = storedPathFile(text("docpath"), services().environment.programFolder());
    // The window opens in any state, with condflag() telling it which. What it answers is stored
    // only if the screen is editable.
    const QString answer =
        framework::execModalScreen(new AttachmentWindow(host(), condflag(), text("dockind"), text("docrem"), path), this);
    if (!editable())
        return;
    const AttachmentText parts = splitAttachmentAnswer(answer);
    // setValue() writes to the current row, so the set is first moved to the line that was
    // clicked.
    if (docs->position() != row)
        docs->goTo(row);
    (void)docs->setValue("dockind", db::Value::character(parts.dockind));
    (void)docs->setValue("docrem", db::Value::character(parts.docrem));
    lineGrid(9)->refresh();
}

void EmployeeScreen::chooseAttachmentFile(int row)
{
    db::RowSet* docs = lines_.documents;
    if (!editable() || !docs || row < 0 || row >= docs->rowCount() || !chooseFile)
        return;
    const QString chosen = chooseFile(tr("請選一張圖形檔:"), tr("選擇"));
    if (chosen.isEmpty())
        return;
    const db::Result<QString> kept = pathToStore(chosen, services().environment.programFolder(), 60);
    // A path that cannot be kept is reported, and the line keeps the file it had.
    if (!kept) {
        showMessage({core::MessageKind::Information, kept.error().message});
        return;
    }
    if (docs->position() != row)
        docs->goTo(row);
    (void)docs->setValue("docpath", db::Value::character(*kept));
    lineGrid(9)->refresh();
}

void EmployeeScreen::browsePhoto()
{
    if (!editable() || !header_ || !header_->hasCurrentRow() || !chooseFile)
        return;
    const QString chosen = chooseFile(tr("請選一張圖形檔:"), tr("選擇"));
    if (!chosen.isEmpty()) {
        const db::Result<QString> kept = pathToStore(chosen, services().environment.programFolder(), 30);
        if (!kept)
            showMessage({core::MessageKind::Information, kept.error().message});
        else if (db::Status s = header_->setValue("photopath", db::Value::character(*kept)); !s)
            showMessage({core::MessageKind::Information, s.error().message});
    }
    refresh();
}

void EmployeeScreen::openEnlargedPhoto()
{
    if (!header_ || !header_->hasCurrentRow())
        return;
    // Needs a current row but no editing state. The window receives the header row set and the
    // file chooser, so the photo is read again when it closes.
    framework::execModalScreen(
        new PhotoWindow(host(), *header_, services().environment.programFolder(), chooseFile),
        this);
    refresh();
}

// Answers true for events dealt with here, which keeps them from the widget and the base class.
// Focus events go on to the base class even after they have been acted on.
bool EmployeeScreen::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type == QEvent::MouseButtonDblClick && photo_ && watched == photo_->picture()) {
        openEnlargedPhoto();
        return true;
    }
    if (type == QEvent::MouseButtonPress && static_cast<QMouseEvent*>(event)->button() == Qt::RightButton) {
        if (watched == inputOf(u"idno"_qs)) {
            framework::execModalScreen(
                new EmployeeHelpWindow(host(), u"salidno"_qs, idNumberHelpCaption(), idNumberHelpLines()), this);
            return true;
        }
        if (watched == inputOf(u"idmark"_qs)) {
            framework::execModalScreen(
                new EmployeeHelpWindow(host(), u"salidmk"_qs, idKindHelpCaption(), idKindHelpLines()), this);
            return true;
        }
    }
    if (documentCells_ && watched == documentCells_) {
        framework::RowSetGrid* g = lineGrid(9)->grid();
        if (type == QEvent::MouseButtonRelease || type == QEvent::MouseButtonDblClick) {
            // The event was sent to the viewport, so its position is already in the coordinates
            // indexAt() expects.
            const QModelIndex at = g->indexAt(static_cast<QMouseEvent*>(event)->position().toPoint());
            if (at.isValid() && at.column() == kDocumentButtonColumn && type == QEvent::MouseButtonRelease) {
                // Opened from the event loop, so that the modal window does not run inside the
                // handling of this click. The row is copied because the index may not stay valid
                // until then.
                QTimer::singleShot(0, this, [this, row = at.row()] { openAttachment(row); });
                return true;
            }
            // A single click on the file name is left to the grid; only the double click asks for
            // a new file.
            if (at.isValid() && at.column() == kDocumentPathColumn && type == QEvent::MouseButtonDblClick) {
                QTimer::singleShot(0, this, [this, row = at.row()] { chooseAttachmentFile(row); });
                return true;
            }
        }
    }
    if (type == QEvent::FocusIn && editable() && header_ && header_->hasCurrentRow()) {
        // An empty date box entered takes today's date.
        const auto takesToday = [&](const QString& f) {
            if (watched != inputOf(f))
                return false;
            // With the mark on, prepareSave() sets this date, so entering the box must not.
            if (f == u"datadate" && services().settings.isOn(core::Mark::RecordDateOnSave))
                return false;
            return true;
        };
        QStringList dates = {u"datadate"_qs};
        for (const char16_t* f : kTodayOnEntry)
            dates << QString::fromUtf16(f);
        // takesToday() comes first because it proves that the watched object is this field's box
        // before it is cast. Both the stored date and the text must be empty, so a half-typed date
        // is not overwritten. The text is set along with the field so that today's date shows at
        // once.
        for (const QString& f : dates)
            if (takesToday(f) && !header_->value(f).toDate().isValid()
                && text::trimBlanks(qobject_cast<QLineEdit*>(watched)->text()).isEmpty()) {
                (void)header_->setValue(f, db::Value::date(services().settings.date(u"_xtoday")));
                qobject_cast<QLineEdit*>(watched)->setText(
                    core::formatDate(services().settings.date(u"_xtoday"), services().environment.dateFormat()));
            }
    }
    // Put off until the box has finished with the event, so that the seniority is worked out from
    // the text it ends up with.
    if (type == QEvent::FocusOut && watched == inputOf(u"startdate"_qs))
        QTimer::singleShot(0, this, [this] { showComputed(); });
    return RecordScreen::eventFilter(watched, event);
}

void registerEmployeeScreens(framework::ScreenHost&, framework::ScreenCatalogue& catalogue)
{
    // The factory uses the host it is called with, so the one given at registration is not needed.
    // The list of numbers is ignored, as this screen has no variants.
    catalogue.add(u"sales"_qs, [](framework::ScreenHost& h, const std::vector<int>&) { return new EmployeeScreen(h); });
}

} // namespace deruriro::personnel
