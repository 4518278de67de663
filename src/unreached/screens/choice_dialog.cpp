/*
 * Asks small questions on behalf of console programs. One dialog class serves both option
 * questions: a config gives its texts and options, and the answer travels through pKeyvalue to
 * openChoiceDialog when the screen is released. The two browse lists are only configs for the
 * shared choice list, run over the rows of the calling workspace. registerSmallDialogs makes all
 * of them console functions, together with the department lookup `getdeptlv`.
 */
#include "unreached/screens/choice_dialog.h"

#include "core/messages.h"
#include "framework/screens/choice_group.h"
#include "framework/screens/icons.h"
#include "framework/screens/screen_windows.h"
#include "platform/text/big5_width.h"
#include "unreached/department_climb.h"

#include "ui_choice_dialog.h"

#include <QApplication>
#include <QCoreApplication>
#include <QToolButton>

namespace deruriro::unreached {
namespace {

// The context here must stay the same as in the QT_TRANSLATE_NOOP marks, which let the translation
// tools find literals that reach translate() only through a variable.
QString t(const char* text) { return QCoreApplication::translate("unreached::choice_dialog", text); }

} // namespace

// The place of an option is its answer, so their order is part of what callers rely on: "1"
// replaces the existing data, "2" leaves the matching data out, "3" cancels the import.
ChoiceDialogConfig inchoiceConfig()
{
    return {u"inchoice"_qs, t(QT_TRANSLATE_NOOP("unreached::choice_dialog", "警告!!")),
            t(QT_TRANSLATE_NOOP("unreached::choice_dialog", "匯入資料與現有資料有相同之單號")),
            t(QT_TRANSLATE_NOOP("unreached::choice_dialog", "關於相同之資料如何處理  請選擇")),
            {t(QT_TRANSLATE_NOOP("unreached::choice_dialog", "取代現有資料")), t(QT_TRANSLATE_NOOP("unreached::choice_dialog", "不匯入相同資料")),
             t(QT_TRANSLATE_NOOP("unreached::choice_dialog", "取消匯入"))}};
}

// Answers "1" for yes and "2" for no.
ChoiceDialogConfig overpriConfig()
{
    return {u"overpri"_qs, t(QT_TRANSLATE_NOOP("unreached::choice_dialog", "工時更新選擇!!")),
            t(QT_TRANSLATE_NOOP("unreached::choice_dialog", "匯入資料之工時是否要依據現有工時設定更新")),
            t(QT_TRANSLATE_NOOP("unreached::choice_dialog", "請選擇")),
            {t(QT_TRANSLATE_NOOP("unreached::choice_dialog", "是")), t(QT_TRANSLATE_NOOP("unreached::choice_dialog", "否"))}};
}

ChoiceDialog::ChoiceDialog(framework::ScreenHost& host, const ChoiceDialogConfig& config)
    : StdScreen(host, config.name), ui_(std::make_unique<Ui::ChoiceDialog>())
{
    ui_->setupUi(form());
    pxytype = 5; // centred
    setCondflag(int(framework::ScreenState::Editing));
    form()->setWindowTitle(config.caption);
    ui_->label1->setText(config.line1);
    ui_->label2->setText(config.line2);
    ui_->opkey1->setOptions(config.options);
    ui_->opkey1->setValue(1);
    ui_->cmdok->setIcon(framework::buttonIcon("dialog-ok", "zvsure.bmp"));
    ui_->cmdok->setIconSize(QSize(32, 32));
    connect(ui_->cmdok, &QToolButton::clicked, this, &ChoiceDialog::confirm);
    // Matches the option set above, so a release that does not pass through confirm() still leaves
    // an answer.
    pKeyvalue = u"1"_qs;
}

ChoiceDialog::~ChoiceDialog() = default;

framework::ChoiceGroup* ChoiceDialog::options() const { return ui_->opkey1; }

void ChoiceDialog::confirm()
{
    // A group value below 1 counts as the first option: 0 gives "1", 3 gives "3". The value must
    // be set before release(), whose signal makes openChoiceDialog read it.
    pKeyvalue = QString::number(std::max(1, ui_->opkey1->value()));
    release();
}

QString openChoiceDialog(framework::ScreenHost& host, const ChoiceDialogConfig& config, QWidget* parent)
{
    auto* dialog = new ChoiceDialog(host, config);
    QString chosen = u"1"_qs;
    // The answer is copied while the dialog is being released, so the dialog need not be read
    // after the modal run. `chosen` is captured by reference and lives on this frame, which lasts
    // until execModalScreen returns.
    QObject::connect(dialog, &framework::StdScreen::released, dialog, [dialog, &chosen] { chosen = dialog->pKeyvalue; });
    framework::execModalScreen(dialog, parent);
    return chosen;
}

// Fields and headings pair by position, so a column must be added or moved in both lists:
// `datadate`, second, stands under "建檔日期".
personnel::ChoiceListConfig lookwtimeConfig()
{
    return {u"lookwtime"_qs, t(QT_TRANSLATE_NOOP("unreached::choice_dialog", "工作工時資料瀏覽視窗")),
            {u"salesno"_qs, u"datadate"_qs, u"deptno"_qs, u"salesname"_qs},
            {t(QT_TRANSLATE_NOOP("unreached::choice_dialog", "工時單號")), t(QT_TRANSLATE_NOOP("unreached::choice_dialog", "建檔日期")),
             t(QT_TRANSLATE_NOOP("unreached::choice_dialog", "填 表 人")), t(QT_TRANSLATE_NOOP("unreached::choice_dialog", "名    稱"))}};
}

personnel::ChoiceListConfig looktotConfig()
{
    return {u"looktot"_qs, t(QT_TRANSLATE_NOOP("unreached::choice_dialog", "薪資分攤資料瀏覽視窗")),
            {u"tradeno"_qs, u"datadate"_qs, u"monthsec"_qs},
            {t(QT_TRANSLATE_NOOP("unreached::choice_dialog", "分攤單號")), t(QT_TRANSLATE_NOOP("unreached::choice_dialog", "分攤日期")),
             t(QT_TRANSLATE_NOOP("unreached::choice_dialog", "薪資月份"))}};
}

void registerSmallDialogs(framework::ScreenHost& host, framework::ScreenCatalogue& catalogue)
{
    framework::ConsoleFunctions& functions = catalogue.consoleFunctions();
    functions.add(u"getdeptlv"_qs, [&host](script::DataWorkspace&, const QVariantList& arguments) -> QVariant {
        // Left-out arguments count as an empty code and level 0.
        const db::Result<QString> found = getdeptlv(host.services.database, arguments.value(0).toString(), arguments.value(1).toInt());
        if (!found) {
            core::msgbox(host.services.messages, core::MessageKind::Stop, found.error().message);
            // After the message a failed lookup still answers: the code handed in, padded to 10
            // like a found one, so the caller gets the same form either way.
            return text::padToWidth(arguments.value(0).toString(), 10);
        }
        return text::padToWidth(*found, 10);
    });
    // `config` is a function pointer, and each handler keeps its own copy because the loop's list
    // is gone by the time it runs. The name is read now, but the texts are built at each opening
    // and so follow the translation then in force.
    for (const auto& config : {inchoiceConfig, overpriConfig})
        functions.add(config().name, [&host, config](script::DataWorkspace&, const QVariantList&) -> QVariant {
            return openChoiceDialog(host, config(), QApplication::activeWindow());
        });
    for (const auto& config : {lookwtimeConfig, looktotConfig})
        functions.add(config().name, [&host, config](script::DataWorkspace& workspace, const QVariantList&) -> QVariant {
            // The list works on the caller's own rows, not on a copy made here, so a workspace
            // without rows has nothing to show and is refused.
            db::RowSet* rows = workspace.rows();
            if (!rows) {
                core::msgbox(host.services.messages, core::MessageKind::Stop,
                             QCoreApplication::translate("unreached::choice_dialog", "沒有選定的資料表"));
                return u"NOSHOW"_qs;
            }
            const std::optional<QString> chosen
                = personnel::openChoiceList(new personnel::ChoiceList(host, config(), *rows), QApplication::activeWindow());
            // Leaving the list without a choice gives the same "NOSHOW" as having no rows; only
            // the message tells the two apart.
            return chosen.value_or(u"NOSHOW"_qs);
        });
}

} // namespace deruriro::unreached
