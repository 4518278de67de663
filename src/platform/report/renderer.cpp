/*
 * Binds a layout's expressions to field, variable and linked-table slots, then walks the rows once
 * and turns the bands that print into positioned page items. render() builds a Renderer whose
 * run() calls bindAll(), rewinds the rows and hands over to paginate(), which works through
 * place(), makeRoom(), startPage(), finishPage() and put(). Expressions read their input through
 * the shared scope_, so point() has to select a row before they are evaluated. Running totals and
 * the page number live in values_, at the indexes RunNames gives out during binding. An evaluation
 * failure lands in failure_, which ends the row loop and turns the whole run into an error.
 */
#include "platform/report/renderer.h"

#include "platform/report/fonts.h"
#include "platform/text/decimal.h"

#include <QCoreApplication>
#include <QFile>
#include <QImageReader>
#include <QBuffer>

#include <algorithm>
#include <map>

namespace deruriro::report {

// Setting a name again, in whatever case, replaces the value but keeps the entry's position and
// its first spelling.
void Variables::set(const QString& name, db::Value value)
{
    for (auto& [n, v] : entries_)
        if (n.compare(name, Qt::CaseInsensitive) == 0) {
            v = std::move(value);
            return;
        }
    entries_.emplace_back(name, std::move(value));
}

// The pointer leads into entries_, so a later set() that adds a name may invalidate it; null means
// the name is not there.
const db::Value* Variables::find(QStringView name) const
{
    for (const auto& [n, v] : entries_)
        if (QStringView(n).compare(name, Qt::CaseInsensitive) == 0)
            return &v;
    return nullptr;
}

namespace {

// Tolerance for the rounding that builds up as band heights are added to y_; without it a band
// that exactly fills the body could be pushed to the next page.
constexpr double kSlack = 0.01;

db::Value emptyOf(ValueKind kind) { return emptyValue(kind); }

// The decimals a field prints with by its definition; nullopt leaves the choice to display().
std::optional<int> decimalsOf(const db::FieldDef& f)
{
    if (f.type == db::FieldType::Numeric)
        return f.decimals;
    if (f.type == db::FieldType::Integer)
        return 0;
    return std::nullopt;
}

// Fields first, then the layout's variables (only those defined before the one being bound), the
// caller's variables and the page number.
class RunNames final : public NameScope {
public:
    struct Named {
        QString name;
        ValueKind kind;
        std::optional<int> decimals;
    };

    std::vector<db::FieldDef> fields;
    std::vector<Named> variables; // the layout's, the caller's, then the page number
    // Entries of `variables` below this index belong to the layout; visibleLayoutVariables hides
    // some of those and none of the later ones.
    size_t layoutCount = 0;
    size_t visibleLayoutVariables = 0;
    const std::vector<LinkedRecords>* links = nullptr;

