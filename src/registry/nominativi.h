// What the forms do alike with their lists: the names of clients or owners
// to choose a record from, and the towns of a postal code.
#pragma once

#include <functional>
#include <string>

#include "records/app.h"

namespace ga {

// The name of record `i` (1..conta) of a register.
using NomeDelRecord = std::function<std::string(int i)>;

// Lists every record's name in `elenco`, each line keeping its record:
// names repeat.
void elenca_nomi(plat::Control& elenco, int conta, const NomeDelRecord& nome);

// Every owner of the register listed in an owner box, as above.
void elenca_proprietari(App& app, plat::Control& elenco);

// The record of the name chosen in `elenco`: the one its line was listed
// for while that record still holds the name; a typed name, or a line whose
// record has moved since the list was filled, takes the first record of
// that name. 0 when no name is chosen or no record holds it (deleted since).
int record_del_nome_scelto(plat::Control& elenco, int conta, const NomeDelRecord& nome);

// A change starts where the clerk types: the record to change, chosen from
// the names, when none is shown; the name of the one shown otherwise.
void inizia_modifica(plat::Control& nomi, plat::TextBox& nome);

// The town chosen in `elenco` into its boxes; the list closes and the focus
// goes on to `poi`.
void prendi_comune(plat::ListBox& elenco, plat::TextBox& comune, plat::TextBox& cap,
                   plat::TextBox& provincia, plat::TextBox& poi);

}  // namespace ga
