// `looksales2` and `lookdept2` over the work tables the scheduling wizard prepares: ticking and
// clearing rows in place, OK joining the ticked keys, cancel and Esc ten blanks, the other columns
// read only.
#include "personnel/screens/multi_select_list.h"
#include "personnel/screens/screens_fixture.h"
#include "personnel/work_tables.h"

#include "framework/screens/show_grid.h"

namespace deruriro::personnel::testing {
namespace {

// Works two pick lists, one of employees and one of departments, with mouse and key events and
// checks the string each one hands back. A test first copies its rows into a work table with
// `prepare`, which adds the `selmk` column, then gives that table to `select`. The list marks the
// table itself, so a test can read `selmk` from the same row set while the list is still open. The
// action passed to `select` has to end by closing the list, because the answer comes only after
// that.
class MultiSelectListTest : public ::testing::Test, public ScreensFixture {
protected:
    MultiSelectListTest()
    {
        // X1 has no `kclock` and D4 has a `leftdate`, so the condition in `employees` leaves four
        // of the six: A1, B2, C3 and E5, as rows 0 to 3.
        put("SALES",
            {
                {{"salesno", C("A1")}, {"salesname", C("甲")}, {"kclock", db::Value::logical(true)}},
                {{"salesno", C("B2")}, {"salesname", C("乙")}, {"kclock", db::Value::logical(true)}},
                {{"salesno", C("X1")}, {"salesname", C("不刷卡")}},
                {{"salesno", C("C3")}, {"salesname", C("丙")}, {"kclock", db::Value::logical(true)}},
                {{"salesno", C("D4")},
                 {"salesname", C("丁")},
                 {"kclock", db::Value::logical(true)},
                 {"leftdate", D(2023, 1, 31)}},
                {{"salesno", C("E5")}, {"salesname", C("戊")}, {"kclock", db::Value::logical(true)}},
            });
        // D3 goes in first, so insertion order differs from key order and D1 is row 0 of the list
        // only through the sort in `prepare`.
        put("DEPT",
            {{{"deptno", C("D3")}, {"deptname", C("丙部")}},
             {{"deptno", C("D1")}, {"deptname", C("甲部")}},
             {{"deptno", C("D2")}, {"deptname", C("乙部")}}});
    }

    // As the wizard prepares its lists: every field of the table plus `selmk` 0, the rows it takes,
    // by key.
    db::RowSet& prepare(const QString& table, const QString& key, const QString& where)
    {
        const db::TableDef* source = db->table(u"RZ"_qs, table);
        db::TableDef def{u"W"_qs + table, source->fields, {}};
        // The mark has to stay the last field: the fill below writes the source fields by position
        // and reaches the mark as `row.back()`.
        def.fields.push_back({u"selmk"_qs, db::FieldType::Numeric, 1, 0});
        QStringList columns;
        for (const db::FieldDef& f : source->fields)
            columns << f.name;
        // The columns are named in the order of `source->fields`, so column f of the statement is
        // field f when the values are read by position.
        auto stmt = db->prepare(u"SELECT %1 FROM RZ.%2 %3 ORDER BY %4"_qs.arg(columns.join(u','), table, where, key));
        require(stmt ? db::Status() : db::Status(stmt.error()));
        auto made = makeWorkTable(session, def, [&](db::RowInserter& insert, db::Transaction& tx) -> db::Status {
            std::vector<db::Value> row(def.fields.size());
            while (stmt->next().value()) {
                for (size_t f = 0; f < source->fields.size(); ++f)
                    row[f] = stmt->value(int(f), source->fields[f].type);
                row.back() = N(0);
                if (auto r = insert.insert(tx, row); !r)
                    return r.error();
            }
            return {};
        });
        require(made ? db::Status() : db::Status(made.error()));
        return **made;
    }
    db::RowSet& employees()
    {
        return prepare(u"SALES"_qs, u"salesno"_qs, u"WHERE npaytype = 0 AND leftdate = '' AND kclock = 1"_qs);
    }

    QString select(const MultiSelectConfig& config, db::RowSet& rows, std::function<void(MultiSelectList&)> act)
    {
        // The action is registered before the list opens, because the next call returns only once
        // the list has closed.
        whenShown<MultiSelectList>(std::move(act));
        return openMultiSelectList(new MultiSelectList(host, config, rows), &area);
    }
    // A click on the tick of a row.
    static void tick(MultiSelectList& l, int row)
    {
        // Column 0 holds the tick. `visualRect` answers in viewport coordinates, so the click is
        // sent to the viewport and not to the grid.
        const QModelIndex cell = l.grid()->model()->index(row, 0);
        QTest::mouseClick(l.grid()->viewport(), Qt::LeftButton, {}, l.grid()->visualRect(cell).center());
    }

