/*
 * Switches the program's texts to English or Chinese on construction and puts back the language
 * found installed on destruction.
 */
#include "support/english_texts.h"

#include "platform/text/language.h"

#include <stdexcept>

namespace deruriro::testing {

EnglishTexts::EnglishTexts(bool english) : before_(text::englishInstalled())
{
    if (!text::installEnglish(english))
        throw std::runtime_error("the English translation is not in the program");
}

EnglishTexts::~EnglishTexts() { text::installEnglish(before_); }

} // namespace deruriro::testing
