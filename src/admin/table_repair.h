// Mending the header of a damaged table file or memo file in place, on the file's raw bytes, for a
// table that nobody has open: the record count of a table file set to the records the file really
// holds, a memo file's next-free-block pointer set to its end, the interactive repair that can also
// mend the file-type byte, and the byte helpers they use. A negative result of an open is the
// negative of the system's error number (-2: no such file).
#pragma once
#include "core/message_service.h"

#include <QByteArray>
#include <QString>

#include <functional>

namespace deruriro::admin {

// The file-type bytes a table file may carry.
bool acceptedTableType(unsigned char type);

// 0 header already right; positive: the type byte, the count was rewritten; -11 a file of 64 bytes
// or less; -12 a type byte not accepted; -13 a header length beyond the file or of 64 or less, or a
// record length of 0 (nothing is written then); negative open error.
int UFIXDBF(const QString& file);
// 0 after the pointer was written; -11 a file under 8 bytes (nothing written); negative open error.
int UFIXFPT(const QString& file);

struct FixTableParts {
    core::MessageService& messages;
    // The file-open dialog: (title, file-name caption, button) → the chosen file, empty when cancelled.
    std::function<QString(const QString& title, const QString& caption, const QString& button)> chooseFile;
};
// The number of repairs made (0, 1 or 2); -1 no file given or chosen; -2 the file cannot be opened.
int FixTable(const FixTableParts& parts, const QString& file = {}, int backup = 0, int display = 0);

QByteArray Dec2Word(int n);
int Word2Dec(const QByteArray& bytes);
quint64 UnMSBLSB(const QByteArray& bytes);
QByteArray ToMSBLSB(quint64 n, int count = 1);

// Shows the parts of an error in a status window that waits for a key.
void errHandler(core::MessageService& messages, const QString& number, const QString& message,
                const QString& lineText, const QString& program, const QString& lineNumber);

} // namespace deruriro::admin
