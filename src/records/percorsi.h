// The two folders of the program and the path of every record file. The
// program folder holds the agency's own files; the data folder, chosen by the
// user and remembered in "cartella.txt", holds the registers, with the
// management year in the names of those that belong to one year.
#pragma once

#include <optional>
#include <string_view>

#include "records/app.h"

namespace ga {

// The one way typed text becomes part of a file name: `nome` as a file of
// `cartella` when it is a plain name (no "/", "\\", ".." or control
// character: see `plat::name_faults`), else "" (no file), so that no text a
// clerk typed ever leads a register out of its folder.
std::string file_nella_cartella(const std::string& cartella, std::string_view nome);
// The message refusing `testo`, typed as `cosa` ("IL NUMERO DI CONTO"), as
// part of a file name, naming what it may not hold; "" when it may stand.
std::string motivo_nome_file(std::string_view testo, std::string_view cosa);
// Whether `percorso` is a file lying straight inside the data folder or the
// program folder under a plain name: every register is, and a writer
// refuses (telling the user) any other path before writing anything.
bool percorso_ammesso(App& app, const std::string& percorso);

// A year as the file names and the dates hold it (the management year, the
// years of a transfer): four digits, from 1900, the first year a date of
// the registers can have. nullopt for anything else.
std::optional<int> anno_ammesso(std::string_view testo);

// Program-folder paths, from the start form's `Text17`.
void imposta_percorsi_programma(App& app);
// Data-folder paths, from the menu's `Text1` and the current year; a folder
// named without its closing "/" gets it (in `Text1` too), so that no
// register is ever made beside the folder. When the data folder is not the
// one used so far, its lock is taken (the one held before is released): a
// folder another program holds is told, naming that program's computer and
// user, and this program ends without writing.
void imposta_percorsi_dati(App& app);
// The remembered data folder into the menu's `Text1` (left as it is when the
// pointer file names none). A folder read without its closing "/" gets it,
// and the pointer file is written again with it.
void leggi_cartella_dati(App& app);
// The menu's `Text1` into the pointer file.
void scrivi_cartella_dati(App& app);

}  // namespace ga
