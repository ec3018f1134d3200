#include "platform/money.h"

#include <algorithm>
#include <charconv>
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

namespace {

// A figure as the program writes one (digits, perhaps marked in thousands,
// then a comma and one or two decimals or none) read at once into its
// cents; nullopt for any other text. Where it answers, the lax Italian
// reading of the same text gives the same cents.
std::optional<long long> cents_as_written(std::string_view text) {
    const std::size_t comma = text.find(',');
    const std::string_view whole = text.substr(0, comma);
    const std::string_view decimals =
        comma == std::string_view::npos ? std::string_view() : text.substr(comma + 1);
    long long c = 0;
    std::size_t digits = 0;
    for (const char d : whole) {
        if (d == '.') continue;  // a thousands mark
        if (d < '0' || d > '9') return std::nullopt;
        c = c * 10 + (d - '0');
        ++digits;
    }
    if (digits == 0 || digits > 12 || decimals.size() > 2 ||
        (comma != std::string_view::npos && decimals.empty()))
        return std::nullopt;
    for (const char d : decimals) {
        if (d < '0' || d > '9') return std::nullopt;
        c = c * 10 + (d - '0');
    }
    for (std::size_t k = decimals.size(); k < 2; ++k) c *= 10;
    return c;
}

}  // namespace

std::optional<Money> Money::italian(std::string_view text) {
    // Almost every cell of a register is written so: no reading through a double.
    if (const auto c = cents_as_written(text)) return from_cents(*c);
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

std::string Money::text() const {
    // Written from the cents at once for an amount from nothing to a hundred
    // billion euros; any other through the pattern's general writer.
    if (cents_ < 0 || cents_ >= 10'000'000'000'000) return format_amount(euros());
    char digits[24];
    const char* end = std::to_chars(digits, digits + sizeof digits, cents_ / 100).ptr;
    const auto n = static_cast<std::size_t>(end - digits);
    std::string out;
    out.reserve(n + n / 3 + 3);
    for (std::size_t i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0) out += '.';
        out += digits[i];
    }
    out += ',';
    out += static_cast<char>('0' + cents_ % 100 / 10);
    out += static_cast<char>('0' + cents_ % 10);
    return out;
}

}  // namespace plat