    // Binding.index is a position in `fields`, in `variables` or in the link's own fields, so
    // these vectors must keep the order of the data they describe. The first match wins: a field
    // hides a variable, and a layout variable hides a caller's one of the same name.
    std::optional<Binding> find(QStringView name) const override
    {
        // A name with a dot after its first character is looked up among the links alone when
        // there are any; a miss ends in nullopt and does not fall back to fields or variables.
        if (const qsizetype point = name.indexOf(u'.'); point > 0 && links) {
            const QStringView table = name.left(point), field = name.mid(point + 1);
            for (size_t l = 0; l < links->size(); ++l) {
                if (table.compare((*links)[l].link().name, Qt::CaseInsensitive) != 0)
                    continue;
                const std::vector<db::FieldDef>& linked = (*links)[l].fields();
                for (size_t i = 0; i < linked.size(); ++i)
                    if (field.compare(linked[i].name, Qt::CaseInsensitive) == 0)
                        return Binding{Binding::Place::Linked, int(i), kindOf(linked[i].type), decimalsOf(linked[i]),
                                       int(l)};
            }
            return std::nullopt;
        }
        for (size_t i = 0; i < fields.size(); ++i)
            if (name.compare(fields[i].name, Qt::CaseInsensitive) == 0)
                return Binding{Binding::Place::Field, int(i), kindOf(fields[i].type), decimalsOf(fields[i])};
        for (size_t i = 0; i < variables.size(); ++i) {
            // With three layout variables and one visible, index 0 is searched, 1 and 2 are
            // skipped, and the caller's variables from 3 on are searched again.
            if (i < layoutCount && i >= visibleLayoutVariables)
                continue;
            if (name.compare(variables[i].name, Qt::CaseInsensitive) == 0)
                return Binding{Binding::Place::Variable, int(i), variables[i].kind, variables[i].decimals};
        }
        return std::nullopt;
    }
};

// Points into the layout, which must outlive it. `value` is empty for an element without an
// expression, and an empty `printWhen` means the element prints unconditionally.
struct BoundElement {
    const Element* element = nullptr;
    std::optional<BoundExpression> value;
    std::optional<BoundExpression> printWhen;
};

struct BoundBand {
    const Band* band = nullptr;
    std::optional<BoundExpression> printWhen;
    std::vector<BoundElement> elements;
};

// `value` stays empty for a count, which needs no expression; its kind is then the default Number.
struct BoundVariable {
    const Variable* variable = nullptr;
    std::optional<BoundExpression> value;
    ValueKind kind = ValueKind::Number;
};

using Row = std::vector<db::Value>;

class Renderer {
    Q_DECLARE_TR_FUNCTIONS(report::renderer)
public:
    Renderer(const Layout& layout, RowSource& rows, const RenderOptions& options)
        : layout_(layout), rows_(rows), options_(options)
    {
    }

    // Good for one call: bindAll() appends to the member tables, and the finished document is
    // moved out at the end.
    db::Result<Document> run()
    {
        if (auto s = bindAll(); !s)
            return s.error();
        doc_.paper = layout_.paper;
        for (const FontSpec& f : layout_.fonts) {
            FontSpec resolved = f;
            resolved.families = resolveFamilies(f.families);
            doc_.fonts.push_back(resolved);
        }
        if (auto s = rows_.rewind(); !s)
            return s.error();
        if (auto s = paginate(); !s)
            return s.error();
        // paginate() reports only row-reading errors itself. A failure met while evaluating just
        // stops its loop, so it has to be picked up here, and the pages made so far are dropped.
        if (failure_)
            return *failure_;
        return std::move(doc_);
    }

private:
    // ---- binding

    db::Error at(const QString& where, const db::Error& e) const
    {
        return layoutError(layout_.file, where, e.message);
    }

    // Binds against names_ as it stands at this moment, so the outcome depends on which layout
    // variables are visible and which kinds they have been given so far.
    db::Result<BoundExpression> bindOne(const Expression& e, const QString& where)
    {
        auto b = BoundExpression::bind(e, names_);
        if (!b)
            return at(where, b.error());
        return b;
    }

    db::Status bindCondition(const Expression& e, const QString& where, std::optional<BoundExpression>& out)
    {
        // An absent condition leaves `out` empty, which test() and put() read as "print".
        if (e.empty())
            return {};
        auto b = bindOne(e, where + u".printWhen"_qs);
        if (!b)
            return b.error();
        if (b->kind() != ValueKind::Logical)
            return layoutError(layout_.file, where + u".printWhen"_qs, QCoreApplication::translate("report::renderer", "列印條件必須是邏輯值"));
        out = std::move(b).value();
        return {};
    }

