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
#include "framework/screens/help_bar.h"
#include "framework/screens/icons.h"
#include "framework/screens/lookup_cell.h"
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
#include "personnel/screens/attendance_totals_dialog.h"
#include "personnel/screens/code_list_box.h"
#include "personnel/screens/data_sheet_print_screen.h"
#include "personnel/screens/employee_browse_list.h"
#include "personnel/screens/employee_help_windows.h"
#include "personnel/screens/employee_search_screen.h"
#include "platform/db/document.h"
#include "platform/text/big5_width.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QRegularExpressionValidator>
#include <QStyledItemDelegate>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace deruriro::personnel {
namespace {

const QString kMainView = u"SALES_V"_qs;

QString field(const char16_t* view, const char16_t* name)
{
    return QString::fromUtf16(view) + u'.' + QString::fromUtf16(name);
}

// Letters typed into the box come out upper case, the cursor where it was.
void typeUpperCase(QLineEdit* box)
{
    QObject::connect(box, &QLineEdit::textEdited, box, [box](const QString& text) {
        const QString upper = framework::typedInUpperCase(text);
        if (upper == text)
            return;
        const int cursor = box->cursorPosition();
        box->setText(upper);
        box->setCursorPosition(cursor);
    });
}


// A read-only column that shows a field of the pay item the line's code names.
class PayItemDelegate : public QStyledItemDelegate {
public:
    PayItemDelegate(db::RowSet*& sitem, QString shown, QObject* parent)
        : QStyledItemDelegate(parent), sitem_(sitem), shown_(std::move(shown))
    {
    }

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        option->text.clear();
        if (!sitem_)
            return;
        const QString code = index.data(Qt::EditRole).toString();
        if (text::trimBlanks(code).isEmpty())
            return;
        const db::Result<db::Value> v =
            core::getfldname(db::Value::character(code), *sitem_, u"sitemno", shown_);
        option->text = v ? text::trimRight(v->toText()) : QString();
    }

private:
    db::RowSet*& sitem_;
    QString shown_;
};

constexpr int kFamilyLivingColumn = 3;
constexpr int kFamilyInsuredColumn = 7;
constexpr int kFamilyIdColumn = 8;

// The grid columns of the four free pages: header, field.
struct Column {
    const char16_t* caption;
    const char16_t* field;
};
const Column kEmploymentColumns[] = {{u"項次", u"line_no"}, {u"任職機構名稱", u"befcom"}, {u"起", u"befstart"},
                                     {u"訖", u"befend"},    {u"任職單位", u"befdept"},    {u"職務", u"befposin"},
                                     {u"待遇", u"befpay"},   {u"離職原因", u"befrem"}};
const Column kFamilyColumns[] = {{u"項次", u"line_no"},        {u"稱謂", u"famp"},       {u"姓名", u"famname"},
                                 {u"存/歿", u"famlive"},       {u"出生日期", u"fambdate"}, {u"職業", u"famposn"},
                                 {u"就職或就學機關", u"famcom"}, {u"眷", u"faminsu"},      {u"身份證號", u"famidno"},
                                 {u"加保日期", u"insubdate"},   {u"退保日期", u"insuedate"}, {u"福利扣抵", u"famdis"}};
const Column kTrainingColumns[] = {{u"項次", u"line_no"},  {u"訓練類別", u"tkind"}, {u"課程編號", u"trplano"},
                                   {u"起", u"tbegdate"},  {u"訖", u"tenddate"},   {u"訓練心得", u"trem"}};
const Column kDocumentColumns[] = {{u"項次", u"line_no"},   {u"資料類別", u"dockind"}, {u"附件摘要", u"docrem"},
                                   {u"附件檔名", u"docpath"}, {u"附件內容", u"docpath"}};
constexpr int kDocumentPathColumn = 3;
constexpr int kDocumentButtonColumn = 4;

