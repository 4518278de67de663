// Every position of the settings strings the program reads or writes, named once: its set, first
// position and width (Big5 bytes), the kind of value it holds, what a blank stands for, and what it
// means. Readers name an entry (`Settings::character(Mark::ShiftMode)`), never a number, so a
// position is typed in one place only. Two entries share bytes only where the system gives the same
// bytes two readings (a one-character switch inside a wider text); no two share set, position and
// width.
#pragma once
#include <QString>

#include <array>
#include <cstdint>
#include <span>

namespace deruriro::core {

class Settings;

enum class MarkKind : std::uint8_t {
    Option, // one character: the chosen option's index from '0'
    Digit,  // one digit, a count (decimals)
    Check,  // one character: '1' on, anything else off
    Switch, // one character set only through the parameter console: on when '!'
    Number, // a number written in `width` characters
    Text,   // `width` characters as entered: names, codes, paths, prefixes, times
};

// In the order of the catalogue's table; the entries of one set stand together, by position.
enum class Mark : std::uint16_t {
    // --- set 1
    NoReindexAfterVersionChange,
    RenumberLinesAfterDelete,
    NoBrowseButton,
    DateFormat,
    StatusBar,
    CloseEveryFileAtEnd,
    PasswordControl,
    SpreadsheetRowsPerPage,
    FileOutputKind,
    PageSetupDialog,
    LookupsByQuery,
    NullsAsBlanks,
    FailedServerSaveKeepsInputs,
    ServerDeleteOnlyMarks,
    SpreadsheetVisible,
    AskPageRange,
    LookupUpperCase,
    ServerTransactionAttempts,
    OwnPrinterSetup,
    PrinterSettingsIntoLayouts,
    ServerLookupRetries,
    ChangeLog,
    PhrasePicker,
    SnapshotComparisonShown,
    NoExportButton,
    NoAdjustButtons,
    PageCountMethod,
    NoContinueQuestion,
    TouchSecondScreen,
    TouchSecondScreenOff,
    LateBeyondCap,
    PunchNumbering,
    PunchPrefix,
    LeaveApprovedOnly,
    TempCardNumbering,
    TempCardPrefix,
    OutsidePrefix,
    OutsideNumbering,
    ParameterQuantityDecimals,
    ParameterPriceDecimals,
    ParameterAmountDecimals,
    ScheduleNumbering,
    SchedulePrefix,
    BatchNumbering,
    BatchPrefix,
    ShiftMode,
    LateEarlyToPayroll,
    AbsenceField,
    PayrollTransferPrefix,
    DailyReportRuled,
    OvertimeNumbering,
    OvertimePrefix,
    QuantityDecimals,
    PriceDecimals,
    AmountDecimals,
    ShiftChangeNumbering,
    ShiftChangePrefix,
    LeaveNumbering,
    LeavePrefix,
    DayDecimals,
    HourDecimals,
    OtherCategory1Name,
    OtherCategory2Name,
    DayListHobbies,
    EraseDownloadAfterImport,
    SeniorityShown,
    DownloadWaitSeconds,
    PayrollLinked,
    OvertimeClass1Hours,
    OvertimeClass2Hours,
    OvertimeClass3Hours,
    CustomClockLayout,
    ClockCardStart,
    ClockCardWidth,
    ClockYearStart,
    ClockMonthStart,
    ClockDayStart,
    ClockHourStart,
    ClockMinuteStart,
    LatePayItem,
    KeepNoonReturn,
    ClockYearDigits,
    ClockWesternYear,
    EarlyPayItem,
    CompLeaveField,
    DayListYearLeave,
    PayrollPathStart,
    TouchCostSource,
    HoursPerDay,
    ClockDownloadProgram,
    TouchPriceLevel,
    DownloadFolder,
    DownloadProgram,
    DownloadFile,
    TouchDisplayLayout,
    DaysPerYear,
    DaysPerMonth,
    // --- set 2
    RecordDateOnSave,
    ClockPositionStart,
    TouchWeighingScaleKind,
    ClockPositionWidth,
    DesignatedClock,
    DesignatedClockPosition,
    TypedComputedColumns,
    FlexibleLeaveNoonRest,
    FlexibleReportTimes,
    OutsideDayNoonRest,
    ImportIncompleteDays,
    IncompletePlaceholder,
    OutsideTimesByShift,
    PayrollPathRest,
    LateEarlyReduceDays,
    DailyReportLeaveInHours,
    TimesFromSchedule,
    RestFromSchedule,
    AddCrossNightDays,
    TouchHolderStandardCost,
    TouchMemberPricing,
    TouchAskQuantity,
    // --- set 3
    CustomLeave1Name,
    CustomLeave1InUse,
    CustomLeave2Name,
    CustomLeave2InUse,
    CustomLeave3Name,
    CustomLeave3InUse,
    CustomLeave4Name,
    CustomLeave4InUse,
    CustomLeave5Name,
    CustomLeave5InUse,
    CustomLeave6Name,
    CustomLeave6InUse,
    LeaveHoursBasis,
    OneDayScheduleDocument,
    OutsideOneEmployee,
    TouchPoleDisplay,
    TouchLabelFontSize,
    TouchPriceMode,
    TouchNotDiscountable,
    TouchInvoiceByTaxFlags,
    // --- set 4
    TouchPoleDisplayMenu,
    TouchPoleLayoutMenu,
    TouchPriceModeServer,
    TouchPoleDisplayServer,
    TouchLineEditServer,
    TouchTaxRateFromDocument,
    // --- set 5
    SoftwareClockModule,
    ApprovalModule,
    FlexibleHoursModule,
    SchedulingWizardModule,
    WizardPeriod,
    WizardRestMark,
    WizardLeaveMark,
    OutsideApprovedOnly,
    OvertimeApproval,
    LeaveApprover1,
    LeaveApprover2,
    LeaveApprover3,
    LeaveApprover4,
    LeaveApprover5,
    OutsideApprover1,
    OutsideApprover2,
    OutsideApprover3,
    OutsideApprover4,
    OutsideApprover5,
    OvertimeApprover1,
    OvertimeApprover2,
    TouchTicketPeople,
    OvertimeApprover3,
    OvertimeApprover4,
    OvertimeApprover5,
    ApproverBox,
    ApprovalNoticeMail,
    MailModule,
    MailWindowShown,
    TouchCombinationBarcode,
    TouchBarcodeGoodsStart,
    TouchBarcodeGoodsLength,
    TouchBarcodePriceStart,
    TouchBarcodePriceLength,
    TouchBarcodeRemarkStart,
    TouchBarcodeRemarkLength,
    TouchCommissionByGoods,
    TouchFlavours,
    TouchFlavoursOff,
    TouchInvoiceTaxRate,
    TouchCommissionSplit,
    // --- set 6
    TouchPriceRule,
    TouchAfterTouchAction,
    TouchAccumulate,
    TouchStandardCost,
    TouchTaxByGoods,
    TouchOwnButtonStyles,
    TouchPoleDisplayProcess,
    TouchPoleLayoutProcess,
    TouchPoleDisplayRental,
    TouchPoleLayoutRental,
    TouchSecondScreenInUse,
    TouchAfterTouchRental,
    TouchSecondScreenLines,
    TouchAccumulateSales,
    TouchTaxByGoodsSales,
    TouchPriceRuleSales,
    TouchPoleNameServer,
    TouchPoleLayoutServer,
    TouchPoleWidthServer,
    TouchPoleName,
    TouchPoleLayout,
    TouchPoleWidth,
    // --- set 7
    TouchBomChoice,
    TouchExpandComponents,
    TouchLineEdit,
    TouchServiceCharge,
    TouchVerificationScreen,
    TouchTableAmountShown,
    TouchTableFace,
    TouchPoleNameMenu,
    // --- set 8
    TouchRowStyles,
    TouchRowBackColours,
    TouchRowFonts,
    TouchCustomerDiscount,
    TouchTableTimeWarning,
    TouchTableTimeAlarm,
    TouchTimedSale,
    TouchTimedPromotion,
    TouchQuantityPromotion,
    TouchAmountPromotion,
    TouchCombinationPromotion,
    TouchVerificationOpen,
    TouchSecondScreenDetail,
    TouchPoleLayoutMenuButton,
    TouchPoleWidthMenuButton,
    // --- set 9
    TransferBasePayMonthly,
    TransferBasePayDaily,
    TransferBasePayHourly,
    TransferBasePayPiece,
    TransferLabourItem,
    TransferHealthItem,
    TransferTaxItem,
    TransferBonusItem,
    TransferRebuildItems,
    TransferAmountsTaken,
    TransferPrintDestination,
    TouchTimedPromotions,
    TouchQuantityPromotions,
    TouchQuantityBreakServer,
    TouchQuantityBreak,
    TouchAccumulateGoods,
    TouchSafetyStockWarning,
    // --- set 0
    TouchWeighingScaleTries,
    TouchCurrency,
    TouchOwnCurrency,
    TouchTerminalByMachine,
    English,
    KeyboardLayouts,
    TouchDigitDisplayPrice,
    TouchWeighing,
    TouchScaleInUse,
    TouchScaleKind,
    TouchScaleTries,
    // --- set a
    TouchPromotionOverridesPreset,

