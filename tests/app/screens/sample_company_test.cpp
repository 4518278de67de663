// The sample company tried as a new clerk would: its month of punches imported, a punch document
// filled from the same clock file, the approval module's sub-menu open. The sample's settings must
// match its data for each of these roads to show.
#include "approvals/screens/chain_approval_screen.h"
#include "punches/screens/brcard_screen.h"
#include "punches/screens/import_screen.h"
#include "sample_program.h"

#include <QAction>
#include <QTest>

namespace deruriro::app {
namespace {

using SampleCompany = testing::SampleProgram;

QString clockFile(const QDir& folder) { return folder.filePath(u"clock/clock202611.txt"_qs); }

TEST_F(SampleCompany, TheMonthImportsWithTheRoadsItHolds)
{
    auto* import = qobject_cast<punches::ImportScreen*>(catalogue.openMain(*host, u"impfile"_qs, {3, 2}));
    ASSERT_TRUE(import);
    import->fileBox()->setText(clockFile(folder));
    QTest::mouseClick(import->confirmButton(), Qt::LeftButton);
    ASSERT_FALSE(messages.boxTexts().isEmpty());
    EXPECT_EQ(messages.boxTexts().last(), u"匯入存檔成功!"_qs);

    // Six employees on the 21 working days, less the day the third stayed away.
    EXPECT_EQ(rows(u"SELECT count(*) FROM VK.DAYITEM"_qs), QStringList{u"125"_qs});
    EXPECT_EQ(rows(u"SELECT count(*) FROM VK.DAYITEM WHERE salesno = 'E003' AND datadate = '20261119'"_qs),
              QStringList{u"0"_qs});
    // The forgotten out-punch is carried into the batch, flagged.
    EXPECT_EQ(rows(u"SELECT sttime, endtime, nochk FROM VK.DAYITEM WHERE salesno = 'E001' AND datadate = '20261118'"_qs),
              QStringList{u"0753||2"_qs});
    // The night shift's late arrival counts as late.
    EXPECT_EQ(rows(u"SELECT worktype, sttime, lateno > 0 FROM VK.DAYITEM WHERE salesno = 'E002' AND datadate = '20261117'"_qs),
              QStringList{u"N|2235|1"_qs});
    // The day shift earns overtime in its window, with the hours' two decimals.
    EXPECT_EQ(rows(u"SELECT DISTINCT addtime, outtime, addno FROM VK.DAYITEM WHERE worktype = 'A' AND addno > 0"_qs),
              QStringList{u"1730|1930|2.0"_qs});
}

TEST_F(SampleCompany, APunchDocumentTakesTheClockFileOnePunchALine)
{
    auto* brcard = qobject_cast<punches::BrcardScreen*>(catalogue.openMain(*host, u"brcard"_qs, {3, 1}));
    ASSERT_TRUE(brcard);
    brcard->newAction();
    brcard->chooseFile = [this] { return std::optional<QString>(clockFile(folder)); };
    brcard->importPunches();
    db::RowSet& lines = brcard->lineRows();
    ASSERT_EQ(lines.rowCount(), 125) << messages.boxTexts().join(u'\n').toStdString();
    // Each line of the file is one punch: the card's employee at the line's in-time.
    QStringList first;
    for (int row = 0; row < 2; ++row)
        first << QStringList{lines.valueAt(row, lines.fieldIndex(u"salesno"_qs)).toText().trimmed(),
                             lines.valueAt(row, lines.fieldIndex(u"datadate"_qs)).toDate().toString(u"yyyyMMdd"_qs),
                             lines.valueAt(row, lines.fieldIndex(u"brtime"_qs)).toText().trimmed()}
                     .join(u'|');
    EXPECT_EQ(first, (QStringList{u"E001|20261102|0755"_qs, u"E002|20261102|2205"_qs}));
}

TEST_F(SampleCompany, TheApprovalSubMenuIsOpenAndAdminIsTheManager)
{
    menu->refresh();
    for (const char* funno : {"06.05", "06.07", "06.08", "06.09", "06.10", "06.11"})
        EXPECT_TRUE(menu->action(QString::fromLatin1(funno))->isEnabled()) << funno;
    EXPECT_FALSE(menu->action(u"06.03"_qs)->isEnabled()); // the software clock stays off
    EXPECT_EQ(rows(u"SELECT u.salesno, s.salesname FROM VK.USERMARK u JOIN RZ.SALES s ON s.salesno = u.salesno "
                   "WHERE u.logno = 'ADMIN'"_qs),
              QStringList{u"E001|王大明"_qs});
}

TEST_F(SampleCompany, AnOvertimeApplicationWithARouteIsSignedFromTheMenusApproval)
{
    ASSERT_TRUE(db->prepare(u"INSERT INTO VK.OVERWORK (srno, salesno, datadate, srbdate, sredate, chkmk, asalesno1) "
                            "VALUES ('W900001', 'E002', '20261130', '20261130', '20261130', 0, 'E001')"_qs)
                    ->run()
                    .ok());
    menu->refresh();
    menu->action(u"06.10"_qs)->trigger();
    QApplication::processEvents();
    auto* s = qobject_cast<approvals::ChainApprovalScreen*>(openScreens.find(u"chkoverwork"_qs));
    ASSERT_NE(s, nullptr);
    if (s->approverBox()->text().trimmed().isEmpty())
        s->approverBox()->setText(u"E001"_qs);
    EXPECT_EQ(s->approverBox()->text().trimmed(), u"E001"_qs);
    QTest::mouseClick(s->loadButton(), Qt::LeftButton);
    ASSERT_EQ(s->workList().rowCount(), 1) << messages.boxTexts().join(u'|').toStdString();
    QTest::mouseClick(s->selectAllButton(), Qt::LeftButton);
    QTest::mouseClick(s->confirmButton(), Qt::LeftButton);
    EXPECT_EQ(rows(u"SELECT chkmk, chksales, chkdate FROM VK.OVERWORK WHERE srno = 'W900001'"_qs),
              QStringList{u"1|E001|20261130"_qs});

    // The start form's outside-line approval shares the menu's outside-work approval's name.
    catalogue.openMain(*host, u"chkout"_qs, {6, 8});
    menu->refresh();
    EXPECT_FALSE(menu->action(u"06.08"_qs)->isEnabled());
}

} // namespace
} // namespace deruriro::app
