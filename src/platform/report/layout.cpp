/*
 * Reads a report's JSON layout into a Layout and rejects it at the first problem found.
 * parseLayout turns the bytes into a JSON object and hands it to a Loader, whose section methods
 * check the keys, read values through small typed helpers and fill one Layout. The helpers give up
 * through fail, which throws a Problem; parseLayout catches it and returns the error inside it as
 * an ordinary result. Sections are read in order of dependency: paper and fonts before the bands,
 * groups before the variables, and the check of band heights last.
 */
#include "platform/report/layout.h"

#include <QCoreApplication>
#include "platform/report/measures.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPageSize>

#include <cmath>
#include <set>

namespace deruriro::report {

// An empty `where` means the problem concerns the file as a whole, and the message then leaves the
// place out.
db::Error layoutError(const QString& file, const QString& where, const QString& problem)
{
    if (where.isEmpty())
        return {db::ErrorKind::Definition,
                QCoreApplication::translate("report::layout", "報表格式檔 %1: %2").arg(file, problem), {}};
    // The three parts go in by a single arg call, so a "%2" that happens to stand in a file name
    // is kept as text and not replaced by the next part.
    return {db::ErrorKind::Definition,
            QCoreApplication::translate("report::layout", "報表格式檔 %1 的 %2: %3")
                .arg(file, where, problem),
            {}};
}

QString findLayout(const QString& folder, const QString& name)
{
    // A name that already ends in .json, in whatever case, gets no second suffix: "sales" looks
    // for "sales.json", and "Sales.JSON" is looked for as it is.
    const QString wanted = name.endsWith(u".json", Qt::CaseInsensitive) ? name : name + u".json"_qs;
    const QDir dir(folder);
    if (dir.exists(wanted) && QFileInfo(dir.filePath(wanted)).isFile())
        return dir.filePath(wanted);
    // Only reached without an exact match. When several files differ just by case, the first in
    // the directory listing is taken.
    for (const QString& entry : dir.entryList(QDir::Files))
        if (entry.compare(wanted, Qt::CaseInsensitive) == 0)
            return dir.filePath(entry);
    return {};
}

namespace {

constexpr double kSlack = 0.01; // mm a position may pass an edge by, for rounding in the file

// Thrown inside the loader only, caught at its door: the first problem ends the load.
struct Problem {
    db::Error error;
};

// Holds only what the messages and the picture files need, the file name and the folder. The
// Layout being built is passed from method to method, by const reference to those that merely look
// something up in it.
class Loader {
    Q_DECLARE_TR_FUNCTIONS(report::layout)
public:
    Loader(QString file, QString folder) : file_(std::move(file)), folder_(std::move(folder)) {}

    Layout load(const QJsonObject& root)
    {
        Layout l;
        l.file = file_;
        l.folder = folder_;
        // The top-level keys are checked before any section is read, so a misspelt section name is
        // reported and not taken for a section left out.
        keys(root, u""_qs, {"page", "fonts", "variables", "title", "pageHeader", "groups", "detail", "pageFooter", "summary"});
        // Each element is measured against the paper inside the margins and has its font name
        // turned into an index, so page and fonts must be done before any band.
        page(root.value(u"page"), l);
        fonts(root.value(u"fonts"), l);
        l.title = band(root, u"title"_qs, l);
        l.pageHeader = band(root, u"pageHeader"_qs, l);
        l.detail = band(root, u"detail"_qs, l);
        l.pageFooter = band(root, u"pageFooter"_qs, l);
        l.summary = band(root, u"summary"_qs, l);
        // A variable may name the group that resets it, stored as an index into l.groups, so the
        // groups must be complete before the variables are read.
        groups(root.value(u"groups"), l);
        variables(root.value(u"variables"), l);
        // Needs the heights of all bands, the page header and footer among them, and so comes
        // last.
        fit(l);
        return l;
    }

private:
    // Being noreturn, it may stand at the end of a method that returns a value, as in font, and
    // code after a failed check can rely on the check having held.
    [[noreturn]] void fail(const QString& where, const QString& problem) const
    {
        throw Problem{layoutError(file_, where, problem)};
    }