template <size_t N> std::pair<QStringList, QStringList> columnLists(const Column (&columns)[N])
{
    QStringList fields, captions;
    for (const Column& c : columns) {
        fields << QString::fromUtf16(c.field);
        captions << QString::fromUtf16(c.caption);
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
    QString field;
    QStringList values;
    bool firstCharacter = false; // the default shift keeps the code's first character
};

EmployeeScreen::EmployeeScreen(framework::ScreenHost& host, QWidget* parent)
    : RecordScreen(host, u"sales"_qs, parent)
{
    form()->setWindowTitle(u"員工資料建立系統"_qs);
    dayMask_ = dayCountMask(services().settings);
    chooseFile = [this](const QString& prompt, const QString& accept) { return chooseJpgFile(window(), prompt, accept); };
    db::Result<db::RowSet*> main = session().open(kMainView, db::Buffering::Row);
    if (!main) {
        refuseOpening(main.error());
        return;
    }
    header_ = *main;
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
    if (db::Result<db::RowSet*> sitem = session().openTable(u"RZ"_qs, u"SITEM"_qs, db::Buffering::Row); sitem)
        sitem_ = *sitem;
    buildForm();
    setUpGrids();
    attachRecordControls();
    applySettings();
    setAddressButtons(false);
    refresh();
}

EmployeeScreen::~EmployeeScreen() { disconnect(qApp, nullptr, this, nullptr); }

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

QToolButton* EmployeeScreen::addressButton(int which) const { return which == 1 || which == 2 ? address_[which - 1] : nullptr; }
QWidget* EmployeeScreen::recalcButton() const { return recalc_; }
QLineEdit* EmployeeScreen::seniorityBox(int which) const { return which >= 0 && which < 3 ? seniority_[which] : nullptr; }

bool EmployeeScreen::editable() const
{
    return framework::inputsEditable(const_cast<EmployeeScreen*>(this)->machine().state());
}

void EmployeeScreen::showMessage(const QString& text)
{
    if (!text.isEmpty())
        core::msgbox(services().messages, english(), text);
}

// -- the form

namespace {

// Lays out labelled inputs in a grid of `columns` pairs of cells.
class PageGrid {
public:
    PageGrid(QWidget* parent, int columns) : layout_(new QGridLayout(parent)), columns_(columns)
    {
        layout_->setHorizontalSpacing(8);
        layout_->setVerticalSpacing(4);
    }
    QGridLayout* layout() const { return layout_; }
    // The next cell pair; `span` pairs wide.
    // An input with a button or a shown name right beside it, in one cell.
    static QWidget* beside(QWidget* input, QWidget* extra)
    {
        auto* cell = new QWidget(input->parentWidget());
        auto* h = new QHBoxLayout(cell);
        h->setContentsMargins(0, 0, 0, 0);
        h->setSpacing(2);
        h->addWidget(input);
        h->addWidget(extra);
        h->addStretch();
        return cell;
    }
    void place(QWidget* caption, QWidget* input, int span = 1)
    {
        if (column_ + span > columns_)
            newRow();
        if (caption)
            layout_->addWidget(caption, row_, column_ * 2, Qt::AlignRight | Qt::AlignVCenter);
        layout_->addWidget(input, row_, column_ * 2 + 1, 1, span * 2 - 1, Qt::AlignLeft | Qt::AlignVCenter);
        column_ += span;
    }
    void newRow()
    {
        if (column_ > 0)
            ++row_;
        column_ = 0;
    }
    void finish() { layout_->setRowStretch(row_ + 1, 1); layout_->setColumnStretch(columns_ * 2, 1); }

private:
    QGridLayout* layout_;
    int columns_;
    int row_ = 0;
    int column_ = 0;
};

} // namespace

void EmployeeScreen::buildForm()
{
    auto* layout = new QVBoxLayout(form());
    auto* top = new QHBoxLayout;
    auto* toolbar = new framework::RecordToolbar(form());
    toolbar->setObjectName(u"cmdmenu1"_qs);
    toolbar->ptablename = kMainView;
    toolbar->pitemtable = QString::fromLatin1(kEmployeeLineViews[0]);
    toolbar->pitemtable2 = QString::fromLatin1(kEmployeeLineViews[1]);
    toolbar->pitemtable3 = QString::fromLatin1(kEmployeeLineViews[2]);
    toolbar->pitemtable4 = QString::fromLatin1(kEmployeeLineViews[3]);
    toolbar->pitemtable5 = QString::fromLatin1(kEmployeeLineViews[4]);
    toolbar->pmainfield = u"salesno"_qs;
    toolbar->potom = true;
    toolbar->pviewdbf = true;
    top->addWidget(toolbar);
    auto* applicant = new framework::SCmdBtn(form());
    applicant->setObjectName(u"cmdint"_qs);
    applicant->setText(u"帶人才"_qs);
    applicant->setToolTip(u"按此鍵可參考人才資料"_qs);
    connect(applicant, &QPushButton::clicked, this, &EmployeeScreen::takeApplicantAction);
    top->addWidget(applicant);
    top->addStretch();
    auto* help = new framework::HelpBar(form());
    help->setObjectName(u"fhelp1"_qs);
    top->addWidget(help);
    layout->addLayout(top);

    // The header: number, name, record date with its calendar, "已轉出".
    auto* head = new QHBoxLayout;
    auto* key = new framework::FGetKey(form());
    key->setObjectName(u"fgetkey1"_qs);
    key->setCaption(u"員工代號"_qs);
    key->setControlSource(field(u"SALES_V", u"salesno"));
    key->pshowform = u"seeksales"_qs;
    key->pshowselect = u"sales"_qs;
    key->pshowkey = u"salesno"_qs;
    key->pshoworder = u"salesn"_qs;
    key->pmainkey = true;
    typeUpperCase(key->textBox());
    const framework::CharUnits chars(form()->font());
    key->textBox()->setFixedWidth(chars.columnsToPixels(12) + 12);
    key->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);
    inputs_[u"salesno"_qs] = key->textBox();
    head->addWidget(key);
    const auto headText = [&](const char16_t* caption, const char16_t* name) {
        auto* input = new framework::GetKey(form());
        input->setObjectName(u"getkey_"_qs + QString::fromUtf16(name));
        input->setCaption(QString::fromUtf16(caption));
        input->setControlSource(field(u"SALES_V", name));
        inputs_[QString::fromUtf16(name)] = input->textBox();
        captions_[QString::fromUtf16(name)] = input->label();
        input->textBox()->setFixedWidth(chars.columnsToPixels(name == std::u16string_view(u"salesname") ? 20 : 12) + 12);
        input->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);
        head->addWidget(input);
        return input;
    };
    headText(u"中文姓名", u"salesname");
    framework::GetKey* date = headText(u"建檔日期", u"datadate");
    date->textBox()->installEventFilter(this);
    auto* calendar = new QToolButton(form());
    calendar->setObjectName(u"cmdcal_datadate"_qs);
    calendar->setFocusPolicy(Qt::NoFocus);
    calendar->setIcon(framework::buttonIcon("x-office-calendar", "zvcala2.gif"));
    connect(calendar, &QToolButton::clicked, this, [this] { chooseDate(u"datadate"_qs); });
    head->addWidget(calendar);
    auto* left = new framework::ChkBox(form());
    left->setObjectName(u"chk_leftmark"_qs);
    left->setText(u"已轉出"_qs);
    left->controlSource = field(u"SALES_V", u"leftmark");
    left->setToolTip(u"點選此鈕,開窗及瀏覽不會顯示此筆資料"_qs);
    inputs_[u"leftmark"_qs] = left;
    head->addWidget(left);
    head->addStretch();
    layout->addLayout(head);

    pages_ = new QTabWidget(form());
    pages_->setObjectName(u"pageframe1"_qs);
    pages_->setMinimumWidth(chars.columnsToPixels(100));
    pages_->addTab(buildBasicPage(), u"基本資料"_qs);
    pages_->addTab(buildPayPage(), u"薪資設定"_qs);
    pages_->addTab(new QWidget, u"薪資項目"_qs);
    pages_->addTab(buildDetailPage(), u"詳細資料"_qs);
    pages_->addTab(new QWidget, u"工作經歷"_qs);
    pages_->addTab(new QWidget, u"家庭背景"_qs);
    pages_->addTab(new QWidget, u"教育訓練"_qs);
    pages_->addTab(buildRemarkPage(), u"備註"_qs);
    pages_->addTab(new QWidget, u"附件"_qs);
    layout->addWidget(pages_, 1);

    auto* bottom = new QHBoxLayout;
    auto* navigator = new framework::NavigatorBar(form());
    navigator->setObjectName(u"fpointer1"_qs);
    navigator->ptablename = kMainView;
    navigator->pmainkey = u"salesno"_qs;
    navigator->potom = true;
    navigator->pviewdbf = true;
    bottom->addWidget(navigator);
    bottom->addStretch();
    layout->addLayout(bottom);
}

namespace {

struct Builder {
    EmployeeScreen* screen;
    QWidget* page;
    std::map<QString, QWidget*>& inputs;
    std::map<QString, QLabel*>& captions;

