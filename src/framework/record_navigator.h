// The record navigator's steps (first, previous, next, last) over a screen's main source, and the
// end of the browse-button protocol. A header view is queried again before each step, so rows that
// other workstations added or removed are seen, and Previous and Next find their place again by the
// key; the line views are queried again after every step. Headless: the screen paints the buttons.
#pragma once
#include "core/services.h"
#include "framework/toolbar_switches.h"
#include "platform/db/data_session.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

namespace deruriro::framework {

// The navigator's properties, with their class defaults.
struct NavigatorConfig {
    QString ptablename = QStringLiteral("outp_v");
    QString pmainkey = QStringLiteral("ctmno");
    bool pviewdbf = false;
    bool potom = false;
    QStringList pitemtables = {QStringLiteral("opitem_v")};
};

class NavigatorView {
public:
    virtual ~NavigatorView() = default;
    virtual NavigatorButtons navigatorButtons() const = 0;
    virtual void setNavigatorButtons(const NavigatorButtons& buttons) = 0;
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
    // After a browse list chose `key`: the header view queried again, the first row whose key
    // equals it shown (the first row when none does), the line views queried again. A blank key is
    // a cancel: nothing moves.
    void showKey(const QString& key);
    void onoffbtn(int mode);

private:
    db::RowSet* mainView() const;
    // First (false) or last (true) row.
    void toEnd(bool last);
    void requeryMain();
    // Previous and Next find their place again by the key after the header view is queried again.
    void requeryAtKey();
    void followWithLines();
    void exclaim(const QString& text, bool bell);

    core::Services& services_;
    db::DataSession& session_;
    NavigatorConfig config_;
    NavigatorView& view_;
};

} // namespace deruriro::framework
