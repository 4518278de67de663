// The address input from the employee screen of the sample company: a county, a district and a road
// chosen in the level lists, two word buttons, OK; the text lands after the trimmed address, the
// cursor at its end. A quit leaves the address as it stood, and a text past the field's 60 bytes is
// cut there.
#include "admin/screens/address_input_screen.h"
#include "admin/screens/address_file_screen.h"
#include "admin/screens/address_maintenance_screen.h"
#include "platform/db/dbase_file.h"
#include "framework/screens/show_grid.h"
#include "framework/screens/text_inputs.h"
#include "personnel/screens/choice_list.h"
#include "personnel/screens/employee_screen.h"
#include "platform/text/big5_width.h"
#include "sample_program.h"
#include "support/when_shown.h"

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

namespace deruriro::app {
namespace {

using deruriro::testing::whenShown;

// Opens the employee screen in edit mode over an address table reduced to a small known tree,
// which the tests walk by line number in the level lists.
class AddressInputTest : public testing::SampleProgram {
protected:
    AddressInputTest()
    {
        // fatherno holds the serno of the parent and is empty at the top: 信義路 hangs under 大安區
        // (200002), which hangs under 台北市 (100001). 新竹縣 has nothing below it.
        for (const char* sql : {
                 "DELETE FROM RZ.ADDR",
                 "INSERT INTO RZ.ADDR (serno, fatherno, name, areano, type, scoop) VALUES "
                 "('100001', '', '台北市', '100', '0', ''), ('100002', '', '新竹縣', '300', '0', ''), "
                 "('200001', '100001', '中正區', '100', '0', ''), ('200002', '100001', '大安區', '106', '0', ''), "
                 "('300001', '200002', '信義路', '10653', '1', ''), ('300002', '200002', '和平東路', '10655', '1', '')",
             }) {
            auto stmt = db->prepare(QString::fromUtf8(sql));
            EXPECT_TRUE(stmt.ok()) << stmt.error().detail.toStdString();
            if (stmt) {
                EXPECT_TRUE(stmt->run().ok());
            }
        }
        // A failed open leaves employees null. Fatal assertions cannot be used in a constructor,
        // so the tests that need the screen check the pointer first.
        employees = qobject_cast<personnel::EmployeeScreen*>(catalogue.openMain(*host, u"sales"_qs, {4, 1}));
        EXPECT_TRUE(employees);
        if (employees)
            employees->editAction();
    }

    QLineEdit* add1() const { return qobject_cast<QLineEdit*>(employees->inputOf(u"add1"_qs)); }

    // The next level list shown chooses its line `row`.
    static void chooseLine(int row)
    {
        // The handler is armed before the click that opens the list, because that click returns
        // only after the list is closed. row is captured by value, since chooseLine has returned
        // by the time the handler runs.
        whenShown<personnel::ChoiceList>([row](personnel::ChoiceList& list) {
            list.showGrid()->grid()->activateCell(row, 0);
            list.showGrid()->okButton()->click();
        });
    }

