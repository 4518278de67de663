#include "platform/db/errors.h"

namespace deruriro::db::errors {

Error wrongType(const QString& field)
{
    return {ErrorKind::BadValue, QStringLiteral("欄位 %1 資料型態不符").arg(field),
            QStringLiteral("Field %1: wrong data type").arg(field), field};
}

Error overflow(const QString& field)
{
    return {ErrorKind::BadValue, QStringLiteral("欄位 %1 數值溢位").arg(field),
            QStringLiteral("Field %1: numeric overflow").arg(field), field};
}

Error badNumber(const QString& field)
{
    return {ErrorKind::BadValue, QStringLiteral("欄位 %1 數值不正確").arg(field),
            QStringLiteral("Field %1: invalid number").arg(field), field};
}

Error badDate(const QString& field)
{
    return {ErrorKind::BadValue, QStringLiteral("欄位 %1 日期不正確").arg(field),
            QStringLiteral("Field %1: invalid date").arg(field), field};
}

Error conflict(const QString& view)
{
    return {ErrorKind::Conflict, QStringLiteral("資料已被其他使用者修改(%1)").arg(view),
            QStringLiteral("The record was changed by another user (%1)").arg(view), view};
}

Error rowGone(const QString& view)
{
    return {ErrorKind::RowGone, QStringLiteral("資料已被其他使用者刪除(%1)").arg(view),
            QStringLiteral("The record was deleted by another user (%1)").arg(view), view};
}

Error busy(const QString& detail)
{
    return {ErrorKind::Busy, QStringLiteral("資料庫忙碌中,請稍後再試"),
            QStringLiteral("The database is busy, please try again later"), detail};
}

Error engine(const QString& detail)
{
    return {ErrorKind::Engine, QStringLiteral("資料庫錯誤: %1").arg(detail),
            QStringLiteral("Database error: %1").arg(detail), detail};
}

Error definition(const QString& detail)
{
    return {ErrorKind::Definition, QStringLiteral("資料定義錯誤: %1").arg(detail),
            QStringLiteral("Data definition error: %1").arg(detail), detail};
}

Error noCurrentRow(const QString& view)
{
    return {ErrorKind::BadValue, QStringLiteral("%1 沒有目前記錄").arg(view),
            QStringLiteral("%1 has no current record").arg(view), view};
}

Error transactionEnded()
{
    return {ErrorKind::Engine, QStringLiteral("資料庫已中止交易,資料未寫入"),
            QStringLiteral("The database ended the transaction; nothing was written"),
            QStringLiteral("write after the engine ended the transaction")};
}

Error notStored(const QString& detail)
{
    return {ErrorKind::Engine, QStringLiteral("存檔時與資料庫伺服器的連線中斷,資料未存入"),
            QStringLiteral("The connection to the database server was lost while saving; nothing was stored"), detail};
}

Error outcomeUnknown(const QString& detail)
{
    return {ErrorKind::OutcomeUnknown,
            QStringLiteral("存檔時與資料庫伺服器的連線中斷,無法確認資料是否已存入,請查詢確認後再處理"),
            QStringLiteral("The connection to the database server was lost while saving; whether the data were stored "
                           "cannot be told. Look them up before saving again"),
            detail};
}

} // namespace deruriro::db::errors