    framework::GetKey* text(const char16_t* caption, const char16_t* name, int chars = 12)
    {
        auto* input = new framework::GetKey(page);
        input->setObjectName(u"getkey_"_qs + QString::fromUtf16(name));
        input->setCaption(QString::fromUtf16(caption));
        input->setControlSource(field(u"SALES_V", name));
        input->textBox()->setFixedWidth(framework::CharUnits(page->font()).columnsToPixels(chars) + 12);
        input->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);
        inputs[QString::fromUtf16(name)] = input->textBox();
        return input;
    }
    // The caption of a labelled input as the page grid places it, the input's own label hidden.
    QLabel* captionFor(framework::GetKey* input)
    {
        auto* l = new QLabel(input->caption(), page);
        captions[input->objectName().mid(7)] = l;
        input->label()->hide();
        return l;
    }
    framework::ChkBox* check(const char16_t* caption, const char16_t* name)
    {
        auto* box = new framework::ChkBox(page);
        box->setObjectName(u"chk_"_qs + QString::fromUtf16(name));
        box->setText(QString::fromUtf16(caption));
        box->controlSource = field(u"SALES_V", name);
        inputs[QString::fromUtf16(name)] = box;
        return box;
    }
    QLabel* label(const QString& text)
    {
        auto* l = new QLabel(text, page);
        return l;
    }
    QLineEdit* shown(const QString& name, int chars)
    {
        auto* box = new QLineEdit(page);
        box->setObjectName(name);
        box->setReadOnly(true);
        box->setFocusPolicy(Qt::NoFocus);
        box->setMaximumWidth(framework::CharUnits(page->font()).columnsToPixels(chars) + 12);
        return box;
    }
};

} // namespace

QWidget* EmployeeScreen::buildBasicPage()
{
    auto* page = new QWidget;
    Builder b{this, page, inputs_, captions_};
    PageGrid g(page, 3);
    const auto text = [&](const char16_t* caption, const char16_t* name, int span = 1, int chars = 12,
                          QWidget* extra = nullptr) {
        framework::GetKey* input = b.text(caption, name, chars);
        QLabel* label = b.captionFor(input);
        g.place(label, extra ? PageGrid::beside(input, extra) : input, span);
        return input;
    };
    const auto calendarFor = [&](const QString& f) {
        auto* cal = new QToolButton(page);
        cal->setObjectName(u"cmdcal_"_qs + f);
        cal->setFocusPolicy(Qt::NoFocus);
        cal->setIcon(framework::buttonIcon("x-office-calendar", "zvcala2.gif"));
        connect(cal, &QToolButton::clicked, this, [this, f] { chooseDate(f); });
        return cal;
    };
    const auto choice = [&](const char16_t* caption, const char16_t* name, QStringList values, QStringList shown) {
        auto c = std::make_unique<Choice>();
        c->box = new framework::Combo(page);
        c->box->setObjectName(u"combo_"_qs + QString::fromUtf16(name));
        c->box->addItems(shown);
        c->field = QString::fromUtf16(name);
        c->values = std::move(values);
        inputs_[c->field] = c->box;
        auto* label = b.label(QString::fromUtf16(caption));
        captions_[c->field] = label;
        g.place(label, c->box);
        choices_.push_back(std::move(c));
    };
    choice(u"性        別", u"sex", {u"1"_qs, u"2"_qs}, {u"男"_qs, u"女"_qs});
    text(u"出生日期", u"birthdate", 1, 12, calendarFor(u"birthdate"_qs));
    framework::GetKey* id = text(u"身份證號", u"idno");
    id->textBox()->setToolTip(u"按滑鼠右鍵參閱本欄輸入說明"_qs);
    typeUpperCase(id->textBox());
    id->textBox()->installEventFilter(this);
    connect(id->textBox(), &QLineEdit::editingFinished, this, [this] {
        if (editable())
            checkIdNumber();
    });
    framework::GetKey* idKind = text(u"證號別", u"idmark", 1, 2);
    idKind->textBox()->setToolTip(u"按滑鼠右鍵參閱本欄輸入說明"_qs);
    idKind->textBox()->installEventFilter(this);
    g.place(nullptr, b.check(u"已婚", u"marr"));
    g.newRow();
    for (const char16_t* n : {u"people1", u"people2"}) {
        framework::GetKey* count = text(n == std::u16string_view(u"people1") ? u"扶養人數" : u"眷口人數", n, 1, 5);
        connect(count->textBox(), &QLineEdit::editingFinished, this, [this] {
            if (!editable() || !header_->hasCurrentRow())
                return;
            const double total = header_->value("people1").toNumber() + header_->value("people2").toNumber();
            (void)header_->setValue("fam", db::Value::numeric(total));
            showComputed();
        });
    }
    {
        auto* box = b.shown(u"fam_total"_qs, 5);
        auto* row = new QWidget(page);
        auto* h = new QHBoxLayout(row);
        h->setContentsMargins(0, 0, 0, 0);
        h->addWidget(box);
        h->addWidget(b.label(u"人"_qs));
        h->addStretch();
        inputs_[u"fam"_qs] = box;
        auto* label = b.label(u"合計"_qs);
        captions_[u"fam"_qs] = label;
        g.place(label, row);
    }
    g.newRow();
    const QStringList levels = {u"國小以下"_qs, u"國小"_qs, u"國中"_qs, u"高中"_qs, u"專科"_qs,
                                u"大學"_qs,     u"碩士"_qs, u"博士"_qs, u"其他"_qs};
    choice(u"學        歷", u"edu", levels, levels);
    {
        framework::GetKey* school = b.text(u"", u"schoolname", 40);
        school->label()->hide();
        school->penablephrase = true;
        g.place(nullptr, school, 2);
    }
    g.newRow();
    framework::GetKey* spec1 = text(u"專        長", u"spec1");
    framework::GetKey* spec2 = text(u"", u"spec2");
    framework::GetKey* spec3 = text(u"", u"spec3");
    for (framework::GetKey* k : {spec1, spec2, spec3})
        k->penablephrase = true;
    g.newRow();
    for (const auto& [caption, name] : {std::pair{u"到職日期", u"startdate"}, std::pair{u"離職日期", u"leftdate"}}) {
        framework::GetKey* d = text(caption, name, 1, 12, calendarFor(QString::fromUtf16(name)));
        d->textBox()->installEventFilter(this);
    }
    {
        QWidget* birth = inputs_[u"birthdate"_qs];
        birth->installEventFilter(this);
    }
    g.newRow();
    for (int i = 0; i < 2; ++i) {
        auto* button = new QToolButton(page);
        button->setObjectName(i == 0 ? u"cmdaddr1"_qs : u"cmdaddr2"_qs);
        button->setText(u"..."_qs);
        button->setToolTip(u"按此鈕將出現地址輸入法"_qs);
        connect(button, &QToolButton::clicked, this, [this, i] { runAddressInput(i + 1); });
        address_[i] = button;
        text(i == 0 ? u"戶籍地址" : u"通訊地址", i == 0 ? u"add1" : u"add2", 3, 50, button);
        g.newRow();
    }
    text(u"郵遞區號", u"areacode");
    g.place(nullptr, b.check(u"國內有無住所", u"addmark"));
    g.newRow();
    text(u"電  話", u"tel");
    text(u"傳  真", u"fax");
    text(u"行動電話", u"mobtel");
    text(u"B.B.CALL", u"bbcall");
    text(u"E-mail", u"email", 2, 30);
    g.newRow();
    text(u"聯 絡 人", u"attention");
    text(u"關        係", u"relatn");
    text(u"聯絡人電話", u"tel_att");
    g.newRow();
    framework::GetKey* card = text(u"門禁卡號", u"incardno");
    typeUpperCase(card->textBox());
    g.finish();

    // The photo beside the inputs.
    auto* outer = new QWidget;
    auto* h = new QHBoxLayout(outer);
    h->addWidget(page, 1);
    photo_ = new output::PhotoInput(outer);
    photo_->setObjectName(u"getimage1"_qs);
    photo_->setControlSource(field(u"SALES_V", u"photopath"));
    photo_->picture()->setToolTip(u"按滑鼠二下可放大照片"_qs);
    photo_->picture()->setEnabled(true);
    photo_->picture()->installEventFilter(this);
    photo_->setMinimumWidth(200);
    photo_->setMaximumWidth(260);
    // The screen's own browse: a picture inside the program folder is kept relative to it, and
    // one whose path cannot be kept is refused with the stored path left as it was.
    disconnect(photo_->browseButton(), &QPushButton::clicked, photo_, nullptr);
    connect(photo_->browseButton(), &QPushButton::clicked, this, &EmployeeScreen::browsePhoto);
    auto* photoColumn = new QVBoxLayout;
    photoColumn->addWidget(photo_);
    photoColumn->addStretch();
    h->addLayout(photoColumn);
    return outer;
}