    personnel::EmployeeScreen* employees = nullptr;
};

TEST_F(AddressInputTest, LevelsAndWordsComposeTheAddressAfterTheTrimmedOne)
{
    ASSERT_TRUE(employees && add1());
    ASSERT_EQ(employees->header().value("salesno").toText().trimmed(), "E001");
    add1()->setText(u" 舊址 "_qs);
    whenShown<admin::AddressInputScreen>([](admin::AddressInputScreen& input) {
        chooseLine(0);
        input.levelButton(admin::AddressLevel::County)->click();
        chooseLine(1);
        input.levelButton(admin::AddressLevel::District)->click();
        chooseLine(0);
        input.levelButton(admin::AddressLevel::Road)->click();
        // The focus is back in the text, cursor at its end (in the dialog's window, active or not).
        EXPECT_EQ(input.window()->focusWidget(), input.textBox());
        EXPECT_EQ(input.textBox()->cursorPosition(), int(input.textBox()->text().size()));
        // The numbers are places in the list of word buttons and depend on its order; the text
        // check below notices a shift.
        input.wordButtons()[28]->click(); // "1"
        input.wordButtons()[12]->click(); // "號"
        EXPECT_EQ(input.textBox()->text(), "10653台北市大安區信義路1號");
        input.okButton()->click();
    });
    employees->addressButton(1)->click();
    EXPECT_EQ(add1()->text(), "舊址10653台北市大安區信義路1號");
    EXPECT_EQ(add1()->cursorPosition(), int(add1()->text().size()));

    // A quit leaves the address, blanks and all.
    add1()->setText(u" 舊址 "_qs);
    // The added word makes the input differ from the address, and an OK would trim the blanks
    // around 舊址, so a write-back of either kind would show.
    whenShown<admin::AddressInputScreen>([](admin::AddressInputScreen& input) {
        input.appendWord(u"路"_qs);
        input.quitButton()->click();
    });
    employees->addressButton(1)->click();
    EXPECT_EQ(add1()->text(), " 舊址 ");

    // Past the field's 60 bytes the text is cut there.
    add1()->setText(QString(28, u'路'));
    // 28 characters of two Big5 bytes each take 56 of the 60, which leaves 4: 中正 fits and 區ab is
    // dropped.
    whenShown<admin::AddressInputScreen>([](admin::AddressInputScreen& input) {
        input.textBox()->setText(u"中正區ab"_qs);
        input.okButton()->click();
    });
    employees->addressButton(1)->click();
    EXPECT_EQ(add1()->text(), QString(28, u'路') + u"中正"_qs);
    EXPECT_EQ(text::big5Width(add1()->text()), 60);
    EXPECT_TRUE(messages.boxTexts().isEmpty()) << messages.boxTexts().join(u'\n').toStdString();
}

TEST_F(AddressInputTest, AnEmptyTreeListsNothingAndTheWordsStillWork)
{
    ASSERT_TRUE(employees && add1());
    auto stmt = db->prepare(u"DELETE FROM RZ.ADDR"_qs);
    ASSERT_TRUE(stmt.ok() && stmt->run().ok());
    add1()->clear();
    whenShown<admin::AddressInputScreen>([](admin::AddressInputScreen& input) {
        // This handler is armed inside the outer one, as the list opens from the county button. OK
        // on a list without lines has to close it and leave the input usable.
        whenShown<personnel::ChoiceList>([](personnel::ChoiceList& list) {
            EXPECT_EQ(list.showGrid()->grid()->model()->rowCount(), 0);
            list.showGrid()->okButton()->click();
        });
        input.levelButton(admin::AddressLevel::County)->click();
        input.textBox()->setText(u"中山"_qs);
        input.wordButtons()[8]->click(); // "路"
        input.okButton()->click();
    });
    employees->addressButton(1)->click();
    EXPECT_EQ(add1()->text(), "中山路");
}


TEST_F(AddressInputTest, TheMaintenanceFromTheMenuLoadsTheChosenLevelAndSavesItsTickedRows)
{
    menu->action(u"07.07"_qs)->trigger();
    auto* s = qobject_cast<admin::AddressMaintenanceScreen*>(openScreens.find(u"addredit"_qs));
    ASSERT_TRUE(s);
    // Saving is off until a level has been loaded; before that the work list holds a single row.
    EXPECT_FALSE(s->saveButton()->isEnabled());
    EXPECT_EQ(s->workList().rowCount(), 1);
    chooseLine(0);
    QTest::mouseDClick(s->countyBox(), Qt::LeftButton);
    EXPECT_EQ(s->countyBox()->text(), "台北市");
    EXPECT_EQ(s->window()->focusWidget(), s->districtBox());
    // With a county chosen and no district, the load brings the two districts of 台北市.
    s->loadButton()->click();
    EXPECT_TRUE(s->saveButton()->isEnabled());
    db::RowSet& list = s->workList();
    ASSERT_EQ(list.rowCount(), 2);
    ASSERT_TRUE(list.goTo(1));
    ASSERT_TRUE(list.setValue("name", db::Value::character(u"大安"_qs)).ok());
    // Setting tranmk to 1 ticks the row for the save; until then the new name is just in the work
    // list.
    ASSERT_TRUE(list.setValue("tranmk", db::Value::numeric(1)).ok());
    // The answer has to be scripted before the click, since the save asks its question before it
    // returns.
    messages.script(core::kNo);
    s->saveButton()->click();
    EXPECT_EQ(rows(u"SELECT name FROM RZ.ADDR WHERE serno = '200002'"_qs), QStringList{"大安"});
    EXPECT_EQ(messages.boxTexts(), QStringList{"存檔完成,是否繼續"});
    // Qt holds a deferred delete back until control returns to an event loop; sending it here lets
    // the closed screen go before the check.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(openScreens.find(u"addredit"_qs)); // No closes it
}

TEST_F(AddressInputTest, AConversionKeepsTheMaintenanceOpenAndAnImportClosesIt)
{
    const QString source = folder.filePath(u"RALL1.DBF"_qs);
    std::vector<db::DbfField> fields;
    for (const char* f : {"city", "area", "road", "zipcode", "zip3a", "scoop"})
        fields.push_back({QString::fromLatin1(f), 'C', 20, 0});
    const auto c = [](const char* s) { return db::Value::character(QString::fromUtf8(s)); };
    // One road with its district and county is enough to give one row at each level after the
    // import.
    ASSERT_TRUE(db::writeDbf(source, fields, {{c("台中市"), c("西屯區"), c("台灣大道"), c("40756"), c("407"), c("")}}).ok());

    menu->action(u"07.07"_qs)->trigger();
    auto* s = qobject_cast<admin::AddressMaintenanceScreen*>(openScreens.find(u"addredit"_qs));
    ASSERT_TRUE(s);
    whenShown<admin::AddressFileScreen>([&](admin::AddressFileScreen& d) {
        EXPECT_EQ(QDir::fromNativeSeparators(d.fileBox()->text()), source); // found in any case
        d.runButton()->click();
    });
    s->convertButton()->click();
    EXPECT_EQ(messages.boxTexts(), QStringList{"地址轉檔處理完成。"});
    ASSERT_TRUE(openScreens.find(u"addredit"_qs));

    // The import has to come second, because the oaddr.dbf it proposes is the result of the
    // conversion above.
    whenShown<admin::AddressFileScreen>([&](admin::AddressFileScreen& d) {
        EXPECT_EQ(QDir::fromNativeSeparators(d.fileBox()->text()), folder.filePath(u"oaddr.dbf"_qs));
        d.runButton()->click();
    });
    s->importButton()->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(openScreens.find(u"addredit"_qs));
    // The import replaces the table: the six seeded rows are gone. The second row reads serno
    // 200001, fatherno 100001, name 西屯區, while the county's fatherno is empty and adds nothing to
    // its text.
    EXPECT_EQ(rows(u"SELECT serno || fatherno || name FROM RZ.ADDR ORDER BY serno"_qs),
              (QStringList{"100001台中市", "200001100001西屯區", "300001200001台灣大道"}));
}

} // namespace
} // namespace deruriro::app
