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
        if (properties_[k].metaType().id() == QMetaType::Double && value.metaType().id() != QMetaType::Double)
            return SetResult::Refused;
        properties_[k] = value;
        return SetResult::Done;
    }

private:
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
    QString getmark(int position, int width) const override { return QStringLiteral("m%1.%2").arg(position).arg(width); }
    QString get2mark(int position, int width) const override { return QStringLiteral("two%1.%2").arg(position).arg(width); }
    QString getNmark(const QString& set, int position, int width) const override
    {
        return QStringLiteral("n%1:%2.%3").arg(set).arg(position).arg(width);
    }
    std::optional<QVariant> setting(const QString& name) const override
    {
        if (name.compare(QLatin1String("_xformrgb"), Qt::CaseInsensitive) == 0)
            return QVariant(12632256.0);
        if (name.compare(QLatin1String("_xnowuser"), Qt::CaseInsensitive) == 0)
            return QVariant(QStringLiteral("ADMIN"));
        return std::nullopt;
    }
    bool english() const override { return false; }
    int msgbox(const QString& text) override
    {
        shown.append(text);
        if (onMsgbox)
            onMsgbox();
        return answer;
    }

    QStringList shown;
    int answer = 1;
    std::function<void()> onMsgbox;
};

// Form1 with a label, a text box, the record toolbar with its new button, and two screen properties.
struct Form {
    FakeNode form{QStringLiteral("Form1"), {{QStringLiteral("Caption"), QStringLiteral("Employees")},
                                            {QStringLiteral("pxytype"), 0.0},
                                            {QStringLiteral("pFuture1"), QString()}}};
    FakeNode& label = form.add(QStringLiteral("Label1"), {{QStringLiteral("Caption"), QStringLiteral("Name")},
                                                          {QStringLiteral("Top"), 1.0}});
    FakeNode& text = form.add(QStringLiteral("text1"), {{QStringLiteral("Visible"), true},
                                                        {QStringLiteral("Value"), QString()}});
    FakeNode& toolbar = form.add(QStringLiteral("cmdmenu1"));
    FakeNode& newButton = toolbar.add(QStringLiteral("newbtn"), {{QStringLiteral("Enabled"), true}});

    std::vector<NodeBinding> bindings() { return {{QStringLiteral("ooKey"), &form}}; }
};

struct ScriptHostTest : ::testing::Test {
    FakeServices services;
    ScriptHost host{services, 300ms};
    Form f;

    ScriptOutcome run(const QString& source) { return host.run(source, QStringLiteral("Scr_test.js"), f.bindings()); }
};

TEST_F(ScriptHostTest, AStartProgramRenamesMovesAndHidesControlsAndSetsTheScreensProperties)
{
    const ScriptOutcome r = run(QStringLiteral(
        "ooKey.Label1.Caption = \"員工姓名\";\n"
        "ooKey.Label1.Top = ooKey.Label1.Top + 2;\n"
        "ooKey.text1.Visible = false;\n"
        "ooKey.cmdmenu1.newbtn.Enabled = ooKey.pxytype > 0;\n"
        "ooKey.pxytype = 5;\n"
        "ooKey.pFuture1 = ooKey.Caption + \"!\";\n"));
    ASSERT_TRUE(r.ok()) << r.describe().toStdString();
    EXPECT_EQ(f.label["Caption"].toString(), QStringLiteral("員工姓名"));
    EXPECT_EQ(f.label["Top"].toDouble(), 3.0);
    EXPECT_EQ(f.text["Visible"], QVariant(false));
    EXPECT_EQ(f.newButton["Enabled"], QVariant(false));
    EXPECT_EQ(f.form["pxytype"].toDouble(), 5.0);
    EXPECT_EQ(f.form["pFuture1"].toString(), QStringLiteral("Employees!"));
}

