/*
 * Asks for one key in a small modal window and hands it back as an optional string. Four
 * configurations, each built once, supply the captions, the lookup table, the pick window, the
 * key's width and the answer text, and one dialog class serves them all. openKeySearch builds the
 * dialog, copies its choice when the released signal arrives and returns it after the modal run.
 * For that reason ok() and cancel() must settle the choice before they call release().
 */
#include "shifts/screens/key_search_dialog.h"

#include "framework/screens/field_binder.h"
#include "framework/screens/icons.h"
#include "framework/screens/screen_windows.h"
#include "platform/text/big5_width.h"
#include "shifts/rest_calendar.h"
#include "shifts/shift_entry.h"
#include "shifts/task_groups.h"

#include "ui_key_search_dialog.h"


namespace deruriro::shifts {

const KeySearchConfig& shiftSearchConfig()
{
    // The captions stay as source text, only marked for translation; the constructor runs them
    // through tr(). The context named here has to be the dialog class's own, or tr() finds no
    // match.
    static const KeySearchConfig c{u"witemsfmt"_qs, QT_TRANSLATE_NOOP("deruriro::shifts::KeySearchDialog", "班別資料查詢"),
                                   QT_TRANSLATE_NOOP("deruriro::shifts::KeySearchDialog", "班別代號"), u"seekwt"_qs, u"WITEM"_qs, u"worktype"_qs, 4, shiftSearchAnswerText};
    return c;
}

const KeySearchConfig& calendarSearchConfig()
{
    static const KeySearchConfig c{u"rstsfmt"_qs, QT_TRANSLATE_NOOP("deruriro::shifts::KeySearchDialog", "班別公休資料查詢"),
                                   QT_TRANSLATE_NOOP("deruriro::shifts::KeySearchDialog", "序號"), u"seekrst"_qs, u"RSTDAY"_qs, u"rstno"_qs, 10,
                                   [](const std::optional<QString>& key) {
                                       // Only a cancel gives NOSHOW. A blank key still counts as
                                       // an answer, so it is padded like a typed one.
                                       return key ? text::padToWidth(*key, kCalendarKeyWidth) : u"NOSHOW"_qs;
                                   }};
    return c;
}

const KeySearchConfig& calendarCopyConfig()
{
    // Shares the table and pick window of the calendar search, but its answer text leaves the key
    // unpadded.
    static const KeySearchConfig c{u"getcprst"_qs, QT_TRANSLATE_NOOP("deruriro::shifts::KeySearchDialog", "班別假日複製視窗"),
                                   QT_TRANSLATE_NOOP("deruriro::shifts::KeySearchDialog", "序        號"), u"seekrst"_qs, u"RSTDAY"_qs, u"rstno"_qs, 10,
                                   [](const std::optional<QString>& key) { return key.value_or(u"NOSHOW"_qs); }};
    return c;
}

const KeySearchConfig& groupSearchConfig()
{
    static const KeySearchConfig c{u"jobfmt"_qs, QT_TRANSLATE_NOOP("deruriro::shifts::KeySearchDialog", "任務編組資料查詢"),
                                   QT_TRANSLATE_NOOP("deruriro::shifts::KeySearchDialog", "編組單號"), u"seekjob"_qs, u"JOBGP"_qs, u"jbgpno"_qs, 10, groupSearchAnswerText};
    return c;
}

KeySearchDialog::KeySearchDialog(framework::ScreenHost& host, const KeySearchConfig& config)
    : StdScreen(host, config.name), ui_(std::make_unique<Ui::KeySearchDialog>()), config_(config)
{
    ui_->setupUi(form());
    form()->setWindowTitle(tr(config_.caption));
    input_ = ui_->fgetkey1;
    input_->setCaption(tr(config_.inputCaption));
    input_->pshowform = config_.pshowform;
    input_->pshowselect = config_.pshowselect;
    input_->pshowkey = config_.pshowkey;
    QLineEdit* box = input_->textBox();
    box->setValidator(new framework::Big5WidthValidator(config_.width, box));
    // Six characters of slack beyond the key: a width of 4 gives room for 10 average characters.
    box->setMinimumWidth(box->fontMetrics().averageCharWidth() * (config_.width + 6));
    ok_ = ui_->cmdok;
    cancel_ = ui_->cmdcancel;
    ok_->setIcon(framework::buttonIcon("dialog-ok", "zvsure.bmp"));
    cancel_->setIcon(framework::buttonIcon("dialog-cancel", "zvquit.bmp"));
    // The input takes typing at once, as in a record being edited.
    setCondflag(int(framework::ScreenState::Editing));
    connect(ok_, &QPushButton::clicked, this, &KeySearchDialog::ok);
    connect(cancel_, &QPushButton::clicked, this, &KeySearchDialog::cancel);
    box->setFocus();
}

KeySearchDialog::~KeySearchDialog() = default;

void KeySearchDialog::ok()
{
    // Checked here too: Enter on the default button gives the input no leaving of its own.
    if (const std::optional<framework::Refusal> refusal = input_->leaveCheck()) {
        (*refusal)();
        input_->textBox()->setFocus();
        return;
    }
    // A blank box stores an empty string, which callers can tell apart from the empty optional of
    // a cancel.
    choice_ = input_->textBox()->text();
    release();
}

void KeySearchDialog::cancel()
{
    choice_.reset();
    release();
}

std::optional<QString> openKeySearch(framework::ScreenHost& host, const KeySearchConfig& config, QWidget* parent)
{
    auto* dialog = new KeySearchDialog(host, config);
    std::optional<QString> out;
    // The choice is copied while the dialog is still emitting, so the dialog is not read after the
    // modal run. The local is captured by reference and has to outlive that run; if the signal
    // never comes, the result is the same as a cancel.
    QObject::connect(dialog, &framework::StdScreen::released, dialog, [dialog, &out] { out = dialog->choice(); });
    framework::execModalScreen(dialog, parent);
    return out;
}

} // namespace deruriro::shifts
