// The four touch-screen tiles of the framework, which no screen of this system places: the goods
// tiles `gobj` (over the local tables) and `gobjs` (over the SQL connection) of a lending screen,
// and the group tiles `gmenubtno` (flavours) and `gmenubtnp` (set meals) of an ordering screen.
// Their host screens and tables belong to no subsystem here, so a tile meets its host only through
// the interfaces below; what the tiles decide themselves is here and tested without widgets.
#pragma once
#include "core/messages.h"

#include <QString>

#include <array>
#include <optional>
#include <vector>

namespace deruriro::framework {

// What a tile or button says when a read over its database server failed; the one message of every
// tile and button that has no text of its own for it.
core::Message noConnectionMessage();

// -- goods tiles

struct GoodsTileProperties {
    QString pgoodno, pgoodname, pctmno, pctmname, ptradeno, pbedate;
    QString prgb = u"255,255,255"_qs; // red, green and blue joined by commas
    bool pgstatus = false;            // true: the goods are free; false: lent
    bool pshow = false;
};

struct Rgb {
    int red = 0, green = 0, blue = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};
// "r,g,b"; a part that is missing or no number counts as 0, each is kept to 0..255.
Rgb parseRgb(const QString& text);

// The four boxes in their order: goods number, goods name, member, end date.
inline constexpr int kGoodsBoxes = 4;

struct GoodsTileLook {
    std::array<QString, kGoodsBoxes> texts;
    std::array<bool, kGoodsBoxes> shown{};
    bool opaque = false;
    Rgb background;
};

// What the tile shows for its properties: the member as number and name joined by "/", each
// trimmed. A free tile is opaque and shows the goods only, a lent one is transparent and shows all
// four; with `pshow` the tile is transparent and shows the goods only, or nothing without a number.
GoodsTileLook goodsTileLook(const GoodsTileProperties& tile);

// A goods row as the tile reads it back.
struct GoodsRow {
    QString ctmno;    // the member who holds it
    QString tradeno;  // the lending document
    QString bedate;   // the end date, as the host shows it
    QString goodname;
};

enum class GoodsSource { LocalTables, SqlConnection }; // gobj, gobjs

// The lending screen's host: its screens, its tables and its refresh.
class GoodsTileHost {
public:
    virtual ~GoodsTileHost() = default;
    // The lending screen `borrowadd` with (goods, member): whether the goods are lent now.
    virtual bool lend(const QString& goodno, const QString& ctmno) = 0;
    // The return screen `retboradd` with (goods, member, document): whether the goods came back.
    virtual bool takeBack(const QString& goodno, const QString& ctmno, const QString& tradeno) = 0;
    // The goods row (table `goods`, tag `goodn`); a missing row reads blank. Nothing when it could
    // not be read at all (the SQL connection failed).
    virtual std::optional<GoodsRow> goodsRow(const QString& goodno) = 0;
    // `ctmname` of the table `ctm` by `ctmno`, blank when there is none; nothing as above.
    virtual std::optional<QString> memberName(const QString& ctmno) = 0;
    virtual void refreshScreen() = 0;
};

enum class GoodsClick {
    Ignored,       // no goods number
    Unchanged,     // the screen reported no change
    Lent,          // the tile now holds the loan; the screen was refreshed
    Returned,      // the tile is free again and refreshes itself
    NoConnection,  // the message was shown; the tile kept its properties
};

// A click on the tile: a free tile lends, a lent tile takes back. The tile keeps `pgstatus` true to
// what it then shows, so the next click does the other.
GoodsClick clickGoodsTile(GoodsTileProperties& tile, GoodsSource source, GoodsTileHost& host,
                          core::MessageService& messages);

// -- group tiles

enum class GroupKind { Flavours, SetMeals }; // gmenubtno, gmenubtnp

// One row of the group's document, in line-number order.
struct GroupItemRow {
    qint64 key = 0;
    QString name;          // the item's name; for a set meal the goods name
    double price = 0;      // the extra price
    qint64 buttonColour = 0; // 0: the host's default
    QString font;          // "name,size,..."
    qint64 fontColour = 0; // 0: unchanged
};

struct HostButtonStyle {
    QString fontName;
    int fontSize = 9;
    qint64 buttonColour = 0;
};

// One item button of the host's page, as a fill leaves it.
struct ItemButton {
    bool visible = false;
    QString caption;
    qint64 key = 0;
    double price = 0;
    int mode = 0; // 1 flavour item, 2 set-meal item
    bool selected = false;
    double quantity = 0; // set-meal items only
    QString fontName;
    int fontSize = 0;
    qint64 textColour = 0; // black
    qint64 backColour = 0;
};

struct ItemPage {
    std::vector<ItemButton> buttons;
    bool pageButtonShown = false;
    int pageMode = 0;  // 3 when the page button is shown
    int pages = 0;
};

// The ordering screen's host.
class GroupTileHost {
public:
    virtual ~GroupTileHost() = default;
    virtual int itemButtonCount() = 0;
    virtual HostButtonStyle defaultStyle() = 0;
    // The document the item buttons now stand for (20 characters).
    virtual void setCurrentDocument(const QString& document) = 0;
    virtual void rememberFirstRow(qint64 key) = 0;
    // The order line being edited, whose text holds the chosen items.
    virtual QString orderLineText() = 0;
    // The document's rows, over the SQL connection when the host works in SQL mode; nothing when
    // the connection failed.
    virtual std::optional<int> countRows(GroupKind kind, const QString& document) = 0;
    virtual std::optional<std::vector<GroupItemRow>> firstRows(GroupKind kind, const QString& document, int count) = 0;
    virtual void showPage(const ItemPage& page) = 0;
};

// How many rows a first page shows of `rows` on `buttons` item buttons, and how many pages there
// are: one button is left for the page button when there is more than one page.
struct PageCount {
    int pages = 0;
    int shown = 0;
};
PageCount firstPageCount(int rows, int buttons);

// The entry that marks a row chosen in the order line: the document in 20 characters, then the row
// key right-aligned in 10.
QString chosenEntry(const QString& document, qint64 key);

// A font string "name,size,": once the whole string is trimmed, the name is the text before the
// first comma and the size the text between the first and the second; a string without a comma has
// neither, one with a single comma only the name. A blank name keeps the font as it stands; a size
// that is not a number above 0 keeps the size (a font of size 0 cannot be drawn).
void applyFontString(QString& fontName, int& fontSize, const QString& fontString);

// The row's own look on a set-meal or option item button (setting 6:55 '1'): its back colour and
// caption colour where they are not 0, and its font string with no fall-back.
void applyItemStyle(ItemButton& b, const GroupItemRow& row);

// One button of the page from one row of the document (20 characters): shown with the row's key,
// name and extra price and the tile's mode, styled by its row with `ownStyles`, and chosen, a set
// meal's with its recorded quantity, when `orderLine` holds the row's entry. The button comes
// cleared.
void fillItemButton(ItemButton& b, GroupKind kind, const QString& document, const GroupItemRow& row,
                    const QString& orderLine, bool ownStyles);

// Fills the host's page of item buttons with the tile's document (`pvxgsno`); `ownStyles` is
// setting 6:55 '1'. False, after the message, when the connection failed; the buttons stay cleared.
bool fillItemPage(GroupKind kind, const QString& document, GroupTileHost& host, bool ownStyles,
                  core::MessageService& messages);

} // namespace deruriro::framework
