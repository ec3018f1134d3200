#include "records/cartelle_in_uso.h"

#include "platform/text.h"

namespace ga {

std::string titolare(App& app) { return plat::host_name() + "," + app.user_name(); }

std::string avviso_cartella_aperta(const std::string& cartella, const std::string& chi) {
    const auto parti = plat::split(chi, ",");
    const std::string computer = plat::trim(parti[0]);
    const std::string utente = parti.size() > 1 ? plat::trim(parti[1]) : std::string();
    return "ATTENZIONE I DATI DELLA CARTELLA " + cartella +
           " SONO GIA' APERTI DA UN ALTRO PROGRAMMA\r"
           "         COMPUTER: " +
           (computer.empty() ? "?" : computer) + "   UTENTE: " + (utente.empty() ? "?" : utente) +
           "\r"
           "         CHIUDERE L'ALTRO PROGRAMMA E RIPROVARE  ";
}

bool cartella_tenuta(App& app, const std::string& cartella) {
    return app.blocco_programma.covers(cartella) || app.blocco_dati.covers(cartella);
}

void chiudi_senza_cartella(App& app, const std::string& cartella, plat::FolderLock::Result esito,
                           const plat::FolderLock& blocco) {
    // Without the lock no save cut short there may be finished, and another
    // program could be writing the same files: nothing is shown or written.
    const std::string perche =
        esito == plat::FolderLock::Result::unusable
            ? "IMPOSSIBILE APRIRE IL FILE " + cartella + std::string(plat::kLockFileName) +
                  " (CARTELLA NON SCRIVIBILE O DISCO IN ERRORE): I DATI DELLA CARTELLA " +
                  cartella +
                  " NON POSSONO ESSERE USATI.\r"
                  "         ELIMINARE LA CAUSA E RIPROVARE  "
            : avviso_cartella_aperta(cartella, blocco.holder());
    app.s.risposta = app.msgbox(perche + "\r              -IL PROGRAMMA SARA' CHIUSO- ",
                                plat::Buttons::Ok, "AVVISO ERRORE", plat::Icon::Critical);
    app.end_program();
}

void blocca_cartella_programma(App& app) {
    const std::string& cartella = app.s.cartella_programma;
    app.blocco_programma.release();
    // A data folder that is the program folder too is held once, by its
    // data lock.
    if (cartella.empty() || app.blocco_dati.covers(cartella)) return;
    const auto preso = app.blocco_programma.take(cartella, titolare(app));
    if (preso != plat::FolderLock::Result::taken)
        chiudi_senza_cartella(app, cartella, preso, app.blocco_programma);
}

}  // namespace ga