TEST_F(ScriptHostTest, ControlAndPropertyNamesAreCaseInsensitive)
{
    const char* spellings[] = {"ooKey.Label1.Caption", "ooKey.LABEL1.caption", "ooKey.label1.CAPTION"};
    for (const char* spelling : spellings) {
        const QString target = QString::fromLatin1(spelling);
        const ScriptOutcome r = run(target + QStringLiteral(" = '") + target + QStringLiteral("';"));
        ASSERT_TRUE(r.ok()) << spelling << ": " << r.describe().toStdString();
        EXPECT_EQ(f.label["Caption"].toString(), target);
    }
    ASSERT_TRUE(run(QStringLiteral("ooKey.CMDMENU1.NewBtn.enabled = false;")).ok());
    EXPECT_EQ(f.newButton["Enabled"], QVariant(false));

    // The same node whatever the spelling, and its names can be listed and tested.
    const ScriptOutcome listed = run(QStringLiteral("ooKey.pFuture1 = [ooKey.label1 === ooKey.LABEL1, 'LABEL1' in ooKey,\n"
                                                    "    'nosuch' in ooKey, Object.keys(ooKey.cmdmenu1).join()].join();"));
    ASSERT_TRUE(listed.ok()) << listed.describe().toStdString();
    EXPECT_EQ(f.form["pFuture1"].toString(), QStringLiteral("true,true,false,newbtn"));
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
        EXPECT_EQ(r.fileName, QStringLiteral("Scr_test.js"));
    }
    EXPECT_EQ(run(QStringLiteral("\nnosuch();")).describe(),
              QStringLiteral("Scr_test.js:2: ReferenceError: nosuch is not defined"));
}

TEST_F(ScriptHostTest, ARunawayProgramIsStoppedAndTheHostRunsTheNextOne)
{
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
        const ScriptOutcome next = run(QStringLiteral("ooKey.Label1.Caption = 'after';"));
        ASSERT_TRUE(next.ok()) << next.describe().toStdString();
        EXPECT_EQ(f.label["Caption"].toString(), QStringLiteral("after"));
        f.label.setProperty(QStringLiteral("Caption"), QStringLiteral("Name"));
    }
}

// A program that takes memory without end is the run's failure, never the program's end.
TEST_F(ScriptHostTest, AProgramThatTakesMemoryWithoutEndFailsAndTheNextRunWorks)
{
    ScriptHost patient{services, 60s};
    const char* hungry[] = {
        "var a = [];\nfor (;;) a.push('x'.repeat(1e7));",
        "var s = 'ab';\nfor (;;) s += s;",
        "new Array(2147483647).fill(0);",
    };
    for (const char* program : hungry) {
        const ScriptOutcome r = patient.run(QString::fromUtf8(program), QStringLiteral("Scr_test.js"), f.bindings());
        EXPECT_EQ(r.status, Status::Error) << program << " -> " << r.describe().toStdString();
        EXPECT_FALSE(r.message.isEmpty()) << program;
        const ScriptOutcome next = patient.run(QStringLiteral("ooKey.Label1.Caption = 'after';"), QStringLiteral("t.js"), f.bindings());
        ASSERT_TRUE(next.ok()) << next.describe().toStdString();
    }
}

// The host's own code keeps its own references: a program that replaces what it could reach of
// the language breaks only itself, never a later program's nodes, services or host functions.
TEST_F(ScriptHostTest, AProgramCannotBreakTheHostForTheNextOne)
{
    host.addFunction(QStringLiteral("twice"), [](const QVariantList& a) -> QVariant { return a.value(0).toDouble() * 2; });
    const ScriptOutcome vandal = run(QStringLiteral(
        "Array.from = function () { throw new Error('Array.from'); };\n"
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
        "});\n"));
    ASSERT_TRUE(vandal.ok()) << vandal.describe().toStdString();
    const ScriptOutcome after = run(QStringLiteral(
        "ooKey.Label1.Caption = 'after';\n"
        "ooKey.pFuture1 = [Object.keys(ooKey.cmdmenu1).length, 'LABEL1' in ooKey, twice(21), getmark(1, 2),\n"
        "                  Object.getOwnPropertyDescriptor(ooKey, 'label1') !== undefined].join();\n"));
    ASSERT_TRUE(after.ok()) << after.describe().toStdString();
    EXPECT_EQ(f.label["Caption"].toString(), QStringLiteral("after"));
    EXPECT_EQ(f.form["pFuture1"].toString(), QStringLiteral("1,true,42,m1.2,true"));
    // Its own errors still name what is wrong.
    EXPECT_TRUE(run(QStringLiteral("ooKey.Lable1.Caption = 'x';")).message.contains(u"ooKey has no member Lable1"));
}

