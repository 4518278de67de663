/*
 * Turns one employee row into the named values of the sheet and runs the output once.
 * dataSheetVariables walks four tables (plain copies, coded numbers, yes/no flags, flag words) and
 * adds the values that depend on settings or rights, such as the amounts and the seniority.
 * printDataSheet looks up the department name, builds these values, adds the page count and
 * creates a one-row work table for the layout to run over. That table has to be filled and
 * committed before xReport2 and dropped after it. The employee row is only read.
 */
#include "personnel/data_sheet.h"

#include "core/calendar.h"
#include "core/mark_catalogue.h"
#include "framework/screen_rights.h"
#include "output/output_routine.h"
#include "personnel/employee_selection.h"
#include "platform/text/big5_width.h"

#include <QCoreApplication>

namespace deruriro::personnel {
namespace {

using Codes = std::initializer_list<const char*>;

// The context has to match the one in the QT_TRANSLATE_NOOP marks below; otherwise the lookup
// finds nothing and the word is printed untranslated.
QString translated(const char* word) { return QCoreApplication::translate("personnel::data_sheet", word); }

// A code spelled out: code n (from 1) is the n-th word; anything else is empty.
QString spelled(const db::Value& code, Codes words)
{
    // Compared as a number, so 0, 1.5 or a code past the last word matches nothing. With the four
    // salary type words, code 3 steps i up to 3 and gives 時薪.
    const double n = code.toNumber();
    int i = 1;
    for (const char* word : words) {
        if (n == i)
            return translated(word);
        ++i;
    }
    return {};
}

QString yesNo(bool flag)
{
    return flag ? QCoreApplication::translate("personnel::data_sheet", "是")
                : QCoreApplication::translate("personnel::data_sheet", "否");
}

struct Named {
    const char16_t* name;
    const char* field;
};

// The values printed as they are stored.
constexpr Named kAsStored[] = {
    {u"cSalesno", "salesno"},       {u"cSalesname", "salesname"}, {u"cEsalesname", "esalesname"},
    {u"dDatadate", "datadate"},     {u"dStartdate", "startdate"}, {u"dLeaving", "leftdate"},
    {u"dBirth", "birthdate"},       {u"cIdno", "idno"},           {u"nPeople1", "people1"},
    {u"nPeople2", "people2"},       {u"nFam", "fam"},             {u"cEdu", "edu"},
    {u"cSchool", "schoolname"},     {u"cSpec1", "spec1"},         {u"cSpec2", "spec2"},
    {u"cSpec3", "spec3"},           {u"cAdd1", "add1"},           {u"cAdd2", "add2"},
    {u"cAreacode", "areacode"},     {u"cEmail", "email"},         {u"cTel", "tel"},
    {u"cFax", "fax"},               {u"cMobtel", "mobtel"},       {u"cBbcall", "bbcall"},
    {u"cAttention", "attention"},   {u"cTel_att", "tel_att"},     {u"cRelatn", "relatn"},
    {u"cDeptno", "deptno"},         {u"cPosition", "posin"},      {u"cEposition", "eposin"},
    {u"cWorktype", "worktype"},     {u"cJobno", "jobno"},         {u"dLinsudate", "labordate"},
    {u"cAccount", "account"},       {u"cAccname", "accname"},     {u"cBankno", "bankno"},
    {u"cBankname", "bankname"},     {u"nBonusp", "allbon"},       {u"cTaxtype", "taxtype"},
    {u"nTax", "tax"},               {u"nTaxrate", "taxrate"},     {u"nOtrate", "otrate"},
    {u"nVocation", "spday"},        {u"nTall", "tallh"},          {u"nWeight", "wegt"},
    {u"cBorn", "bornl"},            {u"cCur1", "cur1"},           {u"cCur2", "cur2"},
    {u"cPass1", "paspotno1"},       {u"cPass2", "paspotno2"},     {u"cR1", "r1"},
    {u"cR2", "r2"},                 {u"dAdate", "adate"},         {u"cAkind", "akind"},
    {u"cCarrierno", "carrierno"},   {u"dWkbdate", "wkbdate"},     {u"dWkedate", "wkedate"},
    {u"cOtherdrvid", "otherdrvid"}, {u"cLangoth", "langoth"},     {u"mRemark", "remark"},
};

// A coded number: its text and its raw value under a second name.
struct Coded {
    const char16_t* name;
    const char16_t* raw;
    const char* field;
    // A view, not a copy: the words live only as long as the table they are written in, so an
    // entry must not be kept beyond dataSheetVariables.
    Codes words;
};

// A flag printed as a word when set, else empty.
struct Flag {
    const char16_t* name;
    const char* field;
    const char* word;
};

// QT_TRANSLATE_NOOP only marks a word for the translation files. The text is looked up when
// translated() runs, so the sheet follows the language in force at that moment.
constexpr Flag kFlagWords[] = {
    {u"cDrvidb", "drvidbic", QT_TRANSLATE_NOOP("personnel::data_sheet", "機車")},
    {u"cDrvidc", "drvidcar", QT_TRANSLATE_NOOP("personnel::data_sheet", "汽車")},
    {u"cLangche", "langche", QT_TRANSLATE_NOOP("personnel::data_sheet", "國語")},
    {u"cLangtai", "langtai", QT_TRANSLATE_NOOP("personnel::data_sheet", "台語")},
    {u"cLanghawa", "langhawa", QT_TRANSLATE_NOOP("personnel::data_sheet", "客語")},
    {u"cLangeng", "langeng", QT_TRANSLATE_NOOP("personnel::data_sheet", "英語")},
    {u"cLangjap", "langjap", QT_TRANSLATE_NOOP("personnel::data_sheet", "日語")},
};

} // namespace

// Every name is set on each call, even when the field behind it holds nothing: an unknown code
// gives an empty word, and an empty department name goes out as twenty blanks.
report::Variables dataSheetVariables(const db::RowSet& employee, const QString& deptname,
                                     const core::Settings& settings, const QString& employeeRights)
{
    report::Variables v;
    const auto set = [&v](const char16_t* name, db::Value value) { v.set(QString::fromUtf16(name), std::move(value)); };
    const auto field = [&employee](const char* name) -> const db::Value& { return employee.value(name); };

    set(u"cDaydec", db::Value::character(settings.text(core::Mark::DayDecimals)));
    for (const Named& n : kAsStored)
        set(n.name, field(n.field));

    const Coded coded[] = {
        {u"cSex", u"nSex", "sex",
         {QT_TRANSLATE_NOOP("personnel::data_sheet", "男"),
          QT_TRANSLATE_NOOP("personnel::data_sheet", "女")}},
        {u"cSalarytype",
         u"nSalarytype",
         "salarytype",
         {QT_TRANSLATE_NOOP("personnel::data_sheet", "月薪"), QT_TRANSLATE_NOOP("personnel::data_sheet", "日薪"),
          QT_TRANSLATE_NOOP("personnel::data_sheet", "時薪"), QT_TRANSLATE_NOOP("personnel::data_sheet", "計件")}},
        {u"cPaytype",
         u"nPaytype1",
         "paytype",
         {QT_TRANSLATE_NOOP("personnel::data_sheet", "月薪"), QT_TRANSLATE_NOOP("personnel::data_sheet", "半月薪"),
          QT_TRANSLATE_NOOP("personnel::data_sheet", "無限制")}},
        {u"cTrantype",
         u"nTrantype",
         "trantype",
         {QT_TRANSLATE_NOOP("personnel::data_sheet", "轉帳"), QT_TRANSLATE_NOOP("personnel::data_sheet", "自領"),
          QT_TRANSLATE_NOOP("personnel::data_sheet", "其他")}},
        {u"cBlood",
         u"nBlood",
         "bloodtype",
         {QT_TRANSLATE_NOOP("personnel::data_sheet", "A型"), QT_TRANSLATE_NOOP("personnel::data_sheet", "B型"),
          QT_TRANSLATE_NOOP("personnel::data_sheet", "O型"), QT_TRANSLATE_NOOP("personnel::data_sheet", "AB型")}},
        {u"cAtype",
         u"nAtype",
         "atype",
         {QT_TRANSLATE_NOOP("personnel::data_sheet", "役畢"), QT_TRANSLATE_NOOP("personnel::data_sheet", "未役"),
          QT_TRANSLATE_NOOP("personnel::data_sheet", "免役")}},
    };
    // Word and raw number go out as a pair, so for sex 2 cSex is 女 and nSex is 2; an unknown code
    // leaves the word empty but still passes the number.
    for (const Coded& c : coded) {
        set(c.name, db::Value::character(spelled(field(c.field), c.words)));
        set(c.raw, field(c.field));
    }
    // Handled apart from the tables because its two words are neither 是 and 否 nor one word and an
    // empty text.
    const bool married = field("marr").toBool();
    set(u"cMarried", db::Value::character(married ? QCoreApplication::translate("personnel::data_sheet", "己婚")
                                                  : QCoreApplication::translate("personnel::data_sheet", "未婚")));
    set(u"lMarried", db::Value::logical(married));
    const std::tuple<const char16_t*, const char16_t*, const char*> flags[] = {
        {u"cPresent", u"lPresent", "allpre"}, {u"cOt", u"lOt", "ot"}, {u"cClock", u"lClock", "kclock"}};
    for (const auto& [name, raw, f] : flags) {
        set(name, db::Value::character(yesNo(field(f).toBool())));
        set(raw, db::Value::logical(field(f).toBool()));
    }
    for (const Flag& f : kFlagWords)
        set(f.name, db::Value::character(field(f.field).toBool() ? translated(f.word) : QString()));

    set(u"cDeptname", db::Value::character(deptname.isEmpty() ? QString(20, u' ') : deptname));

    // The amounts, as the employee screen would show them to this user.
    double salaryb = field("salaryb").toNumber();
    // These are copies, so setting one to 0 below changes the sheet and not the employee row.
    double laboinsu = field("laboinsu").toNumber();
    double healinsu = field("healinsu").toNumber();
    // Under controlled rights the character at index 6 governs the base pay and the one at index 7
    // both insurance amounts: with 11111101 the pay prints as 0 and the insurance amounts stay.
    // Without controlled rights only the setting in the other branch counts, and it touches the
    // base pay alone.
    if (framework::rightsControlled(settings)) {
        if (employeeRights.mid(6, 1) == u"0")
            salaryb = 0;
        if (employeeRights.mid(7, 1) == u"0")
            laboinsu = healinsu = 0;
    } else if (settings.isOn(core::Mark::ShiftChangeNumbering)) { // the same byte hides the base pay here
        salaryb = 0;
    }
    set(u"nSalaryb", db::Value::numeric(salaryb));
    set(u"nLaboinsu", db::Value::numeric(laboinsu));
    set(u"nHealinsu", db::Value::numeric(healinsu));

    // With 0 the years and months stored on the employee are printed; any other character has them
    // computed from the start date.
    if (settings.character(core::Mark::SeniorityShown) == u'0') {
        set(u"nYear", field("tyear"));
        set(u"nMonth", field("tmonth"));
    } else {
        const QDate start = field("startdate").toDate();
        // Read once from the settings, so the years and the months below are both measured to the
        // same day.
        const QDate today = settings.date(u"_xtoday");
        set(u"nYear", db::Value::numeric(core::getcalynew(start, today, u'1')));
        set(u"nMonth", db::Value::numeric(core::getcalynew(start, today, u'2')));
    }
    return v;
}

db::Status printDataSheet(const output::OutputContext& context, const db::RowSet& employee,
                          const QString& employeeRights, int mode, int first, int last, const QString& exportProgram)
{
    db::Database& db = context.services.database;
    // A lookup that fails ends the run here, before any work table exists.
    const db::Result<QString> deptname = departmentName(db, employee.value("deptno").toText());
    if (!deptname)
        return deptname.error();
    report::Variables variables = dataSheetVariables(employee, *deptname, context.services.settings, employeeRights);
    variables.set(u"nTotpage"_qs, db::Value::numeric(-1));

    // One source row: the layout prints the sheet in its detail band once.
    const QString name = context.services.tempNames.tempfile(u'C');
    const db::TableDef def{name, {{u"salesno"_qs, db::FieldType::Character, 10, 0}}, {}};
    // `made` carries a failure of the creation, the insert or the commit through to the return,
    // and the output runs only while it is still good.
    db::Status made = db.createTable(db.workContainer(), def);
    if (made) {
        auto insert = db.prepareInsert(db.workContainer(), name);
        auto tx = db.begin();
        if (!insert)
            made = insert.error();
        else if (!tx)
            made = tx.error();
        else {
            const db::Value row[] = {employee.value("salesno")};
            const db::Result<qint64> inserted = insert->insert(*tx, row);
            // The commit has to come before the output below, which is handed the table by name
            // and not the transaction.
            made = inserted ? tx->commit() : db::Status(inserted.error());
        }
    }
    if (made)
        output::xReport2(context, {db.workContainer(), name}, variables, mode, QString::fromLatin1(kDataSheetLayout),
                         first, last, exportProgram);
    // Reached after success and failure alike, and asks first because the creation may be what
    // failed. The result of the drop is discarded, so a failed cleanup does not turn a finished
    // run into an error.
    if (const db::Result<bool> exists = db.tableExists(db.workContainer(), name); exists && *exists)
        (void)db.dropTable(db.workContainer(), name);
    return made;
}

} // namespace deruriro::personnel
