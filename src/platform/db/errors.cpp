/*
 * Builds the data layer's Error values, one per situation. Each function fills three members in
 * the same order: the kind that callers branch on, a message for the user, and the bare field,
 * view or technical detail. The message is looked up through the translator when the function
 * runs, under the one context "db::errors", so its wording follows the translation installed at
 * that moment. The functions share no state and can be called in any order.
 */
#include "platform/db/errors.h"


#include <QCoreApplication>

namespace deruriro::db {

} // namespace deruriro::db

namespace deruriro::db::errors {

Error wrongType(const QString& field)
{
    return {ErrorKind::BadValue,
            QCoreApplication::translate("db::errors", "欄位 %1 資料型態不符").arg(field),
            field};
}

Error overflow(const QString& field)
{
    return {ErrorKind::BadValue,
            QCoreApplication::translate("db::errors", "欄位 %1 數值溢位").arg(field),
            field};
}

Error badNumber(const QString& field)
{
    return {ErrorKind::BadValue,
            QCoreApplication::translate("db::errors", "欄位 %1 數值不正確").arg(field),
            field};
}

Error badDate(const QString& field)
{
    return {ErrorKind::BadValue,
            QCoreApplication::translate("db::errors", "欄位 %1 日期不正確").arg(field),
            field};
}

Error conflict(const QString& view)
{
    return {ErrorKind::Conflict,
            QCoreApplication::translate("db::errors", "資料已被其他使用者修改(%1)")
                .arg(view),
            view};
}

Error rowGone(const QString& view)
{
    return {ErrorKind::RowGone,
            QCoreApplication::translate("db::errors", "資料已被其他使用者刪除(%1)")
                .arg(view),
            view};
}

Error busy(const QString& detail)
{
    // The detail stays out of the message here, unlike in engine(), so it reaches only code that
    // reads the third member.
    return {ErrorKind::Busy,
            QCoreApplication::translate("db::errors", "資料庫忙碌中,請稍後再試"),
            detail};
}

Error engine(const QString& detail)
{
    return {ErrorKind::Engine,
            QCoreApplication::translate("db::errors", "資料庫錯誤: %1").arg(detail), detail};
}

Error definition(const QString& detail)
{
    return {ErrorKind::Definition,
            QCoreApplication::translate("db::errors", "資料定義錯誤: %1").arg(detail),
            detail};
}

Error noCurrentRow(const QString& view)
{
    // Shares BadValue with the field errors, but the third member names a view, so the kind alone
    // does not tell which of the two it is.
    return {ErrorKind::BadValue,
            QCoreApplication::translate("db::errors", "%1 沒有目前記錄").arg(view), view};
}

Error transactionEnded()
{
    return {ErrorKind::Engine,
            QCoreApplication::translate("db::errors", "資料庫已中止交易,資料未寫入"),
            u"write after the engine ended the transaction"_qs};
}

Error notStored(const QString& detail)
{
    return {ErrorKind::Engine,
            QCoreApplication::translate("db::errors", "存檔時與資料庫伺服器的連線中斷,資料未存入"),
            detail};
}

Error outcomeUnknown(const QString& detail)
{
    // Has a kind of its own, where notStored() is a plain Engine error: the user must first look
    // up whether the data arrived, since entering it again could store it twice.
    return {ErrorKind::OutcomeUnknown,
            QCoreApplication::translate("db::errors", "存檔時與資料庫伺服器的連線中斷,無法確認資料是否已存入,請查詢確認後再處理"),
            detail};
}

} // namespace deruriro::db::errors