QWidget* EmployeeScreen::buildPayPage()
{
    auto* page = new QWidget;
    Builder b{this, page, inputs_, captions_};
    PageGrid g(page, 3);
    const auto text = [&](const char16_t* caption, const char16_t* name, int span = 1, int chars = 12) {
        framework::GetKey* input = b.text(caption, name, chars);
        QLabel* label = b.captionFor(input);
        g.place(label, input, span);
        return input;
    };
    const auto choice = [&](const char16_t* caption, const char16_t* name, QStringList values, QStringList shown,
                            bool firstCharacter = false, QWidget* extra = nullptr, framework::Combo* list = nullptr) {
        auto c = std::make_unique<Choice>();
        c->box = list ? list : new framework::Combo(page);
        c->box->setObjectName(u"combo_"_qs + QString::fromUtf16(name));
        c->box->addItems(shown);
        c->field = QString::fromUtf16(name);
        c->values = std::move(values);
        c->firstCharacter = firstCharacter;
        inputs_[c->field] = c->box;
        auto* label = b.label(QString::fromUtf16(caption));
        captions_[c->field] = label;
        g.place(label, extra ? PageGrid::beside(c->box, extra) : c->box, extra ? 2 : 1);
        choices_.push_back(std::move(c));
    };
    db::Database& db = services().database;
    // The lists over the code tables, each read once as the page is made.
    const auto codeList = [&](const QString& table, const QString& code, const QStringList& texts) {
        auto* list = new CodeListBox(page);
        if (db::Result<std::vector<CodeRow>> rows = codeRows(db, table, code, texts))
            list->setRows(std::move(*rows));
        return list;
    };
    departments_ = new DepartmentList(db, page);
    deptName_ = b.shown(u"deptname_shown"_qs, 20);
    choice(u"部        門", u"deptno", departments_->codes(), {}, false, deptName_, departments_);
    CodeListBox* grades = codeList(u"JOBGRADE"_qs, u"jobno"_qs, {u"jobgrade"_qs});
    choice(u"職等代號", u"jobno", grades->codes(), {}, false, nullptr, grades);
    g.newRow();
    text(u"中文職稱", u"posin")->penablephrase = true;
    text(u"英文職稱", u"eposin")->penablephrase = true;
    text(u"英文姓名", u"esalesname", 1, 20);
    g.newRow();
    choice(u"薪  資  別", u"salarytype", {u"1"_qs, u"2"_qs, u"3"_qs, u"4"_qs},
           {u"月薪"_qs, u"日薪"_qs, u"時薪"_qs, u"計件"_qs});
    choice(u"發薪方式", u"paytype", {u"1"_qs, u"2"_qs, u"3"_qs, u"4"_qs},
           {u"月薪"_qs, u"半月薪"_qs, u"無限制"_qs, u"不計薪"_qs});
    choice(u"領薪方式", u"trantype", {u"1"_qs, u"2"_qs, u"3"_qs}, {u"轉帳"_qs, u"自領"_qs, u"其他"_qs});
    g.newRow();
    CodeListBox* shifts = codeList(u"WITEM"_qs, u"worktype"_qs, {u"start"_qs, u"end"_qs});
    choice(u"上班班別", u"worktype", shifts->codes(), {}, true, nullptr, shifts);
    g.place(nullptr, b.check(u"上班刷卡", u"kclock"));
    g.newRow();
    text(u"底        薪", u"salaryb");
    text(u"勞保保額", u"laboinsu");
    text(u"加保日期", u"labordate");
    text(u"健保保額", u"healinsu");
    text(u"最近調薪日", u"lastsdd");
    g.newRow();
    text(u"全勤獎金", u"allbon");
    g.place(nullptr, b.check(u"計  全  勤", u"allpre"));
    g.newRow();
    text(u"加班費率", u"otrate");
    g.place(nullptr, b.check(u"計  加  班", u"ot"));
    g.newRow();
    const QStringList taxes = {u"1.不要"_qs, u"2.要-固定"_qs, u"3.要-比率"_qs};
    choice(u"課稅方式", u"taxtype", taxes, taxes);
    text(u"固定稅額", u"tax");
    text(u"比        率", u"taxrate");
    g.newRow();
    text(u"轉帳帳號", u"account");
    text(u"戶        名", u"accname");
    g.newRow();
    banks_ = codeList(u"BANK"_qs, u"bankno"_qs, {u"bankname"_qs});
    bankName_ = b.shown(u"bankname_shown"_qs, 20);
    choice(u"銀        行", u"bankno", banks_->codes(), {}, false, bankName_, banks_);
    g.newRow();
    g.place(nullptr, b.check(u"留職停薪", u"npaytype"));
    text(u"留職停薪期間 從", u"npbdate");
    text(u"至", u"npedate");
    g.newRow();
    text(u"特休天數", u"spday");
    {
        // "年        資": the computed years and months, the typed ones, "＝" the days box.
        auto* row = new QWidget(page);
        row->setObjectName(u"seniority"_qs);
        auto* h = new QHBoxLayout(row);
        h->setContentsMargins(0, 0, 0, 0);
        seniority_[0] = b.shown(u"years_computed"_qs, 4);
        seniority_[1] = b.shown(u"months_computed"_qs, 4);
        seniority_[2] = b.shown(u"days_computed"_qs, 7);
        framework::GetKey* years = b.text(u"", u"tyear", 4);
        framework::GetKey* months = b.text(u"", u"tmonth", 4);
        years->setObjectName(u"getkey_tyear"_qs);
        months->setObjectName(u"getkey_tmonth"_qs);
        for (framework::GetKey* k : {years, months}) {
            k->label()->hide();
            k->textBox()->setMaximumWidth(framework::CharUnits(page->font()).columnsToPixels(4) + 12);
        }
        h->addWidget(seniority_[0]);
        h->addWidget(years);
        h->addWidget(b.label(u"年"_qs));
        h->addWidget(seniority_[1]);
        h->addWidget(months);
        h->addWidget(b.label(u"月"_qs));
        auto* equals = b.label(u"＝"_qs);
        equals->setObjectName(u"days_equals"_qs);
        h->addWidget(equals);
        h->addWidget(seniority_[2]);
        auto* days = b.label(u"天"_qs);
        days->setObjectName(u"days_label"_qs);
        h->addWidget(days);
        h->addStretch();
        auto* label = b.label(u"年        資"_qs);
        g.place(label, row, 2);
    }
    g.finish();
    return page;
}

