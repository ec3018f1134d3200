// The owners form driven as a user drives it.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "platform/text.h"
#include "registry/COORDBANCA.h"
#include "registry/PROPRIETARI.h"
#include "support/banco.h"
#include "support/righe.h"

namespace ga::test {
namespace {

using Righe = std::vector<std::string>;
using plat::Answer;

// Three owners whose codes 0001, 0005 and 0002 are out of order, so the last line's code is not
// the highest. The second owner has no email and the third has no fiscal code.
const Righe kTre = {riga_proprietario({{proprietario::nome, "ROSSI MARIO"},
                                       {proprietario::via, "VIA ROMA 1"},
                                       {proprietario::citta, "BARI"},
                                       {proprietario::provincia, "BA"},
                                       {proprietario::cap, "70100"},
                                       {proprietario::telefono, "080111"},
                                       {proprietario::codice, "0001"},
                                       {proprietario::codice_fiscale, "RSSMRA"},
                                       {proprietario::rapporto, "PROVV"},
                                       {proprietario::email, "r@x.it"}}),
                    riga_proprietario({{proprietario::nome, "BIANCHI ANNA"},
                                       {proprietario::via, "VIA MARE 2"},
                                       {proprietario::citta, "BARI"},
                                       {proprietario::provincia, "BA"},
                                       {proprietario::cap, "70100"},
                                       {proprietario::telefono, "080222"},
                                       {proprietario::codice, "0005"},
                                       {proprietario::codice_fiscale, "BNCNNA"},
                                       {proprietario::rapporto, "CONTR"}}),
                    riga_proprietario({{proprietario::nome, "VERDI LUCA"},
                                       {proprietario::via, "VIA SOLE 3"},
                                       {proprietario::citta, "LECCE"},
                                       {proprietario::provincia, "LE"},
                                       {proprietario::cap, "73100"},
                                       {proprietario::telefono, "0832"},
                                       {proprietario::codice, "0002"},
                                       {proprietario::rapporto, "PROVV"}})};

class Proprietari : public ::testing::Test {
protected:
    // Unlike the clients fixture, this shows the form directly and leaves the load-time messages
    // for the test to read.
    void apri(const Righe& proprietari) {
        b.prepara_dati();
        b.scrivi(file(), proprietari);
        app.form("PROPRIETARI")->show();
    }
    std::string file() const { return b.cartella_dati() + "proprietari.IND"; }
    // True when the owners file holds exactly these lines.
    bool file_uguale(const Righe& righe) const {
        // Every line, the last included, ends in CR LF, and no lines means an empty file.
        std::string out;
        for (const auto& r : righe) out += r + "\r\n";
        return b.byte(file()) == out;
    }
    void scrivi(plat::Control& box, const std::string& testo) {
        app.type(box, testo);
        app.leave(box);
    }
    // Browse mode, then the scroll bar to a record number counted from 1: 350 shows the 350th
    // owner.
    void sfoglia(int record) {
        app.click(p().VediForn);
        app.scroll(p().HScroll1, record);
    }
    PROPRIETARI& p() { return app.form<PROPRIETARI>(); }

