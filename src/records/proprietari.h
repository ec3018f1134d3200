// The owners register ("proprietari.IND"), one of the registers of the data
// folder that do not depend on the year. Its loader fills the table (every
// record of the file, however many) and the count store; its writer takes
// one record from the form, rewrites the file (dropping records whose key is
// "CANC" or "") and reloads. The writer returns false, having written nothing, when
// it refuses the record (a "*" inside a value, a record number that is
// neither a row of the table nor the one after the last) or the file cannot
// be written.
#pragma once

#include "records/app.h"
#include "records/archivio.h"
#include "records/tabella_campi.h"

namespace ga {

// An owner's line: the fields of `RigaProprietario`; an owner whose name is "CANC" or "" is left
// out when its record is written.
inline constexpr const Formato<RigaProprietario>& kFormatoProprietari =
    kFormatoCampi<proprietario::kCampi, proprietario::nome>;

// The owner's fields and the boxes of the owners form that show them: the
// viewer, the writer and the form's record boxes are made from this table.
// The relation is shown by two options; with neither ticked it stays.
inline constexpr CampoInCasella kCampiProprietari[] = {
    {proprietario::nome, {"PROPRIETARI", "Text2"}},
    {proprietario::via, {"PROPRIETARI", "Text3"}},
    {proprietario::citta, {"PROPRIETARI", "Text4"}},
    {proprietario::provincia, {"PROPRIETARI", "Text10"}},
    {proprietario::cap, {"PROPRIETARI", "Text9"}},
    {proprietario::telefono, {"PROPRIETARI", "Text6"}},
    {proprietario::codice, {"PROPRIETARI", "Text7"}},
    {proprietario::codice_fiscale, {"PROPRIETARI", "Text5"}},
    {proprietario::rapporto, {"PROPRIETARI", "Option1"}, "PROVV"},
    {proprietario::rapporto, {"PROPRIETARI", "Option2"}, "CONTR"},
    {proprietario::email, {"PROPRIETARI", "Text11"}},
};

// Also the data-folder check: an unusable data folder ends the program
// after "AVVISO ERRORE".
void carica_proprietari(App& app);
void vedi_proprietario(App& app);
bool registra_proprietari(App& app);

}  // namespace ga
