/*
 * Prints a range of help topics by first collecting the distinct numbers and then starting one
 * print run for each. The run's fill callback queries that number's rows again, splits the details
 * text into lines and inserts one work row per line. The help table must already stand in the work
 * container. The first run that fails ends the loop with its error, after the earlier topics have
 * gone out.
 */
#include "unreached/help_print.h"

#include "platform/db/query.h"
#include "platform/text/big5_width.h"
#include "shifts/print_runs.h"
#include "unreached/help_topics.h"

namespace deruriro::unreached {

QStringList helpTextLines(const QString& details, int width)
{
    QStringList lines;
    QString all = details;
    // CRLF goes first: if the lone CR were replaced before it, each CRLF would become two breaks
    // and print an extra empty line.
    all.replace(u"\r\n"_qs, u"\n"_qs).replace(u'\r', u'\n');
    for (const QString& line : all.split(u'\n')) {
        QString rest = text::trimRight(line);
        // The body runs once even for an empty line, so blank lines inside the text survive. At
        // width 90, a line of 200 single-byte characters gives pieces of 90, 90 and 20. The width
        // must hold at least one character, or the rest would not shrink.
        do {
            const QString piece = text::cutToWidth(rest, width);
            lines << piece;
            rest = rest.mid(piece.size());
        } while (!rest.isEmpty());
    }
    while (lines.size() > 1 && lines.back().isEmpty())
        lines.removeLast();
    return lines;
}

db::Result<bool> printHelpTopics(const output::OutputContext& context, const QString& from, const QString& to,
                                 const HelpPrintRun& run)
{
    db::Database& db = context.services.database;
    const QString work = db.workContainer();
    const db::TableDef* help = db.table(work, kHelpTable);
    if (!help)
        return db::Error{db::ErrorKind::Definition, u"no help table loaded"_qs, {}};
    const db::Value first = db::Value::character(text::cutToWidth(from, kHelpnoWidth));
    const db::Value last = db::Value::character(text::cutToWidth(to, kHelpnoWidth));

    // The numbers first, so each run reads its own rows afresh.
    QStringList numbers;
    {
        db::Select select(db, work, kHelpTable);
        select.fields({u"helpno"_qs}).between(u"helpno"_qs, first, last).orderBy(u"helpno"_qs);
        db::Rows rows = select.rows();
        // The ordering puts equal numbers side by side, so comparing with the last one kept is
        // enough to drop duplicates.
        for (const db::Row& row : rows)
            if (numbers.isEmpty() || numbers.back() != row.text(0))
                numbers << row.text(0);
        // A failed read also just ends the loop, so the error has to be asked for before the list
        // is used.
        if (!rows.ok())
            return rows.error();
    }
    if (numbers.isEmpty())
        return false;

    const std::vector<db::FieldDef> columns{{u"helpno"_qs, db::FieldType::Character, kHelpnoWidth, 0},
                                            {u"context"_qs, db::FieldType::Numeric, 10, 0},
                                            {u"topic"_qs, db::FieldType::Character, 60, 0},
                                            {u"details"_qs, db::FieldType::Character, kHelpLineWidth, 0}};
    for (const QString& number : numbers) {
        const auto fill = [&](db::RowInserter& insert, db::Transaction& tx) -> db::Status {
            db::Select select(db, work, kHelpTable);
            select.fields({u"helpno"_qs, u"context"_qs, u"topic"_qs, u"details"_qs}).equals(u"helpno"_qs, db::Value::character(number));
            db::Rows rows = select.rows();
            for (const db::Row& row : rows)
                for (const QString& line : helpTextLines(row.text(3)))
                    if (const db::Result<qint64> r = insert.insert(
                            tx, std::vector{row.value(0), db::Value::numeric(row.number(1)), row.value(2), db::Value::character(line)});
                        !r)
                        return r.error();
            return rows.status();
        };
        if (db::Status s = shifts::runPrint(context, columns, fill, {}, kHelpPrintLayout, run.mode, run.first, run.last,
                                            run.exportProgram);
            !s)
            return s.error();
    }
    return true;
}

} // namespace deruriro::unreached