    static QString at(const QString& where, const QString& key) { return where.isEmpty() ? key : where + u'.' + key; }

    // Without this a misspelt optional key would go unnoticed and its default would apply: "aling"
    // in a text element would simply print left-aligned.
    void keys(const QJsonObject& o, const QString& where, std::initializer_list<const char*> allowed) const
    {
        for (auto it = o.begin(); it != o.end(); ++it) {
            bool known = false;
            for (const char* k : allowed)
                known = known || it.key() == QLatin1StringView(k);
            if (!known)
                fail(at(where, it.key()), tr("不認得的項目"));
        }
    }

    // A missing or null value is an error here as well, so a caller whose section is optional
    // tests for undefined first.
    QJsonObject object(const QJsonValue& v, const QString& where) const
    {
        if (!v.isObject())
            fail(where, tr("必須是物件 {...}"));
        return v.toObject();
    }

    // Without a fallback the key is required. The fallback stands in for a missing key only; an
    // explicit null is a wrong type and fails.
    double number(const QJsonObject& o, const char* key, const QString& where, std::optional<double> fallback = {},
                  bool mayBeNegative = false) const
    {
        const QJsonValue v = o.value(QLatin1StringView(key));
        if (v.isUndefined()) {
            if (!fallback)
                fail(at(where, QLatin1StringView(key)), tr("缺少此項"));
            return *fallback;
        }
        // NaN has to be stopped here: every comparison with it is false, so it would pass the test
        // for negatives below and the callers' upper bounds too.
        if (!v.isDouble() || !std::isfinite(v.toDouble()))
            fail(at(where, QLatin1StringView(key)), tr("必須是數字"));
        if (!mayBeNegative && v.toDouble() < 0)
            fail(at(where, QLatin1StringView(key)), tr("不能是負數"));
        return v.toDouble();
    }

    // Nothing is converted: 1 or "true" is an error, not a true.
    bool flag(const QJsonObject& o, const char* key, const QString& where, bool fallback) const
    {
        const QJsonValue v = o.value(QLatin1StringView(key));
        if (v.isUndefined())
            return fallback;
        if (!v.isBool())
            fail(at(where, QLatin1StringView(key)), tr("必須是 true 或 false"));
        return v.toBool();
    }

    // `required` asks for the key, not for content: a present but empty string passes. A missing
    // optional key gives an empty string too, so callers treat both alike with isEmpty.
    QString string(const QJsonObject& o, const char* key, const QString& where, bool required) const
    {
        const QJsonValue v = o.value(QLatin1StringView(key));
        if (v.isUndefined()) {
            if (required)
                fail(at(where, QLatin1StringView(key)), tr("缺少此項"));
            return {};
        }
        if (!v.isString())
            fail(at(where, QLatin1StringView(key)), tr("必須是文字"));
        return v.toString();
    }

    // The parser's own message is kept and put behind the place in the layout, so a bad expression
    // stops the load and not a later run.
    Expression expression(const QString& text, const QString& where) const
    {
        auto e = Expression::parse(text);
        if (!e)
            fail(where, e.error().message);
        return std::move(e).value();
    }

    // A missing key and a text of blanks both give the default Expression, which stands for "no
    // condition" in printWhen; the parser is not called for them.
    Expression optionalExpression(const QJsonObject& o, const char* key, const QString& where) const
    {
        const QString text = string(o, key, where, false);
        return text.trimmed().isEmpty() ? Expression() : expression(text, at(where, QLatin1StringView(key)));
    }

