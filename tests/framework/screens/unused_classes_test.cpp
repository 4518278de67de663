// The framework classes that no screen of the system places, on a test screen: the input groups'
// members, the slider that writes only while adding or editing, the output panel, the photo panel,
// the list box's edit menu, the button that runs its own program, and the tiles' touches. Also the
// screenshots of the whole test screen in both languages.
#include "framework/help_table_file.h"
#include "framework/screens/get_key.h"
#include "framework/screens/help_bar.h"
#include "framework/screens/unused_groups.h"
#include "framework/screens/unused_tiles.h"
#include "framework/screens/unused_tools.h"
#include "tools_screen.h"

#include <QCalendarWidget>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QMenu>
#include <QPushButton>
#include <QTest>

namespace deruriro::framework::testing {
namespace {

// Finds controls by the paths a start program would use and clicks them as a user does, on top of
// the screen, launcher and host of ToolsScreenTest.
class UnusedClassesTest : public ToolsScreenTest {
protected:
    template <typename T>
    static T* at(ToolsScreen* screen, const QString& path)
    {
        // Null for a path that leads nowhere as well as for an object of another type. The tests
        // rely on that to prove that a member is missing.
        return qobject_cast<T*>(screen->object(path));
    }
    static void click(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, w->rect().center()); }
};

TEST_F(UnusedClassesTest, TheInputGroupsHoldTheirMembers)
{
    ToolsScreen* screen = openScreen();
    // One row for each group: members are numbered from 1 up to `boxes`, and `captions` lists the
    // labels in their number order.
    struct Group {
        const char* path;
        QFrame::Shape border;
        int boxes;
        const char* boxKind;
        QStringList captions;
    };
    const Group groups[] = {
        {"Form1.dbgetkey1", QFrame::NoFrame, 2, "Stextbox", {"說明", "說明"}},
        {"Form1.db3getkey1", QFrame::Box, 3, "Stextbox", {"說明", "說明", "說明"}},
        {"Form1.dbfgetkey1", QFrame::NoFrame, 2, "Bgetkey", {"說明", "說明"}},
        {"Form1.dbwgetkey1", QFrame::NoFrame, 7, "Stextbox", {"欄位說明"}},
    };
    for (const Group& g : groups) {
        SCOPED_TRACE(g.path);
        auto* group = at<QFrame>(screen, g.path);
        ASSERT_NE(group, nullptr);
        EXPECT_EQ(group->frameShape(), g.border);
        // The path and the kind are filled in together and the number afterwards, which gives for
        // example Form1.dbgetkey1.Stextbox1.
        for (int i = 1; i <= g.boxes; ++i)
            EXPECT_NE(at<QLineEdit>(screen, u"%1.%2%3"_qs.arg(g.path, g.boxKind).arg(i)), nullptr) << i;
        // One number past the last must find nothing, so the count is exact: with two boxes
        // Stextbox3 is missing.
        EXPECT_EQ(at<QLineEdit>(screen, u"%1.%2%3"_qs.arg(g.path, g.boxKind).arg(g.boxes + 1)), nullptr);
        QStringList captions;
        // Reads labels until a number is missing, so a label too many or too few shows up as a
        // different list.
        for (int i = 1; auto* label = at<QLabel>(screen, u"%1.Slabel%2"_qs.arg(g.path).arg(i)); ++i)
            captions << label->text();
        EXPECT_EQ(captions, g.captions);
    }
    // isHidden tells whether the control itself was hidden, whatever its parents do; isVisible
    // would be false for both, as the area is not shown.
    EXPECT_TRUE(at<QLineEdit>(screen, "Form1.dbwgetkey1.Stextbox3")->isHidden());
    EXPECT_FALSE(at<QLineEdit>(screen, "Form1.dbwgetkey1.Stextbox4")->isHidden());
    for (int i = 1; i <= 4; ++i)
        EXPECT_EQ(at<QPushButton>(screen, u"Form1.dbwgetkey1.Scmdbtn%1"_qs.arg(i))->text(), "");
    EXPECT_EQ(at<QPushButton>(screen, "Form1.dbwgetkey1.Scmdbtn5"), nullptr);
}

TEST_F(UnusedClassesTest, TheSliderWritesItsValueOnlyWhileAddingOrEditing)
{
    ToolsScreen* screen = openScreen();
    QSlider* slider = at<QSlider>(screen, "Form1.getslider1.Slider1");
    auto* getkey = at<GetKey>(screen, "Form1.getslider1.Getkey1");
    ASSERT_TRUE(slider && getkey);
    EXPECT_EQ(getkey->caption(), "目前刻度");
    QLineEdit* text = getkey->textBox();
    // `shown` is the text after the step, so a state that must not write repeats the text before
    // it: 30 while deleting leaves "20". The values all differ, because a slider set to the value
    // it has signals no change.
    const struct {
        ScreenState state;
        int value;
        const char* shown;
    } steps[] = {{ScreenState::Browsing, 10, ""}, {ScreenState::Adding, 20, "20"}, {ScreenState::Deleting, 30, "20"},
                 {ScreenState::Editing, 45, "45"}, {ScreenState::Undoing, 50, "45"}};
    for (const auto& s : steps) {
        // The state comes first, since the slider looks at it at the moment its value changes.
        screen->setCondflag(int(s.state));
        slider->setValue(s.value);
        EXPECT_EQ(text->text(), s.shown) << int(s.state);
    }
    // The keys move it as the mouse does.
    screen->setCondflag(int(ScreenState::Adding));
    // The slider stands at 50 from the undoing step, though the text still says 45. One page up
    // adds 10, and the text goes straight to "60".
    slider->setFocus();
    QTest::keyClick(slider, Qt::Key_PageUp);
    EXPECT_EQ(text->text(), "60");
}

TEST_F(UnusedClassesTest, TheOutputPanelOffersTheDevicesAndClosesItsScreen)
{
    ToolsScreen* screen = openScreen();
    PChoicePanel* panel = screen->ui.pchoice_p1;
    EXPECT_EQ(at<QLabel>(screen, "Form1.pchoice_p1.Label1")->text(), "輸出方式");
    // Options are numbered from 1, so the panel starts on the screen, not on the printer.
    EXPECT_EQ(panel->devset()->value(), 2);
    EXPECT_EQ(panel->devset()->option(1)->text(), "印表機");
    EXPECT_EQ(panel->devset()->option(2)->text(), "螢光幕");
    EXPECT_EQ(panel->devset()->option(3)->text(), "檔  案");
    EXPECT_EQ(panel->button("goprnbtn")->text(), "確 定");
    EXPECT_EQ(panel->button("prnsetbtn")->text(), "設 定");
    EXPECT_EQ(panel->button("exitbtn")->text(), "結 束");

    std::vector<PageSetup> asked;
    // Records each request in order, so the list also proves which clicks asked for nothing.
    QObject::connect(panel, &PChoicePanel::pageSetupRequested, [&](PageSetup s) { asked.push_back(s); });
    // This click must add no entry: the expected list holds only the two from prnsetbtn.
    click(panel->button("goprnbtn"));
    click(panel->button("prnsetbtn"));
    // Changed while the screen is open and between two clicks of the same button: the panel has to
    // read the mark at each click, not once at the start.
    settings.setMark(u"1", 85, 1, u"1");
    click(panel->button("prnsetbtn"));
    EXPECT_EQ(asked, (std::vector<PageSetup>{PageSetup::Platform, PageSetup::PrinterSetup}));
    // Checked before the exit button is clicked, so that the release below is known to come from
    // that button.
    EXPECT_FALSE(screen->releasing());

    click(panel->button("exitbtn"));
    EXPECT_TRUE(screen->releasing());
}

TEST_F(UnusedClassesTest, ThePhotoPanelStoresAChosenPictureAndOpensItsCopy)
{
    // Focus events reach only a window that is shown and active, and the panel sets its buttons
    // when the focus enters it.
    area.show();
    QApplication::setActiveWindow(&area);
    ToolsScreen* screen = openScreen();
    GetPhoto* photo = screen->ui.getphoto1;
    db::RowSet& photos = *screen->session().find(u"PHOTO_V");
    // The picture needs a row to be stored in; the new one starts with an empty gphoto.
    photos.appendRow();

    // The buttons follow the state as the focus enters the panel.
    photo->button(3)->setFocus();
    EXPECT_FALSE(photo->button(1)->isEnabled());
    // The focus has to leave the panel first; moving it from one control of the panel to another
    // would not count as entering it again.
    screen->ui.lbox1->setFocus();
    screen->setCondflag(int(ScreenState::Editing));
    photo->photokey()->setFocus();
    EXPECT_TRUE(photo->button(1)->isEnabled());
    EXPECT_TRUE(photo->button(2)->isEnabled());

    // An odd little size, so that the 8 by 6 pixmap checked below can only be this picture.
    QImage image(8, 6, QImage::Format_RGB32);
    image.fill(Qt::red);
    const QString file = folder.file("face.bmp");
    ASSERT_TRUE(image.save(file, "BMP"));
    QStringList asked;
    QString answer;
    // Stands in for the file dialog, which would block the test. `answer` is captured by
    // reference: empty it means cancelled, and setting it later changes what the next click gets.
    photo->chooseFile = [&](const QString& prompt, const QString& accept) {
        asked << prompt + "|" + accept;
        return answer;
    };
    click(photo->button(1)); // cancelled
    EXPECT_TRUE(photos.value("gphoto").toBytes().isEmpty());
    answer = file;
    click(photo->button(1));
    // Two entries, so the cancelled click did ask and the empty field came from the answer.
    EXPECT_EQ(asked, (QStringList{"請選一張圖形檔:|選擇", "請選一張圖形檔:|選擇"}));
    // The file is read back because the field must hold its exact bytes, not a picture encoded
    // anew.
    QFile stored(file);
    ASSERT_TRUE(stored.open(QIODevice::ReadOnly));
    const QByteArray bytes = stored.readAll();
    EXPECT_EQ(photos.value("gphoto").toBytes(), bytes);
    EXPECT_EQ(photo->photokey()->pixmap().size(), QSize(8, 6));

    click(photo->button(2));
    ASSERT_EQ(recordingLauncher.started.size(), 1u);
    EXPECT_EQ(recordingLauncher.started[0].program, "xdg-open");
    // value(0) gives an empty string when there is no argument, so a missing path fails at the
    // open below instead of reading past the list.
    QFile copy(recordingLauncher.started[0].arguments.value(0));
    ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
    EXPECT_EQ(copy.readAll(), bytes);
    click(photo->button(3)); // no action
    EXPECT_EQ(recordingLauncher.started.size(), 1u);
    EXPECT_TRUE(messages.boxTexts().isEmpty());

    photo->pphofield = u"gphoto"_qs; // a field of the record view HDR_V, which has none
    click(photo->button(1));
    // The name without a view is looked up in the record view, so gphoto becomes HDR_V.gphoto in
    // the message.
    EXPECT_EQ(messages.boxTexts(), QStringList{"沒有照片欄位 HDR_V.gphoto"});
}

TEST_F(UnusedClassesTest, TheListBoxShowsTheEditCommandsInBothLanguages)
{
    for (const bool english : {false, true}) {
        // Set before the screen is made, as the program's start does.
        setEnglish(english);
        // Emptied for each language so that the same screen can be opened afresh.
        open = OpenScreens{};
        ToolsScreen* screen = openScreen();
        LBox* list = screen->ui.lbox1;
        QStringList texts;
        QTimer poll;
        poll.setInterval(10);
        // The menu runs its own event loop inside sendEvent. This timer fires within that loop,
        // copies the texts and closes the menu; without it sendEvent would not return.
        QObject::connect(&poll, &QTimer::timeout, [&] {
            if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
                poll.stop();
                for (const QAction* a : menu->actions())
                    texts << a->text();
                menu->close();
            }
        });
        poll.start();
        // Sent to the viewport, where a list box gets its mouse events, with the same point in
        // local and global coordinates.
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), list->viewport()->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(list->viewport(), &event);
        // Needed when no menu came up: the timer would otherwise go on and catch a popup of a
        // later step.
        poll.stop();
        EXPECT_EQ(texts, english ? QStringList({"Cut", "Copy", "Paste", "Select all"})
                                 : QStringList({"剪  下", "複  製", "貼 上", "全 選"}));
        screen->StdScreen::release();
    }
}

