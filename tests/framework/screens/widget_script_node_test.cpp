/*
 * Drives a form of real Qt widgets through its script nodes and checks what changes on the
 * widgets, and also what the nodes report after widgets were changed directly. The fixture builds
 * the form and its screen object, puts the root node over both, and hands that root to a script
 * host under the name ooKey. Some tests run a program through the host, which covers names,
 * conversions and error texts together; others call child, property and setProperty on the nodes
 * to see the exact result. Scripts give positions and sizes in character cells, and the tests
 * compare them with pixels. The last test has no fixture because its form sits in an MDI area.
 */
#include "framework/screens/widget_script_node.h"
#include "platform/script/script_host.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace deruriro::framework {
namespace {

using namespace std::chrono_literals;
using script::SetResult;

// The screen object's properties, as the screen base declares them.
class TestScreen : public QObject {
    Q_OBJECT
    Q_PROPERTY(int pCondflag MEMBER pCondflag)
    Q_PROPERTY(int pxytype MEMBER pxytype)
    Q_PROPERTY(QString pFuture1 MEMBER pFuture1)
public:
    // Starts at 2, so the program's increment must give 3 and a refused write can be told from a
    // reset to zero.
    int pCondflag = 2;
    int pxytype = 0;
    QString pFuture1;
};

// Gives the host empty answers, so a program run here depends only on the nodes bound to it.
class NoServices : public script::ScriptServices {
public:
    QString getmark(int, int) const override { return {}; }
    QString get2mark(int, int) const override { return {}; }
    QString getNmark(const QString&, int, int) const override { return {}; }
    std::optional<QVariant> setting(const QString&) const override { return std::nullopt; }
    bool english() const override { return false; }
    int msgbox(const QString&) override { return 1; }
};

// A form laid out as Designer writes one: a layout on the form, the record toolbar as a named
// container, a group box, a tab widget whose pages Qt keeps in a stack of its own.
struct TestForm {
    // The sides differ, so a mix-up of columns and rows shows: 3 columns are 24 pixels, 3 rows are
    // 48.
    inline static const CharUnits kCell{8, 16};

    QWidget form;
    TestScreen screen;
    // These pointers do not own their widgets: the form deletes its children. A test that deletes
    // one itself must not use the pointer afterwards.
    QLabel* label;
    QLineEdit* text;
    QWidget* toolbar;
    QPushButton* newButton;
    QCheckBox* check;
    QLineEdit* pageText;
    QComboBox* combo;
    QSpinBox* spin;

    TestForm()
    {
        form.setObjectName("Form1");
        form.setWindowTitle("Employees");
        auto* layout = new QVBoxLayout(&form);
        layout->setObjectName("verticalLayout");
        label = new QLabel("Name", &form);
        label->setObjectName("Label1");
        text = new QLineEdit(&form);
        text->setObjectName("text1");
        // With four characters, abcd just fits and abcde does not, which the refusal test relies
        // on.
        text->setMaxLength(4);
        toolbar = new QWidget(&form);
        toolbar->setObjectName("cmdmenu1");
        auto* toolbarLayout = new QHBoxLayout(toolbar);
        newButton = new QPushButton("New", toolbar);
        newButton->setObjectName("newbtn");
        toolbarLayout->addWidget(newButton);
        auto* group = new QGroupBox("Options", &form);
        group->setObjectName("frame1");
        check = new QCheckBox("Active", group);
        check->setObjectName("check1");
        auto* tabs = new QTabWidget(&form);
        tabs->setObjectName("pages");
        // Needs no parent here, because addTab hands the page to the tab widget. Its parent is
        // then the inner stack and not the widget named pages.
        auto* page = new QWidget;
        page->setObjectName("page1");
        pageText = new QLineEdit(page);
        pageText->setObjectName("text2");
        // The field is the validator's parent and deletes it.
        pageText->setValidator(new QIntValidator(0, 999, pageText));
        tabs->addTab(page, "One");
        combo = new QComboBox(&form);
        combo->setObjectName("combo1");
        // The first item added becomes the current one, so A is what a refused value must leave in
        // place.
        combo->addItems({"A", "B"});
        spin = new QSpinBox(&form);
        spin->setObjectName("spin1");
        // The widgets already have the form as parent, so adding them sets their place but not
        // their child order. That order comes from their construction above and is the one
        // childNames must return. The list type is spelled out because the pointers are of
        // different types.
        for (QWidget* w : std::initializer_list<QWidget*>{label, text, toolbar, group, tabs, combo, spin})
            layout->addWidget(w);
        // No Q_PROPERTY declares this name, so the call creates a dynamic property. It starts as a
        // QString, and the first test expects the number 12 written to it to come back as the text
        // 12.
        screen.setProperty("pFuture2", QString());
    }
};

// GoogleTest builds a new fixture for each test, so changes to the form do not carry over.
struct WidgetScriptNodeTest : ::testing::Test {
    TestForm f;
    // Must be declared after f, whose form and screen it points to. Members are destroyed in
    // reverse order, so the node goes before the widgets.
    WidgetScriptNode root{&f.form, TestForm::kCell, &f.screen};
    NoServices services;
    script::ScriptHost host{services, 1s};