    // A layout without a page section keeps the defaults that Layout starts with, 210 x 297 mm and
    // margins of 10.
    void page(const QJsonValue& v, Layout& l) const
    {
        if (v.isUndefined())
            return;
        const QJsonObject o = object(v, u"page"_qs);
        keys(o, u"page"_qs, {"size", "orientation", "width", "height", "margins"});
        const QString size = string(o, "size", u"page"_qs, false);
        if (!size.isEmpty()) {
            static const std::pair<const char*, QPageSize::PageSizeId> sizes[] = {
                {"A3", QPageSize::A3}, {"A4", QPageSize::A4}, {"A5", QPageSize::A5},
                {"Letter", QPageSize::Letter}, {"Legal", QPageSize::Legal}};
            bool found = false;
            for (const auto& [name, id] : sizes)
                if (size.compare(QLatin1StringView(name), Qt::CaseInsensitive) == 0) {
                    // The named sizes come upright, A4 as 210 x 297; turning them is left to the
                    // orientation below, which is why that is read afterwards.
                    l.paper = QPageSize(id).size(QPageSize::Millimeter);
                    found = true;
                }
            if (!found)
                fail(u"page.size"_qs, tr("紙張 %1 不認得 (可用 A3, A4, A5, Letter, Legal 或寬高)").arg(size));
        }
        // Either key alone brings in both: number has no fallback here, so a width without a
        // height fails as a missing page.height.
        if (o.contains(u"width") || o.contains(u"height")) {
            if (!size.isEmpty())
                fail(u"page"_qs, tr("紙張名稱與寬高只能擇一"));
            l.paper = QSizeF(number(o, "width", u"page"_qs), number(o, "height", u"page"_qs));
            if (l.paper.width() <= 0 || l.paper.height() <= 0 || l.paper.width() > kMaxPaperMm
                || l.paper.height() > kMaxPaperMm)
                fail(u"page"_qs, tr("紙張的寬與高必須大於 0 且不超過 %1mm").arg(kMaxPaperMm));
        }
        const QString orientation = string(o, "orientation", u"page"_qs, false);
        // Landscape puts the longer side across, whichever way the paper was given: 210 x 297
        // becomes 297 x 210, while 300 x 200 stays as it is. Portrait leaves the size as read.
        if (orientation == u"landscape")
            l.paper = QSizeF(std::max(l.paper.width(), l.paper.height()), std::min(l.paper.width(), l.paper.height()));
        else if (!orientation.isEmpty() && orientation != u"portrait")
            fail(u"page.orientation"_qs, tr("必須是 portrait 或 landscape"));
        // A side left out of the margins object counts as 10 mm.
        if (o.contains(u"margins")) {
            const QJsonObject m = object(o.value(u"margins"), u"page.margins"_qs);
            keys(m, u"page.margins"_qs, {"left", "top", "right", "bottom"});
            l.margins = {number(m, "left", u"page.margins"_qs, 10), number(m, "top", u"page.margins"_qs, 10),
                         number(m, "right", u"page.margins"_qs, 10), number(m, "bottom", u"page.margins"_qs, 10)};
        }
        // Tested even when no margins are given, since the default ones can use up a small custom
        // paper: a width of 20 less 10 and 10 leaves 0 and fails.
        if (l.paper.width() - l.margins.left - l.margins.right <= 0 || l.paper.height() - l.margins.top - l.margins.bottom <= 0)
            fail(u"page"_qs, tr("邊界之內沒有可印的範圍"));
    }

