/*
 * Copies changes of single order lines to the second screen's tables. Each method leaves at once
 * when the display is off, otherwise gathers what it needs and hands one write to withScreen.
 */
#include "touch/buttons/menu_second_screen.h"

#include "core/mark_catalogue.h"
#include "platform/text/big5_width.h"
#include "touch/posdata/second_screen.h"
#include "touch/tiles/second_screen_record.h"

namespace deruriro::touch::buttons {

using core::Mark;

// Both settings must match. They are read once, so a later change has no effect on this object.
MenuSecondScreen::MenuSecondScreen(const core::Settings& settings, QString folder)
    : on_(settings.character(Mark::TouchPoleDisplay) == u'2' && settings.character(Mark::TouchSecondScreenDetail) == u'1'),
      folder_(std::move(folder))
{
}

namespace {

template <class Write>
void withScreen(const QString& folder, Write write)
{
    // The screen is local, so it is released on return. If opening fails the write is skipped, and
    // the write's own result is dropped.
    auto screen = posdata::SecondScreen::open(folder);
    if (screen)
        (void)write(**screen);
}

} // namespace

void MenuSecondScreen::append(const db::RowSet& lines, int row, const QString& name)
{
    if (!on_)
        return;
    posdata::SecondScreenLine line = tiles::secondScreenLine(lines, row);
    // Null, the default, keeps the line's own name; an empty but non-null name would replace it
    // with nothing.
    if (!name.isNull())
        line.goodname2 = text::trimBlanks(name);
    withScreen(folder_, [&](posdata::SecondScreen& s) { return s.appendLine(line); });
}

void MenuSecondScreen::appendAddOn(const db::RowSet& lines, int row)
{
    if (!on_)
        return;
    posdata::SecondScreenLine line = tiles::secondScreenLine(lines, row);
    line.okind.clear();
    line.gnote2.clear();
    withScreen(folder_, [&](posdata::SecondScreen& s) { return s.appendLine(line); });
}

void MenuSecondScreen::refresh(const db::RowSet& lines, int row)
{
    if (!on_)
        return;
    const posdata::SecondScreenLine line = tiles::secondScreenLine(lines, row);
    withScreen(folder_, [&](posdata::SecondScreen& s) {
        // The row is found by pkno, so that key must match the one it was appended with.
        return s.rewriteLine(line.pkno, line.goodname2, line.okind, line.tradeqty, line.saleprice);
    });
}

void MenuSecondScreen::remove(double pkno)
{
    if (!on_)
        return;
    withScreen(folder_, [&](posdata::SecondScreen& s) { return s.removeLine(pkno); });
}

} // namespace deruriro::touch::buttons
