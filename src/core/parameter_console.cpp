/*
 * A text-screen console for changing settings by hand. `run` draws the menu, reads one key and
 * hands it to `act`, whose handlers answer with Menu to draw it again or Leave to end the console;
 * a cancelled prompt leaves. Handlers that edit a setting change it in memory first and then call
 * `save`, which writes the whole settings file and reports a failure itself, so the change stays
 * in force for this run even when the write fails. The connection test is different: it keeps its
 * connection in the object and saves nothing.
 */
#include "core/parameter_console.h"

#include "core/mail_senders.h"
#include "core/mark_catalogue.h"
#include "core/messages.h"
#include "core/settings_file.h"
#include "platform/text/big5_width.h"
#include "platform/text/language.h"

#include <array>

namespace deruriro::core {
namespace {

struct MenuOption {
    char16_t key;
    const char* caption; // translated at use
};

// Laid out in this order, three to a row. A caption alone does not make an option work: `act`
// decides by the typed character, so a new option needs a branch there as well.
constexpr std::array<MenuOption, 17> kMenu{{
    {u'1', QT_TRANSLATE_NOOP("core::ParameterConsole", "[1].設定參數")},
    {u'2', QT_TRANSLATE_NOOP("core::ParameterConsole", "[2].設定參數2")},
    {u'3', QT_TRANSLATE_NOOP("core::ParameterConsole", "[3].設定參數3")},
    {u'4', QT_TRANSLATE_NOOP("core::ParameterConsole", "[4].設定參數4")},
    {u'5', QT_TRANSLATE_NOOP("core::ParameterConsole", "[5].設定參數5")},
    {u'6', QT_TRANSLATE_NOOP("core::ParameterConsole", "[6].設定參數6")},
    {u'7', QT_TRANSLATE_NOOP("core::ParameterConsole", "[7].設定參數7")},
    {u'8', QT_TRANSLATE_NOOP("core::ParameterConsole", "[8].設定參數8")},
    {u'9', QT_TRANSLATE_NOOP("core::ParameterConsole", "[9].設定參數9")},
    {u'A', QT_TRANSLATE_NOOP("core::ParameterConsole", "[A].設定參數0")},
    {u'B', QT_TRANSLATE_NOOP("core::ParameterConsole", "[B].設定變數")},
    {u'C', QT_TRANSLATE_NOOP("core::ParameterConsole", "[C].執行指令")},
    {u'D', QT_TRANSLATE_NOOP("core::ParameterConsole", "[D].管理端設定")},
    {u'E', QT_TRANSLATE_NOOP("core::ParameterConsole", "[E].工作站端設定")},
    {u'G', QT_TRANSLATE_NOOP("core::ParameterConsole", "[G].暫存路徑")},
    {u'I', QT_TRANSLATE_NOOP("core::ParameterConsole", "[I ].軟體版本")},
    {u'J', QT_TRANSLATE_NOOP("core::ParameterConsole", "[J ].Sql通道測試")},
}};
constexpr MenuOption kQuit{u'0', QT_TRANSLATE_NOOP("core::ParameterConsole", "[0 ].結束作業")};

// Where the menu's three columns start, and the rows below it.
constexpr std::array<int, 3> kMenuColumns{3, 25, 47};
constexpr int kMenuTop = 1;
constexpr int kChoiceRow = 9;
constexpr int kStatusRow = 11;
constexpr int kAskRow = 13;
constexpr int kLeft = 3;

// The range is also spelled out in the prompt of `setMarkCharacter`, whose input takes three
// characters. All three have to change together.
constexpr int kFirstPosition = 1;
constexpr int kLastPosition = 400;
constexpr int kShownText = 40; // what option B and G take and replace of a text

// The rule drawn above and below the choice row.
const QString kDashes = QString(64, u'-');

// The text offered as the starting answer, in a form `readAnswer` can read back. Fifteen
// significant digits keep 0.1 as "0.1"; seventeen would show 0.10000000000000001. An invalid date
// is shown as empty, which reads back as an empty date.
QString shownValue(const SettingValue& v)
{
    switch (v.type()) {
    case SettingType::Number: return QString::number(v.toNumber(), 'g', 15);
    case SettingType::Logical: return v.toLogical() ? u".T."_qs : u".F."_qs;
    case SettingType::Date: return v.toDate().isValid() ? v.toDate().toString(u"yyyyMMdd") : QString();
    case SettingType::Text: return text::trimBlanks(v.toText());
    default: return {};
    }
}

// The answer read in the setting's own type; nothing when it does not read.
std::optional<SettingValue> readAnswer(const SettingValue& old, const QString& typed)
{
    const QString answer = text::trimBlanks(typed);
    // The old value decides the type, so an edit never turns a number into text. An empty answer
    // is valid for each type handled here: 0, false, an empty date or an empty text. Types without
    // a case are refused.
    switch (old.type()) {
    case SettingType::Number: {
        bool ok = false;
        const double n = answer.isEmpty() ? 0.0 : answer.toDouble(&ok);
        if (!answer.isEmpty() && !ok)
            return std::nullopt;
        return SettingValue(n);
    }
    case SettingType::Logical: {
        // Upper-cased first, so "y", "t" and ".t." count as true. Words such as "TRUE" are refused
        // rather than guessed at.
        const QString a = answer.toUpper();
        if (a == u".T." || a == u"T" || a == u"Y")
            return SettingValue(true);
        if (a == u".F." || a == u"F" || a == u"N" || a.isEmpty())
            return SettingValue(false);
        return std::nullopt;
    }
    case SettingType::Date: {
        if (answer.isEmpty())
            return SettingValue(QDate());
        // The form has to match `shownValue`. "20240230" fits the pattern but is no calendar day,
        // so it comes back invalid and is refused.
        const QDate d = QDate::fromString(answer, u"yyyyMMdd");
        if (!d.isValid())
            return std::nullopt;
        return SettingValue(d);
    }
    case SettingType::Text: {
        const QString whole = old.toText();
        // A long text (a flag string) keeps what lies past the part the input shows.
        if (text::big5Width(whole) > kShownText)
            return SettingValue(text::replaceByWidth(whole, 1, kShownText, answer));
        return SettingValue(answer);
    }
    default: return std::nullopt;
    }
}

} // namespace

ParameterConsole::ParameterConsole(ParameterConsoleParts parts) : p_(std::move(parts)) {}

ParameterConsole::~ParameterConsole() = default;

void ParameterConsole::tell(const QString& text) { msgbox(p_.messages, MessageKind::Information, text); }

// Loops until a prompt is cancelled, "0" is chosen or a handler returns Leave. "0" is also the
// offered answer, so accepting the prompt unchanged ends the console.
void ParameterConsole::run()
{
    p_.terminal.setTitle(tr("參數設定管理系統"));
    for (;;) {
        showMenu();
        const std::optional<QString> answer =
            p_.terminal.ask(kChoiceRow, kLeft, tr("功能選擇<0->K>:"), u"0"_qs, 1, 1);
        if (!answer)
            return;
        // Trimmed and upper-cased, so "b" chooses B. An empty answer only draws the menu again,
        // and the check for it must come before `at(0)`.
        const QString key = answer->trimmed().toUpper();
        if (key == u"0")
            return;
        if (!key.isEmpty() && act(key.at(0)) == Next::Leave)
            return;
    }
}

void ParameterConsole::showMenu()
{
    ConsoleTerminal& t = p_.terminal;
    t.clear();
    // Fills row by row: index 17 lands in row 1 + 17/3 = 6, column 47, and index 18 in row 7,
    // column 3. The rule is drawn in row 8, so there is room up to index 20; a further option
    // would need the rows below moved down.
    const auto place = [&](size_t index, const MenuOption& o) {
        t.write(kMenuTop + int(index / 3), kMenuColumns[index % 3], tr(o.caption));
    };
    size_t index = 0;
    for (; index < kMenu.size(); ++index)
        place(index, kMenu[index]);
    place(index++, {u'K', QT_TRANSLATE_NOOP("core::ParameterConsole", "[K].選擇頁數")});
    place(index, kQuit);
    t.write(kChoiceRow - 1, kLeft, kDashes);
    t.write(kChoiceRow + 1, kLeft, kDashes);
    const QDateTime now = p_.clock.now();
    t.write(kStatusRow, kLeft,
            tr("系統日期:") + now.date().toString(u"yyyyMMdd") + tr("   時間:")
                + now.time().toString(u"hh:mm:ss"));
}

// The keys 1 to 9 and A share one handler and are taken first; the rest have one branch each. An
// unknown key goes back to the menu without a message.
ParameterConsole::Next ParameterConsole::act(QChar key)
{
    if ((key >= u'1' && key <= u'9') || key == u'A')
        return setMarkCharacter(key);
    switch (key.unicode()) {
    case u'B': return setVariable();
    case u'C': return runCommands();
    case u'G': return setTempFolder();
    case u'I':
        tell(tr("軟體版本:%1").arg(p_.settings.text(u"_xprogram")));
        return Next::Menu;
    case u'J': return testConnection();
    case u'K': return choosePages();
    default: return Next::Menu; // D and E have nothing to set on this system
    }
}

ParameterConsole::Next ParameterConsole::setMarkCharacter(QChar key)
{
    // The set named "0" is reached with A, because the key 0 already ends the console.
    const QString set = key == u'A' ? u"0"_qs : QString(key);
    int position = 0;
    // Asks again until the position lies from 1 to 400. Text that is not a number is turned into
    // 0, which is outside the range, so "abc", "0" and "401" all repeat the prompt.
    while (position < kFirstPosition || position > kLastPosition) {
        const std::optional<QString> typed =
            p_.terminal.ask(kAskRow, kLeft, tr("輸入參數<1-400>:"), u"1"_qs, 3, 3);
        if (!typed)
            return Next::Leave;
        bool ok = false;
        position = typed->trimmed().toInt(&ok);
        if (!ok)
            position = 0;
    }
    const std::optional<QString> typed = p_.terminal.ask(kAskRow + 1, kLeft, tr("改為:"),
                                                         QString(p_.settings.markChar(set, position)), 1, 1);
    if (!typed)
        return Next::Leave;
    // The one character typed, or a blank for an empty answer; never trimmed away.
    const QString character = typed->isEmpty() ? u" "_qs : typed->left(1);
    // Any position may be the one that holds the language, so the language is compared before and
    // after the change instead of testing for a particular position. It is switched before the
    // closing message is looked up.
    const bool wasEnglish = p_.settings.isEnglish();
    p_.settings.setMark(set, position, 1, character);
    // The screens opened from now on speak the language just set.
    if (p_.settings.isEnglish() != wasEnglish)
        text::installEnglish(p_.settings.isEnglish());
    if (save())
        tell(tr("參數設定完成"));
    return Next::Menu;
}

// Changes one existing setting by name; it never creates one. The refusals run from the name to
// the value, and each returns to the menu with nothing changed, while an empty name ends the
// console like a cancelled prompt.
ParameterConsole::Next ParameterConsole::setVariable()
{
    const std::optional<QString> typed =
        p_.terminal.ask(kAskRow, kLeft, tr("輸入變數名稱:"), {}, 30, 30);
    if (!typed)
        return Next::Leave;
    const QString name = typed->trimmed();
    if (name.isEmpty())
        return Next::Leave;
    if (!p_.settings.has(name) || p_.settings.value(name).isNone()) {
        msgbox(p_.messages, MessageKind::Stop, tr("沒有此變數(%1)").arg(name));
        return Next::Menu;
    }
    // Has to come before the general path, which would offer the stored text on screen and save
    // the answer unsealed. The name is compared without regard to case, so another spelling cannot
    // slip past.
    if (name.compare(kSmtpPasswordSetting, Qt::CaseInsensitive) == 0)
        return setMailPassword();
    const SettingValue old = p_.settings.value(name);
    // Tables have no one-line form to type, and a setting that is kept out of the file could not
    // be stored by the `save` below.
    if (old.type() == SettingType::Table || isKeptOutOfFile(name)) {
        msgbox(p_.messages, MessageKind::Stop, tr("此變數不能在此設定(%1)").arg(name));
        return Next::Menu;
    }
    // Texts are cut to the same width that `readAnswer` replaces. If only one of the two changed,
    // part of a long text could be overwritten without having been shown.
    const QString shown = old.type() == SettingType::Text ? text::cutToWidth(shownValue(old), kShownText) : shownValue(old);
    const std::optional<QString> answer =
        p_.terminal.ask(kAskRow + 1, kLeft, name + u' ' + tr("改為:"), shown, kShownText, 30);
    if (!answer)
        return Next::Leave;
    const std::optional<SettingValue> value = readAnswer(old, *answer);
    if (!value) {
        msgbox(p_.messages, MessageKind::Stop, tr("輸入值與變數型態不符(%1)").arg(name));
        return Next::Menu;
    }
    p_.settings.set(name, *value);
    if (save())
        tell(tr("變數設定完成"));
    return Next::Menu;
}

// Typed hidden and stored only sealed; nothing of the old one is offered. A blank answer clears it.
ParameterConsole::Next ParameterConsole::setMailPassword()
{
    const QString name = kSmtpPasswordSetting.toString();
    // Without a sealing function there is no form in which the password may be stored, so the
    // setting is refused before anything is typed.
    if (!p_.sealPassword) {
        msgbox(p_.messages, MessageKind::Stop, tr("此變數不能在此設定(%1)").arg(name));
        return Next::Menu;
    }
    const std::optional<QString> answer =
        p_.terminal.ask(kAskRow + 1, kLeft, name + u' ' + tr("改為:"), {}, kShownText, 30, true);
    if (!answer)
        return Next::Leave;
    QString sealed;
    // The answer is not trimmed here, so blanks count as part of the password and only a truly
    // empty answer clears it. When sealing fails, the method returns before `set` and the old
    // sealed text remains.
    if (!answer->isEmpty()) {
        const mail::SecretResult result = p_.sealPassword(*answer);
        if (!result.ok) {
            msgbox(p_.messages, MessageKind::Stop, tr("密碼無法加密保存:%1").arg(result.detail));
            return Next::Menu;
        }
        sealed = result.value;
    }
    p_.settings.set(name, SettingValue(sealed));
    if (save())
        tell(tr("變數設定完成"));
    return Next::Menu;
}

// Runs one command after another until an empty answer returns to the menu. The previous command
// is offered again, failed or not, so it can be corrected or repeated; going back therefore means
// clearing the line first.
ParameterConsole::Next ParameterConsole::runCommands()
{
    QString last;
    for (;;) {
        const std::optional<QString> typed = p_.terminal.ask(kAskRow, kLeft, tr("指令:"), last, 250, 60);
        if (!typed)
            return Next::Leave;
        const QString command = typed->trimmed();
        if (command.isEmpty())
            return Next::Menu;
        last = command;
        // An empty optional means the command succeeded; a text is the error to show. With no
        // command host the same path reports that, and the loop goes on.
        const std::optional<QString> error =
            p_.runCommand ? p_.runCommand(command) : std::optional<QString>(u"no command host"_qs);
        if (error)
            msgbox(p_.messages, MessageKind::Stop, tr("命令錯誤!\n%1").arg(*error));
    }
}

ParameterConsole::Next ParameterConsole::setTempFolder()
{
    const std::optional<QString> typed =
        p_.terminal.ask(kAskRow, kLeft, tr("暫存檔案路徑改為:"),
                        text::cutToWidth(text::trimBlanks(p_.settings.text(u"_xtemppath")), kShownText), kShownText, 30);
    if (!typed)
        return Next::Leave;
    p_.settings.set(u"_xtemppath", text::trimBlanks(*typed));
    if (save())
        tell(tr("暫存檔路徑設定完成"));
    return Next::Menu;
}

// Asks for the login, tries it and keeps the connection when it succeeds. The prompts share two
// rows, with the second of each pair 30 columns to the right. An empty server name ends the
// console, as a cancelled prompt does.
ParameterConsole::Next ParameterConsole::testConnection()
{
    ConsoleTerminal& t = p_.terminal;
    constexpr int kSecond = kLeft + 30;
    const std::optional<QString> server = t.ask(kAskRow, kLeft, u"Server:"_qs, {}, 40, 15);
    if (!server || server->trimmed().isEmpty())
        return Next::Leave;
    const std::optional<QString> database = t.ask(kAskRow, kSecond, u"Dbc:"_qs, p_.offeredDatabase, 40, 15);
    if (!database)
        return Next::Leave;
    const std::optional<QString> user = t.ask(kAskRow + 1, kLeft, u"Uid:"_qs, {}, 40, 15);
    if (!user)
        return Next::Leave;
    std::optional<QString> password = t.ask(kAskRow + 1, kSecond, u"Pwd:"_qs, {}, 40, 15, true);
    if (!password)
        return Next::Leave;
    t.write(kAskRow + 3, kLeft, tr("連結登入SQL SERVER 中..........."));
    // The connection of an earlier test is dropped before the new attempt, so two are never held
    // by this object at once.
    connection_.reset();
    // A missing driver is turned into a failed result, so the one check below covers both cases.
    // The password is passed as typed, while the other answers are trimmed.
    auto made = p_.driver ? p_.driver->connect(server->trimmed(), database->trimmed(), user->trimmed(), *password)
                          : db::Result<std::unique_ptr<SqlConnection>>(
                              db::Error{db::ErrorKind::Engine, tr("沒有可用的通道"), {}});
    password->fill(u' ');
    if (!made) {
        tell(tr("通道無法建立,測試失敗"));
        return Next::Menu;
    }
    connection_ = std::move(made).value();
    p_.settings.set(u"_xconnectionid", 1);
    tell(tr("通道測試成功"));
    return Next::Menu;
}

// A shortcut to a single position of the settings strings, named through the mark catalogue. It
// only switches the page question on; switching it off goes through `setMarkCharacter`.
ParameterConsole::Next ParameterConsole::choosePages()
{
    p_.settings.setMark(Mark::AskPageRange, u"1");
    if (save())
        tell(tr("頁數選擇設定完成"));
    return Next::Menu;
}

// Writes all settings with the connection number set to 0 for the moment. After a successful test
// the number goes from 1 to 0 for the write and back to 1. Returns whether the write succeeded, so
// that callers show their closing message only then.
bool ParameterConsole::save()
{
    // The connection of the test lives only for this run; the file never names it.
    const double connection = p_.settings.number(u"_xconnectionid");
    p_.settings.set(u"_xconnectionid", 0);
    const SettingsWriteResult written = writeSettingsFile(p_.settingsFile, p_.settings);
    // Restored before the result is looked at, so a failed write does not leave the running
    // program with the number 0.
    p_.settings.set(u"_xconnectionid", connection);
    if (!written.ok())
        msgbox(p_.messages, settingsFileMessage(written.status));
    return written.ok();
}

} // namespace deruriro::core