    void fonts(const QJsonValue& v, Layout& l) const
    {
        // Index 0 is the font of every element that names none, so it must exist even without a
        // fonts section. fonts and fontNames grow in step, because font finds a name's position in
        // one and that position is used as an index into the other.
        l.fonts.push_back(FontSpec{{u"Noto Sans CJK TC"_qs}, 10});
        l.fontNames.push_back(u"default"_qs);
        if (v.isUndefined())
            return;
        const QJsonObject all = object(v, u"fonts"_qs);
        for (auto it = all.begin(); it != all.end(); ++it) {
            const QString where = u"fonts."_qs + it.key();
            const QJsonObject o = object(it.value(), where);
            keys(o, where, {"family", "size", "bold", "italic", "underline"});
            FontSpec f;
            const QJsonValue family = o.value(u"family");
            if (family.isString()) {
                f.families = {family.toString()};
            } else if (family.isArray()) {
                // The order of the list is kept, as it is the order of preference when the
                // families are resolved.
                for (const QJsonValue& name : family.toArray()) {
                    if (!name.isString())
                        fail(where + u".family"_qs, tr("字型名稱必須是文字"));
                    f.families << name.toString();
                }
            } else if (!family.isUndefined()) {
                fail(where + u".family"_qs, tr("必須是字型名稱或名稱的清單"));
            }
            f.pointSize = number(o, "size", where, 10);
            // number has already turned negative sizes away, so the lower bound catches zero.
            if (f.pointSize <= 0 || f.pointSize > kMaxFontPoints)
                fail(where + u".size"_qs, tr("字型大小必須大於零且不超過 %1 點").arg(kMaxFontPoints));
            f.bold = flag(o, "bold", where, false);
            f.italic = flag(o, "italic", where, false);
            f.underline = flag(o, "underline", where, false);
            if (it.key() == u"default") {
                // The file's own "default" replaces the built-in one in place. Appending it would
                // leave index 0, and with it the elements that name no font, on the built-in font.
                l.fonts[0] = f;
            } else {
                l.fonts.push_back(f);
                l.fontNames.push_back(it.key());
            }
        }
    }

    // Gives the index into Layout::fonts, 0 when no font is named. Unlike the names of groups and
    // variables, font names must match in case as well.
    int font(const QJsonObject& o, const QString& where, const Layout& l) const
    {
        const QString name = string(o, "font", where, false);
        if (name.isEmpty())
            return 0;
        for (size_t i = 0; i < l.fontNames.size(); ++i)
            if (l.fontNames[i] == name)
                return int(i);
        fail(where + u".font"_qs, tr("字型 %1 沒有定義").arg(name));
    }

    // A line's width in mm, no wider than a paper can be.
    double pen(const QJsonObject& o, const QString& where) const
    {
        const double width = number(o, "pen", where, 0.25);
        if (width > kMaxPaperMm)
            fail(where + u".pen"_qs, tr("線寬不能超過 %1mm").arg(kMaxPaperMm));
        return width;
    }

    // All four measures are required and none may be negative, so an element cannot start left of
    // the margin or above its band; element therefore tests only the right and bottom edges.
    QRectF rect(const QJsonObject& o, const QString& where) const
    {
        return {number(o, "x", where), number(o, "y", where), number(o, "width", where), number(o, "height", where)};
    }