QWidget* EmployeeScreen::buildDetailPage()
{
    auto* page = new QWidget;
    // The groups stand in two columns: one above the other they make the page, and with it the
    // screen, taller than the workspace of a 1280 x 800 desktop.
    auto* columns = new QHBoxLayout(page);
    auto* left = new QVBoxLayout;
    auto* right = new QVBoxLayout;
    columns->addLayout(left);
    columns->addLayout(right);
    QVBoxLayout* v = left;
    Builder b{this, page, inputs_, captions_};
    const auto group = [&](const QString& title, int columns) {
        auto* box = new QGroupBox(title, page);
        v->addWidget(box);
        return std::make_unique<PageGrid>(box, columns);
    };
    const auto text = [&](PageGrid& g, const char16_t* caption, const char16_t* name, bool upper = false) {
        framework::GetKey* input = b.text(caption, name, 10);
        QLabel* label = b.captionFor(input);
        g.place(label, input);
        if (upper)
            typeUpperCase(input->textBox());
        return input;
    };
    const auto choice = [&](PageGrid& g, const char16_t* caption, const char16_t* name, QStringList values,
                            QStringList shown) {
        auto c = std::make_unique<Choice>();
        c->box = new framework::Combo(page);
        c->box->setObjectName(u"combo_"_qs + QString::fromUtf16(name));
        c->box->addItems(shown);
        c->field = QString::fromUtf16(name);
        c->values = std::move(values);
        inputs_[c->field] = c->box;
        auto* label = b.label(QString::fromUtf16(caption));
        captions_[c->field] = label;
        g.place(label, c->box);
        choices_.push_back(std::move(c));
    };
    {
        auto g = group(u"個人資料"_qs, 3);
        for (const auto& [caption, name, unit] : {std::tuple{u"身高", u"tallh", u"公分"}, std::tuple{u"體重", u"wegt", u"公斤"}}) {
            framework::GetKey* input = b.text(caption, name, 10);
            QLabel* label = b.captionFor(input);
            g->place(label, PageGrid::beside(input, b.label(QString::fromUtf16(unit))));
        }
        choice(*g, u"血型", u"bloodtype", {u"1"_qs, u"2"_qs, u"3"_qs, u"4"_qs}, {u"A"_qs, u"B"_qs, u"O"_qs, u"AB"_qs});
        g->finish();
    }
    {
        auto g = group(u"國籍資料"_qs, 3);
        text(*g, u"出 生 地", u"bornl");
        g->newRow();
        text(*g, u"國 籍-1", u"cur1");
        text(*g, u"護 照-1", u"paspotno1");
        g->newRow();
        text(*g, u"國 籍-2", u"cur2");
        text(*g, u"護 照-2", u"paspotno2");
        g->newRow();
        text(*g, u"宗 教-1", u"r1");
        text(*g, u"宗 教-2", u"r2");
        g->finish();
    }
    {
        auto g = group(u"兵役資料"_qs, 3);
        choice(*g, u"兵役狀況", u"atype", {u"1"_qs, u"2"_qs, u"3"_qs}, {u"役畢"_qs, u"未役"_qs, u"免役"_qs});
        text(*g, u"退伍日期", u"adate");
        text(*g, u"兵役種類", u"akind", true);
        g->finish();
    }
    left->addStretch();
    v = right;
    {
        auto g = group(u"專業技能"_qs, 3);
        g->place(b.label(u"駕駛執照"_qs), b.check(u"機車", u"drvidbic"));
        g->place(nullptr, b.check(u"汽車", u"drvidcar"));
        text(*g, u"其他", u"otherdrvid", true);
        g->newRow();
        g->place(b.label(u"語言能力"_qs), b.check(u"國語", u"langche"));
        g->place(nullptr, b.check(u"台語", u"langtai"));
        g->place(nullptr, b.check(u"客語", u"langhawa"));
        g->newRow();
        g->place(nullptr, b.check(u"英語", u"langeng"));
        g->place(nullptr, b.check(u"日語", u"langjap"));
        text(*g, u"其他", u"langoth", true);
        g->newRow();
        text(*g, u"興趣嗜好", u"hobby1");
        text(*g, u"", u"hobby2");
        text(*g, u"", u"hobby3");
        g->finish();
    }
    {
        auto g = group(u"工作證資料"_qs, 3);
        g->place(b.label(u"工作期間"_qs), new QWidget(page));
        g->newRow();
        text(*g, u"起始日期", u"wkbdate");
        text(*g, u"終止日期", u"wkedate");
        text(*g, u"核准字號", u"carrierno", true);
        g->finish();
    }
    right->addStretch();
    return page;
}

