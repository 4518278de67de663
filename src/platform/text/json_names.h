// The names of a JSON object as its text writes them, a name written twice included: QJsonDocument
// keeps only one of two entries of a name, so a reader that must refuse such a file asks here.
#pragma once
#include <QByteArray>
#include <QStringList>

namespace deruriro::text {

// The names of the outermost object of bytes that have already been read as a JSON object, in the
// order written, escapes decoded.
QStringList jsonObjectNames(const QByteArray& bytes);

} // namespace deruriro::text