    Banco b;
    // Declared after b, because members are initialised in order and this reference needs b.app().
    App& app = b.app();
};

TEST_F(Proprietari, ANewOwnerIsSavedByChoosingTheRelationAndHandedToTheCard) {
    apri({});
    app.click(p().nuovo);
    // On an empty file the first code proposed is 0001.
    EXPECT_EQ(p().Text7.text(), "0001");
    scrivi(p().Text2, "neri piero");
    // A VAT number is no fiscal code: kept when its check digit holds.
    scrivi(p().Text5, "00743110158");
    // For 0074311015 the odd-place digits give 0+7+3+1+1 = 12. The doubled even-place digits give
    // 0+8+2+0+1 = 11. The total is 23, so the check digit is (10 - 3) mod 10 = 7, and the 8 is
    // refused and the box cleared.
    EXPECT_EQ(b.nuovi_messaggi(), Righe{"PARTITA IVA NON VALIDA"});
    EXPECT_EQ(p().Text5.text(), "");
    // Valid: the first ten digits sum to 43 by the same rule, and 10 - 3 = 7.
    scrivi(p().Text5, "01234567897");
    // For a new owner, choosing the relation is what saves him; Option2 stores CONTR.
    app.click(p().Option2);
    EXPECT_TRUE(file_uguale({riga_proprietario({{proprietario::nome, "NERI PIERO"},
                                                {proprietario::codice, "0001"},
                                                {proprietario::codice_fiscale, "01234567897"},
                                                {proprietario::rapporto, "CONTR"}})}));
    // The count becomes 1 and the boxes are cleared. The apartment form receives the saved name
    // and code.
    EXPECT_EQ(p().Text1.text(), "1");
    EXPECT_EQ(p().Text2.text(), "");
    EXPECT_EQ(app.testo("appartament", "Text24"), "NERI PIERO");
    EXPECT_EQ(app.testo("appartament", "Text1"), "0001");
    EXPECT_TRUE(b.nuovi_messaggi().empty());
}

TEST_F(Proprietari, TheNewCodeFollowsTheLastOwnersUnlessAnotherOwnerHoldsIt) {
    // Unloading after each reading lets the next apri load the form afresh on its own file.
    auto codice_proposto = [&](const Righe& proprietari) {
        apri(proprietari);
        app.click(p().nuovo);
        const std::string codice = p().Text7.text();
        p().unload();
        return codice;
    };
    // 12345 + 1 gives 12346, left at five digits.
    EXPECT_EQ(codice_proposto({riga_proprietario(
                  {{proprietario::nome, "A"}, {proprietario::codice, "12345"}})}),
              "12346")
        << "a long code is not padded";
    // The last line holds 0002. Since 0003 is held by the first owner, 0004 is proposed.
    EXPECT_EQ(codice_proposto(
                  {riga_proprietario({{proprietario::nome, "A"}, {proprietario::codice, "0003"}}),
                   riga_proprietario({{proprietario::nome, "B"}, {proprietario::codice, "0002"}})}),
              "0004");
}

TEST_F(Proprietari, RefusedSavesWriteNothingAndKeepTheCount) {
    apri(kTre);
    app.click(p().nuovo);
    scrivi(p().Text2, "ROSSI MARIO");
    EXPECT_EQ(p().Text2.text(), "") << "a duplicate name is cleared";
    scrivi(p().Text2, "GIALLI");
    // Typed without leaving the box: 5 matches the second owner's stored 0005 and is refused once
    // the relation is chosen.
    app.type(p().Text7, "5");  // BIANCHI's code
    app.click(p().Option1);
    app.type(p().Text7, "0006");
    app.type(p().Text3, "VIA*ERRATA");
    // Refused for the * in the street, which is the file's field separator.
    app.click(p().SalvaForn);
    app.type(p().Text7, "");
    // An empty code is refused.
    app.click(p().SalvaForn);
    app.type(p().Text7, "0006");
    app.type(p().Text3, "VIA GIUSTA");
    app.type(p().Text2, "CANC");
    // The name CANC is refused.
    app.click(p().SalvaForn);
    const Righe messaggi = b.nuovi_messaggi();
    // One message per refused step, while the file and the count of 3 stay unchanged.
    ASSERT_EQ(messaggi.size(), 5u);
    EXPECT_NE(messaggi[4].find("NON PUO' CHIAMARSI \"CANC\""), std::string::npos);
    EXPECT_EQ(messaggi[0], "IL NOMINATIVO E' GIA' INSERITO ");
    EXPECT_EQ(messaggi[1], "IL CODICE PROPRIETARIO 5 E' GIA' ASSEGNATO A BIANCHI ANNA");
    EXPECT_EQ(messaggi[3], "IL CODICE PROPRIETARIO E' OBBLIGATORIO");
    EXPECT_TRUE(file_uguale(kTre));
    EXPECT_EQ(p().Text1.text(), "3");
}

TEST_F(Proprietari, TheOwnerCodeIsANumberAndIsStoredPadded) {
    apri({});
    app.click(p().nuovo);
    scrivi(p().Text2, "BIANCHI GIUSEPPE");
    // An address, the zero code and a code with a letter are each refused, and each message quotes
    // what was typed.
    for (const char* sbagliato : {"bianchi@example.it", "0000", "12A"}) {
        app.type(p().Text7, sbagliato);
        app.click(p().SalvaForn);
        EXPECT_EQ(b.nuovi_messaggi(),
                  Righe{"IL CODICE PROPRIETARIO DEVE ESSERE UN NUMERO (ES. 0012): \"" +
                        std::string(sbagliato) + "\" NON E' VALIDO"});
    }
    EXPECT_TRUE(file_uguale({}));
    app.type(p().Text7, "12");
    // 12 is accepted and stored padded as 0012.
    app.click(p().SalvaForn);
    EXPECT_TRUE(file_uguale({riga_proprietario(
        {{proprietario::nome, "BIANCHI GIUSEPPE"}, {proprietario::codice, "0012"}})}));
}

TEST_F(Proprietari, AChangedOwnerIsRewrittenInPlaceEvenAfterHisBankCoordinates) {
    apri(kTre);
    app.click(p().MODIFICA);
    // In change mode an owner is chosen by typing his name into the combo and leaving it.
    scrivi(p().Combo1, "NESSUNO");
    EXPECT_TRUE(p().Combo1.visible()) << "a name not in the list changes nothing";
    EXPECT_EQ(p().Text2.text(), "");
    // Blanks around the name are ignored when it is looked up.
    scrivi(p().Combo1, " BIANCHI ANNA ");
    scrivi(p().Text2, "BIANCHI ANNA");  // her own name is no duplicate
    EXPECT_EQ(p().Text2.text(), "BIANCHI ANNA");

    // The bank form opens on the displayed owner's code and disables the owners form until it is
    // closed.
    app.click(p().iconbanc);
    auto& banca = app.form<COORDBANCA>();
    EXPECT_FALSE(p().is_enabled());
    EXPECT_EQ(banca.Text2.text(), "0005");
    app.click(banca.USCITA);
    EXPECT_TRUE(p().is_enabled());

    app.type(p().Text6, "099");
    app.click(p().Option1);  // only changes the box while changing
    EXPECT_TRUE(file_uguale(kTre));
    // The owner is rewritten in his own line, with the new phone and PROVV, and the lines around
    // him are unchanged.
    app.click(p().SalvaForn);
    EXPECT_TRUE(file_uguale({kTre[0],
                             riga_proprietario({{proprietario::nome, "BIANCHI ANNA"},
                                                {proprietario::via, "VIA MARE 2"},
                                                {proprietario::citta, "BARI"},
                                                {proprietario::provincia, "BA"},
                                                {proprietario::cap, "70100"},
                                                {proprietario::telefono, "099"},
                                                {proprietario::codice, "0005"},
                                                {proprietario::codice_fiscale, "BNCNNA"},
                                                {proprietario::rapporto, "PROVV"}}),
                             kTre[2]}));
}

// Owners past the two hundred the table was made for: one changed far down
// the list keeps every owner on file, and a new one takes a code none holds.
TEST_F(Proprietari, OfFourHundredOwnersOneChangedKeepsThemAllAndANewOneHasAFreeCode) {
    Righe righe;
    // Codes 0001 to 0400 in order, so the last line's code is also the highest.
    for (int i = 1; i <= 400; ++i)
        righe.push_back(
            riga_proprietario({{proprietario::nome, "PROPR " + std::to_string(i)},
                               {proprietario::via, "VIA"},
                               {proprietario::citta, "BARI"},
                               {proprietario::provincia, "BA"},
                               {proprietario::cap, "70100"},
                               {proprietario::telefono, "080"},
                               {proprietario::codice, plat::pad_code(std::to_string(i))},
                               {proprietario::codice_fiscale, "CF"},
                               {proprietario::rapporto, "PROVV"}}));
    apri(righe);
    sfoglia(350);
    EXPECT_EQ(p().Text2.text(), "PROPR 350");
    app.click(p().MODIFICA);
    scrivi(p().Text3, "VIA NUOVA 1");
    app.click(p().SalvaForn);
    righe[349] = riga_proprietario({{proprietario::nome, "PROPR 350"},
                                    {proprietario::via, "VIA NUOVA 1"},
                                    {proprietario::citta, "BARI"},
                                    {proprietario::provincia, "BA"},
                                    {proprietario::cap, "70100"},
                                    {proprietario::telefono, "080"},
                                    {proprietario::codice, "0350"},
                                    {proprietario::codice_fiscale, "CF"},
                                    {proprietario::rapporto, "PROVV"}});
    // Only the 350th line changes: the other 399 are written back as they were, and the count
    // stays 400.
    EXPECT_TRUE(file_uguale(righe));
    EXPECT_EQ(p().Text1.text(), "400");
    app.click(p().nuovo);
    // 0400 + 1.
    EXPECT_EQ(p().Text7.text(), "0401");
}

TEST_F(Proprietari, OfTwoOwnersWithOneNameThePickedOneIsShown) {
    apri({kTre[0], riga_proprietario({{proprietario::nome, "ROSSI MARIO"},
                                      {proprietario::via, "VIA LAGO 9"},
                                      {proprietario::citta, "LECCE"},
                                      {proprietario::provincia, "LE"},
                                      {proprietario::cap, "73100"},
                                      {proprietario::telefono, "0833"},
                                      {proprietario::codice, "0007"},
                                      {proprietario::rapporto, "PROVV"}})});
    app.click(p().MODIFICA);
    // Index 1 is the second owner with that name. Leaving the combo shows him, with record 2 and
    // his street.
    app.pick(p().Combo1, 1);
    app.leave(p().Combo1);
    EXPECT_EQ(p().Text8.text() + "|" + p().Text3.text(), "2|VIA LAGO 9");
}

TEST_F(Proprietari, DeletingAsksAndActsOnlyOnAStoredOwner) {
    apri(kTre);
    sfoglia(2);
    // The queued No answers only the next question.
    b.messaggi().answer(Answer::No);
    app.click(p().cancella);
    EXPECT_EQ(b.nuovi_messaggi(), Righe{"Sei sicuro di cancellare \rBIANCHI ANNA"});
    EXPECT_TRUE(file_uguale(kTre));
    app.click(p().cancella);  // Yes
    EXPECT_TRUE(file_uguale({kTre[0], kTre[2]}));
    EXPECT_EQ(p().Text1.text(), "2");

    // A new owner being typed is no stored one, whatever was browsed before.
    sfoglia(1);
    app.click(p().nuovo);
    scrivi(p().Text2, "NUOVO");
    b.nuovi_messaggi();
    app.click(p().cancella);
    // The delete is refused with this message and no question.
    EXPECT_EQ(b.nuovi_messaggi(), Righe{"NESSUN NOMINATIVO SCELTO"});
    EXPECT_TRUE(file_uguale({kTre[0], kTre[2]}));
}

// An owner another register names (BIANCHI, code 0005, record 2) is not
// deleted, and is not asked about: a later owner given his code, or his
// record, would take the apartment, the money or the invoices over.
struct Nomina {
    // Name of the other register's file inside the data folder.
    const char* file;
    // The single line of that file.
    std::string riga;
    // The refusal that must be the only message.
    const char* messaggio;
};

// Named after its file in the test's output.
void PrintTo(const Nomina& n, std::ostream* os) { *os << n.file << ": " << n.riga; }

class ProprietarioNominato : public Proprietari, public ::testing::WithParamInterface<Nomina> {};

TEST_P(ProprietarioNominato, IsNotDeleted) {
    apri(kTre);
    // The register is written after the owners form has loaded, so it is read when the delete is
    // asked for, not at load.
    b.scrivi(b.cartella_dati() + GetParam().file, {GetParam().riga});
    sfoglia(2);
    app.click(p().cancella);
    EXPECT_EQ(b.nuovi_messaggi(), Righe{GetParam().messaggio});
    EXPECT_TRUE(file_uguale(kTre));
}

// Apartments name the owner as 0005 and cash movements as an unpadded 5, and the account file's
// line begins with the code. Invoices name owners by record number: 2 is the owner on record 2,
// and 3 is the owner after him, who would move up into record 2 if he were deleted.
INSTANTIATE_TEST_SUITE_P(
    Registri, ProprietarioNominato,
    ::testing::Values(
        Nomina{"appartamenti.ind",
               test::riga_appartamento({{appartamento::codice_proprietario, "0005"},
                                        {appartamento::codice_via, "0001"},
                                        {appartamento::civico, "12"},
                                        {appartamento::tipo, "MON"},
                                        {appartamento::soggiorno, "SI"},
                                        {appartamento::bagni, "1"},
                                        {appartamento::giardino, "NO"},
                                        {appartamento::piano, "1"},
                                        {appartamento::posti_letto, "4"},
                                        {appartamento::periodicita, "ESTIVO"},
                                        {appartamento::codice, "0007"}}),
               "IL PROPRIETARIO HA DEGLI APPARTAMENTI: NON PUO' ESSERE CANCELLATO"},
        Nomina{"saldi2025.dat",
               test::riga_movimento({{movimento::data, "01/06/2025"},
                                     {movimento::parte, "5"},
                                     {movimento::acconto, "300,00"},
                                     {movimento::saldo, "0"},
                                     {movimento::importo, "0"},
                                     {movimento::pulizia, "0"},
                                     {movimento::cauzione, "0"},
                                     {movimento::numero, "1"},
                                     {movimento::appartamento, "0007"}}),
               "IL PROPRIETARIO HA DEI MOVIMENTI DI CASSA: NON PUO' ESSERE CANCELLATO"},
        Nomina{"ContoCorr12342026.dat", "0005*BIANCHI ANNA*100,00*01/02/2026*ASSEGNO",
               "IL PROPRIETARIO HA DEI PAGAMENTI IN CONTO CORRENTE: NON PUO' ESSERE CANCELLATO"},
        Nomina{"fatture2026.dat",
               test::riga_fattura({{fatt::data, "01/02/2026"},
                                   {fatt::numero, "1"},
                                   {fatt::proprietario, "2"},
                                   {fatt::descrizione, "PROVVIGIONI"},
                                   {fatt::imponibile, "100"},
                                   {fatt::iva, "22"},
                                   {fatt::regime, "1"},
                                   {fatt::ritenuta, "0"},
                                   {fatt::totale, "122"}}),
               "IL PROPRIETARIO HA DELLE FATTURE: NON PUO' ESSERE CANCELLATO"},
        Nomina{"fatture2026.dat",
               test::riga_fattura({{fatt::data, "01/02/2026"},
                                   {fatt::numero, "1"},
                                   {fatt::proprietario, "3"},
                                   {fatt::descrizione, "PROVVIGIONI"},
                                   {fatt::imponibile, "100"},
                                   {fatt::iva, "22"},
                                   {fatt::regime, "1"},
                                   {fatt::ritenuta, "0"},
                                   {fatt::totale, "122"}}),
               "I PROPRIETARI CHE LO SEGUONO HANNO DELLE FATTURE: IL PROPRIETARIO NON PUO' "
               "ESSERE CANCELLATO"}));

// A file left by an older program: apartment 0007 still names owner 0006,
// whom nobody holds. A new owner does not take that code.
TEST_F(Proprietari, ANewOwnerTakesNoCodeAnotherRegisterStillNames) {
    b.prepara_dati();
    b.scrivi(b.cartella_dati() + "appartamenti.ind",
             {test::riga_appartamento({{appartamento::codice_proprietario, "0006"},
                                       {appartamento::codice_via, "0001"},
                                       {appartamento::civico, "12"},
                                       {appartamento::tipo, "MON"},
                                       {appartamento::soggiorno, "SI"},
                                       {appartamento::bagni, "1"},
                                       {appartamento::giardino, "NO"},
                                       {appartamento::piano, "1"},
                                       {appartamento::posti_letto, "4"},
                                       {appartamento::periodicita, "ESTIVO"},
                                       {appartamento::codice, "0007"}})});
    apri({riga_proprietario({{proprietario::nome, "A"}, {proprietario::codice, "0003"}}),
          riga_proprietario({{proprietario::nome, "B"}, {proprietario::codice, "0005"}})});
    app.click(p().nuovo);
    // The last line's 0005 + 1 = 0006 is still named by the apartment, so 0007 is proposed.
    EXPECT_EQ(p().Text7.text(), "0007");
}

TEST_F(Proprietari, BankCoordinatesAreSavedAsAStoredRecordOrTheNextOneOnly) {
    const std::string banche = b.cartella_programma() + "BANCHE.IND";
    // Bank records are comma-separated, with the owner's code as the last field and 0000 on the
    // agency's own record.
    b.scrivi(banche, {"BANCA UNO,MARE BLU,CC 1,ABCD,RIMINI,IT60X,0000"});
    apri(kTre);
    sfoglia(2);
    app.click(p().iconbanc);
    auto& banca = app.form<COORDBANCA>();
    // The second owner has no coordinates, so the record after the one stored, 2, is proposed.
    EXPECT_EQ(banca.Text3.text(), "2");
    app.type(banca.Text14, "BANCA DUE");
    app.type(banca.Text13, "BIANCHI ANNA");
    // Only 2 is accepted, the record after the single stored one. Zero, the agency's 1, 3, a
    // negative number and a non-number are each refused.
    for (const char* numero : {"0", "1", "3", "-1", "X"}) {
        app.type(banca.Text3, numero);
        app.click(banca.SalvaForn);
    }
    const std::string dopo =
        ": DEVE ESSERE DA 2 A 2 (LA 1 E' DELL'AGENZIA).\rLA REGISTRAZIONE NON E' STATA FATTA.";
    EXPECT_EQ(b.nuovi_messaggi(), (Righe{"IL NUMERO DI REGISTRAZIONE 0 NON E' VALIDO" + dopo,
                                         "IL NUMERO DI REGISTRAZIONE 1 NON E' VALIDO" + dopo,
                                         "IL NUMERO DI REGISTRAZIONE 3 NON E' VALIDO" + dopo,
                                         "IL NUMERO DI REGISTRAZIONE -1 NON E' VALIDO" + dopo,
                                         "IL NUMERO DI REGISTRAZIONE X NON E' VALIDO" + dopo}));
    // None of the refusals wrote anything.
    EXPECT_EQ(b.leggi(banche), Righe{"BANCA UNO,MARE BLU,CC 1,ABCD,RIMINI,IT60X,0000"});

    // The record after the last, then the one after that.
    app.type(banca.Text3, "2");
    app.click(banca.SalvaForn);
    app.type(banca.Text3, "3");
    app.type(banca.Text14, "BANCA TRE");
    app.click(banca.SalvaForn);
    EXPECT_EQ(b.leggi(banche),
              (Righe{"BANCA UNO,MARE BLU,CC 1,ABCD,RIMINI,IT60X,0000",
                     "BANCA DUE,BIANCHI ANNA,,,,,0005", "BANCA TRE,BIANCHI ANNA,,,,,0005"}));
    EXPECT_TRUE(b.nuovi_messaggi().empty());

    // "CANC": a new record so named is refused; a stored one is deleted
    // only when the clerk says Yes to the question, whose default is No.
    app.type(banca.Text14, "canc");
    app.type(banca.Text3, "4");
    // Record 4 would be new, so the name canc is refused.
    app.click(banca.SalvaForn);
    app.type(banca.Text3, "2");
    b.messaggi().answer(plat::Answer::No);
    // The queued No keeps stored record 2. The following click, with nothing queued, deletes it,
    // and the next record moves up.
    app.click(banca.SalvaForn);
    app.click(banca.SalvaForn);
    const Righe detti = b.nuovi_messaggi();
    ASSERT_EQ(detti.size(), 3u);
    EXPECT_NE(detti[0].find("NON PUO' CHIAMARSI \"CANC\""), std::string::npos);
    EXPECT_EQ(detti[1], "CANCELLARE LE COORDINATE BANCARIE N. 2 ?");
    // The first deletion question was shown with No as its default.
    EXPECT_TRUE(b.messaggi().shown()[b.messaggi().shown().size() - 2].no_by_default);
    EXPECT_EQ(b.leggi(banche), (Righe{"BANCA UNO,MARE BLU,CC 1,ABCD,RIMINI,IT60X,0000",
                                      "BANCA TRE,BIANCHI ANNA,,,,,0005"}));
}

TEST_F(Proprietari, AnOwnersBankCoordinatesAreKeptInUpperCaseAsTheAgencysAre) {
    const std::string banche = b.cartella_programma() + "BANCHE.IND";
    b.scrivi(banche, {"BANCA UNO,MARE BLU,CC 1,ABCD,RIMINI,IT60X,0000"});
    apri(kTre);
    sfoglia(2);
    app.click(p().iconbanc);
    auto& banca = app.form<COORDBANCA>();
    app.type(banca.Text14, "Banca Due");
    app.leave(banca.Text14);
    // Leaving the box upper-cases it.
    EXPECT_EQ(banca.Text14.text(), "BANCA DUE");
    // Saved at once, without leaving the boxes first.
    app.type(banca.Text13, "Bianchi Anna");
    app.type(banca.Text16, "cc 2");
    app.type(banca.Text15, "Forlì");
    // Text13, Text16 and Text15 are upper-cased at the save itself, accented ì included.
    app.click(banca.SalvaForn);
    EXPECT_EQ(b.leggi(banche), (Righe{"BANCA UNO,MARE BLU,CC 1,ABCD,RIMINI,IT60X,0000",
                                      "BANCA DUE,BIANCHI ANNA,CC 2,,FORLÌ,,0005"}));
}

// The bank form opened from the owners form for the owner on record `record`.
class Banche : public Proprietari {
protected:
    std::string file_banche() const { return b.cartella_programma() + "BANCHE.IND"; }
    // Browses to the record, then opens the bank form for that owner.
    COORDBANCA& apri_banca(int record) {
        sfoglia(record);
        app.click(p().iconbanc);
        return app.form<COORDBANCA>();
    }
    // Types the name and IBAN, saves, and closes the bank form so the owners form is enabled
    // again.
    void registra(COORDBANCA& banca, const std::string& nome, const std::string& iban = "") {
        app.type(banca.Text14, nome);
        app.type(banca.Text17, iban);
        app.click(banca.SalvaForn);
        app.click(banca.USCITA);
    }
};

TEST_F(Banche, TheFormOpensOnTheChosenOwnersOwnCoordinatesOrOnEmptyBoxes) {
    b.scrivi(file_banche(), {"BANCA AGENZIA,MARE BLU,CC 1,ABCD,RIMINI,,0000",
                             "BANCA ROSSI,ROSSI MARIO,CC 7,,BARI,,0001"});
    apri(kTre);
    COORDBANCA& banca = apri_banca(2);  // BIANCHI, without coordinates
    // The boxes are empty, and 3 is proposed as one past the two stored records.
    EXPECT_EQ(banca.Text2.text() + "|" + banca.Text14.text() + "|" + banca.Text16.text() + "|" +
                  banca.Text3.text(),
              "0005|||3");
    registra(banca, "BANCA BIANCHI");
    apri_banca(1);
    // The first owner's stored coordinates are found by his code 0001 as record 2.
    EXPECT_EQ(banca.Text14.text() + "|" + banca.Text16.text() + "|" + banca.Text3.text(),
              "BANCA ROSSI|CC 7|2");
    app.click(banca.USCITA);
    apri_banca(2);
    EXPECT_EQ(banca.Text14.text() + "|" + banca.Text3.text(), "BANCA BIANCHI|3");
    // Reopening the second owner finds the record just written, and the file grew by that one line
    // only.
    EXPECT_EQ(b.leggi(file_banche()).size(), 3u);
}

// Record 1 is the agency's whatever the file held: an empty agency record
// goes first when there is none, and the owners take the records after it.
class BancheDaCapo : public Banche, public ::testing::WithParamInterface<Righe> {};

TEST_P(BancheDaCapo, OwnersNeverTakeTheAgencysRecord) {
    b.scrivi(file_banche(), GetParam());
    apri(kTre);
    registra(apri_banca(1), "BANCA ROSSI");
    registra(apri_banca(2), "BANCA BIANCHI");
    const Righe banche = b.leggi(file_banche());
    ASSERT_EQ(banche.size(), 3u);
    // From an empty file, an agency record holding only the code 0000 is written first.
    EXPECT_EQ(banche[0], GetParam().empty() ? ",,,,,,0000" : GetParam()[0]);
    EXPECT_EQ(banche[1], "BANCA ROSSI,,,,,,0001");
    EXPECT_EQ(banche[2], "BANCA BIANCHI,,,,,,0005");
    EXPECT_TRUE(b.nuovi_messaggi().empty());
}

INSTANTIATE_TEST_SUITE_P(Banche, BancheDaCapo,
                         ::testing::Values(Righe{},
                                           Righe{"BANCA AGENZIA,MARE BLU,CC 1,ABCD,RIMINI,,0000"}),
                         [](const auto& info) {
                             // Gives each instance a readable name in the test output.
                             return std::string(info.param.empty() ? "FileVuoto" : "ConLAgenzia");
                         });

TEST_F(Banche, AnIbanTheCheckRefusesIsToldAndStoredOnlyIfTheClerkKeepsIt) {
    apri(kTre);
    COORDBANCA& banca = apri_banca(1);
    app.type(banca.Text14, "BANCA ROSSI");
    // Upper-cased before the check, this fails because its last digit differs from a valid IBAN.
    app.type(banca.Text17, "it60x0542811101000000123457");
    b.messaggi().answer(Answer::Ok);
    // Ok closes the error message and No answers the question, so nothing is stored.
    b.messaggi().answer(Answer::No);
    app.click(banca.SalvaForn);
    EXPECT_EQ(b.nuovi_messaggi(),
              (Righe{"CODICE IBAN ERRATO",
                     "REGISTRARE COMUNQUE LE COORDINATE CON QUESTO CODICE IBAN ?"}));
    EXPECT_TRUE(b.leggi(file_banche()).empty());
    app.click(banca.SalvaForn);  // Yes
    EXPECT_EQ(b.leggi(file_banche()),
              (Righe{",,,,,,0000", "BANCA ROSSI,,,,,IT60X0542811101000000123457,0001"}));
}

TEST_F(Proprietari, LeavingWhileBrowsingAsksBecauseNothingWasSaved) {
    apri(kTre);
    sfoglia(2);
    // Browsed boxes are neither checked nor looked up again.
    app.leave(p().Text5);
    app.leave(p().Text4);
    // BNCNNA is no valid fiscal code, yet leaving its box while browsing changed nothing. Leaving
    // the town box did not look the postal code up.
    EXPECT_EQ(p().Text5.text(), "BNCNNA");
    EXPECT_EQ(p().Text9.text(), "70100");
    b.messaggi().answer(Answer::No);
    app.click(p().USCITA);
    // Leaving while browsing asks, because nothing was saved, and No keeps the form open.
    EXPECT_TRUE(p().is_visible());
    app.click(p().USCITA);
    EXPECT_EQ(b.nuovi_messaggi(),
              Righe(2, "Il nominativo non è stato salvato \r Vuoi comunque uscire ?"));
    // The second USCITA goes ahead: the form is unloaded and the menu is shown.
    EXPECT_FALSE(p().is_loaded());
    EXPECT_TRUE(app.form("MENU")->is_visible());
}

TEST_F(Proprietari, ATownPickedFromTheListFillsTownCodeAndProvince) {
    apri({});
    b.scrivi(b.cartella_programma() + "cittaita.ind",
             {"1*ALFA*11020*AO", "2*GRESSONEY-LA-TRINITÉ*11020*AO", "3*BETA*11025*AO"});
    app.click(p().nuovo);
    // Two towns share 11020, so the list is shown.
    scrivi(p().Text9, "11020");
    app.pick(p().List1, 1);
    // The accented town name is copied as the town file holds it.
    EXPECT_EQ(p().Text4.text(), "GRESSONEY-LA-TRINITÉ");
    EXPECT_EQ(p().Text9.text(), "11020");
    EXPECT_EQ(p().Text10.text(), "AO");
    EXPECT_FALSE(p().List1.visible());
}

// A blank line, a line without separators, extra fields: a new owner leaves
// them all where they stood.
TEST_F(Proprietari, ANewOwnerKeepsEveryLineItDidNotWrite) {
    const Righe righe = {kTre[0], "", "RIGA SENZA SEPARATORI", kTre[1] + "*IN PIU*ANCORA", kTre[2]};
    apri(righe);
    const Righe detto = b.nuovi_messaggi();
    ASSERT_EQ(detto.size(), 1u);
    // The two unreadable lines are reported in one message at load.
    EXPECT_NE(detto[0].find("HA 2 RIGHE"), std::string::npos) << detto[0];
    app.click(p().nuovo);
    scrivi(p().Text2, "neri piero");
    app.click(p().Option2);
    Righe attese = righe;
    // 0003 is the last owner's 0002 + 1, and it is free even though 0005 is higher.
    attese.push_back(riga_proprietario({{proprietario::nome, "NERI PIERO"},
                                        {proprietario::codice, "0003"},
                                        {proprietario::rapporto, "CONTR"}}));
    EXPECT_TRUE(file_uguale(attese)) << b.byte(file());
}

}  // namespace
}  // namespace ga::test
