// One dining-table button of the table map as data (`tablebtn`: its properties and what its children
// show) and the pure rules of its face: the status colour, the diners-and-amount text and the time
// bar. The host's widgets show this data; every rule reads and writes it only, so none needs a
// widget. The status texts and the command modes are the tables below.
//
// Table status (`nowcond`) and what each touch accepts:
//   touch          | ''        | 保留中   | 用餐中    | 待結帳    | 已結帳
//   0 order        | opens     | refused  | opens     | opens     | refused (guard)
//   1 clear        | gathered  | gathered | gathered  | gathered  | gathered
//   2 reserve      | gathered  | gathered | gathered  | gathered  | refused (guard)
//   3 .. 6         | the table commands (table_commands.h)
// Command modes (`pcmdtype`): 0 order (resting), 1 clear, 2 reserve, 3 change, 4 split, 5 merge,
// 6 merge for checkout; any other only stops the refresh timer.
#pragma once
#include <QDateTime>
#include <QString>

namespace deruriro::touch::buttons::tables {

inline const QString kReserved = u"保留中"_qs;
inline const QString kDining = u"用餐中"_qs;
inline const QString kAwaitingCheckout = u"待結帳"_qs;
inline const QString kPaid = u"已結帳"_qs;

enum class CommandMode { Order = 0, Clear = 1, Reserve = 2, Change = 3, Split = 4, Merge = 5, MergeCheckout = 6 };

// The border of `execbtn`: none (black, no line), the setup selection (red, solid, 2), the command
// selection (blue, solid, 3) and a merge partner (green, solid, 3).
enum class Selection { None, Setup, Command, MergePartner };
struct Border {
    int red = 0, green = 0, blue = 0;
    int width = 0; // 0: no line
};
Border borderOf(Selection selection);

// The host program's face colours (`_xSavecolor`, `_xUseColor`, `_xPayColor`, `_xEmptyColor`), as
// numbers (red + 256 × green + 65536 × blue).
struct TableColours {
    qint64 reserved = 0;
    qint64 inUse = 0;
    qint64 paid = 0;
    qint64 empty = 0;
};

// Reserved, dining or awaiting checkout, paid take the host's colours; any other status the
// record's own colour when above 0, else the empty colour.
qint64 statusColour(const QString& status, qint64 ownColour, const TableColours& colours);

// A button's place in `tablectn`; a width of 0 leaves it where the host put it.
struct TablePlace {
    int left = 0, top = 0, width = 0, height = 0;
    bool operator==(const TablePlace&) const = default;
};

// `Tablebtn<pkno>`.
struct TableButton {
    // Properties.
    qint64 ppkno = 0;
    int prunmode = 0; // 0 service map, 1 or more layout setup
    QString pnowtableno;
    double pusetime = 0;
    QString pbtableno;
    int ptablebind = 0; // 0 independent, 1 merged, 2 split
    QString pnowcond;

    // What the children show.
    QString tbname;                     // the table number, as the host captions it
    QString tbintime = u"NOSHOW"_qs;    // seating time
    QString tbinpno = u"NT$10000"_qs;   // diners and amount
    QString tbnowcond = u"  "_qs;       // status text
    QString tbnowlock = u"  "_qs;       // never written by the button
    qint64 faceColour = 0;              // tableform.BackColor
    int faceWidth = 0;                  // tableform.Width
    int curvature = 0;                  // tableform.Curvature, from `tbtype`
    int barWidth = 0;                   // timebar.Width, uncapped (the widget clips it)
    bool notelight = false;
    bool notelight2 = false;
    bool prnlight = false;
    Selection border = Selection::None; // execbtn's border
    // Set by the split and its undo.
    TablePlace place;     // top, left, width, height
    QString font;         // tbname's font string (`tbfont`)
    bool compact = false; // 7:350 '0' on a split member: the name and seating time only
};

// "4人", or with the amount shown "4人$1100": `shownAmount` written with `digits` decimals, no
// blanks and no thousands separators.
QString dinersText(double diners, bool amountShown, double amount, double shownAmount, int digits);
// What a table shows of its amount: paid tables their amount, others raised by the service charge of
// `percent` and rounded to `digits` (the amount itself when the percent is 0).
double shownAmount(const QString& status, double amount, double percent, int digits);

struct TimeBar {
    double fraction = 0; // four decimals, truncated
    int width = 0;
    bool warning = false; // notelight
    bool alarm = false;   // notelight2
};
// Whole minutes from the seating time `intime` ("HH:MM") to `now`; a seating time later than now is
// the day before's, so a table seated at 23:30 has sat 60 minutes at 00:30.
qint64 minutesSeated(const QString& intime, const QDateTime& now);
// The bar of a table allowed `allowed` minutes (above 0) on a face `faceWidth` wide: the warning
// past `warningPercent` (0 counts as 80), the alarm past `alarmPercent` (none when 0).
TimeBar timeBar(qint64 minutes, double allowed, int faceWidth, double warningPercent, double alarmPercent);

// "," + key + "," within "," + list + ",".
bool listHolds(const QString& list, qint64 key);
QString keyText(qint64 key);

} // namespace deruriro::touch::buttons::tables
