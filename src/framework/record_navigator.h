// The record navigator's steps (first, previous, next, last) over a screen's main source, and the
// end of the browse-button protocol. A header view is queried again before each step, so rows that
// other workstations added or removed are seen, and Previous and Next find their place again by the
// key; the line views are queried again after every step. Headless: the screen paints the buttons.
#pragma once
#include "core/services.h"
#include "framework/search_answer.h"
#include "framework/toolbar_switches.h"
#include "platform/db/data_session.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

namespace deruriro::framework {

// The navigator's properties, with their class defaults.
struct NavigatorConfig {
    QString ptablename = u"outp_v"_qs;
    QString pmainkey = u"ctmno"_qs;
    bool pviewdbf = false;
    bool potom = false;
    QStringList pitemtables = {u"opitem_v"_qs};
};

class NavigatorView {
public:
    virtual ~NavigatorView() = default;
    // `onoffbtn(mode)` after a step: the screen's state table sets the buttons (1 at the first row,
    // 2 at the last, 3 in between).
    virtual void onoffbtn(int mode) = 0;
    virtual void refresh() = 0;
};

class RecordNavigator {
    Q_DECLARE_TR_FUNCTIONS(framework::RecordNavigator)
public:
    RecordNavigator(core::Services& services, db::DataSession& session, NavigatorConfig config, NavigatorView& view);

    const NavigatorConfig& config() const { return config_; }

    void top();
    void back();
    void next();
    void end();
    // The record with this key, after a search or a browse list answered it: the header view
    // queried again (a plain table is not), the first row whose key equals it shown (the first row
    // when none does), the line views queried again, each on its first line. Keys are equal when
    // they differ only in trailing blanks; leading blanks count, as a number taken with a blank
    // prefix begins with one. A blank key is a cancel: nothing moves. The navigator's buttons then
    // stand by the row reached, as after a step of its own (with one row they stay as they are).
    void showKey(const QString& key);
    // The first record, as showKey shows one that no record bears.
    void showFirst();
    // A search dialog's answer: its number (showKey), the first record when it found nothing, nothing
    // moved on a cancel.
    void showAnswer(const SearchAnswer& answer);
    void onoffbtn(int mode);

private:
    db::RowSet* mainView() const;
    // First (false) or last (true) row.
    void toEnd(bool last);
    void requeryMain();
    // Previous and Next find their place again by the key after the header view is queried again.
    void requeryAtKey();
    void followWithLines();
    // onoffbtn by the current row's place among two or more rows.
    void standByPosition();
    void exclaim(const QString& text, bool bell);

    core::Services& services_;
    db::DataSession& session_;
    NavigatorConfig config_;
    NavigatorView& view_;
};

} // namespace deruriro::framework