    Count
};

struct MarkEntry {
    Mark mark;
    char16_t set;           // '1' to '9', '0', 'a' to 'j'
    int position;           // from 1
    int width;              // Big5 bytes
    MarkKind kind;
    const char16_t* fallback; // what a blank stands for where the system gives a value ("365"); else ""
    const char16_t* meaning;

    QString setName() const { return QString(QChar(set)); }
};

const MarkEntry& markEntry(Mark mark);
// Every entry, in the order of `Mark`.
std::span<const MarkEntry> markCatalogue();

// Entries that come in rows of the same kind.
inline constexpr std::array<Mark, 6> kCustomLeaveNames{Mark::CustomLeave1Name, Mark::CustomLeave2Name,
                                                       Mark::CustomLeave3Name, Mark::CustomLeave4Name,
                                                       Mark::CustomLeave5Name, Mark::CustomLeave6Name};
inline constexpr std::array<Mark, 6> kCustomLeaveInUse{Mark::CustomLeave1InUse, Mark::CustomLeave2InUse,
                                                       Mark::CustomLeave3InUse, Mark::CustomLeave4InUse,
                                                       Mark::CustomLeave5InUse, Mark::CustomLeave6InUse};
inline constexpr std::array<Mark, 5> kLeaveRoute{Mark::LeaveApprover1, Mark::LeaveApprover2, Mark::LeaveApprover3,
                                                 Mark::LeaveApprover4, Mark::LeaveApprover5};
inline constexpr std::array<Mark, 5> kOutsideRoute{Mark::OutsideApprover1, Mark::OutsideApprover2,
                                                   Mark::OutsideApprover3, Mark::OutsideApprover4,
                                                   Mark::OutsideApprover5};
inline constexpr std::array<Mark, 5> kOvertimeRoute{Mark::OvertimeApprover1, Mark::OvertimeApprover2,
                                                    Mark::OvertimeApprover3, Mark::OvertimeApprover4,
                                                    Mark::OvertimeApprover5};

// The payroll data path, the one setting kept in two places: 1:320(10) and 2:20(20), each without
// its surrounding blanks, joined.
QString payrollDataPath(const Settings& settings);

} // namespace deruriro::core
