/*
 * Builds the public settings in layers: typed placeholders, defaults, the entries of the settings
 * file, then the run values. declareAll fixes the name and type of each setting, and the restore
 * in startSettings relies on both to decide which entries it accepts. The settings strings are
 * brought to form only after the restore, and blank or unusable settings are filled last, so a
 * usable stored value wins over a fill-in. A repeated start keeps what is already in the store
 * wherever no later layer sets it.
 */
#include "core/settings_start.h"

#include "core/temp_names.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <utility>

namespace deruriro::core {
namespace {

const QStringList kTextSettings = {
    // company title block
    u"_xtitle"_qs, u"_xaddress"_qs, u"_xtel"_qs, u"_xfax"_qs, u"_xmail"_qs, u"_xip"_qs,
    u"_xetitle"_qs, u"_xeaddress1"_qs, u"_xeaddress2"_qs, u"_xeaddress3"_qs, u"_xidtitle"_qs,
    // folders
    u"_xtemppath"_qs, u"_xsyspath"_qs, u"_xbkdisk"_qs, u"_xbkdir"_qs,
    // version
    u"_xverno"_qs, u"_xversion"_qs, u"_xoldverno"_qs, u"_xprogram"_qs,
    // run values
    u"_xsysrunid"_qs, u"_xsysidkey"_qs, u"_xlogin_time"_qs, u"_xalias"_qs, u"_xsethelp"_qs,
    u"_xnowuser"_qs, u"_xnowpwd"_qs,
    // framework switches
    u"_xprgver"_qs, u"_xdtglist"_qs, u"_xtouchmode"_qs, u"_xlog_head"_qs,
    // the SMTP sender (its password only sealed)
    u"_xsmtpserver"_qs, u"_xsmtptls"_qs, u"_xsmtpuser"_qs, u"_xsmtppwd"_qs,
};

const QStringList kNumberSettings = {
    u"_xformrgb"_qs, u"_xtop1"_qs, u"_xtop2"_qs, u"_xtop3"_qs, u"_xtop4"_qs, u"_xtop5"_qs,
    u"_xleft1"_qs, u"_xleft2"_qs, u"_xleft3"_qs, u"_xleft4"_qs, u"_xleft5"_qs,
    u"_xsaturdaycolor"_qs, u"_xsundaycolor"_qs, u"_xsmmark"_qs, u"_xtransadd"_qs,
    u"_xdtgmark"_qs, u"_xcpymk"_qs, u"_xconnectionid"_qs, u"_xsmtpport"_qs,
};

const QString kRights = u"_xur"_qs;
const QString kRightsByFunction = u"_xurt"_qs;

// A value that is not text counts as blank too, so the callers put their default text in its
// place.
bool isBlankText(const SettingValue& v)
{
    return v.type() != SettingType::Text || v.toText().trimmed().isEmpty();
}

void declareAll(Settings& s, bool keepExisting)
{
    // The placeholder gives a setting its type, which the restore later compares with the type of
    // the file's entry. With `keepExisting` a name already in the store keeps its value and only
    // absent names are added.
    auto declare = [&](const QString& name, SettingValue value) {
        if (!keepExisting || !s.has(name))
            s.declare(name, std::move(value));
    };
    for (const QString& name : kTextSettings)
        declare(name, QString());
    for (const QString& name : kNumberSettings)
        declare(name, 0);
    for (const QString& set : Settings::setNames()) {
        declare(Settings::markName(set), QString());
        if (const QString snapshot = Settings::snapshotName(set); !snapshot.isEmpty())
            declare(snapshot, QString());
    }
    declare(u"_xtoday"_qs, QDate());
    declare(kRights, SettingTable(60, 200));
    declare(kRightsByFunction, SettingTable(1, 1));
}

} // namespace

const QStringList& publicSettingNames()
{
    // Declares into a scratch store through the same declareAll that the start uses, so the list
    // cannot differ from what a start declares. It is built on the first call and then reused.
    static const QStringList names = [] {
        Settings s;
        declareAll(s, false);
        return s.names();
    }();
    return names;
}

bool isUsableColor(const SettingValue& value)
{
    if (value.type() != SettingType::Number)
        return false;
    const double n = value.toNumber();
    // The placeholder 0 fails the lower bound, so a colour nobody set counts as unusable. 255.5
    // fails against its floor 255, and NaN fails the first comparison.
    return n >= 1 && n <= 16777215 && n == std::floor(n);
}

SettingsStartResult startSettings(Settings& settings, const SettingsStartInput& input)
{
    if (!input.repeat)
        settings.releaseAll();
    declareAll(settings, input.repeat);

    // Defaults that a stored value replaces.
    for (int i = 1; i <= 5; ++i) {
        settings.set(u"_xtop%1"_qs.arg(i), 0);
        settings.set(u"_xleft%1"_qs.arg(i), 0);
    }
    if (!input.repeat) {
        settings.set(u"_xtouchmode", QString());
        // No drive letters here: the backups' location is the folder alone.
        settings.set(u"_xbkdisk", QString());
        settings.set(u"_xbkdir", u"ZV_BACK"_qs);
        settings.set(u"_xlog_head", QString());
        settings.set(u"_xsmmark", 1);
        settings.set(u"_xsaturdaycolor", 8421631);
        settings.set(u"_xsundaycolor", 255);
    }
    // Cleared on a repeat as well, but it is not a run value, so a stored text can still replace
    // it below.
    settings.set(u"_xoldverno", QString());
    for (const QString& set : Settings::setNames())
        if (const QString snapshot = Settings::snapshotName(set); !snapshot.isEmpty())
            settings.set(snapshot, QString(kMarkLength, u'0'));
    settings.set(u"_xnowuser", QString());

    // Run values: never from the file, so the restore passes over their entries whatever they hold.
    const QString runId = newTempName();
    // The rights tables are new ones, 60 x 200 = 12000 cells not loaded, so a repeat also drops
    // the rights loaded before it. `_xsysrunid` and `_xalias` share the one name made for this
    // call.
    const std::pair<QString, SettingValue> runValues[] = {
        {u"_xsysrunid"_qs, runId},
        {u"_xalias"_qs, runId},
        {kRights, SettingTable(60, 200)},
        {kRightsByFunction, SettingTable(1, 1)},
        {u"_xsethelp"_qs, input.helpFileInForce},
        {u"_xtoday"_qs, input.today},
        {u"_xdtglist"_qs, u"DBUSER"_qs},
        {u"_xdtgmark"_qs, 0},
        {u"_xnowpwd"_qs, QString()},
        // The main program's values, which the file never changes.
        {u"_xverno"_qs, QString::fromLatin1(kProgramVersion)},
        {u"_xtransadd"_qs, 1},
    };
    const auto isRunValue = [&](const QString& name) {
        return std::any_of(std::begin(runValues), std::end(runValues),
                           [&](const auto& run) { return run.first == name; });
    };

    SettingsStartResult result;
    SettingsReadResult stored = readSettingsFile(input.settingsFile);
    result.file = stored.status;
    result.detail = stored.detail;
    // Entries the program does not declare are dropped here, so nothing unknown is carried on
    // into the next save. An entry of another type than its setting's is dropped too and named:
    // every reader of the setting counts on its type (set 1 stored as a number would read as
    // blanks, every switch off).
    QStringList wrongType;
    for (auto it = stored.entries.cbegin(); it != stored.entries.cend(); ++it) {
        // Testing has() first means the type comparison below meets only declared names. A run
        // value's entry is skipped before that comparison, so it is never named as dropped.
        if (!settings.has(it.key()) || isRunValue(it.key()))
            continue;
        if (it.value().type() != settings.value(it.key()).type())
            wrongType.append(it.key());
        else
            settings.set(it.key(), it.value());
    }
    if (!wrongType.isEmpty()) {
        // Sorting gives the names in `detail` a fixed order. The status and detail of the reader
        // are replaced, because the file was read but only partly used.
        wrongType.sort();
        result.file = SettingsFileStatus::EntriesDropped;
        result.detail = input.settingsFile + u": left out, not of the setting's type: "_qs
                        + wrongType.join(u", "_qs);
    }
    for (const auto& [name, value] : runValues)
        settings.set(name, value);

    // The restore checks only that a stored set is text, not its length or content, so this step
    // has to follow it.
    settings.bringMarksToForm();

    if (!input.repeat && isBlankText(settings.value(u"_xprgver")))
        settings.set(u"_xprgver", u"DBF"_qs);
    // Filled on a repeat too, unlike `_xprgver` above, and only when the restore left it blank.
    if (isBlankText(settings.value(u"_xsyspath")))
        settings.set(u"_xsyspath", u"rpt,prg,udf;jpg;scx;lib"_qs);
    if (settings.value(u"_xlog_head").type() != SettingType::Text)
        settings.set(u"_xlog_head", QString());
    if (!input.repeat && settings.value(u"_xcpymk").type() != SettingType::Number)
        settings.set(u"_xcpymk", 0);

    // On a first start without a stored colour the value is still the placeholder 0, so the
    // default goes in. A stored 16777216, one past the highest colour, is replaced in the same
    // way.
    if (!isUsableColor(settings.value(u"_xformrgb")))
        settings.set(u"_xformrgb", kDefaultFormColor);
    return result;
}

} // namespace deruriro::core
