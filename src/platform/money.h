// An amount of money, held in whole cents. Every amount of the registers,
// the statement, the invoices, the receipt, the balance and the journal is
// read into one of these, summed and compared in cents, and written back in
// the "##,##0.00" pattern: each reading of a figure lives here once, and a
// caller names the one it means.
#pragma once

#include <compare>
#include <optional>
#include <string>
#include <string_view>

namespace plat {

class Money {
public:
    constexpr Money() = default;
    static constexpr Money from_cents(long long c) {
        Money m;
        m.cents_ = c;
        return m;
    }
    // A computed amount (a rate of an amount: 10% of 1.000,05 is 100,005)
    // rounded once to the cent, half away from zero on its decimal digits,
    // as it is shown: 100,005 gives 100,01.
    static Money rounded(double euros);

    // A figure the program wrote (a register's cell, a box it filled): the
    // lax Italian reading, "." between thousands wherever it stands and ","
    // before the decimals ("1.500,00", "1500", "0,50"). "", "ND" and "abc"
    // have none.
    static std::optional<Money> italian(std::string_view text);
    // The same, or zero when the text has none.
    static Money italian_or_zero(std::string_view text);
    // A journal cell as the lists and sums read it: the Italian reading of
    // the trimmed text, or its leading number when it has none ("12.5x").
    static Money cell(std::string_view text);
    // What a person typed in an amount box: the strict reading, "." only
    // between groups of three, "," before at most two decimals, within
    // 9.999.999,99 (`typed_amount`); anything else has none.
    static std::optional<Money> typed(std::string_view text, bool allow_negative = false);
    // The leading number of a text, "." as the decimal point ("150.5 EUR").
    static Money leading(std::string_view text);
    // A period's price as the availability lists show it: every "." removed,
    // then the leading number, so whole units ("1.320,50" gives 1.320,00).
    static Money whole_units_of(std::string_view text);

    constexpr long long cents() const { return cents_; }
    double euros() const { return static_cast<double>(cents_) / 100; }
    // Rounded to whole units, half away from zero: 12,50 gives 13,00 and
    // -12,50 gives -13,00.
    Money whole_units() const;
    // The "##,##0.00" pattern: "1.500,00", "0,50", "-1.234,50".
    std::string text() const;

    constexpr Money operator-() const { return from_cents(-cents_); }
    constexpr Money abs() const { return cents_ < 0 ? -*this : *this; }
    constexpr Money& operator+=(Money o) {
        cents_ += o.cents_;
        return *this;
    }
    constexpr Money& operator-=(Money o) {
        cents_ -= o.cents_;
        return *this;
    }
    friend constexpr Money operator+(Money a, Money b) { return a += b; }
    friend constexpr Money operator-(Money a, Money b) { return a -= b; }
    friend constexpr auto operator<=>(Money, Money) = default;

private:
    long long cents_ = 0;
};

}  // namespace plat