TEST_F(ScriptHostTest, TheTimeLimitStandsStillWhileAMessageBoxWaits)
{
    // Each box is answered later than the whole limit.
    services.onMsgbox = [] { QThread::msleep(400); };
    EXPECT_TRUE(run(QStringLiteral("msgbox('S1'); msgbox('S2');")).ok());
    EXPECT_EQ(run(QStringLiteral("msgbox('S3');\nfor (;;) {}")).status, Status::TimedOut);
    EXPECT_EQ(services.shown, (QStringList{"S1", "S2", "S3"}));
}

TEST_F(ScriptHostTest, SettingsReadsAndTheMessageBoxReachTheProgramsServices)
{
    services.answer = 6;
    const ScriptOutcome r = run(QStringLiteral(
        "ooKey.pFuture1 = [getmark(5, 2), get2mark(1, 3), getNmark('a', 2, 1), getNmark(3, 1, 1),\n"
        "                  setting('_XFORMRGB'), setting('_xnowuser')].join('|');\n"
        "ooKey.pxytype = msgbox('Y是否繼續?');\n"));
    ASSERT_TRUE(r.ok()) << r.describe().toStdString();
    EXPECT_EQ(f.form["pFuture1"].toString(), QStringLiteral("m5.2|two1.3|na:2.1|n3:1.1|12632256|ADMIN"));
    EXPECT_EQ(f.form["pxytype"].toDouble(), 6.0);
    EXPECT_EQ(services.shown, QStringList{QStringLiteral("Y是否繼續?")});

    // A program cannot take the services away from the next one.
    EXPECT_TRUE(run(QStringLiteral("msgbox = null; getmark = 5;")).ok());
    EXPECT_EQ(run(QStringLiteral("'use strict';\nmsgbox = null;")).line, 2);
    EXPECT_TRUE(run(QStringLiteral("ooKey.pFuture1 = getmark(1, 1); msgbox('Sstill here');")).ok());
    EXPECT_EQ(f.form["pFuture1"].toString(), QStringLiteral("m1.1"));
}

TEST_F(ScriptHostTest, AProgramIsAFunctionBodyAndItsNodesLastOnlyForItsRun)
{
    // return ends it early; its variables are its own.
    EXPECT_TRUE(run(QStringLiteral("var left = 1;\nif (ooKey.pxytype == 0)\n  return;\nooKey.Label1.Caption = 'no';")).ok());
    EXPECT_EQ(f.label["Caption"].toString(), QStringLiteral("Name"));
    EXPECT_TRUE(run(QStringLiteral("ooKey.pFuture1 = typeof left;")).ok());
    EXPECT_EQ(f.form["pFuture1"].toString(), QStringLiteral("undefined"));

    // A node kept past its run answers with an error, never with a stale control.
    EXPECT_TRUE(run(QStringLiteral("kept = ooKey.Label1;")).ok());
    const ScriptOutcome stale = run(QStringLiteral("\nkept.Caption = 'late';"));
    EXPECT_EQ(stale.describe(), QStringLiteral("Scr_test.js:2: ReferenceError: ooKey.Label1 belongs to a run that has ended"));
    EXPECT_EQ(f.label["Caption"].toString(), QStringLiteral("Name"));

    // Unbound after the run.
    const ScriptOutcome unbound = host.run(QStringLiteral("ooKey.Label1.Caption = 'x';"), QStringLiteral("t.js"));
    EXPECT_TRUE(unbound.message.contains(QLatin1String("ReferenceError"))) << unbound.message.toStdString();
}

