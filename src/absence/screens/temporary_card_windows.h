// The windows around the temporary-card documents: the pick window `seektpcard` of every input that
// takes a document number, the search dialog `tpcfmt` with its line list `looktpcard`, and the
// report `pdtpcard` with its number, employee and receive-date ranges. The search answers a number,
// or a cancel; the report prints one list or one report per document (absence/temporary_card_lists.h).
#pragma once
#include "framework/screens/std_screen.h"
#include "framework/search_answer.h"
#include "output/screens/report_screen.h"
#include "personnel/screens/choice_list.h"
#include "personnel/screens/seek_windows.h"

#include <QCheckBox>
#include <QLineEdit>

#include <memory>

namespace Ui {
class Tpcfmt;
class Pdtpcard;
}

namespace deruriro::absence {

struct CardLineSearch;
struct CardReportSelection;

// "臨時卡領用單號選擇視窗": the documents from the value handed in on.
personnel::SeekWindowConfig seektpcardConfig();

// "臨時卡資料瀏覽視窗": the lines the search found; choosing one answers its document.
personnel::ChoiceList* cardLineList(framework::ScreenHost& host, db::RowSet& lines);

// "臨時卡領用資料查詢視窗".
class CardSearch : public framework::StdScreen {
    Q_OBJECT
public:
    explicit CardSearch(framework::ScreenHost& host);
    ~CardSearch() override;

    void ok();
    void cancel();
    const framework::SearchAnswer& result() const { return result_; }
    QString answer() const override { return framework::searchAnswerText(result_); }

    QLineEdit* numberBox() const;
    QLineEdit* employeeBox() const;
    QLineEdit* cardBox() const;
    QLineEdit* dateFrom() const;
    QLineEdit* dateTo() const;
    QString employeeName() const;

private:
    void followCriteria();
    void employeeLeft();

    std::unique_ptr<Ui::Tpcfmt> ui_;
    db::DataSession session_;
    framework::SearchAnswer result_;
};

// Opens the search modally over `parent` and gives its answer.
framework::SearchAnswer openCardSearch(framework::ScreenHost& host, QWidget* parent);

// "臨時卡領用明細表列印".
class CardReportScreen : public output::ReportScreen {
    Q_OBJECT
public:
    explicit CardReportScreen(framework::ScreenHost& host);
    ~CardReportScreen() override;

    // What the inputs hold, once their dates read; nothing (the reason said) when one does not.
    std::optional<CardReportSelection> selection();
    void runbtn(int mode, int first, int last, const QString& exportProgram) override;

    QLineEdit* numberFrom() const;
    QLineEdit* numberTo() const;
    QLineEdit* employeeFrom() const;
    QLineEdit* employeeTo() const;
    QLineEdit* dateFrom() const;
    QLineEdit* dateTo() const;
    QCheckBox* perDocumentBox() const;

private:
    std::unique_ptr<Ui::Pdtpcard> ui_;
};

} // namespace deruriro::absence
