/*
 * Checks a typed code against its table and replaces it with a pick window's answer, through one
 * protocol that the labelled input and the bare box both call with their own properties. The
 * screen must be attached first: until then the leave check passes everything and a pick does
 * nothing. A refusal is returned as a callable, so the caller decides when its message appears.
 */
#include "framework/screens/lookup_inputs.h"

#include "core/messages.h"

#include <QEvent>

namespace deruriro::framework {

void LookupProtocol::attach(StdScreen& screen, QLineEdit* box)
{
    screen_ = &screen;
    box->setToolTip(tr("按滑鼠二下可瀏覽資料"));
    // textEdited fires for typing but not for setText, so the rewrite below does not call this
    // slot again.
    QObject::connect(box, &QLineEdit::textEdited, box, [this, box](const QString& text) {
        if (!screen_ || !typesUpperCase(screen_->services().settings))
            return;
        const QString upper = typedInUpperCase(text);
        if (upper == text)
            return;
        // setText moves the cursor to the end, which would misplace the next letter when typing in
        // the middle.
        const int cursor = box->cursorPosition();
        box->setText(upper);
        box->setCursorPosition(cursor);
    });
}

std::optional<Refusal> LookupProtocol::leaveCheck(QLineEdit* box, const Properties& p)
{
    if (!screen_)
        return std::nullopt;
    core::Services& services = screen_->services();
    if (!source_)
        source_ = std::make_unique<LookupSource>(services.database);
    const LookupCheck check = lookupCheck(labelled_, services.settings);
    const QString value = box->text();
    const db::Result<LookupVerdict> verdict =
        validateLookup(screen_->pFuture2, ScreenState(screen_->condflag()), {value, p.pmainkey, exitConditionHolds(p.pexitcond)},
                       [&] {
                           return source_->exists(p.pshowselect, p.pshowkey, probeText(value, check),
                                                  services.environment.dateFormat());
                       });
    // A failed query refuses the value too, so a code that could not be checked does not count as
    // valid.
    if (!verdict) {
        const QString text = verdict.error().message;
        return Refusal([&services, text] { core::msgbox(services.messages, core::MessageKind::Stop, text); });
    }
    if (*verdict == LookupVerdict::Pass)
        return std::nullopt;
    const bool touchMode = services.settings.text(u"_xtouchmode") == u"!";
    // The box is held weakly because it may be gone by the time the message has been answered.
    return Refusal([&services, touchMode, v = *verdict, input = QPointer<QLineEdit>(box)] {
        services.messages.ask(lookupRefusal(v));
        if (touchMode && input)
            input->clear();
    });
}

void LookupProtocol::pick(QLineEdit* box, const Properties& p, db::RowSet* gridRows)
{
    if (!screen_ || !screen_->host().pickWindows)
        return;
    const PickRequest request{box->text(), p.pshowrow, p.pshowcol, screen_.data()};
    const QPointer<QLineEdit> input(box);
    const std::optional<QString> chosen = runPick(*screen_->host().pickWindows, p.pshowform, request, screen_->pFuture2, gridRows);
    if (!input)
        return;
    // Without a choice the typed text stays; the focus returns to the box either way.
    if (chosen)
        input->setText(*chosen);
    input->setFocus();
}

FGetKey::FGetKey(QWidget* parent) : GetKey(parent) { pshowform = u"seekctm"_qs; }

void FGetKey::attached(StdScreen& screen)
{
    GetKey::attached(screen);
    protocol_.attach(screen, textBox());
}

LookupProtocol::Properties FGetKey::properties() const
{
    return {pshowform, pshowselect, pshowkey, pexitcond, pmainkey, pshowrow, pshowcol};
}

LookupProtocol::Properties BGetKey::properties() const
{
    return {pshowform, pshowselect, pshowkey, pexitcond, pmainkey, pshowrow, pshowcol};
}

bool BGetKey::event(QEvent* event)
{
    // Polish comes before the box is first shown but after its constructor, when it normally has
    // its place among the screen's widgets.
    if (event->type() == QEvent::Polish)
        InputGate::attachInput(this);
    return QLineEdit::event(event);
}

} // namespace deruriro::framework
