// A record screen without widgets for the framework's rule tests: the data layer's test document
// (header HDR_V in VK, lines LN1_V in VK and LN2_V in RZ) in one session, the services of a run
// with scripted messages and a change log, and a view that records what the actions asked of it.
#pragma once
#include "core/scripted_messages.h"
#include "core/services.h"
#include "framework/record_actions.h"
#include "framework/record_navigator.h"
#include "platform/db/db_fixture.h"

#include <QCoreApplication>
#include <QEvent>

#include <gtest/gtest.h>

namespace deruriro::framework::testing {

using db::testing::C;
using db::testing::N;

// The services of a run over the data layer's test document (header HDR in VK, lines LN1 in VK and
// LN2 in RZ): scripted messages, a fixed clock and a change log in a fresh program folder.
struct ServicesFixture {
    ServicesFixture()
    {
        (void)environment.init(1, settings); // every setting at its default, the working folders made
        settings.setMark(u"1", 104, 1, u"1"); // the change log on
        settings.set(u"_xtoday", QDate(2024, 1, 5));
        (void)changeLog.Crtzvlog();
    }
    // Screens closed by a test are deleted later; they go now, while the database they read lives.
    ~ServicesFixture() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    deruriro::testing::TempFolder folder;
    core::Settings settings;
    core::FixedClock clock{QDateTime(QDate(2024, 1, 5), QTime(9, 41))};
    core::Environment environment{folder.path(), clock};
    std::unique_ptr<db::Database> db = db::testing::connect(folder, true);
    core::ScriptedMessages messages;
    core::ChangeLog changeLog{folder.path(), settings, clock, messages, core::Workstation{"PC01", "mary"}, nullptr, 50};
    core::TempNames tempNames{folder.path()};
    os::ProcessLauncher launcher;
    core::Services services{settings, environment, *db, messages, changeLog, clock, tempNames, launcher};

    // Documents stored before the views open, each with `lines` LN1 lines named after it.
    void store(std::initializer_list<const char*> tradenos, int lines = 2)
    {
        for (const char* t : tradenos) {
            exec(u"INSERT INTO VK.HDR (tradeno, note) VALUES ('%1', 'stored %1')"_qs.arg(t));
            for (int i = 1; i <= lines; ++i)
                exec(u"INSERT INTO VK.LN1 (tradeno, line_no, salesno) VALUES ('%1', %2, '%1-%2')"_qs.arg(t).arg(i));
        }
    }
    void exec(const QString& sql)
    {
        auto stmt = db->prepare(sql);
        ASSERT_TRUE(stmt.ok()) << stmt.error().detail.toStdString();
        db::Status s = stmt->run();
        ASSERT_TRUE(s.ok()) << s.error().detail.toStdString();
    }
    qint64 count(const QString& from)
    {
        auto stmt = db->prepare("SELECT count(*) FROM " + from);
        EXPECT_TRUE(stmt.ok());
        EXPECT_TRUE(stmt->next().value());
        return stmt->integer(0);
    }
    QStringList logRows(const char* fields)
    {
        return db::testing::texts(*changeLog.connection().value(),
                                  u"SELECT %1 FROM ZVLOG.syszvlog ORDER BY _rid"_qs.arg(fields));
    }
};

class RecordFixture : public ::testing::Test, public ServicesFixture, public RecordScreenView, public NavigatorView {
protected:
    // The session of a document screen, opened after the stored rows.
    void openDocument()
    {
        hdr = &db::testing::openView(session, "HDR_V", db::Buffering::Row);
        lines1 = &db::testing::openView(session, "LN1_V", db::Buffering::Table);
        lines2 = &db::testing::openView(session, "LN2_V", db::Buffering::Table);
    }
    static RecordToolbarConfig documentConfig()
    {
        RecordToolbarConfig c;
        c.ptablename = "HDR_V";
        c.pitemtables = {"LN1_V", "LN2_V"};
        c.potom = c.pviewdbf = true;
        return c;
    }
    static NavigatorConfig navigatorConfig()
    {
        NavigatorConfig c;
        c.ptablename = "HDR_V";
        c.pmainkey = "tradeno";
        c.pitemtables = {"LN1_V", "LN2_V"};
        c.potom = c.pviewdbf = true;
        return c;
    }

    // -- RecordScreenView and NavigatorView, recorded
    void showButtons(const ToolbarButtons& t, const NavigatorButtons& n) override
    {
        shownToolbar = t;
        shownNavigator = n;
    }
    void refresh() override { ++refreshes; }
    void focusKeyInput() override { ++keyFocuses; }
    QString keyInputValue() const override { return hdr ? hdr->value("tradeno").toText() : QString(); }
    QString caption() const override { return u"測試單據"_qs; }
    void runNewAction() override
    {
        ++newActions;
        if (actions)
            actions->newRecord();
    }
    void runEditAction() override
    {
        ++editActions;
        if (actions)
            actions->edit();
    }
    bool tableHasRows(const QString& table) override { return !emptyTables.contains(table, Qt::CaseInsensitive); }
    void release() override { released = true; }
    void onoffbtn(int mode) override
    {
        if (actions)
            actions->onoffbtn(mode);
        else
            shownNavigator = framework::onoffbtn(shownNavigator, mode);
    }

    db::DataSession session{*db};
    db::RowSet* hdr = nullptr;
    db::RowSet* lines1 = nullptr;
    db::RowSet* lines2 = nullptr;
    RecordActions* actions = nullptr;

    ToolbarButtons shownToolbar;
    NavigatorButtons shownNavigator;
    int refreshes = 0;
    int keyFocuses = 0;
    int newActions = 0;
    int editActions = 0;
    bool released = false;
    QStringList emptyTables;
};

} // namespace deruriro::framework::testing
