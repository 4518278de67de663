/*
 * Runs small JavaScript programs through a ScriptHost and checks both the outcome it returns and
 * the effect on a tree of fake controls. The fixture binds the form as ooKey for each run, so a
 * script's reads and writes pass through the host into FakeNode, while calls such as getmark and
 * msgbox end in FakeServices. One host serves a whole test, which is how the tests show what
 * survives a run and what does not. The fakes are plain in-memory data, so a test looks straight
 * at them after the run.
 */
#include "platform/script/script_host.h"
#include "support/temp_folder.h"

#include <QMap>
#include <QThread>
#include <functional>
#include <gtest/gtest.h>

namespace deruriro::script {
namespace {

using namespace std::chrono_literals;
using Status = ScriptOutcome::Status;

// A form as plain data: named children and properties, found in any case as a screen's are.
class FakeNode : public ScriptNode {
public:
    explicit FakeNode(QString name, QVariantMap properties = {})
        : name_(std::move(name)), properties_(std::move(properties))
    {
    }

    FakeNode& add(QString name, QVariantMap properties = {})
    {
        // Each child lives behind its own pointer, so the returned reference stays valid when
        // children_ grows and moves its elements. Form keeps such references for the length of a
        // test.
        children_.push_back(std::make_unique<FakeNode>(std::move(name), std::move(properties)));
        return *children_.back();
    }
    // The property under its own spelling, for the test to look at.
    QVariant operator[](const QString& name) const { return properties_.value(key(name)); }

    QString name() const override { return name_; }
    ScriptNode* child(const QString& name) override
    {
        for (const auto& node : children_) {
            if (node->name_.compare(name, Qt::CaseInsensitive) == 0)
                return node.get();
        }
        // Null means there is no such child. The lookup covers direct children only, so a path
        // like cmdmenu1.newbtn is walked one step at a time.
        return nullptr;
    }
    QStringList childNames() const override
    {
        QStringList names;
        for (const auto& node : children_)
            names.append(node->name_);
        return names;
    }
    QStringList propertyNames() const override { return properties_.keys(); }
    std::optional<QVariant> property(const QString& name) const override
    {
        const QString k = key(name);
        // An empty key means the property does not exist, which must differ from a property whose
        // value is empty: the first gives nullopt, the second an empty QVariant.
        if (k.isEmpty())
            return std::nullopt;
        return properties_.value(k);
    }
    // A number goes only where a number is; anything goes where a text is.
    SetResult setProperty(const QString& name, const QVariant& value) override
    {
        const QString k = key(name);
        if (k.isEmpty())
            return SetResult::NoSuchProperty;
        // The type held now decides. Top starts as 1.0, so 'high' is refused, while Caption holds
        // a text and takes whatever comes. Only a double counts as a number here, which is why the
        // form's numbers are written 0.0 and 1.0.
        if (properties_[k].metaType().id() == QMetaType::Double && value.metaType().id() != QMetaType::Double)
            return SetResult::Refused;
        properties_[k] = value;
        return SetResult::Done;
    }

private:
    // Returns the spelling under which the property is stored, so a write through any spelling
    // changes the existing entry and does not add a second one. For CAPTION it gives Caption.
    QString key(const QString& name) const
    {
        for (auto it = properties_.cbegin(); it != properties_.cend(); ++it) {
            if (it.key().compare(name, Qt::CaseInsensitive) == 0)
                return it.key();
        }
        return {};
    }

