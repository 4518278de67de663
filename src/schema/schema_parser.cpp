/*
 * Turns the line-based description of a container into a ContainerDef, collecting faults with
 * their line numbers instead of stopping at the first. Parser::run cuts each line into keyword and
 * rest, and `statement` hands it to the open block. A table or view is gathered in `table_` or
 * `view_` and joins the result only in finishBlock, at the next head line or the end of the text,
 * so a view can build only on tables above it. Filter references to other views wait in
 * `viewRefs_` until all views are read. The compiled-in schemas take the same path, but a fault in
 * them throws.
 */
#include "schema/schema_parser.h"

#include "platform/db/engine.h"

#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <optional>
#include <stdexcept>

namespace deruriro::schema {

using db::ContainerDef;
using db::FieldDef;
using db::FieldType;
using db::KeyConversion;
using db::OrderTerm;
using db::TableDef;
using db::TagDef;
using db::TagPart;
using db::ViewColumn;
using db::ViewDef;

QString SchemaError::text() const
{
    return u"line %1: %2"_qs.arg(line).arg(message);
}

QString ParseResult::errorText() const
{
    QStringList lines;
    for (const SchemaError& e : errors)
        lines << e.text();
    return lines.join(u'\n');
}

namespace {

// Limits enforced by parseType: C(254) and N(20,19) pass, while C(255) and N(21) are refused.
constexpr int kMaxCharWidth = 254;
constexpr int kMaxNumericWidth = 20;

// An empty string does not match, so callers need no separate test for a missing name.
bool isIdentifier(const QString& s)
{
    static const QRegularExpression re(u"^[A-Za-z_][A-Za-z0-9_]*$"_qs);
    return re.match(s).hasMatch();
}

// Names are compared without regard to case, but definitions keep the spelling of the place that
// defined them: a view column written `nr` over a field `NR` becomes `NR`.
bool sameName(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

// The pointer leads into `t.fields` and holds only until that vector changes.
const FieldDef* findField(const TableDef& t, const QString& name)
{
    for (const FieldDef& f : t.fields)
        if (sameName(f.name, name))
            return &f;
    return nullptr;
}

const ViewColumn* findColumn(const ViewDef& v, const QString& name)
{
    for (const ViewColumn& c : v.columns)
        if (sameName(c.name, name))
            return &c;
    return nullptr;
}

// The text before a `#` that stands outside single quotes.
QString stripComment(const QString& line)
{
    // A doubled quote flips the state twice and so leaves it unchanged: in `'a''#b'` the `#` still
    // counts as quoted. The state starts afresh on each line, so quoted text cannot run over a
    // line end.
    bool quoted = false;
    for (qsizetype i = 0; i < line.size(); ++i) {
        if (line[i] == u'\'')
            quoted = !quoted;
        else if (line[i] == u'#' && !quoted)
            return line.left(i);
    }
    return line;
}

// C(n), N(w), N(w,d), I, L, D, T, M, G; blanks inside are allowed.
std::optional<FieldDef> parseType(const QString& raw, QString* why)
{
    // Blanks are dropped from a copy, so `N( 5, 1 )` is read as `N(5,1)` while a message can still
    // quote what was written. On failure `why` is set and nothing is returned.
    QString s = raw;
    s.remove(QRegularExpression(u"\\s"_qs));
    // The groups are the letter, a width of up to three digits and decimals of up to two. C(1000)
    // therefore fails here as unreadable and never reaches the range check. Lower-case letters do
    // not match either.
    static const QRegularExpression re(u"^([A-Z])(?:\\((\\d{1,3})(?:,(\\d{1,2}))?\\))?$"_qs);
    const QRegularExpressionMatch m = re.match(s);
    if (!m.hasMatch()) {
        *why = u"cannot read the type '%1'"_qs.arg(raw.trimmed());
        return std::nullopt;
    }
    const QChar letter = m.captured(1).at(0);
    const bool hasWidth = m.hasCaptured(2) && !m.captured(2).isEmpty();
    const bool hasDecimals = m.hasCaptured(3) && !m.captured(3).isEmpty();
    // The name stays empty here; callers that keep the definition as a field or a declared type
    // fill it in.
    FieldDef f;
    switch (letter.unicode()) {
    case 'C':
        if (!hasWidth || hasDecimals) {
            *why = u"type C needs one width, as in C(10)"_qs;
            return std::nullopt;
        }
        f.type = FieldType::Character;
        f.width = m.captured(2).toInt();
        if (f.width < 1 || f.width > kMaxCharWidth) {
            *why = u"width of C must be 1 to %1"_qs.arg(kMaxCharWidth);
            return std::nullopt;
        }
        return f;
    case 'N':
        if (!hasWidth) {
            *why = u"type N needs a width, as in N(5) or N(5,1)"_qs;
            return std::nullopt;
        }
        f.type = FieldType::Numeric;
        f.width = m.captured(2).toInt();
        f.decimals = hasDecimals ? m.captured(3).toInt() : 0;
        // Decimals left out count as 0. N(5,4) passes and N(5,5) does not, because the decimals
        // must stay below the width.
        if (f.width < 1 || f.width > kMaxNumericWidth || f.decimals >= f.width) {
            *why = u"N(%1,%2) is not a width 1 to %3 with fewer decimals than width"_qs
                       .arg(f.width).arg(f.decimals).arg(kMaxNumericWidth);
            return std::nullopt;
        }
        return f;
    default:
        break;
    }
    // Types whose letter says everything. A letter that fits the pattern but is not listed, such
    // as X, is reported as unreadable, and a listed one with a width, such as I(4), is refused
    // below.
    static const QHash<QChar, FieldType> plain = {
        {u'I', FieldType::Integer}, {u'L', FieldType::Logical}, {u'D', FieldType::Date},
        {u'T', FieldType::DateTime}, {u'M', FieldType::Memo}, {u'G', FieldType::General},
    };
    const auto it = plain.find(letter);
    if (it == plain.end()) {
        *why = u"cannot read the type '%1'"_qs.arg(raw.trimmed());
        return std::nullopt;
    }
    if (hasWidth) {
        *why = u"type %1 takes no width"_qs.arg(letter);
        return std::nullopt;
    }
    f.type = *it;
    return f;
}

// Filters may test the hidden row id that every table carries.
QString rowIdName() { return QString::fromLatin1(db::kRowIdColumn); }

bool isNumeric(FieldType t) { return t == FieldType::Numeric || t == FieldType::Integer; }
bool isDate(FieldType t) { return t == FieldType::Date || t == FieldType::DateTime; }

// Words of the SQL condition language that are not field names.
bool isSqlWord(const QString& word)
{
    // Entries must be lower case, since the word is lowered before the lookup. checkFilter takes a
    // word that is not listed here for a field name unless a parenthesis follows it, so a further
    // SQL word used in filters has to be added.
    static const QSet<QString> words = {
        u"and"_qs, u"or"_qs, u"not"_qs, u"is"_qs,
        u"null"_qs, u"like"_qs, u"between"_qs, u"in"_qs,
    };
    return words.contains(word.toLower());
}

// Reads one text per object: run moves `result_` out at its end and nothing resets the other
// members, so parseSchema makes a new Parser for each call.
class Parser {
public:
    ParseResult run(const QString& text);

private:
    // A reference `?<VIEW>.<field>` checked once every view is known: a line view may name a header
    // view defined after it.
    struct ViewRef {
        int line;
        QString view;
        QString field;
    };
    // A `column <name> as <type>` line, held back because it may stand above the `columns` line
    // that brings its column into being.
    struct Override {
        int line;
        QString column;
        FieldDef type;
    };
    struct ListLine {
        // 0 means the line was not given; real lines count from 1.
        int line = 0;
        QString text;
    };
    // The lines of a view block may come in any order, so they are only stored here as text, and
    // finishView works through them in the order it needs.
    struct PendingView {
        int line = 0;
        ViewDef def;
        qsizetype baseIndex = -1; // into the container's tables
        ListLine from, columns, where, order, key;
        std::vector<Override> overrides;
        bool sends = false;
    };
    // None reports a stray line as an unknown keyword, while Skip swallows lines until the next
    // `container`, `table` or `view`.
    enum class Block { None, Table, View, Skip };

    void error(int line, const QString& message) { result_.errors.push_back({line, message}); }
    void statement(int line, const QString& keyword, const QString& rest);
    void tableLine(int line, const QString& keyword, const QString& rest);
    void viewLine(int line, const QString& keyword, const QString& rest);
    void startTable(int line, const QString& rest);
    void startView(int line, const QString& rest);
    void finishBlock();
    void finishView(PendingView& pv);
    void parseTag(int line, const QString& rest);
    const TableDef* tableNamed(const QString& name) const { return result_.container.table(name); }
    // A field named in a view's column, order or filter: `field` of the base table or `T.field`.
    // Returns the view's spelling of it (`field`, or `T.field` for another table), or nothing.
    std::optional<QString> resolveField(const PendingView& pv, const QString& ref, int line);
    void checkFilter(const PendingView& pv);

    ParseResult result_;
    // Also set once a missing `container` line has been reported, so true does not prove that the
    // container has a name.
    bool haveContainer_ = false;
    Block block_ = Block::None;
    TableDef table_;           // the table being read
    // Kept for finishBlock, which may find a fault in the table only after its last line has been
    // read.
    int tableLine_ = 0;
    PendingView view_;         // the view being read
    std::vector<ViewRef> viewRefs_;
};

ParseResult Parser::run(const QString& text)
{
    const QStringList lines = text.split(u'\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const int lineNo = int(i) + 1;
        // The comment goes before the trim, so a line holding nothing but a comment ends up empty
        // and is skipped. The trim also removes the carriage return that a CRLF line end leaves
        // behind.
        const QString line = stripComment(lines[i]).trimmed();
        if (line.isEmpty())
            continue;
        static const QRegularExpression blank(u"\\s"_qs);
        // The first blank of any kind ends the keyword: `NR   N(5,1)` gives the keyword `NR` and
        // the rest `N(5,1)`.
        const qsizetype space = line.indexOf(blank);
        const QString keyword = space < 0 ? line : line.left(space);
        const QString rest = space < 0 ? QString() : line.mid(space + 1).trimmed();
        statement(lineNo, keyword, rest);
    }
    // The last block has no head line after it to close it. This must come before the loop over
    // `viewRefs_`, or the last view would be missing and its own references not yet collected.
    finishBlock();
    if (!haveContainer_)
        error(1, u"the file does not begin with 'container <NAME>'"_qs);

    for (const ViewRef& ref : viewRefs_) {
        const ViewDef* v = result_.container.view(ref.view);
        if (!v)
            error(ref.line, u"filter names the view '%1', which is not defined"_qs.arg(ref.view));
        else if (!findColumn(*v, ref.field))
            error(ref.line, u"filter names '%1.%2', a column the view lacks"_qs.arg(ref.view, ref.field));
    }
    // Faults of a view surface only at the end of its block, and those of view references last of
    // all, so the list is out of line order by now. The stable sort keeps faults of one line in
    // the order they were found.
    std::stable_sort(result_.errors.begin(), result_.errors.end(),
                     [](const SchemaError& a, const SchemaError& b) { return a.line < b.line; });
    // `result_` is a member, so without the move it would be copied.
    return std::move(result_);
}

void Parser::statement(int line, const QString& keyword, const QString& rest)
{
    if (keyword == u"container") {
        finishBlock();
        block_ = Block::None;
        if (haveContainer_) {
            error(line, u"a second 'container' line"_qs);
        } else if (!result_.container.tables.empty()) {
            error(line, u"'container' must come before every table"_qs);
        } else if (!isIdentifier(rest)) {
            error(line, u"'container' needs one name"_qs);
        } else {
            result_.container.name = rest;
            haveContainer_ = true;
        }
        return;
    }
    if (!haveContainer_ && (keyword == u"table" || keyword == u"view")) {
        error(line, u"the file does not begin with 'container <NAME>'"_qs);
        haveContainer_ = true; // said once
    }
    if (keyword == u"table") {
        // The open block must be closed first: only then is the previous table in the container,
        // where startTable looks for duplicates and startView for its base table.
        finishBlock();
        startTable(line, rest);
        return;
    }
    if (keyword == u"view") {
        finishBlock();
        startView(line, rest);
        return;
    }
    // Reached only when the keyword is none of the three heads, so a field cannot be called
    // `table`, `view` or `container`: such a line opens a block instead.
    switch (block_) {
    case Block::Table:
        tableLine(line, keyword, rest);
        return;
    case Block::View:
        viewLine(line, keyword, rest);
        return;
    case Block::Skip:
        return; // the block's head was refused; its lines would only repeat that
    case Block::None:
        break;
    }
    error(line, u"unknown keyword '%1'"_qs.arg(keyword));
}

void Parser::startTable(int line, const QString& rest)
{
    table_ = TableDef{};
    if (!isIdentifier(rest)) {
        error(line, u"'table' needs one name"_qs);
        block_ = Block::Skip;
        return;
    }
    if (tableNamed(rest)) {
        error(line, u"duplicate table '%1'"_qs.arg(rest));
        block_ = Block::Skip;
        return;
    }
    table_.name = rest;
    tableLine_ = line;
    block_ = Block::Table;
}

// Adds one field or tag to the open table. A refused line leaves `table_` as it was, so a later
// tag or view that names the refused field is reported as well.
void Parser::tableLine(int line, const QString& keyword, const QString& rest)
{
    if (keyword == u"tag") {
        parseTag(line, rest);
        return;
    }
    // A field always has a type after its name, so a lone word cannot be one and is reported as a
    // keyword.
    if (rest.isEmpty()) {
        error(line, u"unknown keyword '%1'"_qs.arg(keyword));
        return;
    }
    if (!isIdentifier(keyword)) {
        error(line, u"'%1' is not a field name"_qs.arg(keyword));
        return;
    }
    if (sameName(keyword, rowIdName())) {
        error(line, u"'%1' is the hidden row id and cannot be a field"_qs.arg(keyword));
        return;
    }
    QString why;
    std::optional<FieldDef> f = parseType(rest, &why);
    if (!f) {
        error(line, why);
        return;
    }
    if (findField(table_, keyword)) {
        error(line, u"duplicate field '%1' in table %2"_qs.arg(keyword, table_.name));
        return;
    }
    // parseTag looks its fields up among those read so far, which is why the field list has to be
    // complete before the first tag. A refused tag is not stored and so does not close the list.
    if (!table_.tags.empty()) {
        error(line, u"field '%1' follows a tag; fields come first"_qs.arg(keyword));
        return;
    }
    f->name = keyword;
    table_.fields.push_back(*f);
}

void Parser::parseTag(int line, const QString& rest)
{
    const qsizetype colon = rest.indexOf(u':');
    const QString name = colon < 0 ? rest : rest.left(colon).trimmed();
    if (colon < 0 || !isIdentifier(name)) {
        error(line, u"a tag is written 'tag <name>: <field>, ...'"_qs);
        return;
    }
    for (const TagDef& t : table_.tags)
        if (sameName(t.name, name)) {
            error(line, u"duplicate tag '%1' in table %2"_qs.arg(name, table_.name));
            return;
        }
    // Built aside and stored only after its last part has passed; each return in the loop below
    // drops the whole tag.
    TagDef tag;
    tag.name = name;
    static const QRegularExpression partRe(u"^([A-Za-z_][A-Za-z0-9_]*)(?:\\s+as\\s+(.+))?$"_qs);
    // Split on commas outside parentheses: N(w,d) holds one of its own.
    QStringList parts;
    {
        // The text `A as N(5,1), B` is split into `A as N(5,1)` and `B`: the comma inside the
        // parentheses is met at depth 1 and stays in the part.
        QString current;
        int depth = 0;
        for (const QChar c : rest.mid(colon + 1)) {
            if (c == u'(')
                ++depth;
            else if (c == u')')
                --depth;
            if (c == u',' && depth == 0) {
                parts << current.trimmed();
                current.clear();
            } else {
                current += c;
            }
        }
        // Also runs when nothing follows the colon. That yields one empty part, which the pattern
        // refuses, so a stored tag has at least one part.
        parts << current.trimmed();
    }
    for (const QString& part : parts) {
        const QRegularExpressionMatch m = partRe.match(part);
        if (!m.hasMatch()) {
            error(line, u"cannot read the tag part '%1'"_qs.arg(part));
            return;
        }
        const FieldDef* field = findField(table_, m.captured(1));
        if (!field) {
            error(line, u"tag '%1' names '%2', a field table %3 lacks"_qs
                            .arg(name, m.captured(1), table_.name));
            return;
        }
        TagPart p;
        // Takes the spelling of the field's definition, not that of the tag line.
        p.field = field->name;
        QString conversion = m.captured(2);
        conversion.remove(QRegularExpression(u"\\s"_qs));
        // Without `as`, the type of the field picks the conversion. Logical, memo and general
        // fields have none and are refused.
        if (conversion.isEmpty()) {
            if (field->type == FieldType::Character) {
                p.conversion = KeyConversion::Trimmed;
            } else if (isNumeric(field->type)) {
                p.conversion = KeyConversion::NumberText; // width 10, no decimals
            } else if (isDate(field->type)) {
                p.conversion = KeyConversion::DateYmd;    // calendar order, as a date key sorts
            } else {
                error(line, u"tag '%1' cannot hold the field '%2' of that type"_qs.arg(name, field->name));
                return;
            }
        } else if (conversion == u"DTOS" || conversion == u"DTOC") {
            if (!isDate(field->type)) {
                error(line, u"tag '%1': %2 needs a date field, '%3' is not one"_qs
                                .arg(name, conversion, field->name));
                return;
            }
            // Both forms are for date fields: DTOS gives the same key as naming the field alone,
            // and DTOC gives the display form.
            p.conversion = conversion == u"DTOS" ? KeyConversion::DateYmd : KeyConversion::DateDisplay;
        } else {
            QString why;
            const std::optional<FieldDef> as = conversion.startsWith(u'N') ? parseType(conversion, &why)
                                                                             : std::nullopt;
            if (!as) {
                error(line, u"tag '%1': unknown key conversion '%2'"_qs.arg(name, m.captured(2).trimmed()));
                return;
            }
            if (!isNumeric(field->type)) {
                error(line, u"tag '%1': %2 needs a numeric field, '%3' is not one"_qs
                                .arg(name, conversion, field->name));
                return;
            }
            p.conversion = KeyConversion::NumberText;
            p.width = as->width;
            p.decimals = as->decimals;
        }
        tag.parts.push_back(p);
    }
    table_.tags.push_back(tag);
}

// Opens a view block. A faulty head sets Skip, so the lines below it raise no further messages.
void Parser::startView(int line, const QString& rest)
{
    view_ = PendingView{};
    view_.line = line;
    const QStringList words = rest.split(QRegularExpression(u"\\s+"_qs), Qt::SkipEmptyParts);
    if (words.size() != 3 || words[1] != u"on" || !isIdentifier(words[0]) || !isIdentifier(words[2])) {
        error(line, u"a view is written 'view <NAME> on <TABLE>'"_qs);
        block_ = Block::Skip;
        return;
    }
    if (result_.container.view(words[0])) {
        error(line, u"duplicate view '%1'"_qs.arg(words[0]));
        block_ = Block::Skip;
        return;
    }
    const auto& tables = result_.container.tables;
    // An index is kept instead of a pointer, so it stays right even if the vector of tables moves
    // its elements.
    for (qsizetype i = 0; i < qsizetype(tables.size()); ++i)
        if (sameName(tables[i].name, words[2]))
            view_.baseIndex = i;
    if (view_.baseIndex < 0) {
        error(line, u"view '%1' is over '%2', a table not defined before it"_qs.arg(words[0], words[2]));
        block_ = Block::Skip;
        return;
    }
    view_.def.name = words[0];
    view_.def.baseTable = tables[view_.baseIndex].name;
    block_ = Block::View;
}

// Stores the line without looking into it, apart from the type of a `column` line, which is parsed
// at once. Names are resolved in finishView.
void Parser::viewLine(int line, const QString& keyword, const QString& rest)
{
    // Fills a slot from the first line that has a value. An empty line is reported but leaves the
    // slot free, so a later line of the same keyword can still fill it.
    auto once = [&](ListLine& slot) {
        if (slot.line != 0) {
            error(line, u"a second '%1' line in view %2"_qs.arg(keyword, view_.def.name));
            return;
        }
        if (rest.isEmpty()) {
            error(line, u"'%1' needs a value"_qs.arg(keyword));
            return;
        }
        slot = {line, rest};
    };
    if (keyword == u"from") {
        once(view_.from);
    } else if (keyword == u"columns") {
        once(view_.columns);
    } else if (keyword == u"where") {
        once(view_.where);
    } else if (keyword == u"order") {
        once(view_.order);
    } else if (keyword == u"key") {
        once(view_.key);
    } else if (keyword == u"sends") {
        if (!rest.isEmpty())
            error(line, u"'sends' takes no value"_qs);
        else if (view_.sends)
            error(line, u"a second 'sends' line in view %1"_qs.arg(view_.def.name));
        view_.sends = true;
    } else if (keyword == u"column") {
        static const QRegularExpression re(u"^([A-Za-z_][A-Za-z0-9_]*)\\s+as\\s+(.+)$"_qs);
        const QRegularExpressionMatch m = re.match(rest);
        if (!m.hasMatch()) {
            error(line, u"a declared type is written 'column <name> as <type>'"_qs);
            return;
        }
        QString why;
        std::optional<FieldDef> type = parseType(m.captured(2), &why);
        if (!type) {
            error(line, why);
            return;
        }
        type->name = m.captured(1);
        view_.overrides.push_back({line, m.captured(1), *type});
    } else {
        error(line, u"unknown keyword '%1'"_qs.arg(keyword));
    }
}

// With the base table T1, `nr` and `T1.nr` both come back as `NR`, while `t2.nr` comes back as
// `T2.NR`. The base is recognised by its address, so tableNamed has to return the stored table
// itself and not a copy.
std::optional<QString> Parser::resolveField(const PendingView& pv, const QString& ref, int line)
{
    const TableDef& base = result_.container.tables[pv.baseIndex];
    const qsizetype dot = ref.indexOf(u'.');
    const TableDef* table = &base;
    QString name = ref;
    if (dot >= 0) {
        table = tableNamed(ref.left(dot));
        name = ref.mid(dot + 1);
        if (!table) {
            error(line, u"'%1' names a table that is not defined"_qs.arg(ref));
            return std::nullopt;
        }
        // Another table can only supply fields if the view joins it, which takes a `from` line.
        // Whether that line names this very table is not tested here.
        if (table != &base && pv.from.line == 0) {
            error(line, u"'%1' names another table, but view %2 has no 'from'"_qs.arg(ref, pv.def.name));
            return std::nullopt;
        }
    }
    const FieldDef* f = findField(*table, name);
    if (!f) {
        error(line, u"'%1' is not a field of table %2"_qs.arg(name, table->name));
        return std::nullopt;
    }
    return table == &base ? f->name : table->name + u'.' + f->name;
}

// Walks the filter token by token to check its names. It changes nothing in the text and stops at
// the first fault, so one filter yields at most one message here.
void Parser::checkFilter(const PendingView& pv)
{
    const QString& s = pv.where.text;
    const int line = pv.where.line;
    // Returns the position after the run of word characters, or `i` itself if there is none. It
    // accepts letters beyond ASCII, so an odd name is taken whole and then refused whole by the
    // checks that follow.
    auto identAt = [&](qsizetype i) {
        qsizetype j = i;
        while (j < s.size() && (s[j].isLetterOrNumber() || s[j] == u'_'))
            ++j;
        return j;
    };
    for (qsizetype i = 0; i < s.size();) {
        const QChar c = s[i];
        if (c.isSpace()) {
            ++i;
        } else if (c == u'\'') {
            // A doubled quote is part of the text, so the scan steps over both characters:
            // `'it''s'` is one token. What stands between the quotes is never looked up as a name.
            qsizetype j = i + 1;
            for (;; ++j) {
                if (j >= s.size()) {
                    error(line, u"filter has an unclosed quote"_qs);
                    return;
                }
                if (s[j] == u'\'') {
                    if (j + 1 < s.size() && s[j + 1] == u'\'') {
                        ++j;
                        continue;
                    }
                    break;
                }
            }
            i = j + 1;
        } else if (c == u'?') {
            qsizetype j = identAt(i + 1);
            const QString first = s.mid(i + 1, j - i - 1);
            if (j < s.size() && s[j] == u'.') {
                const qsizetype k = identAt(j + 1);
                const QString second = s.mid(j + 1, k - j - 1);
                if (!isIdentifier(first) || !isIdentifier(second)) {
                    error(line, u"cannot read the parameter '%1'"_qs.arg(s.mid(i, k - i)));
                    return;
                }
                // Only noted here, because the view may be defined further down; run checks it
                // after the last block.
                viewRefs_.push_back({line, first, second});
                i = k;
            } else if (sameName(first, u"pKeyvalue"_qs) || sameName(first, u"pkeyvalue2"_qs)) {
                i = j;
            } else {
                error(line, u"unknown parameter '?%1'"_qs.arg(first));
                return;
            }
        } else if (c.isLetter() || c == u'_') {
            // Takes `field` or `T.field` as one word, so that resolveField sees the table together
            // with the name.
            qsizetype j = identAt(i);
            if (j < s.size() && s[j] == u'.')
                j = identAt(j + 1);
            const QString word = s.mid(i, j - i);
            qsizetype after = j;
            while (after < s.size() && s[after].isSpace())
                ++after;
            // A word before a parenthesis passes unchecked as a function name. In `upper(NR)` only
            // `upper` is let through this way; `NR` is the next word and is looked up as a field.
            const bool call = after < s.size() && s[after] == u'(';
            if (!call && !isSqlWord(word) && !sameName(word, rowIdName()) && !resolveField(pv, word, line))
                return;
            i = j;
        } else if (c.isDigit()) {
            while (i < s.size() && (s[i].isDigit() || s[i] == u'.'))
                ++i;
        } else if (QStringView(u"=<>!()+-*/%|,").contains(c)) {
            ++i;
        } else {
            error(line, u"filter holds '%1', which a condition never needs"_qs.arg(c));
            return;
        }
    }
}

// Resolves the stored lines and records the view. Columns are made first, because declared types,
// keys and `sends` only mark columns that exist. A view with faults is recorded too, so filters
// that refer to it do not add a message that it is undefined. `pv.def` is moved out at the end and
// must not be used afterwards.
void Parser::finishView(PendingView& pv)
{
    ViewDef& v = pv.def;
    const TableDef& base = result_.container.tables[pv.baseIndex];

    if (pv.from.line != 0) {
        v.from = pv.from.text;
        // The source names its tables after FROM-less start and after each JOIN; each must exist.
        static const QRegularExpression tableRe(
            u"(?:^|\\bjoin\\s+)([A-Za-z_][A-Za-z0-9_]*)"_qs, QRegularExpression::CaseInsensitiveOption);
        // For `T1 left join T2 on ...` the matches are `T1`, at the start of the text, and `T2`,
        // after the join. The first must be the base table; the others only have to be defined.
        auto it = tableRe.globalMatch(pv.from.text);
        bool first = true;
        while (it.hasNext()) {
            const QString name = it.next().captured(1);
            if (first && !sameName(name, base.name))
                error(pv.from.line, u"'from' must begin with the view's table %1"_qs.arg(base.name));
            else if (!tableNamed(name))
                error(pv.from.line, u"'from' names '%1', a table not defined before it"_qs.arg(name));
            first = false;
        }
        if (pv.sends)
            error(pv.from.line, u"a view that joins tables cannot send changes"_qs);
    }

    // Columns: every field of the table unless listed.
    auto addColumn = [&](const QString& name, const QString& baseField, int line) {
        // Columns go by the bare field name, so `*, T2.*` is refused for each field name that T1
        // and T2 share.
        if (findColumn(v, name)) {
            error(line, u"view %1 has the column '%2' twice"_qs.arg(v.name, name));
            return;
        }
        ViewColumn c;
        c.name = name;
        c.baseField = baseField;
        v.columns.push_back(c);
    };
    auto addAllOf = [&](const TableDef& t, int line) {
        // A field of another table keeps its table in `baseField`, as in `T2.NR`, while the column
        // itself is called `NR`.
        for (const FieldDef& f : t.fields)
            addColumn(f.name, &t == &base ? f.name : t.name + u'.' + f.name, line);
    };
    if (pv.columns.line == 0 || pv.columns.text == u"*") {
        // Without a `columns` line, faults are reported at the view's head.
        addAllOf(base, pv.columns.line ? pv.columns.line : pv.line);
    } else {
        for (QString item : pv.columns.text.split(u',')) {
            item = item.trimmed();
            if (item == u"*") {
                addAllOf(base, pv.columns.line);
            } else if (item.endsWith(u".*")) {
                // Cuts the closing `.*`, which leaves the table name.
                const TableDef* t = tableNamed(item.chopped(2));
                if (!t)
                    error(pv.columns.line, u"'%1' names a table that is not defined"_qs.arg(item));
                else if (t != &base && pv.from.line == 0)
                    error(pv.columns.line, u"'%1' names another table, but view %2 has no 'from'"_qs
                                               .arg(item, v.name));
                else
                    addAllOf(*t, pv.columns.line);
            } else if (const std::optional<QString> ref = resolveField(pv, item, pv.columns.line)) {
                // resolveField returns a dot only for a table other than the base. The column is
                // named by the part after it, and the full reference stays as its base field.
                const qsizetype dot = ref->indexOf(u'.');
                addColumn(dot < 0 ? *ref : ref->mid(dot + 1), *ref, pv.columns.line);
            }
        }
    }

    for (const Override& o : pv.overrides) {
        auto it = std::find_if(v.columns.begin(), v.columns.end(),
                               [&](const ViewColumn& c) { return sameName(c.name, o.column); });
        if (it == v.columns.end())
            error(o.line, u"view %1 has no column '%2' to declare"_qs.arg(v.name, o.column));
        else if (it->declaredType)
            error(o.line, u"column '%1' is declared twice"_qs.arg(o.column));
        else {
            it->declaredType = o.type;
            // The parsed type carries the name as the `column` line spells it; the spelling of the
            // column itself replaces it.
            it->declaredType->name = it->name;
        }
    }

    if (pv.where.line != 0) {
        checkFilter(pv);
        // Stored as written, even if checkFilter found a fault.
        v.filter = pv.where.text;
    }

    if (pv.order.line != 0) {
        // A term is `field` or `T.field`, with an optional lower-case `asc` or `desc`; without
        // either the order is ascending.
        static const QRegularExpression termRe(
            u"^([A-Za-z_][A-Za-z0-9_]*(?:\\.[A-Za-z_][A-Za-z0-9_]*)?)(?:\\s+(asc|desc))?$"_qs);
        for (const QString& raw : pv.order.text.split(u',')) {
            const QRegularExpressionMatch m = termRe.match(raw.trimmed());
            if (!m.hasMatch()) {
                error(pv.order.line, u"cannot read the order term '%1'"_qs.arg(raw.trimmed()));
                // A faulty term is left out and the rest are still read, so one run reports all of
                // them.
                continue;
            }
            if (const std::optional<QString> ref = resolveField(pv, m.captured(1), pv.order.line))
                v.order.push_back(OrderTerm{*ref, m.captured(2) == u"desc"});
        }
    }

    if (pv.key.line != 0) {
        for (const QString& raw : pv.key.text.split(u',')) {
            const QString name = raw.trimmed();
            auto it = std::find_if(v.columns.begin(), v.columns.end(),
                                   [&](const ViewColumn& c) { return sameName(c.name, name); });
            // A key must be both a field of the base table and a column of the view. `T2.NR` fails
            // the first test, because the name is looked up whole, dot included.
            if (!findField(base, name))
                error(pv.key.line, u"key '%1' is not a field of table %2"_qs.arg(name, base.name));
            else if (it == v.columns.end())
                error(pv.key.line, u"key '%1' is not a column of view %2"_qs.arg(name, v.name));
            else
                it->key = true;
        }
    }

    if (pv.sends) {
        // Without a key no stored row can be found again to update or delete.
        if (pv.key.line == 0)
            error(pv.line, u"view %1 sends changes but names no key"_qs.arg(v.name));
        v.sendsChanges = true;
        // Key columns are included. As a view with `from` may not send, and without `from` no
        // other table can be named, the columns marked here belong to the base table.
        for (ViewColumn& c : v.columns)
            c.updatable = true;
    }
    result_.container.views.push_back(std::move(v));
}

// Moves the open block into the container. Setting None at the end makes a second call do nothing.
void Parser::finishBlock()
{
    if (block_ == Block::Table) {
        if (table_.fields.empty())
            error(tableLine_, u"table %1 has no fields"_qs.arg(table_.name));
        // A table without fields is recorded all the same, so views over it are not reported as
        // lacking their table.
        result_.container.tables.push_back(std::move(table_));
        table_ = TableDef{};
    } else if (block_ == Block::View) {
        finishView(view_);
    }
    block_ = Block::None;
}

// A missing or faulty resource is an error in the program and not in any input, so it throws, with
// the full list of faults in the message.
ContainerDef loadCompiledIn(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::logic_error("schema resource missing: " + path.toStdString());
    ParseResult r = parseSchema(QString::fromUtf8(file.readAll()));
    if (!r.ok())
        throw std::logic_error("schema resource " + path.toStdString() + " is faulty:\n" +
                               r.errorText().toStdString());
    return std::move(r.container);
}

} // namespace

ParseResult parseSchema(const QString& text)
{
    return Parser{}.run(text);
}

// Parsed on the first call and kept until the program ends, so the reference may be held. The
// language makes this first call safe across threads, and if it throws, the next call tries again.
const ContainerDef& vkSchema()
{
    static const ContainerDef def = loadCompiledIn(u":/schema/definitions/vk.schema"_qs);
    return def;
}

// Loaded on first use and kept in the same way as vkSchema, independently of it.
const ContainerDef& rzSchema()
{
    static const ContainerDef def = loadCompiledIn(u":/schema/definitions/rz.schema"_qs);
    return def;
}

} // namespace deruriro::schema
