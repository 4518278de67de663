// The language of the program's own texts, process-wide as Qt's translators are: the Traditional
// Chinese written in the code, or the English of the translation file compiled into the program.
// A text made while English is installed is English where the file has its entry; a text the file
// leaves untranslated keeps its Chinese. What was already shown stays as it is.
#pragma once

namespace deruriro::text {

// Installs the English translation (true) or removes it (false); a QCoreApplication must exist.
// False when the English was asked for and the compiled translation could not be loaded.
bool installEnglish(bool english);

// Whether the English translation is installed now.
bool englishInstalled();

} // namespace deruriro::text
