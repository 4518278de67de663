// What the employee screen's four small windows say and answer, and how a picked file's path is
// kept: the captions and lines of the two ID help windows exactly as they read, the attachment
// window's answer of 60 Big5 bytes (kind, then summary) and its split back into the two fields, and
// the stored form of a photo or attachment path.
#pragma once
#include "platform/db/result.h"

#include <QString>
#include <QStringList>

namespace deruriro::personnel {

// Window captions; the two help captions end in a blank, as they always have.
QString photoWindowCaption();
QString attachmentWindowCaption();
QString idKindHelpCaption();
QString idNumberHelpCaption();

// `salidmk`: how the ID kind is filled, line by line.
QStringList idKindHelpLines();
// `salidno`: how the ID number is formed for each ID kind, line by line.
QStringList idNumberHelpLines();

// The attachment window `intdocft` answers its kind padded or cut to 20 Big5 bytes followed by its
// summary padded or cut to 40: always 60 bytes, never a split character.
inline constexpr int kAttachmentKindWidth = 20;
inline constexpr int kAttachmentSummaryWidth = 40;
QString attachmentAnswer(const QString& kind, const QString& summary);

struct AttachmentText {
    QString dockind; // bytes 1 to 20
    QString docrem; // bytes 21 to 60
};
// The two parts of an answer as the attachment line takes them.
AttachmentText splitAttachmentAnswer(const QString& answer);

// The path a photo (`photopath` C(30)) or attachment (`docpath` C(60)) field keeps of a chosen
// file: relative to the program folder when the file lies inside it, so the record still names the
// file when the folder moves; else the full path. A path that does not fit `width` Big5 bytes is
// refused, never cut into a path of another file.
db::Result<QString> pathToStore(const QString& chosenFile, const QString& programFolder, int width);
// The file a stored path names: a relative one inside the program folder.
QString storedPathFile(const QString& stored, const QString& programFolder);

} // namespace deruriro::personnel
