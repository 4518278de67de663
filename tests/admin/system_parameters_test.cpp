// The system parameters: the encodings of a position by its control, a save that writes exactly
// the registry's positions and brings an unchanged string back as it was, the placeholder check
// and what a refused or failed save leaves, the temporary folder, and the page rules (the payroll
// folder, the seniority days, the clock layout the import reads, the leave-hours basis).
#include "admin/system_parameters.h"
#include "admin_fixture.h"
#include "core/leave_types.h"
#include "core/scripted_messages.h"
#include "punches/clock_file.h"
#include "punches/options_from_settings.h"
#include "support/temp_folder.h"

#include <QFile>

#include <gtest/gtest.h>

#include <map>

namespace deruriro::admin {
namespace {

using testing::freshSettings;
using testing::putRaw;

class SystemParametersTest : public ::testing::Test {
protected:
    SystemParametersTest() { settings.set(u"_xformrgb", 14215660); }

    SaveOutcome save(const ParameterEntries& entries) { return saveParameters(settings, messages, entries, file()); }
    QString file() const { return folder.file(u"sysinit.ovl"_qs); }
    QByteArray fileBytes() const
    {
        QFile f(file());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    QString at(QChar set, int position, int width) const { return storedAt(settings, set, position, width); }

    deruriro::testing::TempFolder folder;
    core::Settings settings = freshSettings();
    core::ScriptedMessages messages;
};

TEST_F(SystemParametersTest, EachKindShowsItsStoredTextAndStoresItsEntry)
{
    struct Case {
        const char* control;
        const char* stored;  // put raw at the control's position
        Entry shown;
        std::optional<Entry> entered; // replaces what was shown before the save
        const char* saved;
    };
    const Case cases[] = {
        {"m1_31", "2", {2, {}}, {}, "2"},
        {"m1_31", "x", {0, {}}, {}, "0"}, // no digit: the first option
        {"m1_31", " ", {0, {}}, {}, "0"},
        {"m1_31", "7", {0, {}}, {}, "0"}, // a digit with no option of its own
        {"m1_31", "0", {0, {}}, Entry{3, {}}, "3"},
        {"m1_250", " ", {0, {}}, {}, "0"}, // a blank spinner is 0
        {"m1_250", "2", {2, {}}, {}, "2"},
        {"m1_250", "7", {3, {}}, {}, "3"}, // kept to 0..3
        {"m1_274", "1", {1, {}}, Entry{2, {}}, "2"},
        {"m3_7", "1", {1, {}}, {}, "1"},
        {"m3_7", "0", {0, {}}, {}, "0"},
        {"m3_7", "x", {0, {}}, Entry{1, {}}, "1"},
        {"m1_275", "中文ab", {0, u"中文ab"_qs}, {}, "中文ab"},
        {"m1_275", "ab", {0, u"ab"_qs}, {}, "ab    "}, // shown without the trailing blanks, stored with them
        {"m1_275", " ab", {0, u" ab"_qs}, {}, "ab    "}, // leading blanks not stored
        {"m1_275", "", {0, {}}, Entry{0, u"中文字典"_qs}, "中文字"},   // cut by bytes
        {"m1_275", "", {0, {}}, Entry{0, u"abc中文"_qs}, "abc中 "}, // never half a character
        {"m2_15", "0000", {0, u"0000"_qs}, Entry{0, u" 24"_qs}, "24  "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.control) + " stored '" + c.stored + "'");
        settings = freshSettings();
        const ParamControl* control = controlNamed(QString::fromLatin1(c.control));
        ASSERT_TRUE(control);
        putRaw(settings, control->set, control->position, control->width, QString::fromUtf8(c.stored));
        ParameterEntries entries = loadParameters(settings);
        EXPECT_EQ(entries.value(control->name()), c.shown);
        if (c.entered)
            entries.insert(control->name(), *c.entered);
        assignParameters(settings, entries);
        EXPECT_EQ(at(control->set, control->position, control->width), QString::fromUtf8(c.saved));
    }
}

// Every written position, as the table of written positions gives them.
const std::vector<std::pair<int, int>>& writtenRanges(QChar set)
{
    static const std::map<QChar, std::vector<std::pair<int, int>>> ranges{
        {u'1', {{31, 31}, {40, 40}, {104, 104}, {242, 263}, {269, 298}, {300, 400}}},
        {u'2', {{1, 44}}},
        {u'3', {{1, 45}}}};
    return ranges.at(set);
}

bool written(QChar set, int position)
{
    for (const auto& [from, to] : writtenRanges(set))
        if (position >= from && position <= to)
            return true;
    return false;
}

// Sets 1 to 3 with varied characters everywhere (Chinese ones among them, never across the edge of a
// written range) and every control's position holding a value its control keeps: options and
// spinners their different digits, check boxes both states, texts of letters and Chinese.
core::Settings variedSettings()
{
    core::Settings s = freshSettings();
    const QString pattern = u"aZ9!~x#Q-3"_qs;
    for (const QChar set : {u'1', u'2', u'3'}) {
        QString text;
        for (int i = 0; i < 500; ++i)
            text += pattern[i % pattern.size()];
        s.set(core::Settings::markName(QString(set)), text);
    }
    putRaw(s, u'1', 5, 4, u"中文"_qs);
    putRaw(s, u'1', 264, 4, u"假日"_qs);
    putRaw(s, u'1', 450, 2, u"外"_qs);
    putRaw(s, u'2', 50, 4, u"資料"_qs);
    putRaw(s, u'3', 46, 4, u"測試"_qs);
    const QString texts[] = {u"中文假"_qs, u"ab中c"_qs, u"X7"_qs, u"Q"_qs, u"報表99"_qs, u"9"_qs};
    int i = 0;
    for (const ParamControl& c : parameterControls()) {
        ++i;
        switch (c.kind) {
        case ControlKind::Options: putRaw(s, c.set, c.position, 1, QString::number(i % c.options.size())); break;
        case ControlKind::Spinner: putRaw(s, c.set, c.position, 1, QString::number(i % (c.maximum + 1))); break;
        case ControlKind::Check: putRaw(s, c.set, c.position, 1, QString::number(i % 2)); break;
        case ControlKind::Text: putRaw(s, c.set, c.position, c.width, text::cutToWidth(texts[i % 6], c.width)); break;
        case ControlKind::PayrollPath:
            putRaw(s, u'1', 320, 10, u"E:\\人事\\薪"_qs);
            putRaw(s, u'2', 20, 20, u"資\\DATA\\"_qs);
            break;
        default: break;
        }
    }
    s.set(u"_xtemppath", u"D:\\暫存\\"_qs);
    s.set(u"_xformrgb", 255);
    return s;
}

TEST_F(SystemParametersTest, TheRegistryHoldsExactlyTheWrittenPositions)
{
    std::map<QChar, std::vector<bool>> held;
    for (const QChar set : {u'1', u'2', u'3'})
        held[set] = std::vector<bool>(501, false);
    for (const ParamControl& c : parameterControls()) {
        if (c.kind == ControlKind::PayrollPath) {
            for (int p = 320; p < 330; ++p)
                held[u'1'][size_t(p)] = true;
            for (int p = 20; p < 40; ++p)
                held[u'2'][size_t(p)] = true;
        } else if (c.isPosition()) {
            for (int p = c.position; p < c.position + c.width; ++p) {
                EXPECT_FALSE(held[c.set][size_t(p)]) << c.set.toLatin1() << ':' << p << " held twice";
                held[c.set][size_t(p)] = true;
            }
        }
    }
    for (const QChar set : {u'1', u'2', u'3'})
        for (int p = 1; p <= 500; ++p)
            EXPECT_EQ(held[set][size_t(p)], written(set, p)) << set.toLatin1() << ':' << p;
}

TEST_F(SystemParametersTest, ASaveWithoutAChangeBringsEveryStringBackAsItWas)
{
    settings = variedSettings();
    const core::Settings before = settings;
    ASSERT_EQ(save(loadParameters(settings)), SaveOutcome::Saved);
    EXPECT_EQ(messages.boxTexts(), QStringList{"系統參數更新完成,請關閉本系統,重新進入"});
    for (const char* name : {"_xsysmark", "_xsysmark2", "_xsysmark3", "_xtemppath", "_xformrgb"})
        EXPECT_EQ(settings.value(QString::fromLatin1(name)), before.value(QString::fromLatin1(name))) << name;
    // The file holds what memory holds.
    const core::SettingsReadResult read = core::readSettingsFile(file());
    ASSERT_TRUE(read.ok());
    EXPECT_EQ(read.entries.value(u"_xsysmark2"_qs), before.value(u"_xsysmark2"));
}

TEST_F(SystemParametersTest, NoSaveTouchesAPositionOutsideTheWrittenOnes)
{
    settings = variedSettings();
    const core::Settings before = settings;
    // Every control changed: options to their last option, spinners to their largest value,
    // check boxes turned, texts and folders replaced.
    ParameterEntries entries = loadParameters(settings);
    for (const ParamControl& c : parameterControls()) {
        Entry& e = entries[c.name()];
        switch (c.kind) {
        case ControlKind::Options: e.number = int(c.options.size()) - 1; break;
        case ControlKind::Spinner: e.number = c.maximum; break;
        case ControlKind::Check: e.number = 1 - e.number; break;
        case ControlKind::Text: e.text = u"全"_qs; break;
        case ControlKind::PayrollPath: e.text = u"F:\\HR\\"_qs; break;
        default: break;
        }
    }
    entries[u"m2_14"_qs].number = 0; // no placeholder check
    ASSERT_EQ(save(entries), SaveOutcome::Saved);
    for (const QChar set : {u'1', u'2', u'3'}) {
        const QString name = core::Settings::markName(QString(set));
        const QString was = before.text(name);
        const QString now = settings.text(name);
        EXPECT_EQ(text::big5Width(now), 500);
        for (int p = 1; p <= 500;) {
            int end = p;
            while (end < 500 && written(set, end + 1) == written(set, p))
                ++end;
            if (!written(set, p)) {
                EXPECT_EQ(text::midByWidth(now, p, end - p + 1), text::midByWidth(was, p, end - p + 1))
                    << set.toLatin1() << ':' << p << '-' << end;
            }
            p = end + 1;
        }
    }
}

TEST_F(SystemParametersTest, ThePlaceholderIsCheckedOnlyWhileIncompleteDaysAreImported)
{
    struct Case {
        int importIncomplete; // "[8]": 0 否, 1 是
        const char* placeholder;
        const char* refusal; // empty: the save passes
        const char* stored;
    };
    const Case cases[] = {
        {0, "2400", "", "2400"},
        {1, "", "將不完整刷卡資料匯入系統，則異常刷卡資料下班時間設定不可為空白", ""},
        {1, "0000", "電腦無判斷，異常刷卡資料下班時間設定不可為 0000", ""},
        {1, "2400", "電腦無判斷，異常刷卡資料下班時間設定不可為 2400", ""},
        {1, "2500", "異常刷卡資料下班時間設定的時間格式不合請確認", ""},
        {1, "1260", "異常刷卡資料下班時間設定的時間格式不合請確認", ""},
        {1, "24", "", "24  "},
        {1, "2430", "", "2430"},
        {1, " 0", "", "0   "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.importIncomplete) + " '" + c.placeholder + "'");
        settings = freshSettings();
        messages = core::ScriptedMessages();
        ParameterEntries entries = loadParameters(settings);
        entries[u"m2_14"_qs].number = c.importIncomplete;
        entries[u"m2_15"_qs].text = QString::fromLatin1(c.placeholder);
        const SaveOutcome outcome = save(entries);
        if (*c.refusal) {
            EXPECT_EQ(outcome, SaveOutcome::Refused);
            EXPECT_EQ(messages.boxTexts(), (QStringList{QString::fromUtf8(c.refusal), u"系統參數更新不成功,請重新設定參數"_qs}));
            EXPECT_EQ(messages.boxes()[0].kind, core::MessageKind::Stop);
        } else {
            EXPECT_EQ(outcome, SaveOutcome::Saved);
            EXPECT_EQ(at(u'2', 15, 4), QString::fromLatin1(c.stored));
        }
    }
}

TEST_F(SystemParametersTest, ARefusedSaveLeavesTheSettingsAndTheFileAsTheyWere)
{
    settings = variedSettings();
    ASSERT_TRUE(core::writeSettingsFile(file(), settings).ok());
    const core::Settings before = settings;
    const QByteArray bytes = fileBytes();
    // A fresh placeholder "0000" with "[8]" turned to "是", and every other entry changed.
    ParameterEntries entries = loadParameters(settings);
    entries[u"m2_14"_qs].number = 1;
    entries[u"m2_15"_qs].text = u"0000"_qs;
    entries[u"m1_31"_qs].number = 3;
    entries[u"temppath"_qs].text = u"C:\\OTHER"_qs;
    entries[u"formrgb"_qs].number = 0xFF00;
    EXPECT_EQ(save(entries), SaveOutcome::Refused);
    for (const char* name : {"_xsysmark", "_xsysmark2", "_xsysmark3", "_xtemppath", "_xformrgb"})
        EXPECT_EQ(settings.value(QString::fromLatin1(name)), before.value(QString::fromLatin1(name))) << name;
    EXPECT_EQ(fileBytes(), bytes);
}

TEST_F(SystemParametersTest, AFileThatCannotBeWrittenIsSaidAndMemoryKeepsTheFormerValues)
{
    const core::Settings before = settings;
    ParameterEntries entries = loadParameters(settings);
    entries[u"m1_31"_qs].number = 2;
    entries[u"temppath"_qs].text = u"C:\\OTHER"_qs;
    const auto failing = [](QIODevice&, const QByteArray&) { return false; };
    EXPECT_EQ(saveParameters(settings, messages, entries, file(), failing), SaveOutcome::NotWritten);
    EXPECT_EQ(messages.boxTexts(), QStringList{"系統設定無法存檔,設定檔保留原內容"});
    for (const char* name : {"_xsysmark", "_xtemppath"})
        EXPECT_EQ(settings.value(QString::fromLatin1(name)), before.value(QString::fromLatin1(name))) << name;
    EXPECT_FALSE(QFile::exists(file()));
}

TEST_F(SystemParametersTest, TheTemporaryFolderIsStoredWithAFinalBackslash)
{
    const struct {
        QString entry;
        QString stored;
    } cases[] = {
        {u"C:\\TEMP"_qs, u"C:\\TEMP\\"_qs},
        {u"C:\\TEMP\\"_qs, u"C:\\TEMP\\"_qs},
        {u"  temp  "_qs, u"temp\\"_qs},
        {u"      "_qs, u"\\"_qs},
    };
    for (const auto& c : cases) {
        ParameterEntries entries = loadParameters(settings);
        entries[u"temppath"_qs].text = c.entry;
        assignParameters(settings, entries);
        EXPECT_EQ(settings.text(u"_xtemppath"), c.stored) << c.entry.toStdString();
    }
    // A longer one stored earlier shows cut to 30 and is stored so.
    settings.set(u"_xtemppath", u"D:\\A234567890\\B234567890\\C234567890\\"_qs);
    const ParameterEntries entries = loadParameters(settings);
    EXPECT_EQ(entries.value(u"temppath"_qs).text, u"D:\\A234567890\\B234567890\\C2345"_qs);
    assignParameters(settings, entries);
    EXPECT_EQ(settings.text(u"_xtemppath"), u"D:\\A234567890\\B234567890\\C2345\\"_qs);
}

TEST_F(SystemParametersTest, AFreshSettingsFileShowsTheFirstOptionsAndTheSeniorityDefaults)
{
    const ParameterEntries entries = loadParameters(settings);
    for (const ParamControl& c : parameterControls())
        if (c.kind == ControlKind::Options || c.kind == ControlKind::Spinner || c.kind == ControlKind::Check) {
            EXPECT_EQ(entries.value(c.name()).number, 0) << c.name().toStdString();
        }
    EXPECT_EQ(entries.value(u"m1_396"_qs).text, "365");
    EXPECT_EQ(entries.value(u"m1_399"_qs).text, "30");
    EXPECT_EQ(entries.value(u"m1_320"_qs).text, QString(20, u'0')); // 2:20(20) of a '0'-filled set 2
    EXPECT_EQ(entries.value(u"m3_1"_qs).text, "000000");
    EXPECT_EQ(entries.value(u"m2_15"_qs).text, "0000");

    ASSERT_EQ(save(entries), SaveOutcome::Saved);
    for (const ParamControl& c : parameterControls()) {
        if (c.kind == ControlKind::Options) {
            EXPECT_EQ(at(c.set, c.position, 1), "0") << c.name().toStdString();
        }
    }
    EXPECT_EQ(at(u'1', 396, 3), "365");
    EXPECT_EQ(at(u'1', 399, 2), "30");
    EXPECT_EQ(core::leaveTypeList(settings), core::fixedLeaveTypes());
}

TEST_F(SystemParametersTest, ThePayrollFolderIsSplitByBytesAndJoinedBack)
{
    const struct {
        const char* what;
        QString entry;
        QString first;  // 1:320(10)
        QString second; // 2:20(20)
        QString shown;  // at the next opening
    } cases[] = {
        {"twelve characters", u"D:\\HR\\PAYDA"_qs + u'T', u"D:\\HR\\PAYD"_qs, u"AT"_qs + QString(18, u' '),
         u"D:\\HR\\PAYDAT"_qs},
        {"a Chinese character across byte 10", u"D:\\PAYROL薪資\\"_qs, u"D:\\PAYROL "_qs,
         text::padToWidth(u"薪資\\", 20), u"D:\\PAYROL薪資\\"_qs},
        {"the 11th character a blank", u"D:\\PAYROLL DATA"_qs, u"D:\\PAYROLL"_qs, text::padToWidth(u"DATA", 20),
         u"D:\\PAYROLLDATA"_qs},
        {"cleared", u"   "_qs, QString(10, u' '), QString(20, u' '), QString::fromUtf16(kDefaultPayrollFolder)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ParameterEntries entries = loadParameters(settings);
        entries[u"m1_320"_qs].text = c.entry;
        assignParameters(settings, entries);
        EXPECT_EQ(at(u'1', 320, 10), c.first);
        EXPECT_EQ(at(u'2', 20, 20), c.second);
        EXPECT_EQ(loadParameters(settings).value(u"m1_320"_qs).text, c.shown);
    }
    // The default folder shown after a clearing is stored by the next save.
    assignParameters(settings, loadParameters(settings));
    EXPECT_EQ(at(u'1', 320, 10), u"\\PAYROLL\\D"_qs);
    EXPECT_EQ(at(u'2', 20, 20).trimmed(), u"ATA\\"_qs);
    EXPECT_FALSE(splitPayrollPath(u"123456789薪"_qs + QString(20, u'x')).fits);
    EXPECT_TRUE(splitPayrollPath(QString(30, u'x')).fits);
}

TEST_F(SystemParametersTest, TheSeniorityDaysShowTheirDefaultsOnlyWhenBlank)
{
    putRaw(settings, u'1', 399, 2, u"31"_qs);
    ParameterEntries entries = loadParameters(settings);
    EXPECT_EQ(entries.value(u"m1_399"_qs).text, "31");
    EXPECT_EQ(entries.value(u"m1_396"_qs).text, "365");
    assignParameters(settings, entries);
    EXPECT_EQ(at(u'1', 399, 2), "31");
}

TEST_F(SystemParametersTest, TheImportReadsTheCustomLayoutThePageSaved)
{
    struct Case {
        const char* what;
        std::map<QString, Entry> page3;
        QString line;
        int year;
    };
    // Card in columns 1-4, then the year, month, day, hour and minute.
    const auto twoDigits = [](const char* era) {
        return std::map<QString, Entry>{{"m1_300", {1, {}}},  {"m1_301", {0, "1"}},  {"m1_303", {0, "4"}},
                                        {"m1_305", {0, "5"}}, {"m1_316", {0, "2"}},  {"m1_317", {era[0] - '0', {}}},
                                        {"m1_307", {0, "7"}}, {"m1_309", {0, "9"}},  {"m1_311", {0, "11"}},
                                        {"m1_313", {0, "13"}}, {"m2_1", {0, "12"}},  {"m2_3", {0, "0"}}};
    };
    auto fourDigits = twoDigits("0");
    fourDigits["m1_316"] = {0, "4"};
    fourDigits["m1_307"] = {0, "9"};
    fourDigits["m1_309"] = {0, "11"};
    fourDigits["m1_311"] = {0, "13"};
    fourDigits["m1_313"] = {0, "15"};
    const Case cases[] = {
        {"Western 51", twoDigits("1"), u"A001510315083"_qs + u'0', 1951},
        {"Western 50", twoDigits("1"), u"A001500315083"_qs + u'0', 2050},
        {"Taiwan 99", twoDigits("0"), u"A001990315083"_qs + u'0', 2010},
        {"Taiwan 0113", fourDigits, u"A00101130315083"_qs + u'0', 2024},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ParameterEntries entries = loadParameters(settings);
        for (const auto& [name, entry] : c.page3)
            entries.insert(name, entry);
        ASSERT_EQ(save(entries), SaveOutcome::Saved);
        const std::optional<punches::ClockPunch> punch =
            punches::parseCustomLine(text::padToWidth(c.line, punches::kRawLineWidth), punches::clockLayoutFrom(settings));
        ASSERT_TRUE(punch);
        EXPECT_EQ(punch->card.trimmed(), "A001");
        EXPECT_EQ(punch->date, QDate(c.year, 3, 15));
        EXPECT_EQ(punch->time, "0830");
        EXPECT_EQ(punch->position.trimmed(), ""); // start 12, length 0
    }
}

TEST_F(SystemParametersTest, TheLeaveOptionsOfTheLastPage)
{
    ParameterEntries entries = loadParameters(settings);
    entries[u"m3_43"_qs].number = 2; // "依班別"
    entries[u"m3_1"_qs].text = u"家庭"_qs;
    entries[u"m3_7"_qs].number = 1;
    entries[u"m3_8"_qs].text = u"000000"_qs;
    entries[u"m3_14"_qs].number = 1; // "000000" is never offered
    entries[u"m3_15"_qs].text = u"  颱風"_qs;
    entries[u"m3_21"_qs].number = 1;
    ASSERT_EQ(save(entries), SaveOutcome::Saved);
    EXPECT_EQ(at(u'3', 43, 1), "2");
    EXPECT_EQ(at(u'3', 15, 6), "颱風  ");
    EXPECT_EQ(loadParameters(settings).value(u"m3_43"_qs).number, 2);
    EXPECT_EQ(core::leaveTypeList(settings), core::fixedLeaveTypes() + QStringList({"家庭", "颱風"}));
}

} // namespace
} // namespace deruriro::admin
