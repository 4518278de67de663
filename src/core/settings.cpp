/*
 * Holds the settings in one map under lower-case names and reads some of them as long strings of
 * marks, addressed by set and by position from 1. The Mark overloads take set, position and width
 * from the catalogue and pass them to the positional methods, which cut from or replace in the
 * string by width. Missing strings read as empty, so the readers give blanks, zeros or fallbacks
 * instead of failing. bringMarksToForm gives the strings their starting content.
 */
#include "core/settings.h"

#include "core/mark_catalogue.h"
#include "core/utilities.h"
#include "platform/text/big5_width.h"

#include <algorithm>

namespace deruriro::core {
namespace {

const QString kSet1 = u"_xsysmark"_qs;
const QString kSet2 = u"_xsysmark2"_qs;

// The one-character set name, lower case, or a null QChar when the text is not one character.
QChar setLetter(QStringView set)
{
    const QStringView trimmed = set.trimmed();
    if (trimmed.size() != 1)
        return {};
    const QChar c = trimmed.front().toLower();
    if ((c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'j'))
        return c;
    return {};
}

QString nameFor(const QString& stem, QStringView set)
{
    const QChar c = setLetter(set);
    if (c.isNull())
        return {};
    // Set 1 has the bare stem as its name; set 3 becomes `_xsysmark3` and set A `_xsysmarka`.
    return c == u'1' ? stem : stem + c;
}

// An empty string counts as blank too, which bringMarksToForm relies on for a missing set.
bool isBlank(const QString& s)
{
    return std::all_of(s.cbegin(), s.cend(), [](QChar c) { return c == u' '; });
}

} // namespace

void Settings::declare(QStringView name, SettingValue value)
{
    values_.insert(name.toString().toLower(), std::move(value));
}

bool Settings::has(QStringView name) const
{
    return values_.contains(name.toString().toLower());
}

const SettingValue& Settings::value(QStringView name) const
{
    // Static, so that the reference returned for an unknown name stays valid after the call.
    static const SettingValue none;
    const auto it = values_.constFind(name.toString().toLower());
    return it == values_.cend() ? none : it.value();
}

void Settings::set(QStringView name, SettingValue value)
{
    declare(name, std::move(value));
}

void Settings::release(QStringView name)
{
    values_.remove(name.toString().toLower());
}

void Settings::releaseAll()
{
    values_.clear();
}

QStringList Settings::names() const
{
    QStringList out = values_.keys();
    out.sort();
    return out;
}

// Looks the name up as given, so callers must pass it in lower case already; the names built by
// nameFor are.
QString Settings::markText(const QString& lowerName) const
{
    const auto it = values_.constFind(lowerName);
    return it == values_.cend() ? QString() : it.value().toText();
}

QString Settings::getmark(int position, int width) const
{
    if (position < 1)
        return {};
    return text::midByWidth(markText(kSet1), position, width);
}

QString Settings::get2mark(int position, int width) const
{
    if (position < 1)
        return {};
    return text::midByWidth(markText(kSet2), position, width);
}

QString Settings::getNmark(QStringView set, int position, int width) const
{
    const QChar c = setLetter(set);
    // Set 1 is refused here and read through getmark, which is why text(Mark) chooses between the
    // two.
    if (c.isNull() || c == u'1' || position < 1)
        return {};
    return text::midByWidth(markText(kSet1 + c), position, width);
}

QChar Settings::markChar(QStringView set, int position) const
{
    const QString name = markName(set);
    const QString c = name.isEmpty() || position < 1 ? QString() : text::midByWidth(markText(name), position, 1);
    // A missing mark reads as a blank, which isOn takes as off and digit as 0.
    return c.isEmpty() ? QChar(u' ') : c.front();
}

// Positions start at 1 and the whole field must fit: position 500 with width 1 is written,
// position 499 with width 3 would end at 501 and is refused. A known set that is not stored yet is
// created by the write.
MarkWrite Settings::setMark(QStringView set, int position, int width, QStringView value)
{
    const QString name = markName(set);
    if (name.isEmpty())
        return MarkWrite::UnknownSet;
    // A write past 500 would grow the string only for the next start to cut it off again.
    if (position < 1 || width < 1 || position + width - 1 > kMarkLength)
        return MarkWrite::OutOfRange;
    values_.insert(name, text::replaceByWidth(markText(name), position, width, text::trimBlanks(value)));
    return MarkWrite::Written;
}

QString Settings::text(Mark mark) const
{
    const MarkEntry& e = markEntry(mark);
    return e.set == u'1' ? getmark(e.position, e.width) : getNmark(e.setName(), e.position, e.width);
}

QChar Settings::character(Mark mark) const
{
    const MarkEntry& e = markEntry(mark);
    return markChar(e.setName(), e.position);
}

bool Settings::isOn(Mark mark) const
{
    // Marks of the Switch kind are on with an exclamation mark, the other kinds with a 1; another
    // character means off.
    return character(mark) == (markEntry(mark).kind == MarkKind::Switch ? u'!' : u'1');
}

int Settings::digit(Mark mark) const
{
    const char16_t c = character(mark).unicode();
    return c >= u'0' && c <= u'9' ? c - u'0' : 0;
}

double Settings::number(Mark mark) const { return leadingNumber(text(mark)); }

int Settings::countOrFallback(Mark mark) const
{
    const int n = int(number(mark));
    // The number is truncated before the test, so 0.5 also falls back. A stored 0 therefore cannot
    // be told from a mark left unset.
    return n == 0 ? int(leadingNumber(QStringView(markEntry(mark).fallback))) : n;
}

QString Settings::enteredText(Mark mark) const
{
    const QString stored = text(mark);
    // Zeros across the full width are the filling of an untouched string, not an entry: with width
    // 4, "0000" gives an empty text but "0001" is returned.
    const bool filler = stored == QString(markEntry(mark).width, u'0');
    return filler ? QString() : stored;
}

MarkWrite Settings::setMark(Mark mark, QStringView value)
{
    const MarkEntry& e = markEntry(mark);
    return setMark(e.setName(), e.position, e.width, value);
}

bool Settings::isEnglish() const { return isOn(Mark::English); }

void Settings::bringMarksToForm()
{
    // Set 1 is only padded; unlike the other sets it is never filled with zeros.
    values_.insert(kSet1, text::padToWidth(markText(kSet1), kMarkLength));
    for (const QString& set : setNames()) {
        const QChar c = set.front();
        if (c == u'1')
            continue;
        const QString name = kSet1 + c;
        QString s = markText(name);
        // Letters sort after digits, so this picks sets a to j. They are filled only when empty;
        // one that has content is kept at its length.
        if (c >= u'a') {
            if (s.isEmpty())
                s = QString(kMarkLength, u'0');
        } else {
            // A blank numbered set gets zeros in its first 400 positions only; the padding below
            // supplies the rest.
            if (isBlank(s))
                s = QString(400, u'0');
            s = text::padToWidth(s, kMarkLength);
        }
        values_.insert(name, s);
    }
}

QString Settings::markName(QStringView set)
{
    return nameFor(kSet1, set);
}

QString Settings::snapshotName(QStringView set)
{
    const QChar c = setLetter(set);
    // A null character from an invalid set is below 'a' and passes on to nameFor, which returns an
    // empty name for it.
    if (c >= u'a')
        return {}; // sets a to j have no snapshot
    return nameFor(u"_ysysmark"_qs, set);
}

// Must list the same characters setLetter accepts, because bringMarksToForm prepares just the sets
// named here.
const QStringList& Settings::setNames()
{
    static const QStringList names = {u"1"_qs, u"2"_qs, u"3"_qs, u"4"_qs, u"5"_qs, u"6"_qs, u"7"_qs,
                                      u"8"_qs, u"9"_qs, u"0"_qs, u"a"_qs, u"b"_qs, u"c"_qs, u"d"_qs,
                                      u"e"_qs, u"f"_qs, u"g"_qs, u"h"_qs, u"i"_qs, u"j"_qs};
    return names;
}

} // namespace deruriro::core
