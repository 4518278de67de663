// The amount of one rebuilt pay item of an incoming employee, by the first three characters of its
// code: the base pay for a base-pay code, the full-attendance bonus when earned, the premiums of the
// employee's insured amounts (an exact grade), the tax withheld from the base pay by dependants, and
// for any other code the item's default amount. A later matching test replaces an earlier one; what
// no row gives is 0.
#pragma once
#include "platform/db/database.h"
#include "unreached/transfer_options.h"

#include <QString>

#include <array>
#include <map>
#include <vector>

namespace deruriro::unreached {

// The rows pricing reads: the grades, the tax brackets in line-number order, whether an item is
// computed by a formula of its own, and the items' default amounts (the first row of each code).
struct PricingTables {
    struct Labour {
        double insured = 0, premium = 0;
    };
    struct Health {
        double insured = 0;
        std::array<double, 6> cost{}; // with 0 .. 5 dependants
    };
    struct Tax {
        double down = 0, up = 0;
        std::array<double, 12> cost{}; // with 0 .. 11 dependants
    };
    std::vector<Labour> labour;
    std::vector<Health> health;
    std::vector<Tax> tax;
    std::map<QString, bool> ownFormula;     // by trimmed item code
    std::map<QString, double> defaultPrice; // likewise

    static db::Result<PricingTables> load(db::Database& db);
};

struct PricedEmployee {
    double salaryb = 0, laboinsu = 0, healinsu = 0, people1 = 0, people2 = 0, allbon = 0;
    bool allpre = false;
};

double priceEntry(const QString& sitemno, const PricedEmployee& employee, const TransferOptions& options,
                  const PricingTables& tables);

} // namespace deruriro::unreached
