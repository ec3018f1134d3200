#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/money.h"

namespace plat {
namespace {

// Each row: a reading, the text read, and the figure it gives in the
// "##,##0.00" pattern (empty when the text has no such reading).
struct Reading {
    const char* how;
    std::function<std::optional<Money>(std::string_view)> read;
};
const Reading kItalian{"italian", [](std::string_view t) { return Money::italian(t); }};
const Reading kCell{"cell", [](std::string_view t) { return std::optional(Money::cell(t)); }};
const Reading kTyped{"typed", [](std::string_view t) { return Money::typed(t); }};
const Reading kTypedSigned{"typed-", [](std::string_view t) { return Money::typed(t, true); }};
const Reading kLeading{"leading",
                       [](std::string_view t) { return std::optional(Money::leading(t)); }};
const Reading kUnitsOf{"whole units of",
                       [](std::string_view t) { return std::optional(Money::whole_units_of(t)); }};
const Reading kWhole{"whole units", [](std::string_view t) {
                         return std::optional(Money::italian_or_zero(t).whole_units());
                     }};

TEST(Money, ReadingsAndRoundingsOfEachKindOfText) {
    struct Row {
        const Reading& reading;
        std::string_view text;
        std::string_view shown;
    };
    const std::vector<Row> rows{
        {kItalian, "1.500,00", "1.500,00"},
        {kItalian, "1500", "1.500,00"},
        {kItalian, "12.50", "1.250,00"},  // the point is a thousands mark wherever it stands
        {kItalian, " -0,5 ", "-0,50"},
        {kItalian, "2,675", "2,68"},  // half away from zero on the decimal digits
        {kItalian, "-2,675", "-2,68"},
        {kItalian, "99999999999999999999", "10.000.000.000.000,00"},  // held, not overflowed
        {kItalian, "ND", ""},
        {kItalian, "", ""},
        {kCell, " 0,50 ", "0,50"},
        {kCell, "12.5x", "12,50"},  // no Italian reading: the leading number
        {kCell, "ND", "0,00"},
        {kTyped, "1.500,50", "1.500,50"},
        {kTyped, "12.50", ""},
        {kTyped, "1.2.3", ""},
        {kTyped, "700,004", ""},
        {kTyped, "-5", ""},
        {kTyped, "10.000.000", ""},
        {kTypedSigned, "-5", "-5,00"},
        {kLeading, "150.5 EUR", "150,50"},
        {kLeading, "1.500,00", "1,50"},
        {kLeading, "CANC", "0,00"},
        {kUnitsOf, "1.320,50", "1.320,00"},
        {kWhole, "12,49", "12,00"},
        {kWhole, "12,50", "13,00"},
        {kWhole, "-12,50", "-13,00"},
        {kWhole, "0,49", "0,00"},
    };
    for (const Row& r : rows) {
        const std::optional<Money> m = r.reading.read(r.text);
        EXPECT_EQ(m ? m->text() : "", r.shown) << r.reading.how << " \"" << r.text << "\"";
    }
    // A computed amount is rounded once, as shown, and sums stay in cents.
    EXPECT_EQ(Money::rounded(1000.05 * 10 / 100).cents(), 10001);
    EXPECT_EQ(Money::rounded(-0.125).text(), "-0,13");
    EXPECT_EQ((Money::from_cents(10) + Money::from_cents(20)).text(), "0,30");
    EXPECT_EQ((-Money::from_cents(150000)).euros(), -1500.0);
}

}  // namespace
}  // namespace plat