    QString name_;
    QVariantMap properties_;
    std::vector<std::unique_ptr<FakeNode>> children_;
};

// Settings strings whose every read names its arguments, and a message box with a scripted answer.
class FakeServices : public ScriptServices {
public:
    // The arguments are put into the answer, so swapped or lost ones show up in the result:
    // getmark(5, 2) gives m5.2, and the other two kinds carry prefixes of their own.
    QString getmark(int position, int width) const override { return u"m%1.%2"_qs.arg(position).arg(width); }
    QString get2mark(int position, int width) const override { return u"two%1.%2"_qs.arg(position).arg(width); }
    QString getNmark(const QString& set, int position, int width) const override
    {
        return u"n%1:%2.%3"_qs.arg(set).arg(position).arg(width);
    }
    std::optional<QVariant> setting(const QString& name) const override
    {
        if (name.compare(QLatin1String("_xformrgb"), Qt::CaseInsensitive) == 0)
            return QVariant(12632256.0);
        if (name.compare(QLatin1String("_xnowuser"), Qt::CaseInsensitive) == 0)
            return QVariant(u"ADMIN"_qs);
        // Any other name has no value, which the script sees as an error that names the missing
        // setting.
        return std::nullopt;
    }
    bool english() const override { return false; }
    int msgbox(const QString& text) override
    {
        // The text is recorded before the hook runs, so it is kept whatever the hook does. The
        // answer is read afterwards.
        shown.append(text);
        if (onMsgbox)
            onMsgbox();
        return answer;
    }

    QStringList shown;
    int answer = 1;
    // Called while the box is open, that is, in the middle of a script's run. Tests use it to let
    // time pass or to start a second run.
    std::function<void()> onMsgbox;
};

// Form1 with a label, a text box, the record toolbar with its new button, and two screen properties.
struct Form {
    FakeNode form{u"Form1"_qs, {{u"Caption"_qs, u"Employees"_qs},
                                            {u"pxytype"_qs, 0.0},
                                            {u"pFuture1"_qs, QString()}}};
    // These references are set up in declaration order, so form must come before its children and
    // toolbar before newButton.
    FakeNode& label = form.add(u"Label1"_qs, {{u"Caption"_qs, u"Name"_qs},
                                                          {u"Top"_qs, 1.0}});
    FakeNode& text = form.add(u"text1"_qs, {{u"Visible"_qs, true},
                                                        {u"Value"_qs, QString()}});
    FakeNode& toolbar = form.add(u"cmdmenu1"_qs);
    FakeNode& newButton = toolbar.add(u"newbtn"_qs, {{u"Enabled"_qs, true}});

    // The binding holds a plain pointer to the form, so the Form must live at least as long as the
    // run that uses it.
    std::vector<NodeBinding> bindings() { return {{u"ooKey"_qs, &form}}; }
};

struct ScriptHostTest : ::testing::Test {
    FakeServices services;
    ScriptHost host{services, 300ms};
    Form f;