QWidget* EmployeeScreen::buildRemarkPage()
{
    auto* page = new QWidget;
    auto* v = new QVBoxLayout(page);
    Builder b{this, page, inputs_, captions_};
    auto* remarkRow = new QHBoxLayout;
    remarkRow->addWidget(b.label(u"備        註"_qs), 0, Qt::AlignTop);
    auto* remark = new framework::TextGet(page);
    remark->setObjectName(u"textget_remark"_qs);
    remark->controlSource = field(u"SALES_V", u"remark");
    remark->penablephrase = true;
    remark->setMaximumHeight(110);
    inputs_[u"remark"_qs] = remark;
    remarkRow->addWidget(remark, 1);
    v->addLayout(remarkRow);

    auto* box = new QGroupBox(u"出勤累計"_qs, page);
    box->setObjectName(u"totals"_qs);
    v->addWidget(box);
    PageGrid g(box, 3);
    const auto text = [&](const char16_t* caption, const char16_t* name, const QString& after = {}) {
        framework::GetKey* input = b.text(caption, name, 10);
        input->label()->hide();
        QWidget* cell = input;
        if (!after.isEmpty()) {
            cell = new QWidget(box);
            auto* h = new QHBoxLayout(cell);
            h->setContentsMargins(0, 0, 0, 0);
            h->addWidget(input);
            h->addWidget(b.label(after));
        }
        auto* label = b.label(QString::fromUtf16(caption));
        captions_[QString::fromUtf16(name)] = label;
        g.place(label, cell);
        return input;
    };
    text(u"出勤天數", u"workday");
    g.newRow();
    text(u"1類加班(H)", u"ot1h");
    text(u"2類加班(H)", u"ot2h");
    text(u"3類加班(H)", u"ot3h");
    text(u"假日加班(H)", u"ot4h");
    g.newRow();
    text(u"遲  到", u"latert", u"次"_qs);
    lateCaption_ = captions_[u"latert"_qs];
    text(u"早  退", u"earlyt", u"次"_qs);
    earlyCaption_ = captions_[u"earlyt"_qs];
    g.newRow();
    text(u"病假天數", u"sday");
    text(u"事假天數", u"eday");
    text(u"喪假天數", u"dday");
    text(u"公傷假天數", u"hday");
    text(u"公假天數", u"fday");
    text(u"特休假天數", u"spdayt");
    text(u"婚假天數", u"maday");
    text(u"產假天數", u"pday");
    g.newRow();
    for (int i = 0; i < 2; ++i) {
        other_[i] = b.shown(i == 0 ? u"other1_name"_qs : u"other2_name"_qs, 10);
        framework::GetKey* days = b.text(u"", i == 0 ? u"dother1" : u"dother2", 10);
        days->label()->hide();
        g.place(other_[i], days);
    }
    g.newRow();
    auto* recalc = new framework::SCmdBtn(box);
    recalc->setObjectName(u"cmdrecalc"_qs);
    recalc->setText(u"重新計算"_qs);
    recalc->setToolTip(u"按此鍵可將[出勤累計]重新計算或歸零"_qs);
    connect(recalc, &QPushButton::clicked, this, &EmployeeScreen::recalculateTotals);
    recalc_ = recalc;
    g.place(nullptr, recalc);
    g.finish();
    v->addStretch();
    return page;
}

framework::LineGrid* EmployeeScreen::buildGrid(db::RowSet*, const QString& view, const QStringList& fields,
                                               const QStringList& captions, const QString& mask)
{
    auto* grid = new framework::LineGrid;
    grid->setObjectName(u"xbrowse_"_qs + view.toLower());
    grid->pbrowselect = view;
    grid->setColumnSources(fields);
    grid->setCaptions(captions);
    grid->pbrowmark = mask;
    grid->attach(session(), services());
    // A grid wider than the page scrolls; the page keeps the width its inputs need.
    framework::RowSetGrid* g = grid->grid();
    g->setSizePolicy(QSizePolicy::Ignored, g->sizePolicy().verticalPolicy());
    g->setMinimumWidth(framework::CharUnits(g->font()).columnsToPixels(60));
    return grid;
}

void EmployeeScreen::setUpGrids()
{
    const AmountsShown amounts = amountsShown(services().settings);
    // Page 3: the code, its sign and name read from the pay items, the amount unless hidden.
    {
        QStringList fields = {u"sitemno"_qs, u"sitemno"_qs, u"sitemno"_qs};
        QStringList captions = {u"項目代號"_qs, u"+／-"_qs, u"項目名稱"_qs};
        QString mask = u"100"_qs;
        if (amounts.basePay) {
            fields << u"payprice"_qs;
            captions << u"預設金額"_qs;
            mask += u'1';
        }
        framework::LineGrid* grid = buildGrid(lines_.items, u"SAITEM_V"_qs, fields, captions, mask);
        framework::RowSetGrid* g = grid->grid();
        g->setItemDelegateForColumn(1, new PayItemDelegate(sitem_, u"itemtype"_qs, grid));
        g->setItemDelegateForColumn(2, new PayItemDelegate(sitem_, u"itemname"_qs, grid));
        db::RowSet* rows = lines_.items;
        grid->setCellEditor(0, [rows](QWidget* parent) {
            auto* box = new framework::LookupCellBox(parent, u"seeksitem"_qs, u"sitem"_qs, u"sitemno"_qs);
            box->setGridRows(rows);
            return box;
        });
        auto* page = pages_->widget(2);
        auto* h = new QHBoxLayout(page);
        h->addWidget(grid, 1);
        auto* notice = new QVBoxLayout;
        auto* attention = new QLabel(u"!注意"_qs, page);
        attention->setStyleSheet(u"color: red"_qs);
        notice->addWidget(attention);
        notice->addWidget(new QLabel(u"加項與減項分別不可超過20項"_qs, page));
        notice->addStretch();
        h->addLayout(notice);
        grids_[3] = grid;
    }
    const auto plain = [this](int page, db::RowSet* rows, const QString& view, std::pair<QStringList, QStringList> columns) {
        framework::LineGrid* grid =
            buildGrid(rows, view, columns.first, columns.second, QString(columns.first.size(), u'1'));
        auto* layout = new QVBoxLayout(pages_->widget(page - 1));
        layout->addWidget(grid);
        grids_[page] = grid;
        return grid;
    };
    plain(5, lines_.employment, u"SACOM_V"_qs, columnLists(kEmploymentColumns));
    framework::LineGrid* family = plain(6, lines_.family, u"SAFAM_V"_qs, columnLists(kFamilyColumns));
    family->grid()->setItemDelegateForColumn(kFamilyInsuredColumn, new framework::NumberTickDelegate(family));
    family->setCellEditor(kFamilyLivingColumn, [](QWidget* parent) {
        auto* list = new QComboBox(parent);
        list->addItems({u"存"_qs, u"歿"_qs});
        return list;
    });
    family->setCellEditor(kFamilyIdColumn, [](QWidget* parent) {
        auto* box = new QLineEdit(parent);
        box->setFrame(false);
        typeUpperCase(box);
        return box;
    });
    plain(7, lines_.training, u"SATRAN_V"_qs, columnLists(kTrainingColumns));
    {
        auto columns = columnLists(kDocumentColumns);
        framework::LineGrid* grid = buildGrid(lines_.documents, u"SADOC_V"_qs, columns.first, columns.second, u"11110"_qs);
        framework::RowSetGrid* g = grid->grid();
        g->setItemDelegateForColumn(kDocumentButtonColumn, new framework::ButtonCellDelegate(tr("瀏灠"), grid));
        // The file name gives way so the line's button stays in sight.
        const auto narrow = [g] {
            const framework::CharUnits units(g->font());
            g->setColumnWidth(kDocumentPathColumn, units.columnsToPixels(30) + 12);
            g->setColumnWidth(kDocumentButtonColumn, units.columnsToPixels(8) + 12);
        };
        connect(grid->gridModel(), &QAbstractItemModel::modelReset, this, narrow);
        connect(grid->gridModel(), &QAbstractItemModel::headerDataChanged, this, narrow);
        narrow();
        documentCells_ = g->viewport();
        documentCells_->installEventFilter(this);
        auto* layout = new QVBoxLayout(pages_->widget(8));
        layout->addWidget(grid);
        grids_[9] = grid;
    }
    const std::pair<int, db::RowSet*> followed[] = {
        {3, lines_.items}, {5, lines_.employment}, {6, lines_.family}, {7, lines_.training}, {9, lines_.documents}};
    for (const auto& [page, rows] : followed) {
        db::RowSet* r = rows;
        followCells(grids_[page], {}, [this, r](const framework::GridCell& c) { cellEntered(r, c.row, c.column - 1); });
    }
}