TEST_F(UnusedClassesTest, TheButtonRunsTheProgramNamedAfterItOrSaysItIsMissing)
{
    ToolsScreen* screen = openScreen();
    UdfButton* button = screen->ui.Button1;
    EXPECT_EQ(button->text(), "Command1");
    // The folder holds no program yet, so the click must launch nothing and name the missing file
    // after the button.
    click(button);
    EXPECT_TRUE(recordingLauncher.waited.empty());
    EXPECT_EQ(messages.boxTexts(), QStringList{"程式檔Button1_click未建立,請先建立!"});

    // Written after the first click, so the button has to look for its program each time it is
    // clicked.
    const QString program = folder.write("prg/Button1_click", "#!/bin/sh\n");
    click(button);
    // `waited`, not `started`: the button runs its program and waits for it to end. The size is
    // asserted because the entry is indexed next.
    ASSERT_EQ(recordingLauncher.waited.size(), 1u);
    EXPECT_EQ(recordingLauncher.waited[0].program, program);
    // The working folder is the site's folder, not the `prg` folder the program lies in.
    EXPECT_EQ(recordingLauncher.waited[0].workingFolder, folder.path());
    // Still the one message from the first click.
    EXPECT_EQ(messages.boxTexts().size(), 1);
}

// The lending screen's host, scripted: every goods item is lent to M01 under B000123.
class LendingHost : public GoodsTileHost {
public:
    bool lend(const QString&, const QString&) override { return true; }
    bool takeBack(const QString&, const QString&, const QString&) override { return true; }
    // An empty answer plays the lost connection; lend and takeBack go on answering true, so the
    // failure can come only from here.
    std::optional<GoodsRow> goodsRow(const QString&) override
    {
        if (!connected)
            return std::nullopt;
        return GoodsRow{"M01", "B000123", "113.01.31", "投影機"};
    }
    std::optional<QString> memberName(const QString&) override { return u"王小明"_qs; }
    void refreshScreen() override { ++refreshes; }
    bool connected = true;
    int refreshes = 0;
};

