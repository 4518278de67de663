/*
 * Writes a work table to a CSV file and copies template files under a new name. The CSV is built
 * whole in memory, row by row until the source has no more, then encoded and saved in one step, so
 * a read error returns before the target file is touched. The template copy goes file by file and
 * stops at the first failure, leaving the earlier copies in place.
 */
#include "output/raw_export.h"

#include "core/field_text.h"
#include "platform/report/row_source.h"
#include "platform/report/targets.h"
#include "platform/text/big5_width.h"
#include "platform/text/code_page.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

namespace deruriro::output {

namespace {

// The text a"b becomes "a""b", and an empty text becomes "".
QString quoted(const QString& s) { return u'"' + QString(s).replace(u'"', u"\"\""_qs) + u'"'; }

} // namespace

db::Status writeRawCsv(db::Database& database, const WorkTable& table, const QString& path, core::DateFormat format)
{
    auto source = report::TableRowSource::open(database, table.container, table.table);
    if (!source)
        return source.error();
    const std::vector<db::FieldDef>& fields = (*source)->fields();
    QStringList names;
    for (const db::FieldDef& f : fields)
        names << f.name;
    QString csv = names.join(u',') + u"\r\n"_qs;
    std::vector<db::Value> row;
    while (true) {
        auto more = (*source)->next(row);
        if (!more)
            return more.error();
        if (!*more)
            break;
        QStringList cells;
        for (size_t i = 0; i < fields.size(); ++i) {
            const db::FieldDef& f = fields[i];
            const QString text = core::displayText(f, row[i], format);
            if (f.type == db::FieldType::Numeric || f.type == db::FieldType::Integer)
                cells << text;
            else
                cells << quoted(f.type == db::FieldType::Character ? text::trimRight(text) : text);
        }
        csv += cells.join(u',') + u"\r\n"_qs;
    }
    const QByteArray bytes = text::encode(csv, text::kBig5CodePage);
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed
    // write leaves an existing file as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        return report::writeError(path, file.errorString());
    return {};
}

db::Result<QStringList> copyExportTemplate(const QString& folder, const QString& name)
{
    const QDir dir(folder);
    QStringList written;
    for (const QString& file : dir.entryList(QDir::Files, QDir::Name)) {
        // The name is cut at its first dot: with the name abc, StdRptExport.x.y is copied to
        // abc.x.y.
        const qsizetype dot = file.indexOf(u'.');
        if (dot < 0 || file.left(dot).compare(u"stdrptexport", Qt::CaseInsensitive) != 0)
            continue;
        const QString target = dir.filePath(name + file.mid(dot));
        if (QFileInfo::exists(target))
            continue;
        if (!QFile::copy(dir.filePath(file), target))
            return report::writeError(target, u"copy"_qs);
        written << target;
    }
    return written;
}

} // namespace deruriro::output
