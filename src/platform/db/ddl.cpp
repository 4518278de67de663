#include "platform/db/ddl.h"

#include "platform/db/errors.h"

#include <QSet>

namespace deruriro::db {

bool isPlainName(const QString& name)
{
    if (name.isEmpty())
        return false;
    for (qsizetype i = 0; i < name.size(); ++i) {
        const char16_t c = name[i].unicode();
        const bool letter = (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || c == u'_';
        if (!letter && !(i > 0 && c >= u'0' && c <= u'9'))
            return false;
    }
    return true;
}

Status checkTableDef(const TableDef& table)
{
    if (!isPlainName(table.name))
        return errors::definition(QStringLiteral("table name '%1'").arg(table.name));
    if (table.fields.empty())
        return errors::definition(QStringLiteral("table %1 has no field").arg(table.name));
    QSet<QString> names;
    for (const FieldDef& f : table.fields) {
        const QString where = table.name + u'.' + f.name;
        if (!isPlainName(f.name) || f.name.compare(QLatin1String(kRowIdColumn), Qt::CaseInsensitive) == 0)
            return errors::definition(QStringLiteral("field name '%1'").arg(where));
        if (names.contains(f.name.toLower()))
            return errors::definition(QStringLiteral("field %1 appears twice").arg(where));
        names.insert(f.name.toLower());
        if (f.type == FieldType::Character && f.width <= 0)
            return errors::definition(QStringLiteral("field %1 has no width").arg(where));
        if (f.type == FieldType::Numeric
            && (f.width <= 0 || f.decimals < 0 || (f.decimals > 0 && f.decimals + 2 > f.width)))
            return errors::definition(QStringLiteral("field %1 has width %2 and %3 decimals")
                                          .arg(where)
                                          .arg(f.width)
                                          .arg(f.decimals));
    }
    for (const TagDef& tag : table.tags) {
        if (!isPlainName(tag.name) || tag.parts.empty())
            return errors::definition(QStringLiteral("tag '%1' of %2").arg(tag.name, table.name));
        for (const TagPart& part : tag.parts)
            if (!names.contains(part.field.toLower()))
                return errors::definition(
                    QStringLiteral("tag %1 of %2 names field %3").arg(tag.name, table.name, part.field));
    }
    return {};
}

// A tag's order is that of its fields' stored values: numbers by value, dates as 'YYYYMMDD', text in
// Big5 byte order through the column's collation. A tag on a date's display text cannot be an index
// (the display format changes at run time); its field is indexed as stored, which still serves the
// searches on the fields before it.
std::vector<QString> createTableStatements(const Engine& engine, const QString& container, const TableDef& table)
{
    QStringList columns{engine.rowIdDeclaration()};
    for (const FieldDef& f : table.fields)
        columns << engine.columnDeclaration(f);
    std::vector<QString> out;
    out.push_back(QStringLiteral("CREATE TABLE %1 (%2)")
                      .arg(engine.qualifiedTable(container, table.name), columns.join(QStringLiteral(", "))));
    for (const TagDef& tag : table.tags) {
        QStringList parts;
        for (const TagPart& part : tag.parts)
            parts << engine.quoteName(part.field);
        parts << engine.quoteName(QLatin1String(kRowIdColumn)); // equal keys stay in entry order
        out.push_back(engine.createIndexSql(container, table.name, table.name + u'_' + tag.name,
                                            parts.join(QStringLiteral(", "))));
    }
    return out;
}

} // namespace deruriro::db
