#include "shell/screens/users_screen.h"

#include "core/messages.h"
#include "framework/lookup_rules.h"
#include "framework/screens/icons.h"
#include "framework/screens/input_gate.h"
#include "framework/screens/screen_windows.h"
#include "platform/text/big5_width.h"
#include "shell/screens/user_id_dialog.h"
#include "shell/screens/user_print_screen.h"
#include "shell/user_editor.h"

#include "ui_users_screen.h"

#include <QTimer>

#include <algorithm>
#include <map>

namespace deruriro::shell {
namespace {

constexpr int kPasswordLength = 20;

const char* const kGridCaptions[] = {
    QT_TRANSLATE_NOOP("deruriro::shell::UsersScreen", "代 號"),
    QT_TRANSLATE_NOOP("deruriro::shell::UsersScreen", "功 能 名 稱"),
    QT_TRANSLATE_NOOP("deruriro::shell::UsersScreen", "可用"),
    QT_TRANSLATE_NOOP("deruriro::shell::UsersScreen", "新增"),
    QT_TRANSLATE_NOOP("deruriro::shell::UsersScreen", "查詢"),
    QT_TRANSLATE_NOOP("deruriro::shell::UsersScreen", "修改"),
    QT_TRANSLATE_NOOP("deruriro::shell::UsersScreen", "刪除"),
    QT_TRANSLATE_NOOP("deruriro::shell::UsersScreen", "列印"),
    QT_TRANSLATE_NOOP("deruriro::shell::UsersScreen", "金額"),
    QT_TRANSLATE_NOOP("deruriro::shell::UsersScreen", "金額2"),
    QT_TRANSLATE_NOOP("deruriro::shell::UsersScreen", "預2"),
    QT_TRANSLATE_NOOP("deruriro::shell::UsersScreen", "預3"),
    QT_TRANSLATE_NOOP("deruriro::shell::UsersScreen", "特  別  說  明"),
};

// The labels of the first column of inputs, and those of each further column of the header, take
// one width, so the boxes beside them start in line.
void alignLabels(QGridLayout* header, std::vector<QLabel*> firstColumn)
{
    std::map<int, std::vector<QLabel*>> columns;
    columns[0] = std::move(firstColumn);
    for (int i = 0; i < header->count(); ++i) {
        int row = 0, column = 0, rows = 0, span = 0;
        header->getItemPosition(i, &row, &column, &rows, &span);
        if (auto* input = qobject_cast<framework::GetKey*>(header->itemAt(i)->widget()))
            columns[column].push_back(input->label());
    }
    for (auto& [column, labels] : columns) {
        int width = 0;
        for (QLabel* l : labels)
            width = std::max(width, l->sizeHint().width());
        for (QLabel* l : labels)
            l->setMinimumWidth(width);
    }
}

} // namespace

// Tells the screen when a row's "可用" box alone was changed, which is what a click on it does. The
// screen answers after the row set's notification has returned, as a row set may not be changed
// from inside one; the editor's own changes of the rows are not clicks and pass unseen.
class UsersScreen::UsableWatch final : public db::RowSetListener {
public:
    UsableWatch(UsersScreen& screen, db::RowSet& lines) : screen_(&screen), field_(lines.fieldIndex("ok0"))
    {
        lines.addListener(this);
    }

    bool quiet = false;

