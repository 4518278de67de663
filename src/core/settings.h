// The public settings of a run: every named setting with its typed value, and the twenty settings
// strings read and written by set, position and width. Names are case-insensitive. Positions and
// widths count Big5 bytes from 1; a read never changes a string, and a write replaces exactly the
// bytes it names, so a string brought to form keeps its 500 positions.
#pragma once
#include "core/settings_value.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <cstdint>

namespace deruriro::core {

enum class Mark : std::uint16_t; // core/mark_catalogue.h

// Positions of a settings string once brought to form (sets 1 to 9 and 0).
inline constexpr int kMarkLength = 500;

enum class MarkWrite {
    Written,
    UnknownSet, // not one of '1' to '9', '0', 'a' to 'j'
    OutOfRange, // position below 1, width below 1, or the range runs past position 500
};

class Settings {
public:
    // --- named settings
    // Makes the setting exist with this value (replacing any value it had).
    void declare(QStringView name, SettingValue value);
    bool has(QStringView name) const;
    // The value; None for a name that is not declared.
    const SettingValue& value(QStringView name) const;
    // Replaces the value, declaring the setting when it did not exist.
    void set(QStringView name, SettingValue value);
    void release(QStringView name);
    void releaseAll();
    // Declared names, lower case, sorted.
    QStringList names() const;
    const QHash<QString, SettingValue>& entries() const { return values_; }

    // Typed reads: the type's empty value when the setting is missing or of another type.
    QString text(QStringView name) const { return value(name).toText(); }
    double number(QStringView name) const { return value(name).toNumber(); }
    bool logical(QStringView name) const { return value(name).toLogical(); }
    QDate date(QStringView name) const { return value(name).toDate(); }

    // --- settings strings
    // Set 1 (`_xsysmark`), set 2 (`_xsysmark2`) and the named set. Fewer characters come back when
    // the string ends inside the range, none beyond its end; a character cut by an edge of the
    // range is left out. getNmark takes '0', '2' to '9', 'a' to 'j' (any case, blanks around
    // ignored); any other set name reads as empty.
    QString getmark(int position, int width) const;
    QString get2mark(int position, int width) const;
    QString getNmark(QStringView set, int position, int width) const;
    // The one-character switch at a position of a set ('1' to '9', '0', 'a' to 'j'); a blank when the
    // string ends before it, so a missing switch reads like an unset one.
    QChar markChar(QStringView set, int position) const;

    // The settings writers' convention: the value without leading and trailing blanks (spaces only;
    // a full-width space is kept), padded with blanks or cut to `width` bytes, put in place of
    // exactly those bytes. `set` is '1' to '9', '0' or 'a' to 'j'. A string shorter than the range
    // is first padded with blanks.
    MarkWrite setMark(QStringView set, int position, int width, QStringView value);

    // --- the positions of the catalogue (core/mark_catalogue.h), the readers' one way in
    // The stored characters, as getmark and getNmark give them.
    QString text(Mark mark) const;
    // The one character (an option, a switch, a digit, a prefix); a blank when the string ends
    // before it.
    QChar character(Mark mark) const;
    // A logical: the character is '1', or '!' for a switch of the parameter console.
    bool isOn(Mark mark) const;
    // The value of a digit '0' to '9'; 0 for any other character.
    int digit(Mark mark) const;
    // The number the characters begin with (core::leadingNumber); 0 when there is none.
    double number(Mark mark) const;
    // A count: the whole number the characters begin with (a fraction dropped), or the entry's
    // fallback when that is 0.
    int countOrFallback(Mark mark) const;
    // The text, blank while every position still holds the filler '0' that a never-saved string is
    // given: a value nobody entered.
    QString enteredText(Mark mark) const;
    // Writes the entry's characters by the writers' convention of the other setMark.
    MarkWrite setMark(Mark mark, QStringView value);

    // English mode: 0:97 is '!'.
    bool isEnglish() const;

    // The start's form of the strings: set 1 padded or cut to 500 (never '0' filled); sets 2 to 9
    // and 0 given 400 '0' when empty or all blanks, then padded or cut to 500; sets a to j given
    // 500 '0' when empty and otherwise left exactly as they are. A string of another type counts
    // as empty. The snapshot strings are not touched.
    void bringMarksToForm();

    // `_xsysmark`, `_xsysmark2` ... for a set name as setMark takes it; empty when unknown.
    static QString markName(QStringView set);
    // `_ysysmark`, `_ysysmark2` ... `_ysysmark0` likewise; empty for sets a to j, which have none.
    static QString snapshotName(QStringView set);
    // The twenty set names in the order 1 to 9, 0, a to j.
    static const QStringList& setNames();

private:
    QString markText(const QString& lowerName) const;

    QHash<QString, SettingValue> values_; // keyed by the lower-case name
};

} // namespace deruriro::core
