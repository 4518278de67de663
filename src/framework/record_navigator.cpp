/*
 * Moves the current row of the header view and brings the rest of the screen after it. The order
 * matters: the header is queried again, then the row is chosen, then the buttons are set, and last
 * the line views are queried, since they follow the header's row. The position lives in the
 * session's row set, so nothing is remembered here between calls.
 */
#include "framework/record_navigator.h"

#include "core/messages.h"
#include "platform/text/language.h"
#include "platform/text/big5_width.h"

namespace deruriro::framework {

RecordNavigator::RecordNavigator(core::Services& services, db::DataSession& session, NavigatorConfig config,
                                 NavigatorView& view)
    : services_(services), session_(session), config_(std::move(config)), view_(view)
{
}

db::RowSet* RecordNavigator::mainView() const { return session_.find(config_.ptablename); }

void RecordNavigator::requeryMain()
{
    if (db::RowSet* main = mainView(); main && config_.pviewdbf)
        (void)main->requery();
}

// Without `pviewdbf` or a key field name there is no new query, and the step starts from the row
// as it stands.
void RecordNavigator::requeryAtKey()
{
    db::RowSet* main = mainView();
    if (!main || !config_.pviewdbf || config_.pmainkey.trimmed().isEmpty())
        return;
    const int key = main->fieldIndex(config_.pmainkey.trimmed());
    if (key < 0 || !main->hasCurrentRow()) {
        (void)main->requery();
        return;
    }
    // Taken before the query replaces the rows. If 105 was current and has been deleted elsewhere,
    // leaving 104 and 107, the seek lands on 107 and Previous then shows 104.
    const db::Value remembered = main->value(key);
    if (!main->requery())
        return;
    // The first row whose key is not below it; past the last row when there is none.
    main->seek({remembered});
}

// Call it after the header has reached its row. The refresh runs even when the screen has no line
// views.
void RecordNavigator::followWithLines()
{
    if (config_.potom)
        for (const QString& name : config_.pitemtables)
            if (!name.trimmed().isEmpty())
                if (db::RowSet* line = session_.find(name.trimmed()))
                    (void)line->requery(); // a query leaves each on its first line
    view_.refresh();
}

void RecordNavigator::exclaim(const QString& text, bool bell)
{
    core::BoxRequest box;
    box.kind = core::MessageKind::Information;
    box.title = core::messageTitle(core::MessageKind::Information);
    box.text = text;
    box.icon = core::MessageIcon::Exclamation;
    box.bell = bell;
    services_.messages.ask(box);
}

void RecordNavigator::onoffbtn(int mode) { view_.onoffbtn(mode); }

void RecordNavigator::top() { toEnd(false); }
void RecordNavigator::end() { toEnd(true); }

void RecordNavigator::toEnd(bool last)
{
    db::RowSet* main = mainView();
    if (!main)
        return;
    requeryMain();
    if (last)
        main->bottom();
    else
        main->top();
    // An empty source ends the step here: the buttons, the line views and the screen stay as they
    // were.
    if (main->rowCount() == 0) {
        // The English of this message stands in a stop box, the Chinese in an information box.
        core::msgbox(services_.messages, text::englishInstalled() ? core::MessageKind::Stop : core::MessageKind::Information,
                     tr("檔內無任何資料"));
        return;
    }
    onoffbtn(last ? 2 : 1);
    followWithLines();
}

void RecordNavigator::back()
{
    db::RowSet* main = mainView();
    if (!main)
        return;
    requeryAtKey();
    if (main->rowCount() == 0) {
        exclaim(tr("檔內無任何資料"), false);
        return;
    }
    main->skip(-1); // from past the last row this lands on the last row
    // There was no row to step back to; top() puts the view on a real row again before the line
    // views follow it.
    if (main->bof()) {
        exclaim(tr("已最上一筆"), true);
        main->top();
        onoffbtn(1);
    } else {
        onoffbtn(3);
    }
    followWithLines();
}

void RecordNavigator::next()
{
    db::RowSet* main = mainView();
    if (!main)
        return;
    requeryAtKey();
    if (main->rowCount() == 0) {
        exclaim(tr("檔內無任何資料"), true);
        return;
    }
    main->skip(1);
    // The end is noticed only by stepping past it. With rows 0 to 2, Next from 1 reaches 2 and
    // gives mode 3; the following Next passes the end, returns to 2 and gives mode 2.
    if (main->eof()) {
        main->bottom();
        exclaim(tr("已最後一筆"), true);
        onoffbtn(2);
    } else {
        onoffbtn(3);
    }
    followWithLines();
}

void RecordNavigator::showKey(const QString& key)
{
    db::RowSet* main = mainView();
    if (!main || text::trimBlanks(key).isEmpty())
        return;
    requeryMain();
    const int field = main->fieldIndex(config_.pmainkey.trimmed());
    const QString wanted = text::trimRight(key);
    bool found = false;
    // goTo is tried only on a row whose key matches, and the scan goes on if it fails. An unknown
    // key field finds nothing, so the first row is shown.
    if (field >= 0)
        for (int r = 0; r < main->rowCount() && !found; ++r)
            found = text::trimRight(main->valueAt(r, field).toText()) == wanted && main->goTo(r);
    if (!found)
        main->top();
    standByPosition();
    followWithLines();
}

void RecordNavigator::standByPosition()
{
    const db::RowSet* main = mainView();
    // A view that is not open counts as one without rows.
    const int last = main ? main->rowCount() - 1 : -1;
    if (last <= 0)
        return; // no row, or one that is first and last alike: the buttons stay
    const int at = main->position();
    // With three rows `last` is 2: position 0 gives mode 1, position 2 gives mode 2, position 1
    // gives mode 3.
    onoffbtn(at == 0 ? 1 : at == last ? 2 : 3);
}

} // namespace deruriro::framework

namespace deruriro::framework {

// Unlike top(), this shows no message for an empty source, and a single row leaves the buttons
// alone.
void RecordNavigator::showFirst()
{
    db::RowSet* main = mainView();
    if (!main)
        return;
    requeryMain();
    main->top();
    standByPosition();
    followWithLines();
}

// A Number answer that is blank moves nothing either, as showKey takes it for a cancel.
void RecordNavigator::showAnswer(const SearchAnswer& answer)
{
    switch (answer.kind) {
    case SearchAnswer::Kind::Number: return showKey(answer.number);
    case SearchAnswer::Kind::NothingFound: return showFirst();
    case SearchAnswer::Kind::Cancelled: return;
    }
}

} // namespace deruriro::framework