    // The nodes are bound anew on each call and the file name is fixed, which is why Scr_test.js
    // appears in the expected error texts.
    ScriptOutcome run(const QString& source) { return host.run(source, u"Scr_test.js"_qs, f.bindings()); }
};

TEST_F(ScriptHostTest, AStartProgramRenamesMovesAndHidesControlsAndSetsTheScreensProperties)
{
    // The order of the lines counts: Enabled is worked out while pxytype is still 0, so it becomes
    // false, and only then is pxytype set to 5. Top goes from 1 to 3.
    const ScriptOutcome r = run(u"ooKey.Label1.Caption = \"員工姓名\";\n"
        "ooKey.Label1.Top = ooKey.Label1.Top + 2;\n"
        "ooKey.text1.Visible = false;\n"
        "ooKey.cmdmenu1.newbtn.Enabled = ooKey.pxytype > 0;\n"
        "ooKey.pxytype = 5;\n"
        "ooKey.pFuture1 = ooKey.Caption + \"!\";\n"_qs);
    ASSERT_TRUE(r.ok()) << r.describe().toStdString();
    EXPECT_EQ(f.label["Caption"].toString(), u"員工姓名"_qs);
    EXPECT_EQ(f.label["Top"].toDouble(), 3.0);
    EXPECT_EQ(f.text["Visible"], QVariant(false));
    EXPECT_EQ(f.newButton["Enabled"], QVariant(false));
    EXPECT_EQ(f.form["pxytype"].toDouble(), 5.0);
    EXPECT_EQ(f.form["pFuture1"].toString(), u"Employees!"_qs);
}

TEST_F(ScriptHostTest, ControlAndPropertyNamesAreCaseInsensitive)
{
    // Each program writes its own spelling into the caption, so a write that went astray would
    // leave the text of the round before and be noticed.
    const char* spellings[] = {"ooKey.Label1.Caption", "ooKey.LABEL1.caption", "ooKey.label1.CAPTION"};
    for (const char* spelling : spellings) {
        const QString target = QString::fromLatin1(spelling);
        const ScriptOutcome r = run(target + u" = '"_qs + target + u"';"_qs);
        ASSERT_TRUE(r.ok()) << spelling << ": " << r.describe().toStdString();
        EXPECT_EQ(f.label["Caption"].toString(), target);
    }
    ASSERT_TRUE(run(u"ooKey.CMDMENU1.NewBtn.enabled = false;"_qs).ok());
    EXPECT_EQ(f.newButton["Enabled"], QVariant(false));

    // The same node whatever the spelling, and its names can be listed and tested.
    const ScriptOutcome listed = run(u"ooKey.pFuture1 = [ooKey.label1 === ooKey.LABEL1, 'LABEL1' in ooKey,\n"
                                                    "    'nosuch' in ooKey, Object.keys(ooKey.cmdmenu1).join()].join();"_qs);
    ASSERT_TRUE(listed.ok()) << listed.describe().toStdString();
    EXPECT_EQ(f.form["pFuture1"].toString(), u"true,true,false,newbtn"_qs);
}

TEST_F(ScriptHostTest, FailuresComeBackWithTheProgramsLine)
{
    struct Case {
        const char* program;
        int line;
        const char* message; // a part of the message
    } cases[] = {
        {"var a = 1;\n\nvar b = (;\n", 3, "SyntaxError"},
        {"var a = 1;\nnosuch();\n", 2, "ReferenceError: nosuch is not defined"},
        {"\n\n\nooKey.Lable1.Caption = 'x';\n", 4, "ooKey has no member Lable1"},
        {"ooKey.Label1.Caption = 'x';\nooKey.Label1.Captoin = 'x';\n", 2, "ooKey.Label1 has no property Captoin"},
        {"\nooKey.Label1.Top = 'high';\n", 2, "ooKey.Label1.Top cannot take the value high"},
        {"\nooKey.Label1.Caption = {};\n", 2, "ooKey.Label1.Caption cannot take the value"},
        {"\nooKey.text1 = 'x';\n", 2, "ooKey.text1 is a control, not a property"},
        {"function check(v) {\n  if (!v)\n    throw new Error('empty');\n}\ncheck('');\n", 3, "Error: empty"},
        {"'use strict';\n\nundeclared = 1;\n", 3, "ReferenceError"},
        {"\nmsgbox(5);\n", 2, "msgbox takes a text"},
        {"\n\ngetmark('a', 2);\n", 3, "getmark takes a position and a width"},
        {"\nsetting('_nosuch');\n", 2, "no setting is named _nosuch"},
        {"\n\nthrow 'by hand';\n", 0, "uncaught exception: by hand"},
    };
    for (const Case& c : cases) {
        const ScriptOutcome r = run(QString::fromUtf8(c.program));
        EXPECT_EQ(r.status, Status::Error) << c.program;
        EXPECT_EQ(r.line, c.line) << c.program << " -> " << r.describe().toStdString();
        EXPECT_TRUE(r.message.contains(QString::fromUtf8(c.message))) << c.program << " -> " << r.message.toStdString();
        EXPECT_EQ(r.fileName, u"Scr_test.js"_qs);
    }
    // describe() joins the file name, the line and the message with colons.
    EXPECT_EQ(run(u"\nnosuch();"_qs).describe(),
              u"Scr_test.js:2: ReferenceError: nosuch is not defined"_qs);
}

TEST_F(ScriptHostTest, ARunawayProgramIsStoppedAndTheHostRunsTheNextOne)
{
    // Stopping the engine once is not enough for the later programs: they catch the stop or run
    // code in a finally, and then loop or call themselves again.
    const char* runaways[] = {
        "for (;;) {}",
        "function spin() { while (true) {} }\nspin();",
        // A catch that swallows the interruption does not keep the program alive.
        "while (true) { try { for (;;) {} } catch (e) {} }",
        // Nor one that calls itself again on every stop, nor a finally that does.
        "function f() { try { f(); } catch (e) { f(); } }\nf();",
        "function g() { try { g(); } finally { g(); } }\ng();",
    };
    for (const char* runaway : runaways) {
        const ScriptOutcome r = run(QString::fromUtf8(runaway));
        EXPECT_EQ(r.status, Status::TimedOut) << runaway << " -> " << r.describe().toStdString();
        // The same host must take a normal program straight after the stop, with nothing of the
        // interruption left over.
        const ScriptOutcome next = run(u"ooKey.Label1.Caption = 'after';"_qs);
        ASSERT_TRUE(next.ok()) << next.describe().toStdString();
        EXPECT_EQ(f.label["Caption"].toString(), u"after"_qs);
        // Puts the old caption back, so that the next round's check cannot pass on this round's
        // value.
        f.label.setProperty(u"Caption"_qs, u"Name"_qs);
    }
}

// A program that takes memory without end is the run's failure, never the program's end.
TEST_F(ScriptHostTest, AProgramThatTakesMemoryWithoutEndFailsAndTheNextRunWorks)
{
    // A limit of 60 seconds keeps the clock out of the way, so the run should end through lack of
    // memory. The status checked below is Error and not TimedOut.
    ScriptHost patient{services, 60s};
    // Three ways to use up memory: many large texts held in an array, one text that doubles at
    // each step, and a single array of enormous length.
    const char* hungry[] = {
        "var a = [];\nfor (;;) a.push('x'.repeat(1e7));",
        "var s = 'ab';\nfor (;;) s += s;",
        "new Array(2147483647).fill(0);",
    };
    for (const char* program : hungry) {
        const ScriptOutcome r = patient.run(QString::fromUtf8(program), u"Scr_test.js"_qs, f.bindings());
        EXPECT_EQ(r.status, Status::Error) << program << " -> " << r.describe().toStdString();
        EXPECT_FALSE(r.message.isEmpty()) << program;
        const ScriptOutcome next = patient.run(u"ooKey.Label1.Caption = 'after';"_qs, u"t.js"_qs, f.bindings());
        ASSERT_TRUE(next.ok()) << next.describe().toStdString();
    }
}

// The host's own code keeps its own references: a program that replaces what it could reach of
// the language breaks only itself, never a later program's nodes, services or host functions.
TEST_F(ScriptHostTest, AProgramCannotBreakTheHostForTheNextOne)
{
    // A function added by the caller has to survive the vandal program just as the built-in ones
    // do.
    host.addFunction(u"twice"_qs, [](const QVariantList& a) -> QVariant { return a.value(0).toDouble() * 2; });
    // Some replacements work indirectly. A function put on Object.prototype is inherited by plain
    // objects, so a proxy handler without its own ownKeys would pick it up as a trap, and a setter
    // there catches a plain assignment to found, path or value on an object that lacks it.
    const ScriptOutcome vandal = run(u"Array.from = function () { throw new Error('Array.from'); };\n"
        "var names = ['get', 'set', 'has', 'apply', 'defineProperty', 'getOwnPropertyDescriptor', 'ownKeys'];\n"
        "for (var i = 0; i < names.length; i++)\n"
        "  Reflect[names[i]] = function () { throw new Error('Reflect'); };\n"
        "Object.prototype.hasOwnProperty = function () { throw new Error('hasOwnProperty'); };\n"
        "Object.prototype.getPrototypeOf = function () { throw new Error('a trap'); };\n"
        "Object.prototype.ownKeys = function () { throw new Error('a trap'); };\n"
        "Object.create = function () { throw new Error('Object.create'); };\n"
        "Function.prototype.call = Function.prototype.apply = function () { throw new Error('call'); };\n"
        "Proxy = function () { throw new Error('Proxy'); };\n"
        "TypeError = ReferenceError = function () { return 'nothing'; };\n"
        "Array.prototype[Symbol.iterator] = function () { throw new Error('iterator'); };\n"
        "['found', 'path', 'value'].forEach(function (k) {\n"
        "  Object.defineProperty(Object.prototype, k, { set: function () { throw new Error('set ' + k); }, configurable: true });\n"
        "});\n"_qs);
    ASSERT_TRUE(vandal.ok()) << vandal.describe().toStdString();
    // The second program goes through listing, the in test, a host function, a service and a
    // property descriptor, and expects 1,true,42,m1.2,true.
    const ScriptOutcome after = run(u"ooKey.Label1.Caption = 'after';\n"
        "ooKey.pFuture1 = [Object.keys(ooKey.cmdmenu1).length, 'LABEL1' in ooKey, twice(21), getmark(1, 2),\n"
        "                  Object.getOwnPropertyDescriptor(ooKey, 'label1') !== undefined].join();\n"_qs);
    ASSERT_TRUE(after.ok()) << after.describe().toStdString();
    EXPECT_EQ(f.label["Caption"].toString(), u"after"_qs);
    EXPECT_EQ(f.form["pFuture1"].toString(), u"1,true,42,m1.2,true"_qs);
    // Its own errors still name what is wrong.
    EXPECT_TRUE(run(u"ooKey.Lable1.Caption = 'x';"_qs).message.contains(u"ooKey has no member Lable1"));
}

TEST_F(ScriptHostTest, TheTimeLimitStandsStillWhileAMessageBoxWaits)
{
    // Each box is answered later than the whole limit.
    services.onMsgbox = [] { QThread::msleep(400); };
    EXPECT_TRUE(run(u"msgbox('S1'); msgbox('S2');"_qs).ok());
    // The clock must go on once the box is answered, otherwise the loop after it would never be
    // stopped.
    EXPECT_EQ(run(u"msgbox('S3');\nfor (;;) {}"_qs).status, Status::TimedOut);
    EXPECT_EQ(services.shown, (QStringList{"S1", "S2", "S3"}));
}

TEST_F(ScriptHostTest, SettingsReadsAndTheMessageBoxReachTheProgramsServices)
{
    services.answer = 6;
    // The number 3 reaches getNmark as the text 3, hence n3:1.1. A setting is found in any case,
    // and the double 12632256.0 joins without a decimal point.
    const ScriptOutcome r = run(u"ooKey.pFuture1 = [getmark(5, 2), get2mark(1, 3), getNmark('a', 2, 1), getNmark(3, 1, 1),\n"
        "                  setting('_XFORMRGB'), setting('_xnowuser')].join('|');\n"
        "ooKey.pxytype = msgbox('Y是否繼續?');\n"_qs);
    ASSERT_TRUE(r.ok()) << r.describe().toStdString();
    EXPECT_EQ(f.form["pFuture1"].toString(), u"m5.2|two1.3|na:2.1|n3:1.1|12632256|ADMIN"_qs);
    // msgbox hands the service's answer, 6 here, back to the script as a number.
    EXPECT_EQ(f.form["pxytype"].toDouble(), 6.0);
    EXPECT_EQ(services.shown, QStringList{u"Y是否繼續?"_qs});

    // A program cannot take the services away from the next one.
    EXPECT_TRUE(run(u"msgbox = null; getmark = 5;"_qs).ok());
    EXPECT_EQ(run(u"'use strict';\nmsgbox = null;"_qs).line, 2);
    EXPECT_TRUE(run(u"ooKey.pFuture1 = getmark(1, 1); msgbox('Sstill here');"_qs).ok());
    EXPECT_EQ(f.form["pFuture1"].toString(), u"m1.1"_qs);
}

TEST_F(ScriptHostTest, AProgramIsAFunctionBodyAndItsNodesLastOnlyForItsRun)
{
    // return ends it early; its variables are its own.
    EXPECT_TRUE(run(u"var left = 1;\nif (ooKey.pxytype == 0)\n  return;\nooKey.Label1.Caption = 'no';"_qs).ok());
    EXPECT_EQ(f.label["Caption"].toString(), u"Name"_qs);
    EXPECT_TRUE(run(u"ooKey.pFuture1 = typeof left;"_qs).ok());
    EXPECT_EQ(f.form["pFuture1"].toString(), u"undefined"_qs);

    // A node kept past its run answers with an error, never with a stale control.
    EXPECT_TRUE(run(u"kept = ooKey.Label1;"_qs).ok());
    // The error names the node by the path it was reached by and comes before the write, so the
    // caption keeps its old text.
    const ScriptOutcome stale = run(u"\nkept.Caption = 'late';"_qs);
    EXPECT_EQ(stale.describe(), u"Scr_test.js:2: ReferenceError: ooKey.Label1 belongs to a run that has ended"_qs);
    EXPECT_EQ(f.label["Caption"].toString(), u"Name"_qs);

    // Unbound after the run.
    const ScriptOutcome unbound = host.run(u"ooKey.Label1.Caption = 'x';"_qs, u"t.js"_qs);
    EXPECT_TRUE(unbound.message.contains(QLatin1String("ReferenceError"))) << unbound.message.toStdString();
}

TEST_F(ScriptHostTest, ARunStartedWhileAnotherRunsIsRefused)
{
    ScriptOutcome inner;
    // The hook starts a second run on the same host while the first waits in its message box. That
    // run must come back at once with an error.
    services.onMsgbox = [&] { inner = host.run(u"ooKey.Label1.Caption = 'inner';"_qs, u"inner.js"_qs, f.bindings()); };
    EXPECT_TRUE(run(u"msgbox('S');\nooKey.pFuture1 = 'outer';"_qs).ok());
    EXPECT_EQ(inner.status, Status::Error);
    EXPECT_EQ(inner.message, u"another program is still running"_qs);
    EXPECT_EQ(f.label["Caption"].toString(), u"Name"_qs);
    // The refused run must not disturb the waiting one, which goes on after its box and writes its
    // last line.
    EXPECT_EQ(f.form["pFuture1"].toString(), u"outer"_qs);
}

TEST_F(ScriptHostTest, CheckGivesTheLineOfASyntaxErrorAndRunsNothing)
{
    struct Case {
        const char* program;
        int line; // 0: no error
    } cases[] = {
        {"ooKey.Label1.Caption = 'x';\nmsgbox('Sran');\n", 0},
        {"if (true)\n  return;\n", 0},
        {"for (;;) {}", 0},
        {"var a = 1;\nvar b = [1, 2;\n", 2},
        {"\n\n\nif (a)) {\n}\n", 4},
        {"var s = 'unterminated;\n", 1},
        {"\n\nimport('/etc/passwd');\n", 3},
        // A text that closes the wrapper early parses, but what follows it does not run either.
        {"}); msgbox('Sescaped'); (function () {", 0},
    };
    for (const Case& c : cases) {
        const ScriptOutcome r = host.check(QString::fromUtf8(c.program), u"Scr_x.js"_qs);
        EXPECT_EQ(r.status, c.line ? Status::Error : Status::Ok) << c.program << " -> " << r.describe().toStdString();
        EXPECT_EQ(r.line, c.line) << c.program;
        if (c.line) {
            EXPECT_TRUE(r.message.startsWith(QLatin1String("SyntaxError"))) << r.message.toStdString();
        }
    }
    // Two of the programs would have shown a box if any part of them had run.
    EXPECT_TRUE(services.shown.isEmpty());
}

TEST_F(ScriptHostTest, AProgramReachesNoFileAndNoProcess)
{
    // The engine comes without console, Qt, module loading or any host of a browser or a server.
    const ScriptOutcome r = run(u"var names = ['console', 'print', 'Qt', 'require', 'process', 'XMLHttpRequest', 'fetch',\n"
        "             'load', 'readFile', 'importScripts', 'gc', 'qsTr', 'File', 'FileReader'];\n"
        "ooKey.pFuture1 = names.filter(function (n) { return typeof this[n] !== 'undefined'; }, this).join();\n"_qs);
    ASSERT_TRUE(r.ok()) << r.describe().toStdString();
    EXPECT_EQ(f.form["pFuture1"].toString(), QString());
    // Loading a module is not even in the language the engine accepts here.
    EXPECT_EQ(run(u"\nimport('/etc/passwd').then(function (m) { ooKey.pFuture1 = 'read'; });"_qs).line, 2);
    EXPECT_EQ(run(u"import x from '/etc/passwd';"_qs).status, Status::Error);
    EXPECT_EQ(f.form["pFuture1"].toString(), QString());
}

TEST(ScriptFiles, AreFoundInAnyCaseAndReadAsUtf8)
{
    deruriro::testing::TempFolder folder;
    FakeServices services;
    ScriptHost host(services, 300ms);
    FakeNode form(u"Form1"_qs, {{u"Caption"_qs, QString()}});

    // The file is written in mixed case and looked for below in lower and upper case, with and
    // without its extension. A hit returns the path as stored on disk, not as asked for.
    const QString program = folder.write(u"prg/Scr_Sales.js"_qs, "ooKey.Caption = '員工資料';\n");
    EXPECT_EQ(findScript(folder.file("prg"), u"scr_sales"_qs), program);
    EXPECT_EQ(findScript(folder.file("prg"), u"SCR_SALES.JS"_qs), program);
    // An unknown script and a missing folder both give an empty path and not an error.
    EXPECT_EQ(findScript(folder.file("prg"), u"Scr_other"_qs), QString());
    EXPECT_EQ(findScript(folder.file("missing"), u"Scr_Sales"_qs), QString());
    // Now two files differ only in case. The one spelled exactly as asked is chosen over the other
    // match.
    const QString exact = folder.write(u"prg/scr_sales.js"_qs, "");
    EXPECT_EQ(findScript(folder.file("prg"), u"scr_sales"_qs), exact);

    const ScriptOutcome r = host.runFile(program, {{u"ooKey"_qs, &form}});
    ASSERT_TRUE(r.ok()) << r.describe().toStdString();
    EXPECT_EQ(form["Caption"].toString(), u"員工資料"_qs);

    // Big5 bytes are not UTF-8: the line that holds them is named.
    const QString big5 = folder.write(u"prg/Scr_big5.js"_qs, "// ok\nooKey.Caption = '\xad\xfb\xa4\x75';\n");
    const ScriptOutcome bad = host.runFile(big5, {{u"ooKey"_qs, &form}});
    EXPECT_EQ(bad.status, ScriptOutcome::Status::Error);
    EXPECT_EQ(bad.line, 2);
    EXPECT_EQ(bad.fileName, big5);
    // The caption still comes from the earlier file, so a file that cannot be decoded is not run
    // even in part.
    EXPECT_EQ(form["Caption"].toString(), u"員工資料"_qs);
    // A file that does not exist gives an outcome with an error, like any other failed run.
    EXPECT_EQ(host.runFile(folder.file("prg/none.js")).status, ScriptOutcome::Status::Error);
}

} // namespace
} // namespace deruriro::script