TEST_F(UnusedClassesTest, AGoodsTileLendsAndTakesBackOnATouch)
{
    ToolsScreen* screen = openScreen();
    GoodsTile* tile = screen->ui.gobj1;
    // Hides the fixture's ScreenHost of the same name. The screen must be opened before this line
    // or through openScreen, which uses the fixture's.
    LendingHost host;
    click(tile->shape()); // no host: a touch does nothing
    tile->setHost(&host);
    click(tile->shape()); // no goods number: ignored
    EXPECT_EQ(host.refreshes, 0);

    // pgstatus true is the state in which a touch lends the item; prgb is the tile's colour as
    // red, green and blue in decimal.
    tile->setProperty("pgoodno", u"G001"_qs);
    tile->setProperty("pgstatus", true);
    tile->setProperty("prgb", u"200,230,255"_qs);
    // The checks below follow refresh, which brings the tile's look in line with its properties.
    tile->refresh();
    EXPECT_TRUE(tile->autoFillBackground());
    EXPECT_EQ(tile->palette().color(QPalette::Window), QColor(200, 230, 255));
    EXPECT_TRUE(tile->box(3)->isHidden());
    EXPECT_FALSE(tile->box(1)->isEnabled());

    // The first touch lends: pgstatus turns false, box 3 appears with the borrower and the colour
    // goes.
    click(tile->shape());
    EXPECT_EQ(host.refreshes, 1);
    EXPECT_FALSE(tile->property("pgstatus").toBool());
    // The number comes from goodsRow and the name from memberName, joined by a slash.
    EXPECT_EQ(tile->box(3)->text(), "M01/王小明");
    EXPECT_FALSE(tile->box(3)->isHidden());
    EXPECT_EQ(tile->caption(4)->text(), "有效止日:");
    EXPECT_FALSE(tile->autoFillBackground());

    // The same touch now takes the item back, because pgstatus is false; the borrower is cleared
    // and box 3 hides again.
    click(tile->shape());
    EXPECT_TRUE(tile->property("pgstatus").toBool());
    EXPECT_EQ(tile->property("pctmno").toString(), "");
    EXPECT_TRUE(tile->box(3)->isHidden());

    GoodsTile* overSql = screen->ui.gobjs1;
    // With no goods row to read, the touch must leave pgstatus as it was and tell the user,
    // although lend would have said yes.
    host.connected = false;
    overSql->setHost(&host);
    overSql->setProperty("pgoodno", u"G002"_qs);
    overSql->setProperty("pgstatus", true);
    click(overSql->shape());
    EXPECT_TRUE(overSql->property("pgstatus").toBool());
    EXPECT_EQ(messages.boxTexts(), QStringList{"無法建立通道,請重新進入系統"});
}

