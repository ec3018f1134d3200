#include "platform/money.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "platform/number.h"
#include "platform/text.h"

namespace plat {

// A figure beyond any amount the program handles (a damaged cell of three
// hundred digits) is held at ten thousand billion, so that its cents and
// the sums made with them stay within a long long.
constexpr double kLargest = 1e13;

Money Money::rounded(double euros) {
    if (!std::isfinite(euros)) return Money();
    return from_cents(round_cents(std::clamp(euros, -kLargest, kLargest)));
}

std::optional<Money> Money::italian(std::string_view text) {
    const std::optional<double> v = italian_number(text);
    if (!v) return std::nullopt;
    return rounded(*v);
}

Money Money::italian_or_zero(std::string_view text) { return italian(text).value_or(Money()); }

Money Money::cell(std::string_view text) {
    const std::string t = trim(text);
    if (const auto m = italian(t)) return *m;
    return leading(t);
}

std::optional<Money> Money::typed(std::string_view text, bool allow_negative) {
    const std::optional<double> v = typed_amount(text, allow_negative);
    if (!v) return std::nullopt;
    return rounded(*v);
}

Money Money::leading(std::string_view text) { return rounded(leading_number(text)); }

Money Money::whole_units_of(std::string_view text) { return rounded(plat::whole_units(text)); }

Money Money::whole_units() const {
    const long long units = (std::llabs(cents_) + 50) / 100 * 100;
    return from_cents(cents_ < 0 ? -units : units);
}

std::string Money::text() const { return format_amount(euros()); }

}  // namespace plat
