// The windows that serve the punch record screen: the pick window `seekbrc` of the number boxes,
// the search dialog `brcfmt` with its browse lists `lookbrcard` (documents) and `lookbrcardi`
// (punch lines), and the file prompt `brcardfl` of the punch import. Each answers a number, blank
// or "NOSHOW", as the punch record screen takes it.
#pragma once
#include "framework/screens/pick_window.h"
#include "framework/screens/show_grid.h"
#include "framework/screens/std_screen.h"

#include <functional>
#include <memory>
#include <optional>

namespace Ui {
class BrcSearch;
class BrcardFile;
}

namespace deruriro::framework {
class ChkBox;
}

namespace deruriro::punches {

// "員工刷卡資料選擇視窗": the documents from the typed number on, in number order.
class SeekBrc : public framework::PickWindow {
    Q_OBJECT
public:
    explicit SeekBrc(framework::ScreenHost& host);
};

// "刷卡記錄瀏覽視窗": the documents or the punch lines found; choosing a row answers its
// document's number, the cancel "NOSHOW".
class LookBrcard : public framework::StdScreen {
    Q_OBJECT
public:
    LookBrcard(framework::ScreenHost& host, db::RowSet& found, bool lines);
    framework::ShowGrid* showGrid() const { return grid_; }
    QString answer() const override { return answer_; }

private:
    framework::ShowGrid* grid_;
    QString answer_ = QStringLiteral("NOSHOW");
};

// "刷卡記錄查詢視窗": a number, answered as it stands; or, with the number blank, the documents of
// an import period, or with "查詢明細" the lines of a punch period, employee range and card.
class BrcSearch : public framework::StdScreen {
    Q_OBJECT
public:
    explicit BrcSearch(framework::ScreenHost& host);
    ~BrcSearch() override;

    QString answer() const override { return answer_; }
    void ok();
    void cancel();

    QWidget* numberBox() const;
    framework::ChkBox* linesBox() const;
    QLineEdit* periodFrom() const;
    QLineEdit* periodTo() const;
    QLineEdit* employeeFrom() const;
    QLineEdit* employeeTo() const;
    QLineEdit* cardBox() const;
    QString periodCaption() const;

private:

    std::unique_ptr<Ui::BrcSearch> ui_;
    db::DataSession session_;
    QString answer_; // cancel leaves it as the caller set it: blank
};

// "出勤刷卡資料匯入處理": the path of the clock file to import.
class BrcardFile : public framework::StdScreen {
    Q_OBJECT
public:
    explicit BrcardFile(framework::ScreenHost& host);
    ~BrcardFile() override;

    QString answer() const override { return answer_; }
    void ok();
    void cancel();
    void browse();
    QLineEdit* pathBox() const;

    // The system's file-open dialog; tests put their own (an empty path: cancelled).
    std::function<QString()> chooseFile;

private:
    std::unique_ptr<Ui::BrcardFile> ui_;
    QString answer_ = QStringLiteral("NOSHOW");
};

} // namespace deruriro::punches