void EmployeeScreen::cellEntered(db::RowSet* rows, int row, int column)
{
    if (!editable() || !rows || row < 0 || row >= rows->rowCount() || releasing())
        return;
    if (rows == lines_.items) {
        if (column == 0 && sitem_) {
            const db::Result<bool> set = defaultAmountOnEntry(*rows, row, *sitem_);
            if (set && *set)
                lineGrid(3)->refresh();
        }
        return;
    }
    if (column == 0 && numberLineOnEntry(*rows, row))
        for (const auto& [page, grid] : grids_)
            grid->refresh();
}

// -- settings and what is computed

void EmployeeScreen::applySettings()
{
    const core::Settings& settings = services().settings;
    if (settings.isOn(core::Mark::RecordDateOnSave))
        if (QWidget* date = inputOf(u"datadate"_qs))
            date->parentWidget()->setEnabled(false);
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
    const int whole = decimals == 0 ? 10 : 9 - decimals;
    const QRegularExpression pattern(decimals == 0 ? u"-?[0-9]{0,%1}"_qs.arg(whole)
                                                   : u"-?[0-9]{0,%1}(\\.[0-9]{0,%2})?"_qs.arg(whole).arg(decimals));
    for (const char16_t* name : kDayFields)
        if (auto* box = qobject_cast<QLineEdit*>(inputOf(QString::fromUtf16(name)))) {
            box->setValidator(new QRegularExpressionValidator(pattern, box));
            binder().setDisplayText(box, [mask = dayMask_](const db::Value& v) { return maskedText(v.toNumber(), mask); });
        }
    for (const char16_t* f : kTodayOnEntry)
        if (QWidget* box = inputOf(QString::fromUtf16(f)))
            box->installEventFilter(this);
    const OtherNames names = otherNames(settings);
    other_[0]->setText(names.other1);
    other_[1]->setText(names.other2);
}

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
    if (auto* box = qobject_cast<QLineEdit*>(inputOf(u"startdate"_qs)); box && editable()) {
        const db::FieldDef def{u"startdate"_qs, db::FieldType::Date, 0, 0};
        const db::Result<db::Value> typed = core::typedValue(def, box->text(), services().environment.dateFormat());
        if (typed)
            shownStart = typed->toDate();
    }
    const Seniority s = seniorityOn(shownStart, today);
    seniority_[0]->setText(shownStart.isValid() ? QString::number(s.years) : QString());
    seniority_[1]->setText(shownStart.isValid() ? QString::number(s.months) : QString());
    seniority_[2]->setText(shownStart.isValid() ? QString::number(s.days) : QString());
    deptName_->setText(row ? departments_->nameOf(header_->value("deptno").toText()) : QString());
    bankName_->setText(row ? banks_->nameOf(header_->value("bankno").toText()) : QString());
    const db::Result<LateEarlyCaptions> captions = lateEarlyCaptions(services().database, services().settings);
    if (captions) {
        lateCaption_->setText(captions->late);
        earlyCaption_->setText(captions->early);
    }
}

void EmployeeScreen::showChoices()
{
    showingChoices_ = true;
    for (const auto& c : choices_) {
        QString stored;
        if (header_ && header_->hasCurrentRow()) {
            const db::Value& v = header_->value(c->field);
            stored = v.type() == db::FieldType::Character ? text::trimRight(v.toText())
                                                          : (v.toNumber() == 0 ? QString() : QString::number(v.toNumber()));
        }
        int index = -1;
        for (int i = 0; i < c->values.size(); ++i) {
            const QString& value = c->values[i];
            if (value == stored || (c->firstCharacter && !stored.isEmpty() && defaultShiftOf(value) == stored)) {
                index = i;
                break;
            }
        }
        c->box->setCurrentIndex(index);
    }
    showingChoices_ = false;
}

