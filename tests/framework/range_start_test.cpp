// Where a range's ends start, on every engine: the smallest and largest value of a field in the
// order the lists show it (texts in Big5 byte order, not by code point).
#include "framework/range_start.h"
#include "platform/db/db_fixture.h"

namespace deruriro::framework::testing {
namespace {

class RangeStartEngineTest : public db::testing::DbEngineTest {};

TEST_P(RangeStartEngineTest, TextEndsFollowBig5Order)
{
    // Big5 puts 乙 (one stroke) before 丁 (two); their code points stand the other way round.
    exec(u"INSERT INTO VK.HDR (tradeno, note) VALUES ('T1', '乙'), ('T2', '丁'), ('T3', '一')"_qs);
    const auto end = [&](RangeStart start) {
        const db::Result<std::optional<db::Value>> v = rangeStartValue(*db, "HDR", "note", start);
        return v && *v ? (**v).toText() : u"error or none"_qs;
    };
    EXPECT_EQ(end(RangeStart::Smallest), u"一"_qs);
    EXPECT_EQ(end(RangeStart::Largest), u"丁"_qs);
}

DERURIRO_ON_EVERY_ENGINE(RangeStartEngineTest);
DERURIRO_POSTGRESQL_RUNS_NOTE()

} // namespace
} // namespace deruriro::framework::testing