    void valuesChanged(const db::RowSet&, int firstRow, int lastRow, int firstField, int lastField) override
    {
        if (quiet || firstRow != lastRow || firstField != field_ || lastField != field_)
            return;
        QMetaObject::invokeMethod(
            screen_, [screen = screen_, firstRow] {
                if (screen)
                    screen->usableClicked(firstRow);
            },
            Qt::QueuedConnection);
    }

private:
    QPointer<UsersScreen> screen_;
    int field_;
};

namespace {

// The editor's own changes of the rights rows, which no "可用" click caused.
class Quiet {
public:
    explicit Quiet(bool* flag) : flag_(flag) { *flag_ = true; }
    ~Quiet() { *flag_ = false; }
    Quiet(const Quiet&) = delete;
    Quiet& operator=(const Quiet&) = delete;

private:
    bool* flag_;
};

} // namespace

UsersScreen::UsersScreen(framework::ScreenHost& host, const output::OutputContext& output, MenuFunctions functions,
                         HashCost cost)
    : RecordScreen(host, u"usermark"_qs), ui_(std::make_unique<Ui::UsersScreen>()), output_(output),
      functions_(std::move(functions)), cost_(cost)
{
    ui_->setupUi(form());
    alignLabels(ui_->header, {ui_->remlabel, ui_->routelabel1, ui_->routelabel2, ui_->routelabel3});
    ui_->cmdcopy->setIcon(framework::buttonIcon("edit-copy", "zvcopy.bmp"));
    QLineEdit* password = ui_->getkey2->textBox();
    password->setEchoMode(QLineEdit::Password);
    password->setMaxLength(kPasswordLength);

    user_ = openView(u"USERMARK_V"_qs, db::Buffering::Row);
    lines_ = user_ ? openView(u"USERITEM_V"_qs, db::Buffering::Table) : nullptr;
    framework::LineGrid* grid = ui_->xbrowse1;
    QStringList captions;
    for (const char* caption : kGridCaptions)
        captions << tr(caption);
    grid->setCaptions(captions);
    if (lines_) {
        grid->attach(session(), services());
        usableWatch_ = std::make_unique<UsableWatch>(*this, *lines_);
        // No cell rules of its own: followed so the save leaves a cell in hand as every grid's is.
        followCells(grid, {}, {});
    }
    for (framework::LineButton b : {framework::LineButton::Insert, framework::LineButton::Delete, framework::LineButton::Copy})
        framework::hideForGood(grid->button(b));

    attachRecordControls();
    framework::hideForGood(toolbar()->button(framework::ToolbarButton::Adjust));
    if (navigatorBar())
        framework::hideForGood(navigatorBar()->button(framework::NavigatorButton::Browse));
    // The extra button stands in the toolbar's row as one of its own.
    const QToolButton* like = toolbar()->button(framework::ToolbarButton::Save);
    ui_->cmdcopy->setIconSize(like->iconSize());
    ui_->cmdcopy->setMinimumSize(like->sizeHint());
    connect(ui_->cmdcopy, &QToolButton::clicked, this, &UsersScreen::copyAction);
    // Without its views the editor has nothing to show: it goes as soon as it has opened.
    if (!lines_)
        QTimer::singleShot(0, this, [this] { release(); });
}

UsersScreen::~UsersScreen() = default;

bool UsersScreen::editing() const
{
    const auto s = framework::ScreenState(condflag());
    return s == framework::ScreenState::Adding || s == framework::ScreenState::Editing;
}

void UsersScreen::say(core::MessageKind kind, const QString& text) { core::msgbox(services().messages, kind, text); }

void UsersScreen::refresh()
{
    RecordScreen::refresh();
    // The stored password is never shown; what was typed goes with the record it was typed for.
    ui_->getkey2->textBox()->clear();
}

void UsersScreen::usableClicked(int row)
{
    if (!editing() || !lines_ || row < 0 || row >= lines_->rowCount())
        return;
    const bool usable = lines_->valueAt(row, lines_->fieldIndex("ok0")).toBool();
    Quiet quiet(&usableWatch_->quiet);
    if (const db::Status s = setUsable(*lines_, row, usable); !s)
        say(core::MessageKind::Stop, s.error().message);
}

void UsersScreen::newAction()
{
    RecordScreen::newAction();
    if (machine().state() != framework::ScreenState::Adding || !lines_)
        return;
    say(core::MessageKind::Status, tr("功能表整理中,請稍待!"));
    db::Status s;
    {
        Quiet quiet(&usableWatch_->quiet);
        s = startNewUser(user(), lines(), functions_(), services().settings);
    }
    services().messages.clearStatus();
    if (!s)
        say(core::MessageKind::Stop, s.error().message);
    lines().top();
    refresh();
}

void UsersScreen::editAction()
{
    if (!lines_)
        return;
    // Without a user the rows would be rebuilt and saved under no id at all.
    if (!user().hasCurrentRow() && machine().allows(framework::RecordEvent::Edit)) {
        say(core::MessageKind::Information, tr("無資料可修改，請點選新增功能"));
        return;
    }
    if (!actions().edit())
        return;
    say(core::MessageKind::Status, tr("項目檢核中,請稍待!"));
    db::Result<bool> rebuilt = false;
    {
        Quiet quiet(&usableWatch_->quiet);
        rebuilt = bringRightsUpToDate(services().database, user(), lines(), functions_());
    }
    if (!rebuilt) {
        services().messages.clearStatus();
        say(core::MessageKind::Stop, rebuilt.error().message);
    } else if (*rebuilt) {
        services().messages.clearStatus();
        say(core::MessageKind::Information, tr("檢核項目有更新,請再定義權限"));
    } else {
        say(core::MessageKind::Status, tr("檢核項目完成"));
    }
    lines().top();
}

void UsersScreen::queryAction()
{
    actions().query([this] { search(); });
}

void UsersScreen::search()
{
    const QString id = framework::execModalScreen(new UserIdDialog(host(), UserIdDialog::Kind::Search), this);
    if (id.startsWith(u"NOSHOW") || !lines_)
        return;
    (void)user().requery();
    const QString wanted = text::trimRight(id);
    const bool found = user().seek({db::Value::character(wanted)}) && !user().eof()
                       && text::trimRight(user().value("logno").toText()) == wanted;
    if (!found) {
        say(core::MessageKind::Information, tr("查無資料"));
        user().top();
    }
    (void)lines().requery();
    refresh();
}

void UsersScreen::copyAction()
{
    if (!editing() || !lines_) {
        say(core::MessageKind::Information, tr("查詢模式下不可使用此功能"));
        return;
    }
    const QString id = framework::execModalScreen(new UserIdDialog(host(), UserIdDialog::Kind::Copy), this);
    if (id.trimmed().isEmpty()) {
        say(core::MessageKind::Information, tr("請選擇已建立的使用者識別碼複製"));
        return;
    }
    db::Result<std::vector<RightsRow>> rows = storedRightsRows(services().database, id);
    db::Status s = rows ? db::Status() : db::Status(rows.error());
    if (rows) {
        Quiet quiet(&usableWatch_->quiet);
        s = replaceRightsRows(lines(), *rows);
    }
    if (!s)
        say(core::MessageKind::Stop, s.error().message);
    lines().top();
}

bool UsersScreen::prepareSave()
{
    if (!lines_ || !RecordScreen::prepareSave())
        return false;
    const bool adding = machine().state() == framework::ScreenState::Adding;
    // An existing user keeps the id its rows are stored under, as it stands.
    const QString logno = adding ? storedUserId(user().value("logno").toText()) : user().value("logno").toText();
    if (adding) {
        const db::Result<NewUserId> id = checkNewUserId(services().database, logno);
        if (!id) {
            say(core::MessageKind::Stop, id.error().message);
            return false;
        }
        if (*id == NewUserId::Blank) {
            say(core::MessageKind::Information, tr("使用識別碼不可空白"));
            focusKeyInput();
            return false;
        }
        if (*id == NewUserId::Taken) {
            services().messages.ask(framework::lookupRefusal(framework::LookupVerdict::AlreadyInFile));
            focusKeyInput();
            return false;
        }
        // The id as the login looks it up; the key input shows it so, as the save reads it again.
        (void)user().setValue("logno", db::Value::character(logno));
        ui_->fgetkey1->textBox()->setText(logno);
    }
    say(core::MessageKind::Status, tr("密碼設定檢核中,請稍待!"));
    db::Status prepared;
    {
        Quiet quiet(&usableWatch_->quiet);
        prepared = prepareRightsForSave(lines(), logno);
    }
    const db::Result<std::optional<QString>> password = passwordToStore(ui_->getkey2->textBox()->text(), adding, cost_);
    if (!prepared || !password) {
        services().messages.clearStatus();
        const db::Error& e = !prepared ? prepared.error() : password.error();
        say(core::MessageKind::Stop, e.message);
        return false;
    }
    if (*password)
        (void)user().setValue("logid", db::Value::character(**password));
    say(core::MessageKind::Status, tr("檢核完成,存檔中!"));
    return true;
}

void UsersScreen::afterSave(db::SaveWord) { services().messages.clearStatus(); }

void UsersScreen::printAction()
{
    actions().print([this] {
        if (!lines_)
            return;
        framework::execModalScreen(new UserPrintScreen(host(), output_, user(), lines()), this);
    });
}

} // namespace deruriro::shell