    // The band passed in must already have its height, because the element is measured against it
    // at the end. The type is read first, as it decides which keys are allowed.
    Element element(const QJsonValue& v, const QString& where, const Band& band, const Layout& l) const
    {
        const QJsonObject o = object(v, where);
        Element e;
        const QString type = string(o, "type", where, true);
        const QString name = string(o, "name", where, false);
        // From here on messages carry the element's name when it has one, as in
        // "detail.elements[2] (total)", which spares counting elements in the file.
        e.path = name.isEmpty() ? where : where + u" ("_qs + name + u')';
        e.printWhen = optionalExpression(o, "printWhen", e.path);
        if (type == u"text" || type == u"field") {
            e.kind = type == u"text" ? ElementKind::Text : ElementKind::Field;
            if (e.kind == ElementKind::Text) {
                keys(o, e.path, {"type", "name", "printWhen", "x", "y", "width", "height", "text", "font", "align", "wrap"});
                e.text = string(o, "text", e.path, true);
            } else {
                keys(o, e.path, {"type", "name", "printWhen", "x", "y", "width", "height", "expression", "font", "align",
                                 "wrap", "decimals"});
                e.expression = expression(string(o, "expression", e.path, true), e.path + u".expression"_qs);
                if (o.contains(u"decimals")) {
                    const double places = number(o, "decimals", e.path);
                    // 2 and 2.0 pass and 2.5 fails. With negatives refused by number and the upper
                    // bound tested here, the conversion to int below loses nothing.
                    if (places != std::trunc(places) || places > kMaxDecimals)
                        fail(e.path + u".decimals"_qs, tr("小數位數必須是 0 到 %1 的整數").arg(kMaxDecimals));
                    e.decimals = int(places);
                }
            }
            e.rect = rect(o, e.path);
            e.font = font(o, e.path, l);
            const QString align = string(o, "align", e.path, false);
            if (align == u"center")
                e.align = HAlign::Center;
            else if (align == u"right")
                e.align = HAlign::Right;
            else if (!align.isEmpty() && align != u"left")
                fail(e.path + u".align"_qs, tr("必須是 left, center 或 right"));
            e.wrap = flag(o, "wrap", e.path, false);
        } else if (type == u"line") {
            e.kind = ElementKind::Line;
            keys(o, e.path, {"type", "name", "printWhen", "x1", "y1", "x2", "y2", "pen"});
            e.line = QLineF(number(o, "x1", e.path), number(o, "y1", e.path), number(o, "x2", e.path), number(o, "y2", e.path));
            e.pen = pen(o, e.path);
            // A line may be drawn in either direction, and the normalized rectangle makes right
            // and bottom its greatest coordinates for the edge tests below: from (50, 5) to (10,
            // 5) it spans 10 to 50. The pen's width is not counted.
            e.rect = QRectF(e.line.p1(), e.line.p2()).normalized();
        } else if (type == u"box") {
            e.kind = ElementKind::Box;
            keys(o, e.path, {"type", "name", "printWhen", "x", "y", "width", "height", "pen", "fill"});
            e.rect = rect(o, e.path);
            e.pen = pen(o, e.path);
            const QString fill = string(o, "fill", e.path, false);
            if (!fill.isEmpty()) {
                e.fill = QColor::fromString(fill);
                if (!e.fill.isValid())
                    fail(e.path + u".fill"_qs, tr("不是顏色 (例: #E0E0E0)"));
            }
        } else if (type == u"picture") {
            e.kind = ElementKind::Picture;
            keys(o, e.path, {"type", "name", "printWhen", "x", "y", "width", "height", "file", "expression", "keepAspect"});
            e.rect = rect(o, e.path);
            e.keepAspect = flag(o, "keepAspect", e.path, true);
            const QString file = string(o, "file", e.path, false);
            const QString expr = string(o, "expression", e.path, false);
            // The two are equal when both are empty or both are given, and either case is an
            // error: exactly one source must be named.
            if (file.isEmpty() == expr.isEmpty())
                fail(e.path, tr("圖形必須有 file 或 expression 其中之一"));
            if (!file.isEmpty()) {
                e.pictureFile = QDir(folder_).filePath(file);
                // A fixed file is looked for at load time. A name that comes from an expression is
                // known only once there is a row, so nothing can be tested for it here.
                if (!QFileInfo(e.pictureFile).isFile())
                    fail(e.path + u".file"_qs, tr("找不到圖形檔 %1").arg(e.pictureFile));
            } else {
                e.expression = expression(expr, e.path + u".expression"_qs);
            }
        } else {
            fail(at(where, u"type"_qs), tr("種類 %1 不認得 (可用 text, field, line, box, picture)").arg(type));
        }
        // Positions count from the left margin, so the limit is the width between the margins. On
        // A4 with margins of 10 that is 190 mm: x 100 with width 90 just fits, width 95 fails.
        const double width = l.paper.width() - l.margins.left - l.margins.right;
        if (e.rect.bottom() > band.height + kSlack)
            fail(e.path, tr("超出區段的高度 %1mm").arg(band.height));
        if (e.rect.right() > width + kSlack)
            fail(e.path, tr("超出邊界之內的寬度 %1mm").arg(width));
        return e;
    }

