/*
 * Converts a rendered three-page report to JPG pictures and checks the returned file names and the
 * box that closes each conversion. The layout and its table are made in the fixture's fresh folder
 * and database, then rendered once; that one document serves every conversion. Boxes pile up over
 * the test, so each check reads the last one.
 */
#include "output_fixture.h"
#include "support/english_texts.h"

#include "output/conversions.h"

#include <QFileInfo>

namespace deruriro::output {
namespace {

using namespace testing;

class Conversions : public OutputTest {
protected:
    report::Document threePages()
    {
        variables.set(u"nTotpage"_qs, db::Value::numeric(3));
        QFile f(folder.file(u"rpt/rpthree.json"_qs));
        f.open(QIODevice::WriteOnly);
        f.write(R"J({"detail": {"height": 90, "elements": [
            {"type": "field", "x": 0, "y": 0, "width": 30, "height": 6, "expression": "salesno"}]}})J");
        f.close();
        createThreeRows();
        auto doc = ReportJob(context, {db->workContainer(), u"RPTHREE"_qs}, variables, u"rpthree"_qs).render();
        EXPECT_TRUE(doc.ok());
        // A failed render yields an empty document here, and the caller's check for three pages
        // then stops the test before any conversion.
        return doc ? *doc : report::Document{};
    }
    // Kept apart from threePages() because ASSERT_TRUE can only leave a function that returns
    // void, and threePages() returns a document.
    void createThreeRows()
    {
        ASSERT_TRUE(db->createTable(db->workContainer(), {u"RPTHREE"_qs, {{u"salesno"_qs, db::FieldType::Character, 10, 0}}, {}}).ok());
        auto stmt = db->prepare(u"INSERT INTO RPTHREE (salesno) VALUES ('A'), ('B'), ('C'), ('D'), ('E'), ('F'), ('G')"_qs);
        ASSERT_TRUE(stmt->run().ok());
    }
};

// Seven rows of 90 mm on A4: three to a page, three pages.
TEST_F(Conversions, JpgPicturesAreNamedByStemAndPageAndCounted)
{
    const report::Document doc = threePages();
    ASSERT_EQ(doc.pageTotal(), 3);
    auto all = convertToJpg(context, doc, folder.file(u"output.JPG"_qs));
    ASSERT_TRUE(all.ok());
    EXPECT_EQ(*all, (QStringList{folder.file(u"output1.JPG"_qs), folder.file(u"output2.JPG"_qs), folder.file(u"output3.JPG"_qs)}));
    // The count is right-aligned in five places, and the name shown is the first picture's,
    // followed by four dots.
    EXPECT_EQ(messages.boxTexts().last(), u"轉檔完成,共轉    3張,主檔名為:"_qs + folder.file(u"output1.JPG...."_qs));

    auto part = convertToJpg(context, doc, folder.file(u"part.JPG"_qs), {2, 3});
    ASSERT_TRUE(part.ok());
    EXPECT_EQ(*part, (QStringList{folder.file(u"part2.JPG"_qs), folder.file(u"part3.JPG"_qs)})) << "the range is honoured";
    EXPECT_FALSE(QFileInfo::exists(folder.file(u"part1.JPG"_qs)));
    // With pages 2 to 3 the count is 2, not the document's 3, and the name shown is that of page
    // 2, the first one written.
    EXPECT_EQ(messages.boxTexts().last(), u"轉檔完成,共轉    2張,主檔名為:"_qs + folder.file(u"part2.JPG...."_qs));

    auto lower = convertToJpg(context, doc, folder.file(u"pic.jpg"_qs), {1, 1});
    ASSERT_TRUE(lower.ok());
    EXPECT_EQ(*lower, QStringList{folder.file(u"pic.jpg1.JPG"_qs)}) << "a lower-case extension stays in the stem";

    deruriro::testing::setEnglishMark(settings, true);
    ASSERT_TRUE(convertToJpg(context, doc, folder.file(u"en.JPG"_qs), {3, 3}).ok());
    EXPECT_EQ(messages.boxTexts().last(), u"轉檔完成,共轉    1張,主檔名為:"_qs + folder.file(u"en3.JPG...."_qs))
        << "the same in both language modes";
}

} // namespace
} // namespace deruriro::output