    db::Status bindBand(const Band& band, BoundBand& out)
    {
        // Set even for an absent band, because pagination reads band->present through this
        // pointer. The expressions of an absent band are not bound at all.
        out.band = &band;
        if (!band.present)
            return {};
        if (auto s = bindCondition(band.printWhen, band.name, out.printWhen); !s)
            return s;
        for (const Element& e : band.elements) {
            BoundElement be;
            be.element = &e;
            if (auto s = bindCondition(e.printWhen, e.path, be.printWhen); !s)
                return s;
            if (!e.expression.empty()) {
                auto b = bindOne(e.expression, e.path + u".expression"_qs);
                if (!b)
                    return b.error();
                if (e.kind == ElementKind::Picture && b->kind() != ValueKind::Text)
                    return layoutError(layout_.file, e.path + u".expression"_qs, QCoreApplication::translate("report::renderer", "圖形的運算式必須給出檔名文字"));
                if (e.kind == ElementKind::Field && b->kind() == ValueKind::Bytes)
                    return layoutError(layout_.file, e.path + u".expression"_qs, QCoreApplication::translate("report::renderer", "圖形資料不能印成文字"));
                be.value = std::move(b).value();
            }
            out.elements.push_back(std::move(be));
        }
        return {};
    }

    // The order matters: fields and links first, then all variable names, then the layout
    // variables' expressions, then groups and bands, which may use every variable. The scope is
    // wired up last, as nothing is evaluated before.
    db::Status bindAll()
    {
        names_.fields = rows_.fields();
        if (options_.links) {
            names_.links = options_.links;
            for (const LinkedRecords& link : *options_.links) {
                const auto key = std::find_if(names_.fields.begin(), names_.fields.end(), [&](const db::FieldDef& f) {
                    return f.name.compare(link.link().rowKey, Qt::CaseInsensitive) == 0;
                });
                if (key == names_.fields.end())
                    return layoutError(layout_.file, link.link().name,
                                       QCoreApplication::translate("report::renderer", "報表資料沒有連結欄位 %1")
                                           .arg(link.link().rowKey));
                // linkKeys_ and linked_ run parallel to options_.links; point() relies on the same
                // index in all three.
                linkKeys_.push_back(int(key - names_.fields.begin()));
            }
            linked_.assign(linkKeys_.size(), nullptr);
            scope_.linked = &linked_;
        }
        for (const Variable& v : layout_.variables) {
            // RunNames::find() tries fields first, so a variable sharing a field's name could
            // never be reached; the layout is refused instead.
            for (const db::FieldDef& f : names_.fields)
                if (f.name.compare(v.name, Qt::CaseInsensitive) == 0)
                    return layoutError(layout_.file, u"variables."_qs + v.name, QCoreApplication::translate("report::renderer", "變數與資料欄位同名"));
            // The kind and decimals are placeholders that the loop below replaces from the bound
            // expression; a count keeps them, as a whole number.
            names_.variables.push_back({v.name, ValueKind::Number, 0});
        }
        names_.layoutCount = names_.variables.size();
        if (options_.variables)
            for (const auto& [name, value] : options_.variables->entries()) {
                names_.variables.push_back({name, kindOf(value.type()), std::nullopt});
                // Holds only the caller's values for now; they move behind the layout variables'
                // slots once the kinds of those are known.
                values_.push_back(value);
            }
        names_.variables.push_back({QString::fromLatin1(kPageNumberName), ValueKind::Number, 0});
        pageNumberSlot_ = names_.variables.size() - 1;

        // Each variable sees the ones defined before it.
        for (size_t i = 0; i < layout_.variables.size(); ++i) {
            const Variable& v = layout_.variables[i];
            // Hides variable i from its own expression as well as the ones after it, so renewing
            // them in order never reads a slot that is still to be renewed.
            names_.visibleLayoutVariables = i;
            BoundVariable bv;
            bv.variable = &v;
            if (v.calculation != Calculation::Count) {
                auto b = bindOne(v.value, u"variables."_qs + v.name + u".value"_qs);
                if (!b)
                    return b.error();
                if (v.calculation == Calculation::Sum && b->kind() != ValueKind::Number)
                    return layoutError(layout_.file, u"variables."_qs + v.name, QCoreApplication::translate("report::renderer", "sum 只能加總數值"));
                bv.kind = b->kind();
                // Later variables and the bands bind against this kind and these decimals, so a
                // sum over a field with two decimals also prints with two.
                names_.variables[i].kind = bv.kind;
                names_.variables[i].decimals = b->decimals();
                bv.value = std::move(b).value();
            }
            variables_.push_back(std::move(bv));
        }
        names_.visibleLayoutVariables = layout_.variables.size();

        // Builds values_ in the order of names_.variables. With two layout variables and one from
        // the caller, slots 0 and 1 start empty, slot 2 holds the caller's value and slot 3 the
        // page number, which is pageNumberSlot_.
        std::vector<db::Value> values;
        for (const BoundVariable& v : variables_)
            values.push_back(emptyOf(v.kind));
        values.insert(values.end(), values_.begin(), values_.end());
        values.push_back(db::Value::numeric(1));
        values_ = std::move(values);

        for (const Group& g : layout_.groups) {
            auto b = bindOne(g.expression, g.header.name.section(u'.', 0, 0) + u".expression"_qs);
            if (!b)
                return b.error();
            groupKeys_.push_back(std::move(b).value());
        }
        if (auto s = bindBand(layout_.title, title_); !s)
            return s;
        if (auto s = bindBand(layout_.pageHeader, pageHeader_); !s)
            return s;
        if (auto s = bindBand(layout_.detail, detail_); !s)
            return s;
        if (auto s = bindBand(layout_.pageFooter, pageFooter_); !s)
            return s;
        if (auto s = bindBand(layout_.summary, summary_); !s)
            return s;
        groupHeaders_.resize(layout_.groups.size());
        groupFooters_.resize(layout_.groups.size());
        for (size_t i = 0; i < layout_.groups.size(); ++i) {
            if (auto s = bindBand(layout_.groups[i].header, groupHeaders_[i]); !s)
                return s;
            if (auto s = bindBand(layout_.groups[i].footer, groupFooters_[i]); !s)
                return s;
        }
        // The scope keeps addresses of members, so a value written to values_ is seen by the next
        // evaluation, and a Renderer must not be copied or moved after this.
        scope_.variables = &values_;
        scope_.dateText = &dateText_;
        scope_.failure = &failure_;
        dateText_ = options_.dateText ? options_.dateText : DateText(plainDateText);
        return {};
    }

