/*
 * Checks how JSON report layouts become layout structures and what is said when they cannot. Good
 * input comes first, from a file through loadLayout and inline through parseLayout, then a table
 * of broken inputs matched against their messages, then the lookup of a layout file by name.
 * Results are tested with ok() before their value or error is read. Messages are in Chinese unless
 * an EnglishTexts object is alive while the layout is parsed, so the place where a test declares
 * that object decides which language it sees.
 */
#include "report_fixture.h"
#include "support/english_texts.h"

#include <QDir>

namespace deruriro::report {
namespace {

using testing::dataFile;

// Pins values the fixture file must yield, so an edit to attendance.json may need a matching edit
// here.
TEST(Layout, TheAttendanceLayoutLoadsWhole)
{
    auto l = loadLayout(dataFile("attendance.json"));
    ASSERT_TRUE(l.ok()) << l.error().message.toStdString();
    // Sizes are in millimetres; the tolerance lets a named paper size differ slightly from whole
    // numbers.
    EXPECT_NEAR(l->paper.width(), 210, 0.1);
    EXPECT_NEAR(l->paper.height(), 297, 0.1);
    EXPECT_EQ(l->margins.left, 15);
    // The order matters: elements refer to fonts by index, so 0 is the default font and 1 the
    // title font that the caption uses below.
    EXPECT_EQ(l->fontNames, (std::vector<QString>{u"default"_qs, u"title"_qs}));
    EXPECT_EQ(l->fonts[0].families, (QStringList{u"標楷體"_qs, u"DFKai-SB"_qs}));
    EXPECT_TRUE(l->fonts[1].bold);
    // An ASSERT, since groups[0] is read next and would be out of range in an empty list.
    ASSERT_EQ(l->groups.size(), 1u);
    EXPECT_EQ(l->groups[0].name, u"dept"_qs);
    EXPECT_TRUE(l->groups[0].header.present);
    ASSERT_EQ(l->variables.size(), 3u);
    // resetGroup is an index into groups: 0 is dept, the only group here, while -1 stands for no
    // group.
    EXPECT_EQ(l->variables[0].resetGroup, 0);
    EXPECT_EQ(l->variables[1].calculation, Calculation::Count);
    EXPECT_EQ(l->variables[2].resetGroup, -1);
    EXPECT_EQ(l->detail.elements.size(), 4u);
    // The path is the place that error messages quote: band, index in the band, then the element's
    // name in brackets. An element without a name has no brackets, as the cases further down show.
    EXPECT_EQ(l->title.elements[0].path, u"title.elements[0] (caption)"_qs);
    EXPECT_EQ(l->title.elements[0].font, 1);
    EXPECT_FALSE(l->summary.elements.empty());
}

TEST(Layout, PaperNamesAndOrientation)
{
    // The size is given in lower case to show that case does not matter, and landscape swaps A4's
    // 210 by 297 to 297 by 210.
    auto l = parseLayout(R"J({"page": {"size": "a4", "orientation": "landscape", "margins": {"left": 5}}})J", u"x.json"_qs, {});
    ASSERT_TRUE(l.ok()) << l.error().message.toStdString();
    EXPECT_NEAR(l->paper.width(), 297, 0.1);
    EXPECT_NEAR(l->paper.height(), 210, 0.1);
    EXPECT_EQ(l->margins.left, 5);
    EXPECT_EQ(l->margins.top, 10) << "an unnamed margin keeps its default";
    // Without a named size, width and height together set the paper.
    auto custom = parseLayout(R"J({"page": {"width": 241, "height": 279.4}})J", u"x.json"_qs, {});
    ASSERT_TRUE(custom.ok());
    EXPECT_EQ(custom->paper, QSizeF(241, 279.4));
}

// Each broken layout is refused with the file, the place and what is wrong.
TEST(Layout, BrokenLayoutsSayWhereAndWhat)
{
    // A case without a page entry is measured on A4 with 10 mm margins: 210 - 10 - 10 gives the
    // 190 mm of width, and 297 - 10 - 10 less a 100 mm page header gives the 177 mm left for the
    // detail band.
    const struct {
        // Lines and columns count from 1: in the first case the stray } is the 15th character of
        // the second line, its leading blank included.
        const char* json;
        // Matched as a part of the English message, so a case may leave out the file name or the
        // end of the sentence.
        const char* error;
    } cases[] = {
        {"{\"detail\": {\"height\": 5,\n \"elements\": [}", "Report layout bad.json: line 2, column 15 is not valid JSON"},
        {"[1, 2]", "Report layout bad.json: the file must hold one object {...}"},
        {R"J({"detial": {"height": 5}})J", "Report layout bad.json, detial: unknown key"},
        {R"J({"detail": {"elements": []}})J", "Report layout bad.json, detail.height: is missing"},
        {R"J({"detail": {"height": "5"}})J", "detail.height: must be a number"},
        {R"J({"detail": {"height": -5}})J", "detail.height: cannot be negative"},
        {R"J({"detail": {"height": 5, "elements": [{"type": "circle"}]}})J",
         "detail.elements[0].type: type circle is not known (text, field, line, box, picture)"},
        {R"J({"detail": {"height": 5, "elements": [{"type": "field", "name": "pay", "x": 0, "y": 0, "width": 10, "height": 5}]}})J",
         "detail.elements[0] (pay).expression: is missing"},
        {R"J({"detail": {"height": 5, "elements": [{"type": "field", "x": 0, "y": 0, "width": 10, "height": 5, "expression": "a +"}]}})J",
         "detail.elements[0].expression: Expression \"a +\", column 4: the expression is incomplete"},
        {R"J({"detail": {"height": 5, "elements": [{"type": "text", "x": 0, "y": 0, "width": 10, "height": 5, "text": "x", "font": "big"}]}})J",
         "detail.elements[0].font: font big is not defined"},
        {R"J({"detail": {"height": 5, "elements": [{"type": "text", "x": 0, "y": 2, "width": 10, "height": 5, "text": "x"}]}})J",
         "detail.elements[0]: reaches past the band's height of 5 mm"},
        {R"J({"detail": {"height": 5, "elements": [{"type": "line", "x1": 0, "y1": 0, "x2": 300, "y2": 0}]}})J",
         "detail.elements[0]: reaches past the width between the margins, 190 mm"},
        {R"J({"detail": {"height": 5, "elements": [{"type": "box", "x": 0, "y": 0, "width": 1, "height": 1, "fill": "greyish"}]}})J",
         "detail.elements[0].fill: is not a colour"},
        {R"J({"detail": {"height": 5, "elements": [{"type": "picture", "x": 0, "y": 0, "width": 1, "height": 1}]}})J",
         "detail.elements[0]: a picture takes either a file or an expression"},
        {R"J({"detail": {"height": 5, "elements": [{"type": "picture", "x": 0, "y": 0, "width": 1, "height": 1, "file": "none.png"}]}})J",
         "detail.elements[0].file: the picture file"},
        {R"J({"pageHeader": {"height": 100}, "detail": {"height": 200}})J",
         "detail: the band is 200 mm high, but only 177 mm lie between the page header and footer"},
        {R"J({"page": {"size": "B9"}})J", "page.size: paper B9 is not known"},
        {R"J({"page": {"size": "A4", "width": 100}})J", "page: give a paper size or a width and height, not both"},
        {R"J({"page": {"margins": {"left": 150, "right": 150}}})J", "page: the margins leave nothing to print on"},
        {R"J({"fonts": {"x": {"size": 0}}})J", "fonts.x.size: the size must be above zero"},
        {R"J({"groups": [{"name": "g", "expression": "a"}, {"name": "G", "expression": "b"}]})J",
         "groups[1].name: group name G is used twice"},
        {R"J({"variables": [{"name": "v", "calculate": "sum", "value": "a", "reset": "nowhere"}]})J",
         "variables[0].reset: no group is named nowhere (or use report, page)"},
        {R"J({"variables": [{"name": "v", "calculate": "count", "value": "a"}]})J",
         "variables[0].value: a count counts rows and takes no value"},
        {R"J({"variables": [{"name": "v", "calculate": "average", "value": "a"}]})J",
         "variables[0].calculate: must be value, sum or count"},
        // Measures no target could paint, and places no number could show.
        {R"J({"page": {"width": 1e300, "height": 297}})J", "page: the paper's width and height must be above 0 and at most 2000 mm"},
        {R"J({"page": {"width": 0, "height": 297}})J", "page: the paper's width and height must be above 0"},
        {R"J({"fonts": {"x": {"size": 1e9}}})J", "fonts.x.size: the size must be above zero and at most 500 points"},
        {R"J({"detail": {"height": 5, "elements": [{"type": "field", "x": 0, "y": 0, "width": 10, "height": 5, "expression": "1", "decimals": 1e9}]}})J",
         "detail.elements[0].decimals: the places must be a whole number from 0 to 18"},
        {R"J({"detail": {"height": 5, "elements": [{"type": "field", "x": 0, "y": 0, "width": 10, "height": 5, "expression": "1", "decimals": 2.5}]}})J",
         "detail.elements[0].decimals: the places must be a whole number from 0 to 18"},
        {R"J({"detail": {"height": 5, "elements": [{"type": "line", "x1": 0, "y1": 0, "x2": 10, "y2": 0, "pen": 1e300}]}})J",
         "detail.elements[0].pen: the pen can be at most 2000 mm wide"},
    };
    // An expression nested past its bound is refused when the layout loads, never at the run.
    const QByteArray deep = "{\"detail\": {\"height\": 5, \"elements\": [{\"type\": \"field\", \"x\": 0, \"y\": 0, "
                            "\"width\": 10, \"height\": 5, \"expression\": \"" + QByteArray(3000, '(') + "1" + QByteArray(3000, ')') + "\"}]}}";
    {
        // The enclosing block ends this object before the loop, whose first parse expects the
        // Chinese message.
        const deruriro::testing::EnglishTexts english;
        auto nested = parseLayout(deep, u"bad.json"_qs, QDir::tempPath());
        ASSERT_FALSE(nested.ok());
        EXPECT_TRUE(nested.error().message.contains(u"detail.elements[0].expression"_qs));
        // The first 200 brackets fill the allowed levels, so the 201st, at column 201, is the one
        // refused.
        EXPECT_TRUE(nested.error().message.contains(u"column 201: nests deeper than 200 levels"_qs));
    }
    for (const auto& c : cases) {
        // The folder matters to the picture case, which expects no none.png in it.
        auto l = parseLayout(c.json, u"bad.json"_qs, QDir::tempPath());
        // A layout that wrongly loads ends the whole test here, since there is no error to read; a
        // wrong message below only fails its own case.
        ASSERT_FALSE(l.ok()) << c.json;
        EXPECT_TRUE(l.error().message.startsWith(u"報表格式檔 bad.json"_qs)) << l.error().message.toStdString();
        // Lives to the end of this turn, so the next case starts in Chinese again.
        const deruriro::testing::EnglishTexts english;
        // Parsed a second time because the first error already holds its finished Chinese text.
        auto inEnglish = parseLayout(c.json, u"bad.json"_qs, QDir::tempPath());
        ASSERT_FALSE(inEnglish.ok()) << c.json;
        EXPECT_TRUE(inEnglish.error().message.contains(QString::fromUtf8(c.error)))
            << c.json << "\n  gave: " << inEnglish.error().message.toStdString();
    }
}

TEST(Layout, FoundByNameInAnyCase)
{
    deruriro::testing::TempFolder folder;
    folder.write(u"RPJOBGP.json"_qs, "{}");
    // The path returned carries the file's spelling on disk, not the caller's, which matters where
    // file names are case-sensitive.
    EXPECT_EQ(findLayout(folder.path(), u"rpjobgp"_qs), folder.file(u"RPJOBGP.json"_qs));
    // The extension may be given or left out, and its case does not matter either.
    EXPECT_EQ(findLayout(folder.path(), u"rpjobgp.JSON"_qs), folder.file(u"RPJOBGP.json"_qs));
    // A name that matches nothing gives an empty path, not an error.
    EXPECT_TRUE(findLayout(folder.path(), u"rpsalday"_qs).isEmpty());
    const deruriro::testing::EnglishTexts english;
    // No such file was written, so this shows that loading a missing file returns an error.
    auto missing = loadLayout(folder.file(u"rpsalday.json"_qs));
    ASSERT_FALSE(missing.ok());
    EXPECT_TRUE(missing.error().message.contains(u"cannot be read"_qs));
}

} // namespace
} // namespace deruriro::report