    // A missing or null band comes back with its name, `present` false and a height of 0, so that
    // fit can add and subtract heights without asking which bands exist.
    Band bandAt(const QJsonValue& v, const QString& where, const Layout& l) const
    {
        Band b;
        b.name = where;
        if (v.isUndefined() || v.isNull())
            return b;
        const QJsonObject o = object(v, where);
        keys(o, where, {"height", "printWhen", "elements"});
        b.present = true;
        // Must be set before the elements are read, as element compares each bottom edge with this
        // height.
        b.height = number(o, "height", where);
        b.printWhen = optionalExpression(o, "printWhen", where);
        const QJsonValue elements = o.value(u"elements");
        if (!elements.isUndefined() && !elements.isArray())
            fail(where + u".elements"_qs, tr("必須是清單 [...]"));
        // A missing list converts to an empty array, so a band may consist of nothing but its
        // height and serve as blank space.
        const QJsonArray list = elements.toArray();
        for (qsizetype i = 0; i < list.size(); ++i)
            b.elements.push_back(element(list[i], u"%1.elements[%2]"_qs.arg(where, QString::number(i)), b, l));
        return b;
    }

    Band band(const QJsonObject& root, const QString& key, const Layout& l) const
    {
        return bandAt(root.value(key), key, l);
    }

    // The order in the file becomes the order in l.groups, and the positions there are what
    // Variable::resetGroup refers to.
    void groups(const QJsonValue& v, Layout& l) const
    {
        if (v.isUndefined())
            return;
        if (!v.isArray())
            fail(u"groups"_qs, tr("必須是清單 [...]"));
        const QJsonArray list = v.toArray();
        std::set<QString> names;
        for (qsizetype i = 0; i < list.size(); ++i) {
            const QString where = u"groups[%1]"_qs.arg(i);
            const QJsonObject o = object(list[i], where);
            keys(o, where, {"name", "expression", "header", "footer", "newPage", "resetPageNumber"});
            Group g;
            g.name = string(o, "name", where, true);
            // Compared in lower case because variables name their reset group without regard to
            // case: "Region" and "region" side by side would leave it open which one is meant.
            if (!names.insert(g.name.toLower()).second)
                fail(where + u".name"_qs, tr("群組名稱 %1 重複").arg(g.name));
            g.expression = expression(string(o, "expression", where, true), where + u".expression"_qs);
            g.header = bandAt(o.value(u"header"), where + u".header"_qs, l);
            g.footer = bandAt(o.value(u"footer"), where + u".footer"_qs, l);
            g.resetPageNumber = flag(o, "resetPageNumber", where, false);
            // Page numbers can start again only on a fresh page, so resetPageNumber turns newPage
            // on even where the file sets it to false.
            g.newPage = flag(o, "newPage", where, false) || g.resetPageNumber;
            l.groups.push_back(std::move(g));
        }
    }

    // Must run after groups, since a reset by group name is looked up in l.groups.
    void variables(const QJsonValue& v, Layout& l) const
    {
        if (v.isUndefined())
            return;
        if (!v.isArray())
            fail(u"variables"_qs, tr("必須是清單 [...]"));
        const QJsonArray list = v.toArray();
        std::set<QString> names;
        for (qsizetype i = 0; i < list.size(); ++i) {
            const QString where = u"variables[%1]"_qs.arg(i);
            const QJsonObject o = object(list[i], where);
            keys(o, where, {"name", "value", "calculate", "reset"});
            Variable var;
            var.name = string(o, "name", where, true);
            if (!names.insert(var.name.toLower()).second)
                fail(where + u".name"_qs, tr("變數名稱 %1 重複").arg(var.name));
            const QString calc = string(o, "calculate", where, false);
            if (calc.isEmpty() || calc == u"value")
                var.calculation = Calculation::Value;
            else if (calc == u"sum")
                var.calculation = Calculation::Sum;
            else if (calc == u"count")
                var.calculation = Calculation::Count;
            else
                fail(where + u".calculate"_qs, tr("必須是 value, sum 或 count"));
            // A value or a sum needs its expression. For a count, giving one is refused and not
            // ignored, as it would suggest that the value has an influence on the result.
            if (var.calculation != Calculation::Count)
                var.value = expression(string(o, "value", where, true), where + u".value"_qs);
            else if (o.contains(u"value"))
                fail(where + u".value"_qs, tr("count 只計筆數, 不取值"));
            const QString reset = string(o, "reset", where, false);
            // "report" and "page" are tested before the group names, so these words keep their
            // fixed meaning even if a group is called the same. They must be written in lower
            // case; "Page" is looked up as a group.
            if (reset.isEmpty() || reset == u"report") {
                var.resetGroup = -1;
            } else if (reset == u"page") {
                var.resetGroup = -2;
            } else {
                // -3 means "not found yet" and stays inside this branch: either the loop replaces
                // it with a group's index or the load fails.
                var.resetGroup = -3;
                for (size_t g = 0; g < l.groups.size(); ++g)
                    if (l.groups[g].name.compare(reset, Qt::CaseInsensitive) == 0)
                        var.resetGroup = int(g);
                if (var.resetGroup == -3)
                    fail(where + u".reset"_qs, tr("沒有名為 %1 的群組 (或用 report, page)").arg(reset));
            }
            l.variables.push_back(std::move(var));
        }
    }