    // The row the next evaluations read, with each linked table's record for it.
    void point(const Row& row)
    {
        // Only the address is kept, so the row must stay alive and unchanged while expressions are
        // evaluated.
        scope_.row = &row;
        // A row too short to hold the key field gets a null record for that link.
        for (size_t i = 0; i < linkKeys_.size(); ++i)
            linked_[i] = size_t(linkKeys_[i]) < row.size() ? (*options_.links)[i].find(row[size_t(linkKeys_[i])].toText())
                                                          : nullptr;
    }

    // ---- pagination

    db::Status paginate()
    {
        const size_t groups = layout_.groups.size();
        Row* cur = &buffers_[0];
        Row* nxt = &buffers_[1];
        auto first = rows_.next(*cur);
        if (!first)
            return first.error();
        // Without rows the report still gets its title, page header, summary and page footer,
        // evaluated over a row of empty values; group bands and the detail are left out.
        if (!*first) {
            Row empty;
            for (const db::FieldDef& f : names_.fields)
                empty.push_back(db::Value::empty(f.type));
            startPage(empty);
            place(summary_, empty);
            finishPage(&empty);
            return {};
        }
        std::vector<db::Value> keys(groups);
        std::vector<db::Value> nextKeys(groups);
        point(*cur);
        for (size_t g = 0; g < groups; ++g)
            keys[g] = groupKeys_[g].evaluate(scope_);
        startPage(*cur);
        size_t changed = 0; // the outermost group that starts at this row
        bool firstRow = true;
        while (!failure_) {
            // Group headers of the groups starting here, outermost first.
            if (!firstRow && changed < groups) {
                bool newPage = false;
                bool restart = false;
                // A change in an outer group restarts the inner ones too, so a page break or
                // number restart asked for by any group starting here counts. With three groups
                // and `changed` at 1, groups 1 and 2 are asked.
                for (size_t g = changed; g < groups; ++g) {
                    newPage = newPage || layout_.groups[g].newPage;
                    restart = restart || layout_.groups[g].resetPageNumber;
                }
                // A page with no body yet is used as it is, which avoids giving out a blank one.
                if (newPage && pageHasBody_) {
                    finishPage(cur);
                    // Has to follow finishPage(), which raises the number; set earlier, the new
                    // page would be numbered 2.
                    if (restart)
                        pageNumber_ = 1;
                    startPage(*cur);
                }
            }
            for (size_t g = firstRow ? 0 : changed; g < groups; ++g)
                place(groupHeaders_[g], *cur, detailHeight());
            firstRow = false;

            // The detail row.
            point(*cur);
            const bool showDetail = detail_.band->present && (!detail_.printWhen || detail_.printWhen->test(scope_));
            // Room is made before the variables are renewed, because a new page resets the page's
            // variables and the old page's footer prints them. With a page sum of 30 and a row of
            // 5 that does not fit, the old footer shows 30 and the new page starts at 0, then 5.
            // Renewing first would put 35 in the old footer and lose the 5.
            if (showDetail)
                makeRoom(detail_.band->height, *cur);
            // Runs for rows whose detail is suppressed too, so sums and counts cover every row
            // read.
            renewVariables(*cur);
            if (showDetail) {
                put(detail_, *cur);
                pageHasBody_ = true;
            }

            // The next row tells which groups end here.
            if (lastPlaced_ == nxt)
                lastPlaced_ = cur;
            // This overwrites the older buffer. If the current row placed nothing, lastPlaced_
            // could still point there, which is why it has just been moved to the current row;
            // otherwise a page footer would print values of a row not yet reached.
            auto more = rows_.next(*nxt);
            if (!more)
                return more.error();
            // Stays 0 at the end of the rows, so every group is closed.
            changed = 0;
            if (*more) {
                point(*nxt);
                for (size_t g = 0; g < groups; ++g)
                    nextKeys[g] = groupKeys_[g].evaluate(scope_);
                // Equal to `groups` means that no group ends. Going from keys (A, 1) to (B, 1)
                // gives 0 and ends both groups, although the inner value is the same; (A, 1) to
                // (A, 2) gives 1 and ends only the inner one.
                changed = groups;
                for (size_t g = 0; g < groups; ++g)
                    if (!(nextKeys[g] == keys[g])) {
                        changed = g;
                        break;
                    }
            }
            // Footers go innermost first, and each group's variables are cleared only after its
            // footer has printed them. With three groups and `changed` at 1 this visits 2, then 1.
            for (size_t g = groups; g-- > changed;) {
                place(groupFooters_[g], *cur);
                resetVariables(int(g));
            }
            // Leaves before the swap, so `cur` is still the last row for the summary.
            if (!*more)
                break;
            // Only the pointers change places; the rows stay in their buffers, and lastPlaced_
            // keeps pointing at the same row.
            std::swap(cur, nxt);
            std::swap(keys, nextKeys);
        }
        // All groups have been closed by now, so variables that reset with a group are already
        // empty here.
        place(summary_, *cur);
        finishPage(cur);
        return {};
    }

