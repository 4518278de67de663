// Lookups of one field of a related row in a table or view the caller already has open: the first
// row, in the row set's order, whose key fields equal the values (texts equal apart from trailing
// blanks; deleted rows are not seen). Found, the row set stands on that row; not found, at its end.
// They never open, close or requery anything, so a computed grid column may call them per row.
#pragma once
#include "core/date_format.h"
#include "platform/db/data_session.h"

#include <QString>
#include <QStringView>

namespace deruriro::core {

// The typed empty value of a local lookup: '' for text, the blank date, 0, false; '' for the
// other types (memo, date-time, general).
db::Value lookupEmpty(db::FieldType type);

// The caller's open table or view by its alias; an error naming it when it is not open.
db::Result<db::RowSet*> lookupAlias(const db::DataSession& session, QStringView alias);

// `getfldname`, `get2fldname`, `get3fldname`: the result field of the first row whose key fields
// equal the values, or the typed empty value of the result field. An unknown field, or a value of
// another kind than its key field (a number for a text), is an error.
db::Result<db::Value> getfldname(const db::Value& value, db::RowSet& rows, QStringView keyField,
                                 QStringView resultField);
db::Result<db::Value> get2fldname(const db::Value& value1, const db::Value& value2, db::RowSet& rows,
                                  QStringView keyField1, QStringView keyField2, QStringView resultField);
db::Result<db::Value> get3fldname(const db::Value& value1, const db::Value& value2, const db::Value& value3,
                                  db::RowSet& rows, QStringView keyField1, QStringView keyField2,
                                  QStringView keyField3, QStringView resultField);

// `getname`: the same search as getfldname; '' (text) when nothing matches, whatever the type.
db::Result<db::Value> getname(const db::Value& value, db::RowSet& rows, QStringView keyField,
                              QStringView resultField);

// `getseekname`: the employee `salesno` = value in the caller's open `sales`; the result field,
// or '' when there is none. The table, key field and tag are accepted as the callers pass them
// and not used.
db::Result<db::Value> getseekname(const db::Value& value, const db::DataSession& session, QStringView table,
                                  QStringView keyField, QStringView resultField, QStringView tag);

// `getbfldname`: the rows whose key field equals the key, in the row set's order, at most
// `rowLimit` of them. `resultFields` is a field or several text fields joined by '+', each row
// giving their concatenation. Type 'D': each date in the display format; 'N': the number of the
// last row taken; others: the values as they are. For 'D' and the others each value is followed
// by a comma when the limit is above 1. A key blank after trimming, or no row, gives ''.
db::Result<db::Value> getbfldname(const db::Value& key, db::RowSet& rows, QStringView keyField,
                                  QStringView resultFields, QChar resultType, int rowLimit, DateFormat format);

// `getmemotrim`: the text with its lines joined end to end and no leading or trailing blanks.
QString getmemotrim(const QString& text);

} // namespace deruriro::core
