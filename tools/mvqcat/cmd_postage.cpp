// mvqcat postage VALUE --area ... --delivery ... [--dealer] [--other-goods]:
// the postage estimate for an order value, as the shopping list computes it.
#include "commands.h"
#include "orders/postage.h"
#include "output.h"

#include <cstdio>
#include <optional>

namespace mvqcat {
namespace {

// Printed for any argument error, including a missing --area or --delivery.
constexpr const char *kUsage = "usage: mvqcat postage VALUE --area germany|eu|non-eu|outside|none "
                               "--delivery airmail|surface|both|none [--dealer] [--other-goods]";

// A non-negative amount with a decimal point and at most two decimals.
std::optional<mvq::Cents> amountCents(const std::string &text) {
    // Leading digits are read as euros, then an optional "." with at most two digits as cents. A
    // single decimal is scaled by ten, so "36.7" and "36.70" both give 3670. A third decimal or
    // any other trailing character leaves i short of the end and is refused. "5." gives 500, ".5"
    // gives 50, and "." alone has no digits and fails.
    mvq::Cents euros = 0;
    std::size_t i = 0;
    bool digits = false;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        // Long digit strings are refused once the euro part has passed 10^18.
        if (euros > 1'000'000'000'000'000)
            return std::nullopt;
        euros = euros * 10 + (text[i] - '0');
        digits = true;
    }
    mvq::Cents cents = 0;
    if (i < text.size() && text[i] == '.') {
        ++i;
        int decimals = 0;
        for (; i < text.size() && text[i] >= '0' && text[i] <= '9' && decimals < 2; ++i, ++decimals) {
            cents = cents * 10 + (text[i] - '0');
            digits = true;
        }
        if (decimals == 1)
            cents *= 10;
    }
    if (!digits || i != text.size())
        return std::nullopt;
    return euros * 100 + cents;
}

} // namespace

int runPostage(const Arguments &args) {
    std::optional<mvq::Cents> value;
    std::string area, delivery;
    mvq::PostageChoice choice;
    int otherGoods = 0;
    // --area and --delivery take the next argument. As the last argument they fall through to the
    // usage error. The first argument without "--" is the value, and a second one is a usage
    // error. A repeated --area or --delivery keeps the last value given.
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string &a = args[i];
        if (a == "--area" && i + 1 < args.size())
            area = args[++i];
        else if (a == "--delivery" && i + 1 < args.size())
            delivery = args[++i];
        else if (a == "--dealer")
            choice.dealer = true;
        else if (a == "--other-goods")
            otherGoods = 1;
        else if (!a.starts_with("--") && !value) {
            value = amountCents(a);
            if (!value) {
                reportError("postage: VALUE must be an amount such as 36.70");
                return 64;
            }
        } else {
            reportError(kUsage);
            return 64;
        }
    }
    // Both options are required, because the empty default matches no known word. "none" is
    // accepted but sets none of the area flags (or, for --delivery, neither delivery flag).
    const bool areaKnown =
        area == "germany" || area == "eu" || area == "non-eu" || area == "outside" || area == "none";
    const bool deliveryKnown =
        delivery == "airmail" || delivery == "surface" || delivery == "both" || delivery == "none";
    if (!value || !areaKnown || !deliveryKnown) {
        reportError(kUsage);
        return 64;
    }
    choice.germany = area == "germany";
    choice.europeEU = area == "eu";
    choice.europeNonEU = area == "non-eu";
    choice.outsideEurope = area == "outside";
    // "both" sets airmail and surface together.
    choice.airmail = delivery == "airmail" || delivery == "both";
    choice.surface = delivery == "surface" || delivery == "both";
    const mvq::Cents postage = mvq::computePostage(*value, choice, otherGoods);
    // The cents are printed as euros with two decimals; for example, 3670 prints "36.70".
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%lld.%02lld\n", static_cast<long long>(postage / 100),
                  static_cast<long long>(postage % 100));
    return writeOut(buffer) ? 0 : 1;
}

} // namespace mvqcat