    script::ScriptOutcome run(const QString& source)
    {
        // The file name given here is the one expected before the line number in error texts.
        return host.run(source, u"Scr_test.js"_qs, {{u"ooKey"_qs, &root}});
    }
};

TEST_F(WidgetScriptNodeTest, AStartProgramRenamesALabelHidesAControlAndSetsTheScreensProperties)
{
    // The right side is read before the title is written, so Employees becomes Employees (site).
    const script::ScriptOutcome r = run(u"ooKey.Caption = ooKey.caption + ' (site)';\n"
        "ooKey.Label1.Caption = '員工姓名';\n"
        "ooKey.LABEL1.top = 2; ooKey.label1.Left = 3.5; ooKey.Label1.Width = 10;\n"
        "ooKey.text1.Visible = false;\n"
        "ooKey.cmdmenu1.newbtn.Enabled = false;\n"
        "ooKey.frame1.check1.Value = 1;\n"
        "ooKey.pages.page1.text2.Value = '42';\n"
        "ooKey.spin1.value = 7; ooKey.combo1.Value = 'B';\n"
        "ooKey.PXYTYPE = 5; ooKey.pCondflag = ooKey.pcondflag + 1; ooKey.pfuture1 = 'x'; ooKey.pFuture2 = 12;\n"_qs);
    ASSERT_TRUE(r.ok()) << r.describe().toStdString();
    EXPECT_EQ(f.form.windowTitle(), u"Employees (site)"_qs);
    EXPECT_EQ(f.label->text(), u"員工姓名"_qs);
    EXPECT_EQ(f.label->pos(), QPoint(28, 32)); // 3.5 columns of 8, 2 rows of 16
    EXPECT_EQ(f.label->width(), 80);
    // Asks isHidden because the form is not shown yet: isVisible would be false for each of its
    // controls, hidden or not.
    EXPECT_TRUE(f.text->isHidden());
    EXPECT_FALSE(f.newButton->isEnabled());
    // The program wrote the number 1, which counts as checked; the refusal test shows that 2 is
    // not taken.
    EXPECT_TRUE(f.check->isChecked());
    EXPECT_EQ(f.pageText->text(), u"42"_qs);
    EXPECT_EQ(f.spin->value(), 7);
    EXPECT_EQ(f.combo->currentText(), u"B"_qs);
    EXPECT_EQ(f.screen.pxytype, 5);
    EXPECT_EQ(f.screen.pCondflag, 3);
    EXPECT_EQ(f.screen.pFuture1, u"x"_qs);
    EXPECT_EQ(f.screen.property("pFuture2"), QVariant(u"12"_qs)); // a dynamic property keeps its type

    // A control hidden before the form is shown stays hidden when it is.
    f.form.show();
    EXPECT_FALSE(f.text->isVisible());
    EXPECT_TRUE(f.label->isVisible());
}

TEST_F(WidgetScriptNodeTest, NamesAreFoundInAnyCaseThroughInnerPartsButNotLayouts)
{
    EXPECT_EQ(root.name(), u"Form1"_qs);
    script::ScriptNode* label = root.child(u"LABEL1"_qs);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->name(), u"Label1"_qs);
    EXPECT_EQ(root.child(u"label1"_qs), label); // one node per control
    // The layout is a named child object of the form as well, yet it gets no node because it is no
    // widget.
    EXPECT_EQ(root.child(u"verticalLayout"_qs), nullptr);
    EXPECT_EQ(root.child(u"newbtn"_qs), nullptr); // a named container is a level of its own
    // The comparison covers order and spelling. The controls inside cmdmenu1, frame1 and pages are
    // absent because they belong to a lower level.
    EXPECT_EQ(root.childNames(), (QStringList{"Label1", "text1", "cmdmenu1", "frame1", "pages", "combo1", "spin1"}));