// The ordering screen's host, scripted: its page of item buttons as the last fill left it.
class OrderingHost : public GroupTileHost {
public:
    // Four buttons against the two rows counted below: the page has room to spare and two buttons
    // stay without an item.
    int itemButtonCount() override { return 4; }
    HostButtonStyle defaultStyle() override { return {"Sans", 10, 0xEEEEEE}; }
    void setCurrentDocument(const QString& document) override { current = document; }
    void rememberFirstRow(qint64) override {}
    QString orderLineText() override { return {}; }
    // Notes the kind of each count, which shows both the order of the touches and that a touch on
    // the caption asks for nothing.
    std::optional<int> countRows(GroupKind kind, const QString&) override
    {
        kinds.push_back(kind);
        return 2;
    }
    std::optional<std::vector<GroupItemRow>> firstRows(GroupKind, const QString&, int) override
    {
        // The same rows for either kind. The first brings its own colour and font, the second
        // leaves both blank.
        return std::vector<GroupItemRow>{{1, "少冰", 0, 0xFF0000, "Serif,14", 0}, {2, "去冰", 0, 0, {}, 0}};
    }
    // Keeps the latest page, so after two touches the checks see the second one.
    void showPage(const ItemPage& p) override { page = p; }
    QString current;
    std::vector<GroupKind> kinds;
    ItemPage page;
};

