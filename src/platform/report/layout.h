// A report layout as read from its JSON file in rpt/: page setup, named fonts, report variables and
// the bands (title, page header, group headers and footers, detail, page footer, summary) with their
// elements (text, field, line, box, picture). Sizes are millimetres, font sizes points; an element's
// x counts from the left margin and its y from its band's top. A layout is checked whole when it
// loads (every key known, every expression parsed and nested no deeper than its bound, every font
// defined, every measure finite and within the bounds of measures.h, every band fitting on a page),
// so a run never meets a broken layout half-way; the error names the file, the element and what is
// wrong.
#pragma once
#include "platform/db/result.h"
#include "platform/report/display_list.h"
#include "platform/report/expression.h"

#include <QByteArray>
#include <QString>

#include <optional>
#include <vector>

namespace deruriro::report {

enum class ElementKind { Text, Field, Line, Box, Picture };

struct Element {
    ElementKind kind = ElementKind::Text;
    QString path;            // where it stands, for messages: "detail.elements[2]"
    QRectF rect;             // text, field, box, picture
    QLineF line;             // line
    QString text;            // text
    Expression expression;   // field; a picture's file name when it comes from the row
    QString pictureFile;     // picture: a fixed file, relative to the layout's folder
    int font = 0;            // index into Layout::fonts
    HAlign align = HAlign::Left;
    bool wrap = false;
    std::optional<int> decimals; // a number's places; otherwise its field's
    double pen = 0.25;       // mm
    QColor fill;             // box
    bool keepAspect = true;  // picture
    Expression printWhen;    // empty: always
};

struct Band {
    bool present = false;
    QString name;            // "title", "detail", "groups[0].header" ...
    double height = 0;
    Expression printWhen;    // empty: always
    std::vector<Element> elements;
};

struct Group {
    QString name;
    Expression expression;   // a new group starts where its value changes
    Band header;
    Band footer;
    bool newPage = false;        // each group starts on a page of its own
    bool resetPageNumber = false; // and numbers its pages from 1 (implies newPage)
};

enum class Calculation { Value, Sum, Count };

// A report variable, renewed at every detail row. Reset "report" (never), "page" (at each new page)
// or a group's name (after that group's footer).
struct Variable {
    QString name;
    Expression value;        // empty for a count, which counts the rows
    Calculation calculation = Calculation::Value;
    int resetGroup = -1;     // -1 the report, -2 the page, else the group's index
};

struct Margins {
    double left = 10;
    double top = 10;
    double right = 10;
    double bottom = 10;
};

struct Layout {
    QString file;            // as loaded, for messages
    QString folder;          // where relative picture files lie
    QSizeF paper{210, 297};
    Margins margins;
    std::vector<FontSpec> fonts; // as the layout names them; resolved to installed ones when rendered
    std::vector<QString> fontNames;
    std::vector<Variable> variables;
    Band title;
    Band pageHeader;
    std::vector<Group> groups;
    Band detail;
    Band pageFooter;
    Band summary;
};

// The layout `name` in `folder`: `<name>.json`, the name compared without regard to case (an exact
// match wins); empty when there is none.
QString findLayout(const QString& folder, const QString& name);

db::Result<Layout> loadLayout(const QString& path);
// `fileName` names the layout in messages; relative picture files are looked for in `folder`.
db::Result<Layout> parseLayout(const QByteArray& json, const QString& fileName, const QString& folder);

// A layout's own error: "報表格式檔 <file> 的 <where>: <problem>".
db::Error layoutError(const QString& file, const QString& where, const QString& problem);

} // namespace deruriro::report
