// The language of the program's own texts, process-wide as Qt's translators are: the Traditional
// Chinese written in the code, or the English of the translation file compiled into the program.
// A text made while English is installed is English where the file has its entry; a text the file
// leaves untranslated keeps its Chinese. What was already shown stays as it is.
#pragma once
#include <QString>
#include <QStringList>

namespace deruriro::text {

// Installs the English translation (true) or removes it (false); a QCoreApplication must exist.
// False when the English was asked for and the compiled translation could not be loaded.
bool installEnglish(bool english);

// Whether the English translation is installed now.
bool englishInstalled();

// `text` with %1 to %9 replaced by `values` in order, each at once, so a value's own "%1" stays. A
// value the text does not name is left out quietly: for the few texts whose English names a value
// the Chinese does not (or the other way round), where QString::arg would warn.
QString fillIn(const QString& text, const QStringList& values);

} // namespace deruriro::text