TEST_F(UnusedClassesTest, AGroupTileFillsItsHostsPageAndSinksWhenItsCaptionIsClicked)
{
    // Set before the screen opens, so the tiles find the mark from the start.
    settings.setMark(u"6", 55, 1, u"1");
    ToolsScreen* screen = openScreen();
    OrderingHost host;
    FlavourGroupTile* flavours = screen->ui.gmenubtno1;
    SetMealGroupTile* meals = screen->ui.gmenubtnp1;
    EXPECT_EQ(flavours->lineWidth(), 3);
    flavours->setHost(&host);
    meals->setHost(&host);
    flavours->setProperty("pvxgsno", u"F01"_qs);
    meals->setProperty("pvxgsno", u"S01"_qs);
    flavours->gname()->setText(u"冰塊"_qs);

    // The caption only sinks the frame; the host is not asked for rows until the shape is touched.
    click(flavours->gname());
    EXPECT_EQ(flavours->frameShadow(), QFrame::Sunken);
    EXPECT_TRUE(host.kinds.empty());

    click(flavours->shape());
    click(meals->shape());
    EXPECT_EQ(host.kinds, (std::vector<GroupKind>{GroupKind::Flavours, GroupKind::SetMeals}));
    // Trimmed because the number may reach the host padded with blanks. S01 is left since the set
    // meal tile was touched last.
    EXPECT_EQ(host.current.trimmed(), "S01");
    // The page has an entry for each of the host's four buttons, not just for the two rows.
    ASSERT_EQ(host.page.buttons.size(), 4u);
    EXPECT_EQ(host.page.buttons[0].caption, "少冰");
    EXPECT_EQ(host.page.buttons[0].mode, 2);
    // The name is the part of "Serif,14" before the comma; the host's default would have been
    // Sans.
    EXPECT_EQ(host.page.buttons[0].fontName, "Serif"); // 6:55 is '1'
    // Two rows fit on four buttons, so there is nothing to page to.
    EXPECT_FALSE(host.page.pageButtonShown);
}

