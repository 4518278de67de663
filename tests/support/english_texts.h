// The program's English for the life of a test's object, as the start installs it when the settings
// ask for English: texts made meanwhile come from the translation file; the Chinese source texts
// are back when it ends.
#pragma once
#include "core/mark_catalogue.h"
#include "core/settings.h"

namespace deruriro::testing {

class EnglishTexts {
public:
    // `english` false leaves (or puts back) the Chinese, so a table of cases can run both.
    explicit EnglishTexts(bool english = true);
    ~EnglishTexts();
    EnglishTexts(const EnglishTexts&) = delete;
    EnglishTexts& operator=(const EnglishTexts&) = delete;

private:
    bool before_;
};

// The setting that asks for English (0:97 '!'), or for Chinese.
inline void setEnglishMark(core::Settings& settings, bool english)
{
    settings.setMark(core::Mark::English, english ? u"!" : u" ");
}

} // namespace deruriro::testing