void EmployeeScreen::refresh()
{
    RecordScreen::refresh();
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
    RecordScreen::init(position);
    // The help windows open on a right click in any state: ahead of the input gate, which keeps
    // the clicks of an input out of reach.
    for (const char16_t* f : {u"idno", u"idmark"})
        if (QWidget* box = inputOf(QString::fromUtf16(f)))
            box->installEventFilter(this);
    if (openingRefused())
        return;
    for (const auto& c : choices_) {
        Choice* choice = c.get();
        connect(choice->box, &QComboBox::activated, this, [this, choice](int index) {
            if (showingChoices_ || !editable() || !header_->hasCurrentRow() || index < 0)
                return;
            QString value = choice->values.value(index);
            if (choice->firstCharacter)
                value = defaultShiftOf(value);
            const db::Value& current = header_->value(choice->field);
            const db::Value typed = current.type() == db::FieldType::Character
                                        ? db::Value::character(value)
                                        : db::Value::numeric(value.toDouble());
            if (db::Status s = header_->setValue(choice->field, typed); !s)
                showMessage(u"S"_qs + s.error().text(english()));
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
    setAddressButtons(true);
    RecordScreen::newAction();
    if (machine().state() != framework::ScreenState::Adding)
        setAddressButtons(false);
}

void EmployeeScreen::editAction()
{
    if (!machine().allows(framework::RecordEvent::Edit))
        return;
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

bool EmployeeScreen::prepareSave()
{
    if (!header_ || !RecordScreen::prepareSave())
        return false;
    const QString number = text::trimRight(header_->value("salesno").toText());
    if (text::trimBlanks(number).isEmpty()) {
        core::msgbox(services().messages, blankEmployeeNumberMessage());
        focusKeyInput();
        return false;
    }
    setAddressButtons(false);
    const bool changed = recordChanged(*header_, lines_);
    if (changed && services().settings.isOn(core::Mark::RecordDateOnSave)) {
        (void)header_->setValue("datadate", db::Value::date(services().settings.date(u"_xtoday")));
        binder().refresh(); // the box shows it
    }
    const QDate date = header_->value("datadate").toDate();
    if (changed) {
        writeComputed();
        if (db::Status s = prepareLinesForSave(lines_, number, date); !s) {
            showMessage(u"S"_qs + s.error().text(english()));
            return false;
        }
    }
    return true;
}

void EmployeeScreen::afterSave(db::SaveWord)
{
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
    actions().query([this] {
        const framework::SearchAnswer answer = openEmployeeSearch(host(), this);
        cSalesno = framework::searchAnswerText(answer);
        navigator().showAnswer(answer);
    });
    refresh();
}

void EmployeeScreen::browseAction()
{
    db::DataSession list(services().database);
    const db::Result<db::RowSet*> rows = buildEmployeeBrowseList(list, u"salesbrs"_qs);
    if (!rows) {
        showMessage(u"S"_qs + rows.error().text(english()));
        return;
    }
    cSalesno = QString(10, u' ');
    if (const std::optional<QString> chosen = framework::openSortedBrowseList(employeeBrowseList(host(), **rows), this))
        cSalesno = *chosen;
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
    if (!editable() || !header_ || !lines_.employment || !lines_.family || !lines_.training || !leaveLineGrids())
        return;
    if (!takeApplicant(*this, {*header_, *lines_.employment, *lines_.family, *lines_.training}))
        return;
    refresh();
    focusField(u"salesname"_qs);
}

void EmployeeScreen::recalculateTotals()
{
    if (!editable() || !header_ || !header_->hasCurrentRow())
        return;
    const std::optional<TotalsRequest> asked = askAttendanceTotals(host(), this);
    if (!asked)
        return;
    const db::Result<std::vector<double>> totals
        = attendanceTotals(services().database, header_->value("salesno").toText(), *asked);
    if (!totals) {
        showMessage(u"W"_qs + totals.error().text(english()));
        return;
    }
    for (size_t i = 0; i < totals->size(); ++i)
        if (const db::Status set = header_->setValue(QLatin1String(attendanceTotalFields()[i].employeeField),
                                                     db::Value::numeric((*totals)[i]));
            !set) {
            showMessage(u"W"_qs + set.error().text(english()));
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
    const db::Result<IdCheck> check = personnel::checkIdNumber(services().database, box->text(), own);
    if (!check) {
        showMessage(u"S"_qs + check.error().text(english()));
        return;
    }
    core::msgbox(services().messages, idCheckMessage(*check));
}

void EmployeeScreen::runAddressInput(int which)
{
    if (which != 1 && which != 2)
        return;
    if (!addressInput) {
        showMessage(u"S「地址輸入法」功能尚未建立"_qs);
        return;
    }
    const QString answer = addressInput(this);
    auto* box = qobject_cast<QLineEdit*>(inputOf(which == 1 ? u"add1"_qs : u"add2"_qs));
    if (!box)
        return;
    box->setFocus();
    box->setText(text::trimBlanks(box->text()) + answer);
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
    const auto text = [&](const char* f) { return docs->valueAt(row, docs->fieldIndex(f)).toText(); };
    const QString path = storedPathFile(text("docpath"), services().environment.programFolder());
    const QString answer =
        framework::execModalScreen(new AttachmentWindow(host(), condflag(), text("dockind"), text("docrem"), path), this);
    if (!editable())
        return;
    const AttachmentText parts = splitAttachmentAnswer(answer);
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
    const QString chosen = chooseFile(u"請選一張圖形檔:"_qs, u"選擇"_qs);
    if (chosen.isEmpty())
        return;
    const db::Result<QString> kept = pathToStore(chosen, services().environment.programFolder(), 60);
    if (!kept) {
        showMessage(u"S"_qs + kept.error().text(english()));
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
    const QString chosen = chooseFile(u"請選一張圖形檔:"_qs, u"選擇"_qs);
    if (!chosen.isEmpty()) {
        const db::Result<QString> kept = pathToStore(chosen, services().environment.programFolder(), 30);
        if (!kept)
            showMessage(u"S"_qs + kept.error().text(english()));
        else if (db::Status s = header_->setValue("photopath", db::Value::character(*kept)); !s)
            showMessage(u"S"_qs + s.error().text(english()));
    }
    refresh();
}

void EmployeeScreen::openEnlargedPhoto()
{
    if (!header_ || !header_->hasCurrentRow())
        return;
    framework::execModalScreen(
        new PhotoWindow(host(), *header_, services().environment.programFolder(), chooseFile),
        this);
    refresh();
}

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
            const QModelIndex at = g->indexAt(static_cast<QMouseEvent*>(event)->position().toPoint());
            if (at.isValid() && at.column() == kDocumentButtonColumn && type == QEvent::MouseButtonRelease) {
                QTimer::singleShot(0, this, [this, row = at.row()] { openAttachment(row); });
                return true;
            }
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
            if (f == u"datadate" && services().settings.isOn(core::Mark::RecordDateOnSave))
                return false;
            return true;
        };
        QStringList dates = {u"datadate"_qs};
        for (const char16_t* f : kTodayOnEntry)
            dates << QString::fromUtf16(f);
        for (const QString& f : dates)
            if (takesToday(f) && !header_->value(f).toDate().isValid()
                && text::trimBlanks(qobject_cast<QLineEdit*>(watched)->text()).isEmpty()) {
                (void)header_->setValue(f, db::Value::date(services().settings.date(u"_xtoday")));
                qobject_cast<QLineEdit*>(watched)->setText(
                    core::formatDate(services().settings.date(u"_xtoday"), services().environment.dateFormat()));
            }
    }
    if (type == QEvent::FocusOut && watched == inputOf(u"startdate"_qs))
        QTimer::singleShot(0, this, [this] { showComputed(); });
    return RecordScreen::eventFilter(watched, event);
}

void registerEmployeeScreens(framework::ScreenHost&, framework::ScreenCatalogue& catalogue)
{
    catalogue.add(u"sales"_qs, [](framework::ScreenHost& h, const std::vector<int>&) { return new EmployeeScreen(h); });
}

} // namespace deruriro::personnel