TEST_F(UnusedClassesTest, Screenshots)
{
    // The pictures are made only on request; an ordinary run skips this test.
    const QString folderName = qEnvironmentVariable("DERURIRO_SCREENSHOTS");
    if (folderName.isEmpty())
        GTEST_SKIP() << "set DERURIRO_SCREENSHOTS to a folder";
    const QDir out(folderName);
    // A help table with the single topic CH07, which showTopic looks up below. The table and its
    // memo file both have to be in the folder by then.
    const HelpTableFile file = helpTableFile({{"CH07", "公告欄", "公告欄的用法:\n1. 按新增輸入公告內容。\n2. 按存檔。", 7}});
    folder.write("helpzv.dbf", file.table);
    folder.write("helpzv.fpt", file.memo);
    for (const bool english : {false, true}) {
        const QString language = english ? u"en"_qs : u"zh"_qs;
        setEnglish(english);
        open = OpenScreens{};
        ToolsScreen* screen = openScreen();
        auto& ui = screen->ui;
        ui.lbox1->addItems({u"第一項"_qs, u"第二項"_qs, u"第三項"_qs});
        // The screen is neither adding nor editing, so the slider does not write its value; the
        // text is set by hand to match.
        ui.getslider1->slider()->setValue(35);
        ui.getslider1->getKey()->textBox()->setText(u"35"_qs);
        ui.gobj1->setProperty("pgoodno", u"G001"_qs);
        ui.gobj1->setProperty("pgoodname", u"投影機"_qs);
        ui.gobj1->setProperty("pctmno", u"M01"_qs);
        ui.gobj1->setProperty("pctmname", u"王小明"_qs);
        ui.gobj1->setProperty("pbedate", u"113.01.31"_qs);
        // The properties are set first and shown by one refresh at the end.
        ui.gobj1->refresh();
        ui.gobjs1->setProperty("pgoodno", u"G002"_qs);
        ui.gobjs1->setProperty("pgoodname", u"筆記型電腦"_qs);
        ui.gobjs1->setProperty("pgstatus", true);
        ui.gobjs1->setProperty("prgb", u"200,230,255"_qs);
        ui.gobjs1->refresh();
        ui.gmenubtno1->gname()->setText(u"冰塊與甜度"_qs);
        ui.gmenubtnp1->gname()->setText(u"套餐飲料"_qs);
        // Fixed sizes, so that the pictures of the two languages can be laid side by side.
        area.resize(1060, 720);
        area.show();
        screen->window()->resize(1020, 680);
        // Lets the layout and painting finish before the picture is taken.
        QTest::qWait(200);
        area.grab().save(out.filePath(u"tools_"_qs + language + u".png"_qs));

        // showCalendar returns only after its window closes, so the picture is taken in the
        // callback, and whileModal then closes the window.
        whileModal([&] { ui.fhelp1->showCalendar(); },
                   [&](QWidget* window) { window->grab().save(out.filePath(u"calendar_"_qs + language + u".png"_qs)); });
        ui.fhelp1->ptopic = u"CH07"_qs;
        whileModal([&] { ui.fhelp1->showTopic(); },
                   [&](QWidget* window) {
                       // Runs events inside the callback; whileModal has stopped its timer by
                       // then, so the callback is not entered twice.
                       QTest::qWait(100);
                       window->grab().save(out.filePath(u"help_topic_"_qs + language + u".png"_qs));
                   });
        screen->StdScreen::release();
        // Gives the release time to be carried out before the next language opens its screen.
        QTest::qWait(50);
    }
}

} // namespace
} // namespace deruriro::framework::testing
