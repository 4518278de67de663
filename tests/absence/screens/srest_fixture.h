// The leave screen on a copy of the sample company, with helpers that press buttons, type into the
// boxes and the grid as a person would, and act on the modal window that shows next. The sample's
// day shift A works 08:00 to 17:00 with an hour's noon rest (8 hours); E001 (王大明, A01 管理部)
// is scheduled on it through November 2026, and ADMIN's leave route is E001.
#pragma once
#include "absence/screens/approval_block.h"
#include "absence/screens/srest_screen.h"
#include "app/screens/sample_company.h"
#include "core/date_format.h"
#include "core/mark_catalogue.h"
#include "framework/screens/line_grid.h"
#include "framework/screens/record_toolbar.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>

#include <ostream>

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace deruriro::absence::testing {

using framework::ToolbarButton;

inline db::Value C(const QString& s) { return db::Value::character(s); }
inline db::Value N(double v) { return db::Value::numeric(v); }
inline db::Value D(const QDate& d) { return db::Value::date(d); }
inline QDate nov(int d) { return QDate(2026, 11, d); }

class SrestFixture : public app::testing::SampleCompany {
protected:
    SrestFixture()
    {
        settings.setMark(core::Mark::NoContinueQuestion, u"1");
        settings.set(u"_xsmmark", 1);
    }

    SrestScreen* openSrest()
    {
        auto* s = qobject_cast<SrestScreen*>(
            framework::showMainScreen(catalogue.make(host, u"srest"_qs, menuValues(u"srest"_qs)),
                                      framework::MenuPosition{2, 2}));
        if (!s)
            throw std::runtime_error("srest is not in the catalogue");
        QApplication::setActiveWindow(&area);
        settle();
        return s;
    }
    static void press(SrestScreen* s, ToolbarButton b)
    {
        QTest::mouseClick(s->toolbar()->button(b), Qt::LeftButton);
        settle();
    }
    static QLineEdit* box(SrestScreen* s, const char* path)
    {
        return qobject_cast<QLineEdit*>(s->object(QString::fromLatin1(path)));
    }
    // Types into a box and leaves it with Tab.
    static void typeInto(QLineEdit* box, const QString& text)
    {
        box->setFocus();
        settle();
        type(text);
        key(Qt::Key_Tab);
    }
    // The grid's cell (row, column from 1) made current with the focus in the grid.
    static void goToCell(SrestScreen* s, int row, int column)
    {
        framework::RowSetGrid* g = s->lineGrid()->grid();
        g->setFocus();
        settle();
        g->setCurrentIndex(g->model()->index(row, column - 1));
        settle();
    }
    void typeIntoCell(SrestScreen* s, int row, int column, const QString& text)
    {
        goToCell(s, row, column);
        type(text);
        key(Qt::Key_Tab);
    }
    // Keys as a person types them: each to the widget that has the focus then.
    static void type(const QString& text)
    {
        for (const QChar c : text)
            QTest::keyClick(QApplication::focusWidget(), char(c.unicode()));
    }
    static void key(Qt::Key k)
    {
        QTest::keyClick(QApplication::focusWidget(), k);
        settle();
    }
    static QString shown(SrestScreen* s, int row, int column)
    {
        return s->lineGrid()->gridModel()->index(row, column - 1).data().toString();
    }
    QString date(const QDate& d) const { return core::formatDate(d, environment.dateFormat()); }

    // Every row of a query, its columns joined by '|'.
    QStringList rows(const QString& sql)
    {
        auto stmt = db->prepare(sql);
        if (!stmt)
            throw std::runtime_error(stmt.error().detail.toStdString());
        QStringList out;
        for (;;) {
            auto more = stmt->next();
            if (!more || !*more)
                return out;
            QStringList row;
            for (int c = 0; c < stmt->columnCount(); ++c)
                row << stmt->text(c);
            out << row.join(u'|');
        }
    }
    void put(const char* container, const char* table, const QStringList& fields,
             const std::vector<std::vector<db::Value>>& values)
    {
        auto ins = db->prepareInsert(container, table, fields);
        ASSERT_TRUE(ins.ok());
        auto tx = db->begin();
        ASSERT_TRUE(tx.ok());
        for (const auto& row : values)
            ASSERT_TRUE(ins->insert(*tx, row).ok());
        ASSERT_TRUE(tx->commit().ok());
    }
    // A document as the punch lines' conversion writes one: E001's 2 and 3 hours of leave on 3 November.
    void storeConverted(const char* srno)
    {
        put("VK", "SREST", {"srno", "datadate", "salesno", "deptno", "srtype", "srtday", "srbdate", "sredate"},
            {{C(srno), D(nov(3)), C("E001"), C("A01"), C(u"事假"_qs), N(0.63), D(nov(3)), D(nov(3))}});
        put("VK", "SRITEM",
            {"srno", "line_no", "salesno", "srtype", "tradedate", "worktype", "sttime", "endtime", "srday", "srhour"},
            {{C(srno), N(1), C("E001"), C(u"事假"_qs), D(nov(3)), C("A"), C("0800"), C("1000"), N(0.25), N(2)},
             {C(srno), N(2), C("E001"), C(u"事假"_qs), D(nov(3)), C("A"), C("1300"), C("1600"), N(0.38), N(3)}});
    }

    // Runs `act` on the screen of type S in the modal window that shows next; a window still open
    // eight seconds later is a broken test and is released so the test can end.
    template <class S> static void whenShown(std::function<void(S&)> act)
    {
        QTimer::singleShot(0, [act] {
            QWidget* dialog = QApplication::activeModalWidget();
            S* screen = dialog ? dialog->findChild<S*>() : nullptr;
            if (!screen) {
                ADD_FAILURE() << "no such window is open";
                return;
            }
            QApplication::setActiveWindow(dialog);
            QPointer<S> watched(screen);
            QTimer::singleShot(8000, [watched] {
                if (watched && !watched->releasing()) {
                    ADD_FAILURE() << "the window was never closed";
                    static_cast<framework::StdScreen*>(watched.data())->release();
                }
            });
            act(*screen);
        });
    }
};

} // namespace deruriro::absence::testing
