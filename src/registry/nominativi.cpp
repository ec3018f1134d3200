/*
 * Helpers the register forms share for their pick lists. Names are listed with each line's record
 * number as its data, so a chosen line leads back to its record. A chosen town line is copied into
 * the town, postal code and province boxes.
 */
#include "registry/nominativi.h"

#include <algorithm>

#include "platform/text.h"
#include "records/caselle.h"
#include "records/comuni.h"

namespace ga {

void elenca_nomi(plat::Control& elenco, int conta, const NomeDelRecord& nome) {
    elenco.clear();
    for (int i = 1; i <= conta; ++i) elenco.add_item(nome(i), i);
}

void elenca_proprietari(App& app, plat::Control& elenco) {
    Stato& s = app.s;
    // The count is clamped to 0..capacity, so a count above the stored owners never indexes past
    // them.
    const long n = std::clamp<long>(app.conta(kContaProprietari), 0, s.proprietari.capacita());
    elenca_nomi(elenco, static_cast<int>(n),
                [&s](int i) { return s.proprietari[i][proprietario::nome]; });
}

int record_del_nome_scelto(plat::Control& elenco, int conta, const NomeDelRecord& nome) {
    const std::string scelto = plat::trim(elenco.text());
    if (scelto.empty()) return 0;
    const int riga = elenco.list_index();
    const long long listato = riga >= 0 ? elenco.item_data(riga) : 0;
    const bool al_suo_posto =
        listato >= 1 && listato <= conta && plat::trim(nome(static_cast<int>(listato))) == scelto;
    // The search starts at the listed record while it still holds the name. With "ROSSI" at
    // records 3 and 7 and the line for 7 chosen, it returns 7, not 3.
    for (int i = al_suo_posto ? static_cast<int>(listato) : 1; i <= conta; ++i)
        if (plat::trim(nome(i)) == scelto) return i;
    return 0;
}

void inizia_modifica(plat::Control& nomi, plat::TextBox& nome) {
    if (nome.text().empty()) {
        nomi.set_visible(true);
        nomi.set_focus();
    } else {
        nome.set_focus();
    }
}

void prendi_comune(plat::ListBox& elenco, plat::TextBox& comune, plat::TextBox& cap,
                   plat::TextBox& provincia, plat::TextBox& poi) {
    // With no line selected (index -1), the boxes keep their text and the list stays open.
    if (elenco.list_index() < 0) return;
    const RigaComune r = dividi_riga_comune(elenco.text());
    comune.set_text(r.comune);
    cap.set_text(r.cap);
    provincia.set_text(r.provincia);
    elenco.set_visible(false);
    poi.set_focus();
}

}  // namespace ga
