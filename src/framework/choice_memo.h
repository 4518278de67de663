// The choice memos an ordering screen keeps of an item's options and set-meal items: a run of
// entries, each a comma and the 30-character choice key (chosenEntry: the group in 20, the item's
// key right-aligned in 10), a set-meal entry followed by its quantity right-aligned in 5. Nothing
// stands before the first entry or after the last, so a memo that is not empty starts with a comma.
// Positions and widths are Big5 bytes; a key is found as plain text anywhere in the memo.
#pragma once
#include <QString>
#include <QStringView>

namespace deruriro::framework {

inline constexpr int kChoiceKeyWidth = 30;
inline constexpr int kChoiceQuantityWidth = 5;
// The largest quantity the five characters hold.
inline constexpr int kMaxChoiceQuantity = 99999;

// Whether the key occurs in the memo (an empty memo holds nothing).
bool memoHolds(QStringView memo, QStringView key);
// The number in the five characters after the key's first occurrence; 0 when the key is absent.
double memoQuantity(QStringView memo, QStringView key);

// Options: the memo with "," and the key appended unless the key already occurs; and the memo
// without "," and the key wherever they occur.
QString withOption(const QString& memo, const QString& key);
QString withoutOption(const QString& memo, const QString& key);

// Set-meal items: the memo with the key's quantity, rewritten in place at its first occurrence, or
// a new entry at the end; and the memo without the entry of the key's first occurrence (the comma
// before it, the key and its quantity). `quantity` is a whole number of at most five characters.
QString withSetMealQuantity(const QString& memo, const QString& key, int quantity);
QString withoutSetMealItem(const QString& memo, const QString& key);

} // namespace deruriro::framework
