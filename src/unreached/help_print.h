// The print of the help topics (`phelpzv`): every help number of the range, in number order, is an
// output run of its own through the layout `rphelpzv`, so a page range, a preview or an export
// applies to each topic apart. A topic's work rows are its text in printed lines (each row carries
// the topic's number, sequence and title beside one line), so a long text runs over pages.
#pragma once
#include "output/output_services.h"

#include <QString>
#include <QStringList>

namespace deruriro::unreached {

inline const QString kHelpPrintLayout = u"rphelpzv"_qs;
// Big5 bytes of a printed line of the text.
inline constexpr int kHelpLineWidth = 90;

struct HelpPrintRun {
    int mode = 2;
    int first = 0;
    int last = 0;
    QString exportProgram;
};

// The text as printed lines: its own lines, each cut at a character boundary into pieces of at most
// `width` Big5 bytes; an empty text gives one empty line.
QStringList helpTextLines(const QString& details, int width = kHelpLineWidth);

// The runs from `from` to `to` (each cut to 10): false when no topic lies in the range, so nothing
// was output.
db::Result<bool> printHelpTopics(const output::OutputContext& context, const QString& from, const QString& to,
                                 const HelpPrintRun& run);

} // namespace deruriro::unreached
