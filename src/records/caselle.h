// The boxes of forms that the registers' loaders and writers (this layer)
// reach, and those that subsystems with no common layer above this one
// share: each named once by its form's and its own name. The count stores
// (hidden boxes holding a table's count, read as numbers) and the boxes that
// carry a value from form to form are here; a box only one subsystem and
// those above it reach is in that subsystem's caselle.h.
#pragma once

#include "records/app.h"

namespace ga {

// --- counts (see `Conta`): each table's count and the box that shows it -------
inline constexpr Conta kContaPrenotazioni{
    {"prenotazione", "Text21"}, &Stato::conta_prenotazioni, &Stato::percorso_prenotazioni};
// The clients' count sits on the booking page beside the bookings' count in Text21. While the
// clients form is loaded, kNomiConta on that form keeps a copy of the same number.
inline constexpr Conta kContaClienti{
    {"prenotazione", "Text22"}, &Stato::conta_clienti, &Stato::percorso_clienti};
// Each Conta ties three things together: the box that shows the count, the Stato member that holds
// it, and the path of the file it counts. Here the apartments' count shows on the apartment card's
// Text23.
inline constexpr Conta kContaAppartamenti{
    {"appartament", "Text23"}, &Stato::conta_appartamenti, &Stato::percorso_appartamenti};
// This entry and kModPeriodiConta point at the same Stato member and the same path. They are one
// count shown in two boxes: the apartment card's Text26 and the free-period picker's Text26.
inline constexpr Conta kContaPeriodi{
    {"appartament", "Text26"}, &Stato::conta_periodi, &Stato::percorso_periodi};
// The streets' count is the apartment card's Text45. Beside it, Text46 (kSchedaRecordVia) holds
// the street record the card writes.
inline constexpr Conta kContaVie{
    {"appartament", "Text45"}, &Stato::conta_vie, &Stato::percorso_vie};
// The owners' count is the owner card's Text1. The card's record number box is Text8
// (kPropRecord).
inline constexpr Conta kContaProprietari{
    {"PROPRIETARI", "Text1"}, &Stato::conta_proprietari, &Stato::percorso_proprietari};
// carica_banche stores here the number of bank records it read, and registra_banche reads it back,
// taking a negative value as 0, to bound the record numbers it accepts. With a count of 3, an
// owner's record may be 2 to 4 and the agency's 1 to 4. With a count of 0, an owner's record must
// be 2, and an empty agency record is put in record 1 first.
inline constexpr Conta kContaBanche{
    {"COORDBANCA", "Text19"}, &Stato::conta_banche, &Stato::percorso_banche};
// The invoices' count is the invoice form's Text6, beside the invoice's own number in Text4
// (kFatturaNumero).
inline constexpr Conta kContaFatture{
    {"fattura", "Text6"}, &Stato::conta_fatture, &Stato::percorso_fatture};
// The notes' count is the booking page's Text23. The apartment card's Text23 (kContaAppartamenti)
// is a different box, since a box is named by its form and its control together.
inline constexpr Conta kContaNote{
    {"prenotazione", "Text23"}, &Stato::conta_note, &Stato::percorso_note};
// The movements' count is paired with percorso_saldi, the balances' path. kSpesaContaMovimenti
// points at the same member and path, so the booking page's Text26 and the expense form's Text2
// show one count.
inline constexpr Conta kContaMovimenti{
    {"prenotazione", "Text26"}, &Stato::conta_movimenti, &Stato::percorso_saldi};
// The expenses' count is the expense form's Text1. Text2 on the same form holds the movements'
// count (kSpesaContaMovimenti), so both numbers sit on one form.
inline constexpr Conta kContaSpese{{"spese", "Text1"}, &Stato::conta_spese, &Stato::percorso_spese};
// The lines of the agency's bank-account register.
inline constexpr Conta kContaContoCorrente{
    {"COORDBANCA", "Text5"}, &Stato::conta_conto_corrente, &Stato::percorso_contocorr};
// The free-period picker shows the periods' count too.
inline constexpr Conta kModPeriodiConta{
    {"ModPeriodi", "Text26"}, &Stato::conta_periodi, &Stato::percorso_periodi};
// The expense form's copy of the movements count: the number of the
// movement an expense is written with.
inline constexpr Conta kSpesaContaMovimenti{
    {"spese", "Text2"}, &Stato::conta_movimenti, &Stato::percorso_saldi};
// Every count and the box that shows it.
inline constexpr const Conta* kConteggi[] = {
    &kContaPrenotazioni, &kContaClienti,       &kContaAppartamenti, &kContaPeriodi,
    &kContaVie,          &kContaProprietari,   &kContaBanche,       &kContaFatture,
    &kContaNote,         &kContaMovimenti,     &kContaSpese,        &kContaContoCorrente,
    &kModPeriodiConta,   &kSpesaContaMovimenti};
// The clients form's copy of the clients' count, kept by that form while
// it is loaded (it shows there the number of a new client too).
inline constexpr Casella kNomiConta{"insnomi", "Text8"};

// --- folders --------------------------------------------------------------------
inline constexpr Casella kCartellaProgramma{"zeltra", "Text17"};
// The data folder shows on MENU and the program folder on zeltra. When both are the same folder,
// blocca_cartella_programma takes no program lock, and the data lock alone holds it.
inline constexpr Casella kCartellaDati{"MENU", "Text1"};

// --- the booking page (prenotazione) --------------------------------------------
inline constexpr Casella kPrenNumero{"prenotazione", "Text1"};
// The booking's date, with its number in Text1. Its apartment, owner and period follow as codes
// and a number, not as names.
inline constexpr Casella kPrenData{"prenotazione", "Text2"};
inline constexpr Casella kPrenAppartamento{"prenotazione", "Text7"};  // its code
// The booking's owner code. The balance, revocation, deposit refund, owner payout and expense
// forms each have an owner code box of their own further on.
inline constexpr Casella kPrenCodiceProprietario{"prenotazione", "Text27"};
inline constexpr Casella kPrenPeriodo{"prenotazione", "Text28"};  // its number
// Arrival and departure are Text5 and Text6, ahead of the client block, which starts at Text8.
inline constexpr Casella kPrenArrivo{"prenotazione", "Text5"};
inline constexpr Casella kPrenPartenza{"prenotazione", "Text6"};
// Rent, advance, agency fees, cleaning and deposit are five amounts in Text15 to Text19; the
// booking's note follows in Text20.
inline constexpr Casella kPrenAffitto{"prenotazione", "Text15"};
inline constexpr Casella kPrenAcconto{"prenotazione", "Text16"};
inline constexpr Casella kPrenDiritti{"prenotazione", "Text17"};
inline constexpr Casella kPrenPulizia{"prenotazione", "Text18"};
inline constexpr Casella kPrenCauzione{"prenotazione", "Text19"};
inline constexpr Casella kPrenNota{"prenotazione", "Text20"};
// Beds, consumption, energy and sheets take Text31 to Text34, just after the client's email in
// Text30.
inline constexpr Casella kPrenLetti{"prenotazione", "Text31"};
inline constexpr Casella kPrenConsumi{"prenotazione", "Text32"};
inline constexpr Casella kPrenEnergia{"prenotazione", "Text33"};
inline constexpr Casella kPrenLenzuola{"prenotazione", "Text34"};
// The flags the shared writers set: a note appended, the bookings written,
// a movement appended.
inline constexpr Casella kNotaScritta{"prenotazione", "Check2"};
// The three flags are check boxes Check2 to Check4. The client block's kClienteScritto is Check1
// on the same page.
inline constexpr Casella kPrenotazioniScritte{"prenotazione", "Check3"};
inline constexpr Casella kMovimentoScritto{"prenotazione", "Check4"};
// Its client block, which the clients writer takes the client from; the
// client's record number and the "client written" flag.
inline constexpr Casella kClienteCodice{"prenotazione", "Text25"};
// The client block covers Text8 to Text14, with the tax code in Text9. It also uses Text25 for the
// code, Text30 for the email and the towns list List2.
inline constexpr Casella kClienteNome{"prenotazione", "Text8"};
inline constexpr Casella kClienteVia{"prenotazione", "Text10"};
inline constexpr Casella kClienteCap{"prenotazione", "Text11"};
inline constexpr Casella kClienteCitta{"prenotazione", "Text12"};
inline constexpr Casella kClienteTelefono{"prenotazione", "Text13"};
inline constexpr Casella kClienteProvincia{"prenotazione", "Text14"};
inline constexpr Casella kClienteCodiceFiscale{"prenotazione", "Text9"};
inline constexpr Casella kClienteEmail{"prenotazione", "Text30"};
// A list, not a text box. The owner card, the clients register and the agency's settings each have
// a towns list of their own, all named List1 on their own forms.
inline constexpr Casella kClienteComuni{"prenotazione", "List2"};
// The client's record number is Text24, kept apart from the client's code in Text25.
inline constexpr Casella kClienteRecord{"prenotazione", "Text24"};
inline constexpr Casella kClienteScritto{"prenotazione", "Check1"};

// --- the apartment card (appartament) ---------------------------------------------
inline constexpr Casella kSchedaCodiceProprietario{"appartament", "Text1"};
// The apartment's own code is Text44, while Text1 holds its owner's code. The records the card
// writes go in kSchedaRecord and the boxes after it.
inline constexpr Casella kSchedaCodice{"appartament", "Text44"};
inline constexpr Casella kSchedaVia{"appartament", "Text2"};
inline constexpr Casella kSchedaCivico{"appartament", "Text3"};
// The four kinds of apartment are four option boxes, Option1 to Option4, in the order of their
// names here.
inline constexpr Casella kSchedaMonolocale{"appartament", "Option1"};
inline constexpr Casella kSchedaBilocale{"appartament", "Option2"};
inline constexpr Casella kSchedaTrilocale{"appartament", "Option3"};
inline constexpr Casella kSchedaQuadrilocale{"appartament", "Option4"};
// Living room, bathrooms, garden, floor and beds take Text4 to Text8.
inline constexpr Casella kSchedaSoggiorno{"appartament", "Text4"};
inline constexpr Casella kSchedaBagni{"appartament", "Text5"};
inline constexpr Casella kSchedaGiardino{"appartament", "Text6"};
inline constexpr Casella kSchedaPiano{"appartament", "Text7"};
inline constexpr Casella kSchedaPostiLetto{"appartament", "Text8"};
// The periodicity is a combo box, Combo2, the only combo box among the card's boxes here.
inline constexpr Casella kSchedaPeriodicita{"appartament", "Combo2"};
inline constexpr Casella kSchedaNote{"appartament", "Text9"};
// The records the card writes (apartment, street, period), and what it
// keeps of the writes: "OK" once the apartment, or the periods, are written.
inline constexpr Casella kSchedaRecord{"appartament", "Text27"};
// The street record sits in Text46, next to the streets' count in Text45. The period record is
// Text40.
inline constexpr Casella kSchedaRecordVia{"appartament", "Text46"};
inline constexpr Casella kSchedaPeriodo{"appartament", "Text40"};
// The marks are two separate boxes, so the apartment can be marked written while its periods are
// not.
inline constexpr Casella kSchedaScritta{"appartament", "Text25"};
inline constexpr Casella kSchedaPeriodiScritti{"appartament", "Text43"};
inline constexpr Casella kSchedaRigheAperte{"appartament", "Text42"};
// The period grid's rows: the start and end dates (two per row), the price
// and the state.
inline constexpr Famiglia kSchedaDate{"appartament", "DTPICKER", 1, 32};
// The prices and states families describe the same grid rows as the dates above. All three are
// listed in kFamiglieArchivi, not in kCaselleArchivi.
inline constexpr Famiglia kSchedaPrezzi{"appartament", "prez", 10, 25};
inline constexpr Famiglia kSchedaStati{"appartament", "situ", 28, 43};

// --- the owner card (PROPRIETARI); its record's boxes are in `kCampiProprietari` ---
inline constexpr Casella kPropRecord{"PROPRIETARI", "Text8"};
// The owner card's towns list. The card's fields go through kCampiProprietari, so only its record
// number and this list are named here.
inline constexpr Casella kPropComuni{"PROPRIETARI", "List1"};

// --- the clients register (insnomi); its record's boxes are in `kCampiClienti` ------
inline constexpr Casella kNomiComuni{"insnomi", "List1"};

// --- the bank coordinates (COORDBANCA); its record's boxes are in `kCampiBanche` ------
inline constexpr Casella kBancaRecord{"COORDBANCA", "Text3"};

// --- the agency's settings (PersonalizzaAgenzia) ---------------------------------------
inline constexpr Casella kAgenziaNome{"PersonalizzaAgenzia", "Text1"};
// The agency's name is Text1. Its address, phone, VAT number, holder and manager's phone follow up
// to Text7.
inline constexpr Casella kAgenziaVia{"PersonalizzaAgenzia", "Text2"};
inline constexpr Casella kAgenziaCitta{"PersonalizzaAgenzia", "Text3"};
inline constexpr Casella kAgenziaTelefono{"PersonalizzaAgenzia", "Text4"};
inline constexpr Casella kAgenziaPartitaIva{"PersonalizzaAgenzia", "Text5"};
inline constexpr Casella kAgenziaTitolare{"PersonalizzaAgenzia", "Text6"};
inline constexpr Casella kAgenziaTelefonoResponsabile{"PersonalizzaAgenzia", "Text7"};
// The agency's fees, rent and VAT percentages, minimum deposit and cleaning take Text8 to Text12.
// The deposit percentage is kept apart, in Text21.
inline constexpr Casella kAgenziaDiritti{"PersonalizzaAgenzia", "Text8"};
inline constexpr Casella kAgenziaPercentualeAffitto{"PersonalizzaAgenzia", "Text9"};
inline constexpr Casella kAgenziaPercentualeIva{"PersonalizzaAgenzia", "Text10"};
inline constexpr Casella kAgenziaDepositoMinimo{"PersonalizzaAgenzia", "Text11"};
inline constexpr Casella kAgenziaPulizia{"PersonalizzaAgenzia", "Text12"};
// The settings jump from Text12 to Text20 here. Text13 to Text18 are the agency's bank fields,
// read through kCampiBancaAgenzia into record 1 of the bank table, and Text19 is kind A's check-in
// hour.
inline constexpr Casella kAgenziaEmail{"PersonalizzaAgenzia", "Text20"};
inline constexpr Casella kAgenziaPercentualeCauzione{"PersonalizzaAgenzia", "Text21"};
inline constexpr Casella kAgenziaCap{"PersonalizzaAgenzia", "Text22"};
// The settings' towns list. It is a separate box from the owner card's and the clients register's
// List1 because its form differs.
inline constexpr Casella kAgenziaComuni{"PersonalizzaAgenzia", "List1"};
// Check-in and check-out hours of the four kinds of letting.
inline constexpr Casella kAgenziaIngressoA{"PersonalizzaAgenzia", "Text19"};
// The hours do not run in one block. Kind A's check-in is Text19 but its check-out is Text23, and
// kinds B to D take Text24 to Text29 in pairs, check-in first.
inline constexpr Casella kAgenziaUscitaA{"PersonalizzaAgenzia", "Text23"};
inline constexpr Casella kAgenziaIngressoB{"PersonalizzaAgenzia", "Text24"};
inline constexpr Casella kAgenziaUscitaB{"PersonalizzaAgenzia", "Text25"};
inline constexpr Casella kAgenziaIngressoC{"PersonalizzaAgenzia", "Text26"};
inline constexpr Casella kAgenziaUscitaC{"PersonalizzaAgenzia", "Text27"};
inline constexpr Casella kAgenziaIngressoD{"PersonalizzaAgenzia", "Text28"};
inline constexpr Casella kAgenziaUscitaD{"PersonalizzaAgenzia", "Text29"};
// Whom a cheque is made out to: the agency, the owner, or the name typed.
inline constexpr Casella kAgenziaAssegnoAgenzia{"PersonalizzaAgenzia", "Option1"};
inline constexpr Casella kAgenziaAssegnoProprietario{"PersonalizzaAgenzia", "Option2"};
inline constexpr Casella kAgenziaAssegnoAltri{"PersonalizzaAgenzia", "Option3"};
inline constexpr Casella kAgenziaIntestatarioAssegno{"PersonalizzaAgenzia", "Text30"};
// VAT yes and no are Option4 and Option5, separate from the three payee options Option1 to
// Option3.
inline constexpr Casella kAgenziaIvaSi{"PersonalizzaAgenzia", "Option4"};
inline constexpr Casella kAgenziaIvaNo{"PersonalizzaAgenzia", "Option5"};
// The costs of sheets and of a bed are Text31 and Text32, after the payee's name in Text30.
inline constexpr Casella kAgenziaCostoLenzuola{"PersonalizzaAgenzia", "Text31"};
inline constexpr Casella kAgenziaCostoLetto{"PersonalizzaAgenzia", "Text32"};
// The agency's own bank account is shown by the boxes `kCampiBancaAgenzia` names.

// --- the note of a booking (NotaPrenot) -----------------------------------------------
inline constexpr Casella kNotaPrenotazione{"NotaPrenot", "Text1"};
// The note's booking number is Text1 and its apartment Text5. The note's text is Text6 and its own
// number Text7.
inline constexpr Casella kNotaAppartamento{"NotaPrenot", "Text5"};
inline constexpr Casella kNotaTesto{"NotaPrenot", "Text6"};
inline constexpr Casella kNotaNumero{"NotaPrenot", "Text7"};

// --- a client's bookings (VisuPrenotCliente): the booking picked ----------------------
// Its period number and its note.
inline constexpr Casella kVisuPeriodo{"VisuPrenotCliente", "Text15"};
// On the client's bookings view, the picked booking's note is Text14 and its period number Text15.
inline constexpr Casella kVisuNota{"VisuPrenotCliente", "Text14"};

// --- the balance (saldoaff) -----------------------------------------------------------
inline constexpr Casella kSaldoPrenotazione{"saldoaff", "Text3"};
// The balance's apartment code is Text17 and its owner code Text16. Its residue is Text10, the
// amount paid Text14 and the date Text15.
inline constexpr Casella kSaldoCodiceAppartamento{"saldoaff", "Text17"};
inline constexpr Casella kSaldoCodiceProprietario{"saldoaff", "Text16"};
inline constexpr Casella kSaldoResiduo{"saldoaff", "Text10"};
inline constexpr Casella kSaldoVersato{"saldoaff", "Text14"};
inline constexpr Casella kSaldoData{"saldoaff", "Text15"};
// The agency items still to collect, and the ticks that waive them.
inline constexpr Casella kSaldoDirittiDaIncassare{"saldoaff", "Text18"};
// The items and their waiver ticks pair by order: Text18 with Check1 (fees), Text19 with Check2
// (cleaning), Text20 with Check3 (deposit).
inline constexpr Casella kSaldoPuliziaDaIncassare{"saldoaff", "Text19"};
inline constexpr Casella kSaldoCauzioneDaIncassare{"saldoaff", "Text20"};
inline constexpr Casella kSaldoSenzaDiritti{"saldoaff", "Check1"};
inline constexpr Casella kSaldoSenzaPulizia{"saldoaff", "Check2"};
inline constexpr Casella kSaldoSenzaCauzione{"saldoaff", "Check3"};

// --- the revocation (REVOCAPREN) ------------------------------------------------------
inline constexpr Casella kRevocaPrenotazione{"REVOCAPREN", "Text3"};
// The revoked booking's owner code is Text11 and its apartment code Text12, apart from Text1,
// which holds its booking line.
inline constexpr Casella kRevocaCodiceProprietario{"REVOCAPREN", "Text11"};
inline constexpr Casella kRevocaCodiceAppartamento{"REVOCAPREN", "Text12"};
// Its booking line (from the apartment on) and its period
// ("n - arrival - departure"); the revocation's date.
inline constexpr Casella kRevocaAppartamento{"REVOCAPREN", "Text1"};
inline constexpr Casella kRevocaPeriodo{"REVOCAPREN", "Text6"};
inline constexpr Casella kRevocaData{"REVOCAPREN", "Text8"};
// The advance given back, and the cleaning and the deposit refunded.
inline constexpr Casella kRevocaRestituito{"REVOCAPREN", "Text7"};
// The advance given back is Text7, the cleaning refund Text9 and the deposit refund Text10. The
// revocation's date, Text8, sits between them.
inline constexpr Casella kRevocaPulizia{"REVOCAPREN", "Text9"};
inline constexpr Casella kRevocaCauzione{"REVOCAPREN", "Text10"};

// --- the deposit refund (RESTCAUZ) ----------------------------------------------------
inline constexpr Casella kCauzionePrenotazione{"RESTCAUZ", "Text1"};
// The refund's owner code is Text4 and its apartment Text5. The amount refunded is Text3.
inline constexpr Casella kCauzioneCodiceProprietario{"RESTCAUZ", "Text4"};
inline constexpr Casella kCauzioneAppartamento{"RESTCAUZ", "Text5"};
inline constexpr Casella kCauzioneRimborso{"RESTCAUZ", "Text3"};
// Here the date is a label, not a text box, and the note box is named NOTE. The control test over
// kCaselleArchivi checks these names as they are given.
inline constexpr Casella kCauzioneData{"RESTCAUZ", "Label12"};
inline constexpr Casella kCauzioneNota{"RESTCAUZ", "NOTE"};
inline constexpr Casella kCauzioneNumeroNota{"RESTCAUZ", "Text7"};

// --- the invoice (fattura) -------------------------------------------------------------
inline constexpr Casella kFatturaNumero{"fattura", "Text4"};
// The invoice's date is Text5, next to its number in Text4.
inline constexpr Casella kFatturaData{"fattura", "Text5"};
// The party: a client's code or an owner's record number.
inline constexpr Casella kFatturaIntestatario{"fattura", "Text14"};
// Description, taxable amount and VAT are Text1 to Text3. Withholding and total are Text12 and
// Text13.
inline constexpr Casella kFatturaDescrizione{"fattura", "Text1"};
inline constexpr Casella kFatturaImponibile{"fattura", "Text2"};
inline constexpr Casella kFatturaIva{"fattura", "Text3"};
inline constexpr Casella kFatturaRitenuta{"fattura", "Text12"};
inline constexpr Casella kFatturaTotale{"fattura", "Text13"};
// The party's tax code or VAT number, as the form shows it.
inline constexpr Casella kFatturaCodiceFiscale{"fattura", "Text11"};
// The tax regime's four ticks, in the order of the regime's number in the
// register (tax code, VAT number, VAT number with withholding, exempt), and
// the "invoice written" flag.
inline constexpr Casella kFatturaRegimeCodiceFiscale{"fattura", "Check1"};
// These ticks are check boxes Check1 to Check4, listed in the regime order the array below keeps.
inline constexpr Casella kFatturaRegimePartitaIva{"fattura", "Check2"};
inline constexpr Casella kFatturaRegimeRitenuta{"fattura", "Check3"};
inline constexpr Casella kFatturaRegimeEsente{"fattura", "Check4"};
// The array is indexed by the regime's number in the register. Its four entries must keep this
// order, tax code first and exempt last, or a regime would tick another's box.
inline constexpr Casella kFatturaRegimi[] = {kFatturaRegimeCodiceFiscale, kFatturaRegimePartitaIva,
                                             kFatturaRegimeRitenuta, kFatturaRegimeEsente};
// The "invoice written" flag is Check5, after the four regime ticks Check1 to Check4.
inline constexpr Casella kFatturaScritta{"fattura", "Check5"};

// --- the owner payout (SaldoProprietario) and the expense (spese) ----------------------
// The owner and the amount due, which the owner statement fills and the
// menu clears; the payout's date and amount.
inline constexpr Casella kVersamentoNome{"SaldoProprietario", "Text1"};
// The payout form's owner name, street, town and amount due are Text1 to Text4. The owner's code
// is Text8.
inline constexpr Casella kVersamentoVia{"SaldoProprietario", "Text2"};
inline constexpr Casella kVersamentoCitta{"SaldoProprietario", "Text3"};
inline constexpr Casella kVersamentoDovuto{"SaldoProprietario", "Text4"};
inline constexpr Casella kVersamentoCodiceProprietario{"SaldoProprietario", "Text8"};
// The payout's date is a date picker, DTPicker1, as is the expense's date (kSpesaData).
inline constexpr Casella kVersamentoData{"SaldoProprietario", "DTPicker1"};
inline constexpr Casella kVersamentoImporto{"SaldoProprietario", "Text5"};
// The expense's owner, apartment, date and amount, and what is still due
// to the owner.
inline constexpr Casella kSpesaCodiceProprietario{"spese", "Text4"};
// The expense's owner code is Text4 and its apartment Text5. Its date is DTPicker1 and its amount
// Text8.
inline constexpr Casella kSpesaAppartamento{"spese", "Text5"};
inline constexpr Casella kSpesaData{"spese", "DTPicker1"};
inline constexpr Casella kSpesaImporto{"spese", "Text8"};
// What is still due to the owner is Text10, separate from the expense amount in Text8.
inline constexpr Casella kSpesaDisponibile{"spese", "Text10"};

// Every box above, for the test that each names a control of its form.
inline constexpr const Casella* kCaselleArchivi[] = {&kContaPrenotazioni.casella,
                                                     &kContaClienti.casella,
                                                     &kContaAppartamenti.casella,
                                                     &kContaPeriodi.casella,
                                                     &kContaVie.casella,
                                                     &kContaProprietari.casella,
                                                     &kContaBanche.casella,
                                                     &kContaFatture.casella,
                                                     &kContaNote.casella,
                                                     &kContaMovimenti.casella,
                                                     &kContaSpese.casella,
                                                     &kNomiConta,
                                                     &kModPeriodiConta.casella,
                                                     &kSpesaContaMovimenti.casella,
                                                     &kCartellaProgramma,
                                                     &kCartellaDati,
                                                     &kPrenNumero,
                                                     &kPrenData,
                                                     &kPrenAppartamento,
                                                     &kPrenCodiceProprietario,
                                                     &kPrenPeriodo,
                                                     &kPrenArrivo,
                                                     &kPrenPartenza,
                                                     &kPrenAffitto,
                                                     &kPrenAcconto,
                                                     &kPrenDiritti,
                                                     &kPrenPulizia,
                                                     &kPrenCauzione,
                                                     &kPrenNota,
                                                     &kPrenLetti,
                                                     &kPrenConsumi,
                                                     &kPrenEnergia,
                                                     &kPrenLenzuola,
                                                     &kNotaScritta,
                                                     &kPrenotazioniScritte,
                                                     &kMovimentoScritto,
                                                     &kClienteCodice,
                                                     &kClienteNome,
                                                     &kClienteVia,
                                                     &kClienteCap,
                                                     &kClienteCitta,
                                                     &kClienteTelefono,
                                                     &kClienteProvincia,
                                                     &kClienteCodiceFiscale,
                                                     &kClienteEmail,
                                                     &kClienteComuni,
                                                     &kClienteRecord,
                                                     &kClienteScritto,
                                                     &kSchedaCodiceProprietario,
                                                     &kSchedaCodice,
                                                     &kSchedaVia,
                                                     &kSchedaCivico,
                                                     &kSchedaMonolocale,
                                                     &kSchedaBilocale,
                                                     &kSchedaTrilocale,
                                                     &kSchedaQuadrilocale,
                                                     &kSchedaSoggiorno,
                                                     &kSchedaBagni,
                                                     &kSchedaGiardino,
                                                     &kSchedaPiano,
                                                     &kSchedaPostiLetto,
                                                     &kSchedaPeriodicita,
                                                     &kSchedaNote,
                                                     &kSchedaRecord,
                                                     &kSchedaRecordVia,
                                                     &kSchedaPeriodo,
                                                     &kSchedaScritta,
                                                     &kSchedaPeriodiScritti,
                                                     &kSchedaRigheAperte,
                                                     &kPropRecord,
                                                     &kPropComuni,
                                                     &kNomiComuni,
                                                     &kBancaRecord,
                                                     &kAgenziaNome,
                                                     &kAgenziaVia,
                                                     &kAgenziaCitta,
                                                     &kAgenziaTelefono,
                                                     &kAgenziaPartitaIva,
                                                     &kAgenziaTitolare,
                                                     &kAgenziaTelefonoResponsabile,
                                                     &kAgenziaDiritti,
                                                     &kAgenziaPercentualeAffitto,
                                                     &kAgenziaPercentualeIva,
                                                     &kAgenziaDepositoMinimo,
                                                     &kAgenziaPulizia,
                                                     &kAgenziaEmail,
                                                     &kAgenziaPercentualeCauzione,
                                                     &kAgenziaCap,
                                                     &kAgenziaComuni,
                                                     &kAgenziaIngressoA,
                                                     &kAgenziaUscitaA,
                                                     &kAgenziaIngressoB,
                                                     &kAgenziaUscitaB,
                                                     &kAgenziaIngressoC,
                                                     &kAgenziaUscitaC,
                                                     &kAgenziaIngressoD,
                                                     &kAgenziaUscitaD,
                                                     &kAgenziaAssegnoAgenzia,
                                                     &kAgenziaAssegnoProprietario,
                                                     &kAgenziaAssegnoAltri,
                                                     &kAgenziaIntestatarioAssegno,
                                                     &kAgenziaIvaSi,
                                                     &kAgenziaIvaNo,
                                                     &kAgenziaCostoLenzuola,
                                                     &kAgenziaCostoLetto,
                                                     &kNotaPrenotazione,
                                                     &kNotaAppartamento,
                                                     &kNotaTesto,
                                                     &kNotaNumero,
                                                     &kVisuPeriodo,
                                                     &kVisuNota,
                                                     &kSaldoPrenotazione,
                                                     &kSaldoCodiceAppartamento,
                                                     &kSaldoCodiceProprietario,
                                                     &kSaldoResiduo,
                                                     &kSaldoVersato,
                                                     &kSaldoData,
                                                     &kSaldoDirittiDaIncassare,
                                                     &kSaldoPuliziaDaIncassare,
                                                     &kSaldoCauzioneDaIncassare,
                                                     &kSaldoSenzaDiritti,
                                                     &kSaldoSenzaPulizia,
                                                     &kSaldoSenzaCauzione,
                                                     &kRevocaPrenotazione,
                                                     &kRevocaCodiceProprietario,
                                                     &kRevocaCodiceAppartamento,
                                                     &kRevocaAppartamento,
                                                     &kRevocaPeriodo,
                                                     &kRevocaData,
                                                     &kRevocaRestituito,
                                                     &kRevocaPulizia,
                                                     &kRevocaCauzione,
                                                     &kCauzionePrenotazione,
                                                     &kCauzioneCodiceProprietario,
                                                     &kCauzioneAppartamento,
                                                     &kCauzioneRimborso,
                                                     &kCauzioneData,
                                                     &kCauzioneNota,
                                                     &kCauzioneNumeroNota,
                                                     &kFatturaNumero,
                                                     &kFatturaData,
                                                     &kFatturaIntestatario,
                                                     &kFatturaDescrizione,
                                                     &kFatturaImponibile,
                                                     &kFatturaIva,
                                                     &kFatturaRitenuta,
                                                     &kFatturaTotale,
                                                     &kFatturaCodiceFiscale,
                                                     &kFatturaRegimeCodiceFiscale,
                                                     &kFatturaRegimePartitaIva,
                                                     &kFatturaRegimeRitenuta,
                                                     &kFatturaRegimeEsente,
                                                     &kFatturaScritta,
                                                     &kVersamentoNome,
                                                     &kVersamentoVia,
                                                     &kVersamentoCitta,
                                                     &kVersamentoDovuto,
                                                     &kVersamentoCodiceProprietario,
                                                     &kVersamentoData,
                                                     &kVersamentoImporto,
                                                     &kSpesaCodiceProprietario,
                                                     &kSpesaAppartamento,
                                                     &kSpesaData,
                                                     &kSpesaImporto,
                                                     &kSpesaDisponibile};
// These are the three period-grid families. Each names a run of controls rather than one box, so
// they are checked from this separate list.
inline constexpr const Famiglia* kFamiglieArchivi[] = {&kSchedaDate, &kSchedaPrezzi, &kSchedaStati};

}  // namespace ga
