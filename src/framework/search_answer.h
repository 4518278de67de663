// What a search dialog answers the screen that opened it: the number found (typed, or chosen in its
// list), nothing found, or a cancel; and the text the sites' programs read for it at the script
// boundary.
#pragma once
#include <QString>

namespace deruriro::framework {

struct SearchAnswer {
    enum class Kind {
        Number,       // typed, or chosen in the hit list
        NothingFound, // nothing found, or the hit list left without a choice
        Cancelled,    // the dialog's cancel
    };
    Kind kind = Kind::Cancelled;
    QString number; // Number only
};

// The number padded to `width` characters, `width` blanks for nothing found, "NOSHOW" padded to
// `width` for a cancel.
QString searchAnswerText(const SearchAnswer& answer, int width = 10);

} // namespace deruriro::framework
