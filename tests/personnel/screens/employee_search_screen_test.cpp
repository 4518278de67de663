// The employee search dialog as a clerk uses it: what each way out answers, the hit list opened
// only on hits, today's date in an empty date box as it is entered, and the lookups' refusal of a
// number their table does not hold.
#include "personnel/screens/choice_list.h"
#include "personnel/screens/employee_search_screen.h"
#include "personnel/screens/screens_fixture.h"

#include "framework/screens/lookup_inputs.h"
#include "framework/screens/range_choice.h"
#include "framework/screens/show_grid.h"

#include <QToolButton>

namespace deruriro::personnel::testing {
namespace {

using Kind = framework::SearchAnswer::Kind;

class EmployeeSearchScreenTest : public ::testing::Test, public ScreensFixture {
protected:
    EmployeeSearchScreenTest()
    {
        employees({{"A1", "王小明"}, {"A2", "李四"}, {"A3", "王大同"}});
        put("DEPT", {{{"deptno", C("D1")}, {"deptname", C("業務部")}}});
    }

    // Opens the dialog; `act` runs on it once it shows.
    framework::SearchAnswer search(std::function<void(EmployeeSearchScreen&)> act)
    {
        whenShown<EmployeeSearchScreen>(std::move(act));
        return openEmployeeSearch(host, &area);
    }
    // The text box of a labelled input, and a button, by their object names.
    static QLineEdit* box(EmployeeSearchScreen& s, const char* input)
    {
        return s.form()->findChild<framework::GetKey*>(QLatin1String(input))->textBox();
    }
    static QToolButton* button(EmployeeSearchScreen& s, const char* name)
    {
        return s.form()->findChild<QToolButton*>(QLatin1String(name));
    }
    static void type(QLineEdit* box, const QString& text)
    {
        box->setFocus();
        box->setText(text);
    }
    static void ok(EmployeeSearchScreen& s) { QTest::mouseClick(button(s, "Command1"), Qt::LeftButton); }
};

TEST_F(EmployeeSearchScreenTest, WhatEachWayOutAnswers)
{
    struct Case {
        const char* what;
        std::function<void(EmployeeSearchScreen&)> act;
        Kind kind;
        QString text; // as the callers read it
        int listsOpened;
    };
    int listsOpened = 0;
    const auto chooseSecondHit = [&listsOpened] {
        whenShown<ChoiceList>([&listsOpened](ChoiceList& list) {
            ++listsOpened;
            list.showGrid()->grid()->setCurrentIndex(list.showGrid()->grid()->model()->index(1, 0));
            QTest::mouseClick(list.showGrid()->okButton(), Qt::LeftButton);
        });
    };
    const auto cancelList = [&listsOpened](bool required = true) {
        whenShown<ChoiceList>(
            [&listsOpened](ChoiceList& list) {
                ++listsOpened;
                QTest::mouseClick(list.showGrid()->cancelButton(), Qt::LeftButton);
            },
            required);
    };
    const Case cases[] = {
        {"a typed number wins over the name",
         [](EmployeeSearchScreen& s) {
             type(box(s, "getkey2"), u"王"_qs);
             type(box(s, "fgetkey1"), u"A2"_qs);
             ok(s);
         },
         Kind::Number, u"A2        "_qs, 0},
        {"a hit chosen in the list",
         [&](EmployeeSearchScreen& s) {
             type(box(s, "getkey2"), u"王"_qs);
             chooseSecondHit();
             ok(s);
         },
         Kind::Number, u"A3        "_qs, 1},
        {"the list left without a choice",
         [&](EmployeeSearchScreen& s) {
             type(box(s, "getkey2"), u"王"_qs);
             cancelList();
             ok(s);
         },
         Kind::NothingFound, QString(10, u' '), 1},
        {"nobody found: no list",
         [&](EmployeeSearchScreen& s) {
             type(box(s, "getkey2"), u"無此人"_qs);
             cancelList(false); // counts a list that should not open
             ok(s);
         },
         Kind::NothingFound, QString(10, u' '), 0},
        {"cancel", [](EmployeeSearchScreen& s) { QTest::mouseClick(button(s, "Command2"), Qt::LeftButton); },
         Kind::Cancelled, u"NOSHOW    "_qs, 0},
        {"Esc", [](EmployeeSearchScreen& s) { QTest::keyClick(box(s, "getkey2"), Qt::Key_Escape); }, Kind::Cancelled,
         u"NOSHOW    "_qs, 0},
    };
    for (const Case& c : cases) {
        listsOpened = 0;
        const framework::SearchAnswer answer = search(c.act);
        EXPECT_EQ(answer.kind, c.kind) << c.what;
        EXPECT_EQ(framework::searchAnswerText(answer), c.text) << c.what;
        EXPECT_EQ(listsOpened, c.listsOpened) << c.what;
        QTest::qWait(20); // a list timer that found nothing to act on has fired
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(EmployeeSearchScreenTest, TabbingThroughTheEmptyDateBoxesFillsThemWithToday)
{
    QStringList texts;
    const framework::SearchAnswer answer = search([&](EmployeeSearchScreen& s) {
        const QList<QLineEdit*> dates = s.dateBoxes();
        box(s, "getkey5")->setFocus(); // the address, just before the dates
        for (int i = 0; i < dates.size(); ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab); // on to the department
        for (QLineEdit* box : dates)
            texts << box->text();
        ok(s);
    });
    EXPECT_EQ(texts, QStringList(4, core::formatDate(QDate(2024, 1, 5), environment.dateFormat())));
    // So the search then asks for both dates equal to today, and finds nobody.
    EXPECT_EQ(answer.kind, Kind::NothingFound);
}

TEST_F(EmployeeSearchScreenTest, TheLookupsRefuseANumberNotInTheirTable)
{
    const framework::SearchAnswer answer = search([&](EmployeeSearchScreen& s) {
        type(box(s, "fgetkey1"), u"Z9"_qs);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCoreApplication::processEvents(); // the refusal is told once the focus is back
        EXPECT_EQ(QApplication::focusWidget(), box(s, "fgetkey1"));
        type(box(s, "fgetkey1"), QString());
        type(box(s, "fgetkey2"), u"D9"_qs);
        ok(s); // OK checks the box being typed in first
        QCoreApplication::processEvents();
        EXPECT_FALSE(s.releasing());
        type(box(s, "fgetkey2"), u"D1"_qs);
        ok(s);
    });
    EXPECT_EQ(messages.boxTexts(), (QStringList{"此資料不在檔內", "此資料不在檔內"}));
    EXPECT_EQ(answer.kind, Kind::NothingFound); // nobody is in department D1
}

TEST_F(EmployeeSearchScreenTest, Screenshots)
{
    if (screenshotFolder().isEmpty())
        GTEST_SKIP() << "set DERURIRO_SCREENSHOTS to a folder";
    area.show();
    for (const bool english : {false, true}) {
        setEnglish(english);
        const QString suffix = english ? u"_en"_qs : u"_zh"_qs;
        search([&](EmployeeSearchScreen& s) {
            type(box(s, "getkey2"), u"王"_qs);
            shoot(&s, u"salesfmt"_qs + suffix);
            whenShown<ChoiceList>([&](ChoiceList& list) {
                shoot(&list, u"looksales"_qs + suffix);
                list.showGrid()->cancel();
            });
            ok(s);
        });
    }
}

} // namespace
} // namespace deruriro::personnel::testing