    double detailHeight() const { return detail_.band->present ? detail_.band->height : 0; }

    // The lowest point a body band may reach. Paper 297 high with a bottom margin of 10 and a
    // footer of 12 gives 275, the same position finishPage() prints the footer at.
    double bodyBottom() const { return layout_.paper.height() - layout_.margins.bottom - layout_.pageFooter.height; }

    void startPage(const Row& row)
    {
        page_ = Page{};
        page_.number = pageNumber_;
        // The number and the page's variables are set before any band is put, since the title and
        // page header may print them.
        values_[pageNumberSlot_] = db::Value::numeric(pageNumber_);
        resetVariables(-2);
        y_ = layout_.margins.top;
        pageHasBody_ = false;
        // Pages are stored by finishPage(), so an empty list means the first page. The title
        // counts as body, the page header does not: a page holding only its header still accepts a
        // band of any height.
        if (doc_.pages.empty() && title_.band->present && test(title_, row)) {
            put(title_, row);
            pageHasBody_ = true;
        }
        if (pageHeader_.band->present && test(pageHeader_, row))
            put(pageHeader_, row);
    }

    void finishPage(const Row* fallback)
    {
        // The fallback serves only when no band has been put so far; when makeRoom() ends a page,
        // the row it passes is the one that did not fit, so the last placed row is preferred.
        const Row& row = lastPlaced_ ? *lastPlaced_ : *fallback;
        if (pageFooter_.band->present && test(pageFooter_, row)) {
            y_ = layout_.paper.height() - layout_.margins.bottom - layout_.pageFooter.height;
            put(pageFooter_, row);
        }
        doc_.pages.push_back(std::move(page_));
        ++pageNumber_;
    }