    // The tab widget keeps its pages in its own stack ("qt_tabwidget_stackedwidget").
    script::ScriptNode* pages = root.child(u"Pages"_qs);
    ASSERT_NE(pages, nullptr);
    EXPECT_TRUE(pages->childNames().contains(QLatin1String("page1")));
    ASSERT_NE(pages->child(u"PAGE1"_qs), nullptr);
    EXPECT_NE(pages->child(u"page1"_qs)->child(u"TEXT2"_qs), nullptr);

    const QStringList names = label->propertyNames();
    for (const char* name : {"caption", "top", "left", "width", "height", "visible", "enabled", "objectName"})
        EXPECT_TRUE(names.contains(QLatin1String(name))) << name;
    // The list depends on the kind of control: a label offers a caption but no value.
    EXPECT_FALSE(names.contains(QLatin1String("value")));
    EXPECT_TRUE(root.propertyNames().contains(QLatin1String("pxytype")));
    EXPECT_TRUE(root.propertyNames().contains(QLatin1String("pFuture2")));
}

TEST_F(WidgetScriptNodeTest, PropertiesReadAsTheFormStands)
{
    // In cells this is left 24 / 8 = 3, top 48 / 16 = 3, width 80 / 8 = 10 and height 16 / 16 = 1.
    f.label->setGeometry(24, 48, 80, 16);
    f.toolbar->setEnabled(false);
    script::ScriptNode* label = root.child(u"label1"_qs);
    EXPECT_EQ(label->property(u"Caption"_qs), QVariant(u"Name"_qs));
    EXPECT_EQ(label->property(u"TOP"_qs), QVariant(3.0));
    EXPECT_EQ(label->property(u"left"_qs), QVariant(3.0));
    EXPECT_EQ(label->property(u"width"_qs), QVariant(10.0));
    EXPECT_EQ(label->property(u"height"_qs), QVariant(1.0));
    // The form is not shown yet: its controls are visible all the same, and the new button's own
    // switch is on while its toolbar is off.
    EXPECT_EQ(label->property(u"visible"_qs), QVariant(true));
    EXPECT_EQ(root.property(u"visible"_qs), QVariant(true));
    EXPECT_EQ(root.child("cmdmenu1")->child("NEWBTN")->property(u"Enabled"_qs), QVariant(true));
    EXPECT_EQ(root.child("cmdmenu1")->property(u"Enabled"_qs), QVariant(false));
    EXPECT_EQ(root.property(u"caption"_qs), QVariant(u"Employees"_qs));
    EXPECT_EQ(root.property(u"PCONDFLAG"_qs), QVariant(2));
    EXPECT_EQ(root.child("frame1")->property(u"caption"_qs), QVariant(u"Options"_qs));
    // Reads as a bool, although a program may write it as the number 1.
    EXPECT_EQ(root.child("frame1")->child("check1")->property(u"value"_qs), QVariant(false));
    EXPECT_EQ(root.child("text1")->property(u"caption"_qs), std::nullopt);
    EXPECT_EQ(root.child("text1")->property(u"nosuch"_qs), std::nullopt);
}

