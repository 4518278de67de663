/*
 * Finds an employee from what is typed in one of three boxes: ID number, Chinese name or English
 * name. ok() passes the texts to lookUpEmployees; a result that settles the matter becomes the
 * answer at once, otherwise the matches go into a work table of the screen's own session and a
 * choice list decides. openGetidno runs the screen and turns its answer, with the value handed in,
 * into the text for the caller.
 */
#include "unreached/screens/getidno_screen.h"

#include "core/messages.h"
#include "core/work_table.h"
#include "framework/screens/exclusive_box_inputs.h"
#include "framework/screens/get_key.h"
#include "framework/screens/input_gate.h"
#include "framework/screens/search_screen_run.h"
#include "unreached/employee_lookup.h"

#include "ui_getidno_screen.h"

#include <QCoreApplication>

namespace deruriro::unreached {

GetidnoScreen::GetidnoScreen(framework::ScreenHost& host)
    : SearchScreen(host, u"getidno"_qs), ui_(std::make_unique<Ui::GetidnoScreen>()), session_(host.services.database)
{
    ui_->setupUi(form());
    pxytype = 5; // centred
    setCondflag(int(framework::ScreenState::Editing));
    wireOkCancel(ui_->cmdok, ui_->cmdcancel);
    idnoBox()->setMaxLength(10);
    chineseBox()->setMaxLength(20);
    englishBox()->setMaxLength(40);
    framework::makeBoxesExclusive(this, {{idnoBox(), ui_->getkey1}, {chineseBox(), ui_->getkey2}, {englishBox(), ui_->getkey3}});
}

GetidnoScreen::~GetidnoScreen()
{
    // The boxes belong to the form, not to `ui_`, and so outlast this class's members. Without the
    // disconnect, a signal from a box during teardown could reach a screen that is already half
    // destroyed.
    for (QLineEdit* box : {idnoBox(), chineseBox(), englishBox()})
        disconnect(box, nullptr, this, nullptr);
}

QLineEdit* GetidnoScreen::idnoBox() const { return ui_->getkey1->textBox(); }
QLineEdit* GetidnoScreen::chineseBox() const { return ui_->getkey2->textBox(); }
QLineEdit* GetidnoScreen::englishBox() const { return ui_->getkey3->textBox(); }

void GetidnoScreen::ok()
{
    // The input being typed in must agree to be left first; if it refuses, nothing is looked up
    // and the dialog stays.
    if (!inputGate()->leaveFocusedInput())
        return;
    db::Database& db = services().database;
    const db::Result<EmployeeLookup> lookup = lookUpEmployees(db, {idnoBox()->text(), chineseBox()->text(), englishBox()->text()});
    // An error gives no answer, so the dialog stays open with its boxes as typed and the user can
    // try again.
    if (!lookup) {
        core::msgbox(services().messages, core::MessageKind::Stop, lookup.error().message);
        return;
    }
    // An empty optional here means the lookup alone does not decide, and the user has to choose
    // from the list.
    if (const std::optional<framework::SearchAnswer> answer = lookupAnswer(*lookup)) {
        answerWith(*answer);
        return;
    }
    // Stored under the table's own name, then opened through it; both steps come back as one
    // result, so a failure of either ends in the message below.
    core::ScopedWorkTable table(session_);
    db::Result<db::RowSet*> rows = table.open(storeLookupRows(db, table.name(), *lookup));
    if (!rows) {
        core::msgbox(services().messages, core::MessageKind::Stop, rows.error().message);
        return;
    }
    const std::optional<QString> chosen
        = personnel::openChoiceList(new personnel::ChoiceList(host(), employeeLookupListConfig(), **rows), this);
    // Only now, as the list reads its rows from this table.
    table.drop();
    // The list's quit leaves ten blanks, as the dialog's does.
    answerWith(chosen ? framework::SearchAnswer{framework::SearchAnswer::Kind::Number, *chosen}
                      : framework::SearchAnswer{framework::SearchAnswer::Kind::Cancelled, {}});
}

// The five fields and the five headings pair by position. storeLookupRows must supply the fields
// under these names for the list to show them.
personnel::ChoiceListConfig employeeLookupListConfig()
{
    const auto t = [](const char* s) { return QCoreApplication::translate("unreached::getidno", s); };
    return {u"lookidno"_qs,
            t(QT_TRANSLATE_NOOP("unreached::getidno", "員工資料瀏覽視窗")),
            {u"salesno"_qs, u"salesname"_qs, u"esalesname"_qs, u"idno"_qs, u"startdate"_qs},
            {t(QT_TRANSLATE_NOOP("unreached::getidno", "員工代號")), t(QT_TRANSLATE_NOOP("unreached::getidno", "中文姓名")),
             t(QT_TRANSLATE_NOOP("unreached::getidno", "英文姓名")), t(QT_TRANSLATE_NOOP("unreached::getidno", "身份證字號")),
             t(QT_TRANSLATE_NOOP("unreached::getidno", "到職日"))}};
}

QString openGetidno(framework::ScreenHost& host, QWidget* parent, const QString& cSalesno)
{
    // `cSalesno` takes part in the result, so the handed-in value has to be passed along with the
    // answer and not only used as a starting value.
    return employeeLookupText(framework::execSearchScreen(new GetidnoScreen(host), parent), cSalesno);
}

} // namespace deruriro::unreached
