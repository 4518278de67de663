// A site's text file (a start or export program, a report layout) as our own editor holds it: the
// text as it stands on disk, and the save that puts an edited text in its place whole (a temporary
// file beside it, then a rename) once the caller's check passes. A refused or failed save leaves
// the file exactly as it was. A file is read only when it is UTF-8 text, so the editor never writes
// back a text it could not read whole; its line ends and byte-order mark are written as they came.
#pragma once
#include "platform/db/result.h"

#include <QString>

#include <functional>
#include <optional>

namespace deruriro::framework {

class TextFileEdit {
public:
    // The caller's check of a text about to be saved: the refusal, or nothing.
    using Check = std::function<std::optional<db::Error>(const QString& text)>;

    // `shown` names the file in messages ("prg/scr_dept.js").
    TextFileEdit(QString path, QString shown, Check check = {});

    // Reads the file. A file that is not there is a new, empty one, written by the first save.
    std::optional<db::Error> load();

    const QString& path() const { return path_; }
    const QString& shown() const { return shown_; }
    // The text on disk as last read or saved, its line ends as '\n'.
    const QString& text() const { return text_; }
    bool changed(const QString& edited) const { return edited != text_; }

    // Checks the edited text, then replaces the file with it.
    std::optional<db::Error> save(const QString& edited);

private:
    QString path_;
    QString shown_;
    Check check_;
    QString text_;
    bool crlf_ = false;
    bool bom_ = false;
};

} // namespace deruriro::framework