    db::DataSession session{*db};
};

TEST_F(MultiSelectListTest, OkJoinsTheTickedKeysInTableOrder)
{
    db::RowSet& rows = employees();
    ASSERT_EQ(columnOf(rows, "salesno"), (QStringList{"A1", "B2", "C3", "E5"}));
    QStringList ticks;
    bool keyWritable = true;
    const QString answer = select(employeeMultiSelect(), rows, [&](MultiSelectList& l) {
        // The rows are ticked in the order 2, 0, 1, so "A1,B2,C3" shows the order of the table and
        // not that of the clicks.
        tick(l, 2);
        tick(l, 0);
        l.grid()->setCurrentIndex(l.grid()->model()->index(1, 0));
        QTest::keyClick(l.grid(), Qt::Key_Space);
        tick(l, 3);
        tick(l, 3); // ticked and cleared again
        ticks = columnOf(rows, "selmk");
        keyWritable = l.grid()->model()->flags(l.grid()->model()->index(0, 1)) & Qt::ItemIsEditable;
        QTest::mouseClick(l.okButton(), Qt::LeftButton);
    });
    EXPECT_EQ(answer, "A1,B2,C3");
    EXPECT_EQ(ticks, (QStringList{"1", "1", "1", "0"})); // in the table itself
    EXPECT_FALSE(keyWritable);
}

TEST_F(MultiSelectListTest, NothingTickedCancelAndEsc)
{
    db::RowSet& rows = employees();
    // This case runs first, while every mark is still 0. OK with nothing ticked gives an empty
    // string, which a caller can tell from the ten blanks of a cancelled list.
    EXPECT_EQ(select(employeeMultiSelect(), rows,
                     [](MultiSelectList& l) { QTest::mouseClick(l.okButton(), Qt::LeftButton); }),
              "");
    EXPECT_EQ(select(employeeMultiSelect(), rows,
                     [](MultiSelectList& l) {
                         tick(l, 0);
                         QTest::mouseClick(l.cancelButton(), Qt::LeftButton);
                     }),
              QString(10, u' '));
    EXPECT_EQ(
        select(employeeMultiSelect(), rows, [](MultiSelectList& l) { QTest::keyClick(l.grid(), Qt::Key_Escape); }),
        QString(10, u' '));
}

TEST_F(MultiSelectListTest, TheDepartmentList)
{
    db::RowSet& rows = prepare(u"DEPT"_qs, u"deptno"_qs, {});
    QStringList headers;
    const QString answer = select(departmentMultiSelect(), rows, [&](MultiSelectList& l) {
        // The work table carries every field of DEPT, but the list shows just the tick, the number
        // and the name.
        for (int c = 0; c < l.grid()->model()->columnCount(); ++c)
            headers << l.grid()->model()->headerData(c, Qt::Horizontal).toString();
        tick(l, 2);
        tick(l, 0);
        QTest::mouseClick(l.okButton(), Qt::LeftButton);
    });
    EXPECT_EQ(headers, (QStringList{"選擇", "部門代號", "部門名稱"}));
    EXPECT_EQ(answer, "D1,D3");
}

TEST_F(MultiSelectListTest, Screenshots)
{
    if (screenshotFolder().isEmpty())
        GTEST_SKIP() << "set DERURIRO_SCREENSHOTS to a folder";
    area.show();
    db::RowSet& people = employees();
    db::RowSet& depts = prepare(u"DEPT"_qs, u"deptno"_qs, {});
    for (const bool english : {false, true}) {
        setEnglish(english);
        const QString suffix = english ? u"_en"_qs : u"_zh"_qs;
        for (auto [config, rows] :
             {std::pair{employeeMultiSelect(), &people}, std::pair{departmentMultiSelect(), &depts}})
            select(config, *rows, [&, name = config.name](MultiSelectList& l) {
                tick(l, 1);
                shoot(&l, name + suffix);
                // Closing the list lets `select` return, so the loop can open the next one.
                l.cancel();
            });
    }
}

} // namespace
} // namespace deruriro::personnel::testing
