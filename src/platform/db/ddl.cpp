#include "platform/db/ddl.h"

#include "platform/db/errors.h"

#include <QSet>

#include <algorithm>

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
        return errors::definition(u"table name '%1'"_qs.arg(table.name));
    if (table.fields.empty())
        return errors::definition(u"table %1 has no field"_qs.arg(table.name));
    QSet<QString> names;
    for (const FieldDef& f : table.fields) {
        const QString where = table.name + u'.' + f.name;
        if (!isPlainName(f.name) || f.name.compare(QLatin1String(kRowIdColumn), Qt::CaseInsensitive) == 0)
            return errors::definition(u"field name '%1'"_qs.arg(where));
        if (names.contains(f.name.toLower()))
            return errors::definition(u"field %1 appears twice"_qs.arg(where));
        names.insert(f.name.toLower());
        if (f.type == FieldType::Character && f.width <= 0)
            return errors::definition(u"field %1 has no width"_qs.arg(where));
        if (f.type == FieldType::Numeric
            && (f.width <= 0 || f.decimals < 0 || (f.decimals > 0 && f.decimals + 2 > f.width)))
            return errors::definition(u"field %1 has width %2 and %3 decimals"_qs
                                          .arg(where)
                                          .arg(f.width)
                                          .arg(f.decimals));
    }
    for (const TagDef& tag : table.tags) {
        if (!isPlainName(tag.name) || tag.parts.empty())
            return errors::definition(u"tag '%1' of %2"_qs.arg(tag.name, table.name));
        for (const TagPart& part : tag.parts)
            if (!names.contains(part.field.toLower()))
                return errors::definition(
                    u"tag %1 of %2 names field %3"_qs.arg(tag.name, table.name, part.field));
    }
    return {};
}

// A tag's order is that of its fields' stored values: numbers by value, dates as 'YYYYMMDD', text in
// Big5 byte order. A tag on a date's display text cannot be an index here (the display format is the
// installation's and changes at run time); its field is indexed as stored, which still serves the
// searches on the fields before it, until the builder makes it on the display text.
std::vector<IndexTerm> tagTerms(const TableDef& table, const TagDef& tag)
{
    std::vector<IndexTerm> terms;
    for (const TagPart& part : tag.parts) {
        const auto f = std::find_if(table.fields.begin(), table.fields.end(), [&](const FieldDef& x) {
            return x.name.compare(part.field, Qt::CaseInsensitive) == 0;
        });
        terms.push_back({part.field, f == table.fields.end() ? FieldType::Character : f->type, std::nullopt});
    }
    terms.push_back({QLatin1String(kRowIdColumn), FieldType::Integer, std::nullopt}); // equal keys stay in entry order
    return terms;
}

QString tagIndexName(const TableDef& table, const TagDef& tag) { return table.name + u'_' + tag.name; }

std::vector<QString> createTableStatements(const Engine& engine, const QString& container, const TableDef& table)
{
    QStringList columns{engine.rowIdDeclaration()};
    for (const FieldDef& f : table.fields)
        columns << engine.columnDeclaration(f);
    std::vector<QString> out;
    out.push_back(u"CREATE TABLE %1 (%2)"_qs
                      .arg(engine.qualifiedTable(container, table.name), columns.join(u", "_qs)));
    for (const TagDef& tag : table.tags)
        out.push_back(engine.createIndexSql(container, table.name, tagIndexName(table, tag), tagTerms(table, tag)));
    return out;
}

} // namespace deruriro::db
