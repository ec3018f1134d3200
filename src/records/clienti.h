// The clients register ("clienti.dat"), one of the registers of the data
// folder that do not depend on the year. Its loader fills the table (every
// record of the file, however many) and the count store; its writer takes
// the record its caller built (the clients form and the booking page each
// fill one from their boxes), rewrites the file (dropping records whose key
// is "CANC" or "") and reloads; every line but the record's comes back as it
// stood. The writer returns false, having written nothing, when
// it refuses the record (a "*" inside a value, a record number that is
// neither a row of the table nor the one after the last) or the file cannot
// be written.
#pragma once

#include <string_view>

#include "records/app.h"
#include "records/archivio.h"
#include "records/caricamento.h"
#include "records/tabella_campi.h"

namespace ga {

// A client's line: the fields of `RigaCliente`; a client whose name is "CANC" or "" is
// left out when its record is written.
inline constexpr const Formato<RigaCliente>& kFormatoClienti =
    kFormatoCampi<cliente::kCampi, cliente::nome>;

// The client's fields and the boxes of the clients form that show them:
// the form shows, reads, locks, colours and clears its record through this
// table alone.
inline constexpr CampoInCasella kCampiClienti[] = {
    {cliente::codice, {"insnomi", "Text10"}},   {cliente::nome, {"insnomi", "Text1"}},
    {cliente::via, {"insnomi", "Text2"}},       {cliente::cap, {"insnomi", "Text3"}},
    {cliente::citta, {"insnomi", "Text4"}},     {cliente::telefono, {"insnomi", "Text5"}},
    {cliente::provincia, {"insnomi", "Text6"}}, {cliente::codice_fiscale, {"insnomi", "Text7"}},
    {cliente::email, {"insnomi", "Text11"}}};

void carica_clienti(App& app);
// The same in two steps, to be read beside other registers.
Caricamento caricamento_clienti(App& app);
// Client `k` as stored; empty past the table. A form starts the record it
// writes from here, so that a field it does not show stays as it is.
RigaCliente cliente_in_archivio(App& app, long k);
// Client `k` into the clients form's boxes; and the stored client `k` with
// those boxes over it, the record the form writes.
void vedi_cliente(App& app, long k);
RigaCliente cliente_dalle_caselle(App& app, long k);
// Writes `r` as client record `k` and ticks the booking page's mark of a
// client written (`kClienteScritto`).
bool registra_cliente(App& app, long k, const RigaCliente& r);
// The record of the first client, records 1 to `clienti`, whose code has
// the value of `codice` (both read as numbers); 0 when none has it or
// `codice` is blank.
int record_cliente(App& app, std::string_view codice, long clienti);

}  // namespace ga