TEST_F(ScriptHostTest, ARunStartedWhileAnotherRunsIsRefused)
{
    ScriptOutcome inner;
    services.onMsgbox = [&] { inner = host.run(QStringLiteral("ooKey.Label1.Caption = 'inner';"), QStringLiteral("inner.js"), f.bindings()); };
    EXPECT_TRUE(run(QStringLiteral("msgbox('S');\nooKey.pFuture1 = 'outer';")).ok());
    EXPECT_EQ(inner.status, Status::Error);
    EXPECT_EQ(inner.message, QStringLiteral("another program is still running"));
    EXPECT_EQ(f.label["Caption"].toString(), QStringLiteral("Name"));
    EXPECT_EQ(f.form["pFuture1"].toString(), QStringLiteral("outer"));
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
        const ScriptOutcome r = host.check(QString::fromUtf8(c.program), QStringLiteral("Scr_x.js"));
        EXPECT_EQ(r.status, c.line ? Status::Error : Status::Ok) << c.program << " -> " << r.describe().toStdString();
        EXPECT_EQ(r.line, c.line) << c.program;
        if (c.line) {
            EXPECT_TRUE(r.message.startsWith(QLatin1String("SyntaxError"))) << r.message.toStdString();
        }
    }
    EXPECT_TRUE(services.shown.isEmpty());
}

TEST_F(ScriptHostTest, AProgramReachesNoFileAndNoProcess)
{
    // The engine comes without console, Qt, module loading or any host of a browser or a server.
    const ScriptOutcome r = run(QStringLiteral(
        "var names = ['console', 'print', 'Qt', 'require', 'process', 'XMLHttpRequest', 'fetch',\n"
        "             'load', 'readFile', 'importScripts', 'gc', 'qsTr', 'File', 'FileReader'];\n"
        "ooKey.pFuture1 = names.filter(function (n) { return typeof this[n] !== 'undefined'; }, this).join();\n"));
    ASSERT_TRUE(r.ok()) << r.describe().toStdString();
    EXPECT_EQ(f.form["pFuture1"].toString(), QString());
    // Loading a module is not even in the language the engine accepts here.
    EXPECT_EQ(run(QStringLiteral("\nimport('/etc/passwd').then(function (m) { ooKey.pFuture1 = 'read'; });")).line, 2);
    EXPECT_EQ(run(QStringLiteral("import x from '/etc/passwd';")).status, Status::Error);
    EXPECT_EQ(f.form["pFuture1"].toString(), QString());
}

TEST(ScriptFiles, AreFoundInAnyCaseAndReadAsUtf8)
{
    deruriro::testing::TempFolder folder;
    FakeServices services;
    ScriptHost host(services, 300ms);
    FakeNode form(QStringLiteral("Form1"), {{QStringLiteral("Caption"), QString()}});

    const QString program = folder.write(QStringLiteral("prg/Scr_Sales.js"), "ooKey.Caption = '員工資料';\n");
    EXPECT_EQ(findScript(folder.file("prg"), QStringLiteral("scr_sales")), program);
    EXPECT_EQ(findScript(folder.file("prg"), QStringLiteral("SCR_SALES.JS")), program);
    EXPECT_EQ(findScript(folder.file("prg"), QStringLiteral("Scr_other")), QString());
    EXPECT_EQ(findScript(folder.file("missing"), QStringLiteral("Scr_Sales")), QString());
    const QString exact = folder.write(QStringLiteral("prg/scr_sales.js"), "");
    EXPECT_EQ(findScript(folder.file("prg"), QStringLiteral("scr_sales")), exact);

    const ScriptOutcome r = host.runFile(program, {{QStringLiteral("ooKey"), &form}});
    ASSERT_TRUE(r.ok()) << r.describe().toStdString();
    EXPECT_EQ(form["Caption"].toString(), QStringLiteral("員工資料"));

    // Big5 bytes are not UTF-8: the line that holds them is named.
    const QString big5 = folder.write(QStringLiteral("prg/Scr_big5.js"), "// ok\nooKey.Caption = '\xad\xfb\xa4\x75';\n");
    const ScriptOutcome bad = host.runFile(big5, {{QStringLiteral("ooKey"), &form}});
    EXPECT_EQ(bad.status, ScriptOutcome::Status::Error);
    EXPECT_EQ(bad.line, 2);
    EXPECT_EQ(bad.fileName, big5);
    EXPECT_EQ(form["Caption"].toString(), QStringLiteral("員工資料"));
    EXPECT_EQ(host.runFile(folder.file("prg/none.js")).status, ScriptOutcome::Status::Error);
}

} // namespace
} // namespace deruriro::script
