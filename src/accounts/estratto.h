// The owner's account statement for the management year, drawn from the
// money-movement journal, and the expenses file it labels expenses from.
#pragma once

#include <string>
#include <vector>

#include "accounts/archivio_spese.h"
#include "platform/money.h"
#include "records/app.h"

namespace ga {

// The sums of an owner's whole statement, whatever its filters list.
struct SommeEstratto {
    plat::Money lordo;               // advances, their refunds, rent balances
    plat::Money spese;               // expenses charged to the owner's apartments
    plat::Money versamenti;          // payouts to the owner
    plat::Money provvigione;         // the agency's commission on the gross
    plat::Money totale;              // residue due to the owner, to the cent
    bool provvigione_dovuta = true;  // false for an owner under contract
};

// Which movements a statement lists: every one, or one kind alone (the
// statement form's filters `Check1` to `Check4`).
enum class FiltroEstratto { tutto, saldi, acconti, spese, versamenti };

// An owner's statement as calculated, before anything shows it.
struct EstrattoConto {
    // The owner it names: the record of the last of the owner's movements,
    // or, without any, the owner's record in the owners table (the name
    // alone, when none bears it).
    std::string codice, nome, via, citta;
    std::string scelto;  // the name it was drawn for
    // The movements listed, then the agency's commission on those (for an
    // owner on commission), the separator, and their total when something
    // is due: every amount ends in one column, in the "##,##0.00" pattern.
    std::vector<std::string> righe;
    SommeEstratto somme;  // of the whole statement, whatever the filter
};

// The statement of the owner `nome` (the owner of `record` in the owners
// table, when that record bears the name; every owner of that name when it
// is 0), listing what `filtro` lets through, with the agency's commission
// at `percentuale` (the rate as typed: "12,5"). The journal and the
// expenses must have been loaded (`carica_saldi`, `carica_spese`); the
// apartments, owners and bookings files are read from disk at each call
// (one that cannot be read is told, and read as empty). A movement whose
// apartment or owner is not found is nobody's and is not listed. Loads no
// form and sets no box: only a count of a register not read yet reads that
// register first, as wherever its count is asked.
EstrattoConto calcola_estratto(App& app, const std::string& nome, int record, FiltroEstratto filtro,
                               const std::string& percentuale);

// Draws the statement of the owner `nome` (`calcola_estratto`, with the filter
// ticked on the statement form and the agency's rate of the settings) and
// names that owner on the statement first (`scegli_proprietario`, the name
// shown in `EstrattoContoPropr.Text1`, the code in `Text4`, the summary's
// name): the name, the code, the lines and the sums shown belong to one
// owner, whoever draws. Its lines go into `EstrattoContoPropr.List1`. The
// results carried to other forms are kept in the state (`estratto_codice` ...
// `estratto_residuo`) and shown at once where those forms are loaded:
//   gross `SINTESICONTOPROP.Text4`; expenses `Text5`; payouts `Text6`;
//   commission `Text7` (0,00 for an owner under contract, "CONTR");
//   residue due to the owner (gross - payouts - expenses - commission, to
//       the cent): `SINTESICONTOPROP.Text8`, `SaldoProprietario.Text4`,
//       `spese.Text10`
// and the owner's code in `EstrattoContoPropr.Text4` and
// `SaldoProprietario.Text8`, name, street and town in
// `SaldoProprietario.Text1` to `Text3`. The invoice takes what it needs from
// the sums returned. Shows no message but a file it cannot read.
SommeEstratto estratto_conto_proprietario(App& app, const std::string& nome, int record);

// The owner name picked in an owner box of the statement, payout or expense
// form. Picking again the line picked before CAMBIA emptied the box's text
// gives that line's text back to the box.
std::string proprietario_scelto(plat::Control& combo);
// The owner's record kept beside the line named by an owner box's text; 0
// when the text names no line.
int record_scelto(plat::Control& combo);

// Names the owner whose statement `estratto_conto_proprietario` draws: the
// name into `EstrattoContoPropr.Combo1` and, when the caller knows it, the
// owner's record in the owners table, which tells namesakes apart. Without
// a record (0) the statement takes every owner of that name.
void scegli_proprietario(App& app, const std::string& nome, int record);

}  // namespace ga
