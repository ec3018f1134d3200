// The bank coordinates of the agency and of the owners ("BANCHE.IND", seven
// fields joined by ","; record 1 is the agency's).
#pragma once

#include "records/app.h"
#include "records/archivio.h"
#include "records/tabella_campi.h"

namespace ga {

// A bank's line: seven fields joined by ","; a bank named "CANC" is left
// out when its record is written.
extern const Formato<RigaBanca> kFormatoBanche;

// A bank's fields and the boxes of the bank coordinates form that show them:
// the form shows, reads and clears its record through this table alone.
inline constexpr CampoInCasella kCampiBanche[] = {
    {banca::nome, {"COORDBANCA", "Text14"}},
    {banca::intestatario, {"COORDBANCA", "Text13"}},
    {banca::conto, {"COORDBANCA", "Text16"}},
    {banca::codice_accesso, {"COORDBANCA", "Text4"}},
    {banca::citta, {"COORDBANCA", "Text15"}},
    {banca::iban, {"COORDBANCA", "Text17"}},
    {banca::proprietario, {"COORDBANCA", "Text2"}},
};
// The agency's own account (record 1) on the agency settings form: every
// field but the owner's code, which for the agency is always "0000".
inline constexpr CampoInCasella kCampiBancaAgenzia[] = {
    {banca::nome, {"PersonalizzaAgenzia", "Text14"}},
    {banca::intestatario, {"PersonalizzaAgenzia", "Text13"}},
    {banca::conto, {"PersonalizzaAgenzia", "Text16"}},
    {banca::codice_accesso, {"PersonalizzaAgenzia", "Text18"}},
    {banca::citta, {"PersonalizzaAgenzia", "Text15"}},
    {banca::iban, {"PersonalizzaAgenzia", "Text17"}},
};

// "BANCHE.IND" into the bank table; the count into `COORDBANCA` `Text19`.
void carica_banche(App& app);
// Bank record `k` into the bank coordinates form's boxes; empty boxes past
// the table.
void vedi_banca(App& app, long k);
// One bank record from the agency settings form ("personalizza", record
// `indice_banca`) or from the bank coordinates form ("coordbanca", record
// `COORDBANCA` `Text3`), then the whole file. False when nothing was written:
// a record number outside 1 to the bank count + 1 is refused with a message.
bool registra_banche(App& app);

}  // namespace ga
