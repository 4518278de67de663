#include "punches/options_from_settings.h"

#include "core/settings.h"

#include <algorithm>

namespace deruriro::punches {

int settingNumber(QStringView text)
{
    qsizetype i = 0;
    while (i < text.size() && text[i] == u' ')
        ++i;
    int value = 0;
    for (; i < text.size() && text[i].isDigit() && text[i].unicode() < 0x80; ++i)
        value = value * 10 + text[i].digitValue();
    return value;
}

shifts::ScheduleOptions scheduleOptionsFrom(const core::Settings& settings)
{
    shifts::ScheduleOptions o;
    o.multiShift = settings.markChar(u"1", 257) == u'0';
    o.timesFromSchedule = settings.markChar(u"2", 42) == u'1';
    o.restFromCalendar = settings.markChar(u"2", 43) == u'0';
    o.dateFormat = core::dateFormatFromSetting(settings.markChar(u"1", 31));
    return o;
}

ClockLayout clockLayoutFrom(const core::Settings& settings)
{
    ClockLayout l;
    l.custom = settings.markChar(u"1", 300) != u'0';
    l.cardStart = settingNumber(settings.getmark(301, 2));
    l.cardWidth = settingNumber(settings.getmark(303, 2));
    l.yearStart = settingNumber(settings.getmark(305, 2));
    l.monthStart = settingNumber(settings.getmark(307, 2));
    l.dayStart = settingNumber(settings.getmark(309, 2));
    l.hourStart = settingNumber(settings.getmark(311, 2));
    l.minuteStart = settingNumber(settings.getmark(313, 2));
    l.twoDigitYear = settings.markChar(u"1", 316) == u'2';
    l.taiwanYear = settings.markChar(u"1", 317) == u'0';
    l.positionStart = settingNumber(settings.get2mark(1, 2));
    l.positionWidth = settingNumber(settings.get2mark(3, 1));
    l.dateFormat = core::dateFormatFromSetting(settings.markChar(u"1", 31));
    return l;
}

DownloadOptions downloadOptionsFrom(const core::Settings& settings)
{
    DownloadOptions d;
    d.folder = settings.getmark(336, 25).trimmed();
    d.command = settings.getmark(361, 15).trimmed();
    d.outputFile = settings.getmark(376, 20).trimmed();
    d.waitSeconds = settingNumber(settings.getmark(289, 3));
    d.eraseAfter = settings.markChar(u"1", 288) == u'1';
    return d;
}

PairingOptions pairingOptionsFrom(const core::Settings& settings)
{
    PairingOptions p;
    p.designatedClock = settings.markChar(u"2", 4) == u'1';
    p.designatedPosition = settings.get2mark(5, 5);
    p.keepNoonReturn = settings.markChar(u"1", 315) == u'1';
    p.importIncomplete = settings.markChar(u"2", 14) == u'1';
    p.placeholder = settings.get2mark(15, 4).trimmed();
    p.addCrossNightDays = settings.markChar(u"2", 44) == u'1';
    return p;
}

EvaluationOptions evaluationOptionsFrom(const core::Settings& settings)
{
    EvaluationOptions e;
    e.hourDecimals = std::clamp(settingNumber(settings.getmark(274, 1)), 0, 2);
    e.designatedClock = settings.markChar(u"2", 4) == u'1';
    e.keepNoonReturn = settings.markChar(u"1", 315) == u'1';
    return e;
}

BatchOptions batchOptionsFrom(const core::Settings& settings)
{
    BatchOptions b;
    b.scheduleSerial = settings.markChar(u"1", 253) == u'0';
    b.prefix = settings.markChar(u"1", 256);
    b.importIncomplete = settings.markChar(u"2", 14) == u'1';
    b.placeholder = settings.get2mark(15, 4).trimmed();
    return b;
}

ImportOptions importOptionsFrom(const core::Settings& settings)
{
    ImportOptions o;
    o.schedule = scheduleOptionsFrom(settings);
    o.layout = clockLayoutFrom(settings);
    o.useDownloadProgram = settings.markChar(u"1", 335) != u'0';
    o.download = downloadOptionsFrom(settings);
    o.pairing = pairingOptionsFrom(settings);
    o.evaluation = evaluationOptionsFrom(settings);
    o.batch = batchOptionsFrom(settings);
    o.english = settings.isEnglish(); // 0:97 '!'
    return o;
}

LineEditOptions lineEditOptionsFrom(const core::Settings& settings, bool quickAdjust)
{
    LineEditOptions o;
    o.systemComputes = settings.markChar(u"2", 10) == u'0';
    o.hourDecimals = std::clamp(settingNumber(settings.getmark(274, 1)), 0, 2);
    o.allowScheduleTimes = !quickAdjust;
    return o;
}


} // namespace deruriro::punches