    // Every band must fit on a page between the page header and footer, or the report could never
    // be paginated.
    void fit(const Layout& l) const
    {
        // The height left for everything between page header and footer. A4 with margins of 10, a
        // header of 20 and a footer of 15 leaves 297 - 20 - 35 = 242 mm.
        const double body = l.paper.height() - l.margins.top - l.margins.bottom - l.pageHeader.height - l.pageFooter.height;
        auto check = [&](const Band& b, double extra) {
            if (b.present && b.height + extra > body + kSlack)
                fail(b.name, tr("區段高 %1mm, 頁首頁尾之間只有 %2mm").arg(b.height + extra).arg(body));
        };
        // Tested before the single bands. Otherwise the body would be negative and the message
        // would blame the title or the detail for a header and footer that are too high.
        if (l.pageHeader.height + l.pageFooter.height > l.paper.height() - l.margins.top - l.margins.bottom + kSlack)
            fail(u"pageHeader"_qs, tr("頁首與頁尾比紙張還高"));
        check(l.title, 0);
        check(l.detail, 0);
        check(l.summary, 0);
        for (const Group& g : l.groups) {
            // A group header is measured together with one detail row: a header of 30 and a detail
            // of 10 need 40 mm of the body. A footer is measured alone.
            check(g.header, l.detail.height);
            check(g.footer, 0);
        }
    }

    QString file_;
    QString folder_;
};

} // namespace

// Every failure, whether of the JSON itself or of its content, comes back as an error result; a
// Layout is returned only when all checks have passed.
db::Result<Layout> parseLayout(const QByteArray& json, const QString& fileName, const QString& folder)
{
    QJsonParseError parseError;
    const QJsonDocument doc = QJsonDocument::fromJson(json, &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        // Line and column are worked out from the text before the offset. With the offset at 12
        // and the last newline at 9, the line starts at 10 and the column is 2. On the first line
        // lastIndexOf gives -1, which makes the line start at 0.
        const QByteArray before = json.left(parseError.offset);
        const int line = int(before.count('\n')) + 1;
        // The parser stops just past the character it could not take.
        const int column = std::max(1, int(parseError.offset - (before.lastIndexOf('\n') + 1)));
        return layoutError(fileName, {}, QCoreApplication::translate("report::layout", "第 %1 行第 %2 字不是正確的 JSON (%3)").arg(QString::number(line), QString::number(column), parseError.errorString()));
    }
    // An array at the top is valid JSON and gets past the parser, but it has no sections to read.
    if (!doc.isObject())
        return layoutError(fileName, {}, QCoreApplication::translate("report::layout", "整個檔案必須是物件 {...}"));
    try {
        return Loader(fileName, folder).load(doc.object());
    } catch (const Problem& p) {
        return p.error;
    }
}

// The path serves twice: it names the layout in messages, and its absolute folder is where
// relative picture files are looked for.
db::Result<Layout> loadLayout(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return layoutError(path, {}, QCoreApplication::translate("report::layout", "無法讀取 (%1)").arg(f.errorString()));
    return parseLayout(f.readAll(), path, QFileInfo(path).absolutePath());
}

} // namespace deruriro::report
