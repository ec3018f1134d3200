/*
 * Exercises the registry's validators for Italian fiscal codes, VAT numbers and IBANs with good
 * inputs and inputs altered in one character. Each fixture drives its check the way the forms do.
 * It writes the input into the shared app state, presets the result field and calls the check. It
 * then reads the verdict back, while the test bench records every message box shown. A fiscal code
 * answers "si" or "no" and an IBAN "" or "KO", and each refusal is expected to show exactly one
 * message.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/scripted.h"
#include "registry/controlli.h"
#include "support/banco.h"

namespace ga {
namespace {

using test::Banco;

class CodiceFiscale : public ::testing::Test {
protected:
    // Clearing esito_cf first means a verdict left by an earlier call cannot pass for this one's.
    std::string controlla(const std::string& cf) {
        b.app().s.cf_da_controllare = cf;
        b.app().s.esito_cf = "";
        controlla_codice_fiscale(b.app());
        return b.app().s.esito_cf;
    }
    Banco b;
};

TEST_F(CodiceFiscale, AValidCodePassesSilently) {
    // By the standard rule the table tests below follow, the fifteen characters before the check
    // letter are valued as follows. The odd positions R,S,R,8,T,0,5,2 give 8+12+8+19+14+1+13+5 =
    // 80, and the even positions S,M,A,5,1,A,6 give 18+12+0+5+1+0+6 = 42. The total is 122, and
    // 122 mod 26 = 18, which is the letter S.
    EXPECT_EQ(controlla("RSSMRA85T10A562S"), "si");
    EXPECT_EQ(b.app().s.carattere_controllo, "S");
    EXPECT_EQ(controlla("MRTMTT25D09F205Z"), "si");
    // Characters after the sixteenth are not looked at.
    EXPECT_EQ(controlla("RSSMRA85T10A562S9999"), "si");
    EXPECT_TRUE(b.messaggi().shown().empty());
}

TEST_F(CodiceFiscale, AChangedCharacterFailsWithTheMessage) {
    EXPECT_EQ(controlla("RSSMRA85T10A563S"), "no");
    ASSERT_EQ(b.messaggi().shown().size(), 1u);
    EXPECT_EQ(b.messaggi().shown()[0].text, "CODICE FISCALE NON VALIDO");
    EXPECT_EQ(b.messaggi().shown()[0].title, "CONTROLLO CODICE FISCALE");
    EXPECT_EQ(b.messaggi().shown()[0].buttons, plat::Buttons::Ok);

    // Odd and even positions are valued differently: a change in either fails.
    EXPECT_EQ(controlla("RSSMRA85T10B562S"), "no");  // position 12, even
    // R to T at position 1 raises the odd value from 8 to 14, so the total becomes 128, 128 mod 26
    // = 24, and the letter is Y.
    EXPECT_EQ(controlla("TSSMRA85T10A562S"), "no");  // position 1, odd
    EXPECT_EQ(controlla("RSSMRA85T10A562T"), "no");  // the check letter itself
}

TEST_F(CodiceFiscale, ShortCodesAndVatNumbersFail) {
    EXPECT_EQ(controlla("RSSMRA85T10A562"), "no");
    // nuovi_messaggi returns only the messages shown since its last call, so this checks the one
    // refusal just made.
    EXPECT_EQ(b.nuovi_messaggi(), std::vector<std::string>{"CODICE FISCALE NON VALIDO"});
    EXPECT_EQ(controlla("12345678903"), "no");
    EXPECT_EQ(controlla(""), "no");
    // Lower case is not valued: the callers upper-case first.
    EXPECT_EQ(controlla("rssmra85t10a562s"), "no");
}

TEST(PartitaIva, TheLastDigitChecksTheOthers) {
    for (const char* giusta : {"00743110157", "01234567897", "12345678903"})
        EXPECT_TRUE(partita_iva_valida(giusta)) << giusta;
    // The first two change only the check digit, the third has ten digits, and the fourth has a
    // letter where the check digit goes.
    for (const char* errata : {"00743110158", "01234567890", "0074311015", "0074311015A"})
        EXPECT_FALSE(partita_iva_valida(errata)) << errata;
}

TEST(ValoriCodiceFiscale, OddAndEvenTables) {
    auto dispari = [](const char* c) { return valore_dispari_cf(c); };
    auto pari = [](const char* c) { return valore_pari_cf(c); };
    // In the odd table a digit and its letter share a value: 0 and A are both 1, and 9 and J are
    // both 21.
    EXPECT_EQ(dispari("0"), 1);
    EXPECT_EQ(dispari("A"), 1);
    EXPECT_EQ(dispari("9"), 21);
    EXPECT_EQ(dispari("J"), 21);
    EXPECT_EQ(dispari("M"), 18);
    EXPECT_EQ(dispari("X"), 25);
    EXPECT_EQ(dispari("Z"), 23);
    // A character outside the tables, like the empty string, is valued 0 rather than failing.
    EXPECT_EQ(dispari("-"), 0);
    EXPECT_EQ(dispari(""), 0);
    // The even table values digits as themselves and letters from A = 0 to Z = 25.
    EXPECT_EQ(pari("7"), 7);
    EXPECT_EQ(pari("A"), 0);
    EXPECT_EQ(pari("Z"), 25);
    EXPECT_EQ(pari("È"), 0);
}

class Iban : public ::testing::Test {
protected:
    std::string controlla(const std::string& iban) {
        b.app().s.iban_da_controllare = iban;
        // With "pending" preset, a call that left the field alone would read as neither the pass
        // value "" nor "KO".
        b.app().s.esito_iban = "pending";
        controlla_iban(b.app());
        return b.app().s.esito_iban;
    }
    Banco b;
};

TEST_F(Iban, AValidItalianIbanPasses) {
    EXPECT_EQ(controlla("IT60X0542811101000000123456"), "");
    EXPECT_EQ(controlla("IT36A0301503200000003517230"), "");
    EXPECT_TRUE(b.messaggi().shown().empty());
}

TEST_F(Iban, WrongCheckDigitsFail) {
    // The last two digits swapped.
    EXPECT_EQ(controlla("IT60X0542811101000000123465"), "KO");
    ASSERT_EQ(b.messaggi().shown().size(), 1u);
    EXPECT_EQ(b.messaggi().shown()[0].text, "CODICE IBAN ERRATO");
    EXPECT_EQ(b.messaggi().shown()[0].title, "CONTROLLO IBAN");
    EXPECT_EQ(b.messaggi().shown()[0].buttons, plat::Buttons::Ok);
    EXPECT_EQ(controlla("IT61X0542811101000000123456"), "KO");
}

TEST_F(Iban, LengthCountryAndCharactersAreChecked) {
    // Italian IBANs are 27 characters long, so one fewer or one more is refused.
    EXPECT_EQ(controlla("IT60X054281110100000012345"), "KO");    // 26
    EXPECT_EQ(controlla("IT60X05428111010000001234567"), "KO");  // 28
    // A valid German IBAN is not an Italian one.
    EXPECT_EQ(controlla("DE89370400440532013000"), "KO");
    // At 27 characters the length is right, but the country code is not IT.
    EXPECT_EQ(controlla("DE89370400440532013000XXXXX"), "KO");
    EXPECT_EQ(controlla(""), "KO");
    // A character outside 0-9 and A-Z cannot be part of an IBAN.
    EXPECT_EQ(controlla("IT60X0542811101000000 23456"), "KO");
    EXPECT_EQ(controlla("IT60x0542811101000000123456"), "KO");
    // Seven refusals above, and one message for each.
    EXPECT_EQ(b.messaggi().shown().size(), 7u);
}

}  // namespace
}  // namespace ga
