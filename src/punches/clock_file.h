// Reading time-clock files: the bytes decoded from code page 950 into lines, each read as its raw
// form of 100 Big5 bytes (blank-filled or cut), and each raw line cut by the fixed or the custom
// layout. A line that fits no layout is read as its columns fall; nothing here throws on bad input.
#pragma once
#include "core/date_format.h"

#include <QByteArray>
#include <QDate>
#include <QSet>
#include <QString>
#include <optional>
#include <vector>

namespace deruriro::punches {

inline constexpr int kRawLineWidth = 100;

struct ClockLayout {
    bool custom = false;     // 1:300 other than '0'; '0' is the fixed layout
    int cardStart = 0;       // 1:301(2)
    int cardWidth = 0;       // 1:303(2)
    int yearStart = 0;       // 1:305(2)
    int monthStart = 0;      // 1:307(2)
    int dayStart = 0;        // 1:309(2)
    int hourStart = 0;       // 1:311(2)
    int minuteStart = 0;     // 1:313(2)
    bool twoDigitYear = false; // 1:316 '2'; otherwise four digits
    bool taiwanYear = false;   // 1:317 '0'; otherwise the Western year
    int positionStart = 0;     // 2:1(2) clock position column
    int positionWidth = 0;     // 2:3
    core::DateFormat dateFormat = core::DateFormat::TaiwanYear; // 1:31, the fixed layout's dates
};

struct RawLine {
    int lineNumber = 0; // 1-based line of the file
    QString text;       // exactly kRawLineWidth Big5 bytes, blank-filled
};

struct ClockFileText {
    std::vector<RawLine> lines;
    std::optional<int> badLine; // the line holding the first byte code page 950 cannot read
};

// The decoded file and where each of its lines lies in it, without its line break: an import reads
// the lines in place, and pads a line to its raw form only where a column needs it.
struct ClockLines {
    QString text;
    std::vector<std::pair<qsizetype, qsizetype>> spans; // start and length in text, in file order
    std::optional<int> badLine; // as in ClockFileText
    size_t size() const { return spans.size(); }
    QStringView line(size_t i) const { return QStringView(text).sliced(spans[i].first, spans[i].second); }
};

// The file's lines in order; a last line break ends the last line rather than starting a new one.
// With badLine set the file is not to be imported.
ClockLines readClockLines(const QByteArray& bytes);
// The same lines in their raw form.
ClockFileText splitClockFile(const QByteArray& bytes);
// A line's raw form: blank-filled or cut to kRawLineWidth Big5 bytes.
QString rawLine(QStringView line);

// One line of the fixed layout: card, date, in-time and out-time.
struct FixedDayLine {
    QString card;
    QDate date; // invalid when columns 12-21 hold no date of the display format
    QString sttime;
    QString endtime;
};

// One punch of the custom layout.
struct ClockPunch {
    QString card;
    QDate date; // invalid when a year, month or day column holds no number, or they form no date
    QString time;
    QString position;
};

// nullopt when columns 1-10 are blank.
std::optional<FixedDayLine> parseFixedLine(QStringView raw, const ClockLayout& layout);
// nullopt (the line is skipped) when the card is blank or the time fails the clock-time test. The
// line is read as its raw form, whether or not it is already padded.
std::optional<ClockPunch> parseCustomLine(QStringView line, const ClockLayout& layout);

// parseCustomLine over the many lines of one file, each distinct card, time and position text made
// once and shared by the punches that repeat it: a month's file repeats a few thousand texts a
// quarter of a million times.
class ClockPunchReader {
public:
    explicit ClockPunchReader(const ClockLayout& layout);
    std::optional<ClockPunch> read(QStringView line);

private:
    QString kept(QStringView s, QString& last);
    ClockLayout layout_;
    QSet<QString> texts_;
    QString last_[3]; // the card, position and time texts last kept
};

// A date in the display format; a Taiwan year is read with three digits ("094.01.01") as well as
// four; blanks around it pad the column, no other white space does. Invalid for anything else.
QDate readDisplayDate(QStringView text, core::DateFormat format);

} // namespace deruriro::punches