    // Points the scope at the row only when there is a condition; put() therefore selects the row
    // again itself.
    bool test(const BoundBand& b, const Row& row)
    {
        if (!b.printWhen)
            return true;
        point(row);
        return b.printWhen->test(scope_);
    }

    // Starts the next page unless `height` (and `keepWith` below it) still fits on this one; a page
    // holding nothing yet takes the band whatever its height, so pagination always moves on.
    void makeRoom(double height, const Row& row, double keepWith = 0)
    {
        // With the body ending at 275, a band of 5 at y 270 fits, since 275 is not above 275.01;
        // with another 5 to keep below it, the sum is 280 and a new page starts.
        if (pageHasBody_ && y_ + height + keepWith > bodyBottom() + kSlack) {
            finishPage(&row);
            startPage(row);
        }
    }

    void place(const BoundBand& b, const Row& row, double keepWith = 0)
    {
        // Tested before room is made, so a suppressed band neither takes space nor starts a page.
        if (!b.band->present || !test(b, row))
            return;
        makeRoom(b.band->height, row, keepWith);
        put(b, row);
        pageHasBody_ = true;
    }

    void renewVariables(const Row& row)
    {
        point(row);
        // Each result is stored at once, so a variable using an earlier one reads that one's value
        // for this row. Calling this twice for a row would count it twice.
        for (size_t i = 0; i < variables_.size(); ++i) {
            const BoundVariable& v = variables_[i];
            switch (v.variable->calculation) {
            case Calculation::Value: values_[i] = v.value->evaluate(scope_); break;
            case Calculation::Sum:
                values_[i] = db::Value::numeric(values_[i].toNumber() + v.value->evaluate(scope_).toNumber());
                break;
            case Calculation::Count: values_[i] = db::Value::numeric(values_[i].toNumber() + 1); break;
            }
        }
    }

    // -2 the page's variables, a group's index its own.
    void resetVariables(int group)
    {
        for (size_t i = 0; i < variables_.size(); ++i)
            if (variables_[i].variable->resetGroup == group)
                values_[i] = emptyOf(variables_[i].kind);
    }

    // An explicit number of decimals wins, then the places writtenDecimal() finds, then up to 15
    // significant digits, as in 0.333333333333333 for a third.
    QString display(const db::Value& v, std::optional<int> decimals) const
    {
        switch (v.type()) {
        case db::FieldType::Character:
        case db::FieldType::Memo: return v.toText();
        case db::FieldType::Numeric:
        case db::FieldType::Integer: {
            if (decimals)
                return text::formatFixed(v.toNumber(), *decimals);
            if (const auto w = text::writtenDecimal(v.toNumber()))
                return text::formatFixed(v.toNumber(), w->places);
            return QString::number(v.toNumber(), 'g', 15);
        }
        case db::FieldType::Logical: return v.toBool() ? u".T."_qs : u".F."_qs;
        case db::FieldType::Date:
        case db::FieldType::DateTime: return dateText_(v);
        case db::FieldType::General: return {};
        }
        return {};
    }