TEST_F(WidgetScriptNodeTest, AValueTheControlWouldNotTakeIsRefusedAndNothingChanges)
{
    script::ScriptNode* text = root.child(u"text1"_qs);
    script::ScriptNode* pageText = root.child("pages")->child("page1")->child("text2");
    script::ScriptNode* check = root.child("frame1")->child("check1");
    // Kept from before the writes, so that a value cut down to a limit and applied would be
    // noticed as well.
    const QRect textGeometry = f.text->geometry();
    const QSize formSize = f.form.size();
    struct Case {
        script::ScriptNode* node;
        const char* property;
        QVariant value;
        // Refused is for a property that exists but does not take the write, because of its value
        // or because it is read-only. NoSuchProperty is for a name the node does not offer.
        SetResult result;
    } cases[] = {
        {text, "value", u"abcde"_qs, SetResult::Refused}, // wider than the field: setText would cut it
        {text, "value", u"abcd"_qs, SetResult::Done},
        {pageText, "value", u"x1"_qs, SetResult::Refused}, // its validator takes digits only
        {check, "value", 2.0, SetResult::Refused},
        {root.child("combo1"), "value", u"C"_qs, SetResult::Refused}, // not one of its items
        {text, "top", u"2"_qs, SetResult::Refused},
        {text, "width", -1.0, SetResult::Refused},
        // Past what the window system holds: no position wraps, no control grows without end.
        {text, "top", 1e12, SetResult::Refused},
        {text, "left", -1e12, SetResult::Refused},
        {text, "top", 1e300, SetResult::Refused},
        {text, "width", 1e9, SetResult::Refused},
        {text, "height", 4096.0, SetResult::Refused},
        {&root, "width", 10000.0, SetResult::Refused}, // a window wider than its screen
        {text, "visible", u"no"_qs, SetResult::Refused},
        {text, "caption", u"x"_qs, SetResult::NoSuchProperty},
        {text, "captoin", u"x"_qs, SetResult::NoSuchProperty},
        {&root, "pCondflag", u"abc"_qs, SetResult::Refused},
        {&root, "pFuture3", u"x"_qs, SetResult::NoSuchProperty}, // no dynamic property is made up
        {text, "isActiveWindow", true, SetResult::Refused},                  // read-only
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.node->setProperty(QString::fromLatin1(c.property), c.value), c.result)
            << c.node->name().toStdString() << "." << c.property << " = " << c.value.toString().toStdString();
    }
    // The only accepted write in the table was abcd; everything checked after it must stand as at
    // the start.
    EXPECT_EQ(f.text->text(), u"abcd"_qs);
    EXPECT_EQ(f.text->geometry(), textGeometry);
    EXPECT_EQ(f.form.size(), formSize);
    EXPECT_EQ(f.pageText->text(), QString());
    EXPECT_FALSE(f.check->isChecked());
    EXPECT_EQ(f.combo->currentText(), u"A"_qs);
    EXPECT_EQ(f.screen.pCondflag, 2);
    EXPECT_FALSE(f.screen.property("pFuture3").isValid());

    // Through the host, a refusal is the program's error at its line.
    const script::ScriptOutcome r = run(u"\nooKey.TEXT1.Value = 'abcde';"_qs);
    EXPECT_EQ(r.describe(), u"Scr_test.js:2: TypeError: ooKey.text1.Value cannot take the value abcde"_qs);
}

TEST_F(WidgetScriptNodeTest, ANodeWhoseControlIsGoneHasNothing)
{
    script::ScriptNode* label = root.child(u"Label1"_qs);
    // Deleting a child also takes it off the form's list, so the form will not delete it again.
    // The node obtained before must still answer.
    delete f.label;
    EXPECT_EQ(label->property(u"caption"_qs), std::nullopt);
    EXPECT_EQ(label->setProperty(u"caption"_qs, u"x"_qs), SetResult::Refused);
    EXPECT_EQ(label->child(u"x"_qs), nullptr);
    EXPECT_EQ(root.child(u"Label1"_qs), nullptr);

    // A new control of the same name is a new node.
    auto* again = new QLabel("Again", &f.form);
    again->setObjectName("label1");
    // A caption of Again proves this is not the old node, which has no caption left to give.
    script::ScriptNode* fresh = root.child(u"Label1"_qs);
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->property(u"caption"_qs), QVariant(u"Again"_qs));
}

TEST(WidgetScriptNodeInMdi, TheFormsPositionIsItsSubwindowsAndItsSizeItsOwn)
{
    QMdiArea area;
    area.resize(800, 600);
    // Needs no parent: the subwindow takes the form over, and the area owns the subwindow.
    auto* form = new QWidget;
    form->setObjectName("Form1");
    QMdiSubWindow* sub = area.addSubWindow(form);
    form->resize(160, 160);
    area.show();
    WidgetScriptNode root(form, TestForm::kCell);
    ASSERT_EQ(root.setProperty("top", 4.0), SetResult::Done);
    ASSERT_EQ(root.setProperty("left", 5.0), SetResult::Done);
    // Left is 5 * 8 = 40 and top is 4 * 16 = 64, applied to the subwindow, since the form itself
    // only has a position inside its frame.
    EXPECT_EQ(sub->pos(), QPoint(40, 64));
    EXPECT_EQ(root.property("top"), QVariant(4.0));
    ASSERT_EQ(root.setProperty("width", 30.0), SetResult::Done);
    ASSERT_EQ(root.setProperty("height", 20.0), SetResult::Done);
    // 30 * 8 = 240 and 20 * 16 = 320 are the form's own size, without the subwindow's frame.
    EXPECT_EQ(form->size(), QSize(240, 320));
    EXPECT_EQ(root.property("width"), QVariant(30.0));
}

} // namespace
} // namespace deruriro::framework

#include "widget_script_node_test.moc"
