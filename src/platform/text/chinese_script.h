// Traditional and simplified Chinese characters, one into the other, by ICU's transliterators
// ("Hant-Hans", "Hans-Hant"). Characters without another form, and everything that is not Chinese,
// pass unchanged. Safe to call from any thread.
#pragma once
#include <QString>
#include <QStringView>

namespace deruriro::text {

// "員工資料" -> "员工资料".
QString toSimplified(QStringView s);
// "员工资料" -> "員工資料".
QString toTraditional(QStringView s);

} // namespace deruriro::text