    // Returns the index in doc_.images, or -1 when the file cannot be opened or is not a readable
    // image. Both outcomes are remembered, so a path is read once and a repeated picture is stored
    // once.
    int picture(const QString& path)
    {
        if (const auto it = pictures_.find(path); it != pictures_.end())
            return it->second;
        int index = -1;
        QFile f(path);
        if (f.open(QIODevice::ReadOnly)) {
            QByteArray bytes = f.readAll();
            QBuffer buffer(&bytes);
            if (QImageReader(&buffer).canRead()) {
                index = int(doc_.images.size());
                doc_.images.push_back(std::move(bytes));
            }
        }
        pictures_.emplace(path, index);
        return index;
    }

    void put(const BoundBand& b, const Row& row)
    {
        point(row);
        // Element positions are relative to the left margin and the band's top: with a margin of
        // 10 and y_ at 50, an element at (5, 2) lands at (15, 52).
        const QPointF origin(layout_.margins.left, y_);
        for (const BoundElement& be : b.elements) {
            if (be.printWhen && !be.printWhen->test(scope_))
                continue;
            const Element& e = *be.element;
            switch (e.kind) {
            case ElementKind::Text:
                page_.items.emplace_back(TextItem{e.rect.translated(origin), e.text, e.font, e.align, e.wrap});
                break;
            case ElementKind::Field: {
                const db::Value v = be.value->evaluate(scope_);
                // Decimals set on the element override those derived from its expression.
                page_.items.emplace_back(TextItem{e.rect.translated(origin),
                                                  display(v, e.decimals ? e.decimals : be.value->decimals()), e.font,
                                                  e.align, e.wrap});
                break;
            }
            case ElementKind::Line: page_.items.emplace_back(LineItem{e.line.translated(origin), e.pen}); break;
            case ElementKind::Box: page_.items.emplace_back(BoxItem{e.rect.translated(origin), e.pen, e.fill}); break;
            case ElementKind::Picture: {
                // A file named in the layout takes precedence over the expression. A blank name or
                // an unusable file leaves the picture out without failing the run.
                const QString path = e.pictureFile.isEmpty() ? be.value->evaluate(scope_).toText().trimmed() : e.pictureFile;
                const int index = path.isEmpty() ? -1 : picture(path);
                if (index >= 0)
                    page_.items.emplace_back(PictureItem{e.rect.translated(origin), index, e.keepAspect});
                break;
            }
            }
            // Adds the path of the element just handled to the failure. The flag lets this happen
            // once, as further bands may be put before the loop in paginate() sees the failure.
            if (failure_ && !failureNamed_) {
                failureNamed_ = true;
                failure_ = layoutError(layout_.file, e.path, failure_->message);
            }
        }
        // Moves down by the band's full height, however few of its elements printed.
        y_ += b.band->height;
        lastPlaced_ = &row;
    }

    const Layout& layout_;
    RowSource& rows_;
    const RenderOptions& options_;
    RunNames names_;
    // One slot for each entry of names_.variables, in the same order; resets and renewals rely on
    // layout variables coming first.
    std::vector<db::Value> values_;
    size_t pageNumberSlot_ = 0;
    std::vector<BoundVariable> variables_;
    std::vector<BoundExpression> groupKeys_;
    std::vector<int> linkKeys_; // each link's key field in the rows
    std::vector<const std::vector<db::Value>*> linked_;
    BoundBand title_, pageHeader_, detail_, pageFooter_, summary_;
    std::vector<BoundBand> groupHeaders_, groupFooters_;
    DateText dateText_;
    EvalScope scope_;
    std::optional<db::Error> failure_;
    bool failureNamed_ = false;

    // The current and the following row; paginate() switches between them by pointer.
    Row buffers_[2];
    // Not owned: points at the row of the band last put, across page ends, and is null until the
    // first one.
    const Row* lastPlaced_ = nullptr;
    Document doc_;
    Page page_;
    double y_ = 0;
    bool pageHasBody_ = false;
    int pageNumber_ = 1;
    // Picture path to index in doc_.images, with -1 for files that gave no image.
    std::map<QString, int> pictures_;
};

} // namespace

db::Result<Document> render(const Layout& layout, RowSource& rows, const RenderOptions& options)
{
    return Renderer(layout, rows, options).run();
}

} // namespace deruriro::report
