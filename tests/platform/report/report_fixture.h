// The report writer's test fixtures: a work table of attendance rows in a fresh connection's work
// container, the attendance layout of data/, and small readers for the files the targets write.
#pragma once
#include "platform/db/database.h"
#include "platform/report/layout.h"
#include "platform/report/renderer.h"
#include "platform/report/row_source.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace deruriro::report::testing {

inline db::FieldDef chr(const char* name, int width) { return {name, db::FieldType::Character, width, 0}; }

// Rows of the table RPWORK: salesno C(10), name C(12), deptno C(4), deptname C(20), hours N(6,2).
// Row i (from 0) is employee E<i+1:0000> of department D0<i / 25 + 1>.
class WorkTable {
public:
    explicit WorkTable(int rows = 100)
    {
        auto opened = db::Database::openSqlite({folder.path()});
        if (!opened)
            throw std::runtime_error(opened.error().message.toStdString());
        db = std::move(opened).value();
        create(rows);
    }

    void create(int rows)
    {
        const db::TableDef def{u"RPWORK"_qs,
                               {chr("salesno", 10), chr("name", 12), chr("deptno", 4), chr("deptname", 20),
                                {u"hours"_qs, db::FieldType::Numeric, 6, 2}},
                               {}};
        check(db->createTable(db->workContainer(), def));
        static const char* depts[] = {"業務部", "行政部", "生產部", "品管部"};
        static const char* names[] = {"王小明", "李美玲", "陳大同", "林志豪", "張雅婷"};
        auto ins = db->prepareInsert(db->workContainer(), u"RPWORK"_qs);
        auto tx = db->begin();
        for (int i = 0; i < rows; ++i) {
            const db::Value row[] = {db::Value::character(u"E%1"_qs.arg(i + 1, 4, 10, QChar(u'0'))),
                                     db::Value::character(QString::fromUtf8(names[i % 5])),
                                     db::Value::character(u"D0%1"_qs.arg(i / 25 % 4 + 1)),
                                     db::Value::character(QString::fromUtf8(depts[i / 25 % 4])),
                                     db::Value::numeric(8 + (i % 4) * 0.25)};
            auto r = ins->insert(*tx, row);
            if (!r)
                throw std::runtime_error(r.error().message.toStdString());
        }
        check(tx->commit());
    }

    std::unique_ptr<TableRowSource> rows()
    {
        auto source = TableRowSource::open(*db, db->workContainer(), u"RPWORK"_qs);
        if (!source)
            throw std::runtime_error(source.error().message.toStdString());
        return std::move(source).value();
    }

    static void check(const db::Status& s)
    {
        if (!s)
            throw std::runtime_error(s.error().message.toStdString());
    }

    deruriro::testing::TempFolder folder;
    std::unique_ptr<db::Database> db;
};

inline QString dataFile(const char* name) { return QStringLiteral(DERURIRO_TEST_DATA "/") + QString::fromUtf8(name); }

inline Layout attendanceLayout()
{
    auto layout = loadLayout(dataFile("attendance.json"));
    if (!layout)
        throw std::runtime_error(layout.error().message.toStdString());
    return std::move(layout).value();
}

// The attendance layout over `rows` rows with the caller's kind and page total.
inline Document attendanceReport(int rows = 100, double totalPages = 3)
{
    WorkTable table(rows);
    Variables vars;
    vars.set(u"kind"_qs, db::Value::character(u"依部門列印"_qs));
    vars.set(u"nTotpage"_qs, db::Value::numeric(totalPages));
    auto source = table.rows();
    RenderOptions options;
    options.variables = &vars;
    auto doc = render(attendanceLayout(), *source, options);
    if (!doc)
        throw std::runtime_error(doc.error().message.toStdString());
    return std::move(doc).value();
}

// The texts of a page, in painting order.
inline QStringList texts(const Page& page)
{
    QStringList out;
    for (const Item& item : page.items)
        if (const auto* t = std::get_if<TextItem>(&item))
            out << t->text;
    return out;
}

// The text item showing exactly `text` on the page, or nullptr.
inline const TextItem* findText(const Page& page, const QString& text)
{
    for (const Item& item : page.items)
        if (const auto* t = std::get_if<TextItem>(&item); t && t->text == text)
            return t;
    return nullptr;
}

// Pages of a PDF as its page objects count them (Qt writes them uncompressed).
int pdfPageObjects(const QString& path);
// `pdfinfo`'s page count, or -1 when poppler's tools are not installed.
int pdfinfoPages(const QString& path);
// `pdftotext` of one page, or nullopt without poppler's tools.
std::optional<QString> pdfPageText(const QString& path, int page);

// An entry of a zip file (stored or deflated), or nullopt when it is not there.
std::optional<QByteArray> zipEntry(const QString& path, const QString& name);
QStringList zipNames(const QString& path);

} // namespace deruriro::report::testing
