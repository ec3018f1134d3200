#include "records/proprietari.h"

#include "platform/number.h"
#include "platform/record_file.h"
#include "platform/save_unit.h"
#include "platform/text.h"
#include "records/archivio.h"
#include "records/caselle.h"
#include "records/percorsi.h"

namespace ga {

namespace {

[[noreturn]] void cartella_dati_non_valida(App& app) {
    app.s.risposta = app.msgbox(
        "ATTENZIONE IL PERCORSO DEI DATI NON VALIDO\r"
        "         IDENTIFICA IL PERCORSO DEI DATI  \r"
        "              -IL PROGRAMMA SARA' CHIUSO- ",
        plat::Buttons::Ok, "AVVISO ERRORE", plat::Icon::Critical);
    app.end_program();
}

}  // namespace

void carica_proprietari(App& app) {
    Stato& s = app.s;
    imposta_percorsi_dati(app);
    // Checked before anything is opened: an empty or missing data folder
    // must not leave an empty register wherever the path happens to lead.
    if (s.cartella_dati.empty() || !plat::folder_exists(s.cartella_dati))
        cartella_dati_non_valida(app);
    const auto letti =
        leggi_tabella(s.percorso_proprietari, s.proprietari, kSeparatore, false,
                      [&](int i, std::string_view testo) { metti_riga(s.proprietari[i], testo); });
    // A register that fails to read is unknown, not a folder that is gone:
    // its table stays empty and no write goes over it (`registro_letto`).
    if (!letti && !plat::read_failed(s.percorso_proprietari)) cartella_dati_non_valida(app);
    const int n = letti.value_or(0);
    svuota_oltre(s.proprietari, n);
    s.proprietari_per_codice.costruisci(s.proprietari, [](const RigaProprietario& p) {
        return plat::leading_int(p[proprietario::codice]);
    });
    segnala_illeggibili(app, s.percorso_proprietari, s.proprietari);
    app.imposta_conta(kContaProprietari, n);
}

void vedi_proprietario(App& app) {
    Stato& s = app.s;
    const long k = app.conta(kPropRecord);
    // Position 0 of the browse bar is the empty record.
    const RigaProprietario vuoto{};
    const RigaProprietario& p =
        k >= 1 && k <= s.proprietari.capacita() ? s.proprietari[static_cast<int>(k)] : vuoto;
    mostra_campi(app, kCampiProprietari, p);
}

bool registra_proprietari(App& app) {
    Stato& s = app.s;
    const long n = app.conta(kContaProprietari);
    const long k = app.conta(kPropRecord);
    if (!indice_ammesso(app, k, s.proprietari)) return false;
    RigaProprietario& riga = s.proprietari[static_cast<int>(k)];
    // The stored record with the form's boxes over it: with neither option
    // ticked the stored relation stays as it was.
    RigaProprietario r = riga;
    leggi_campi(app, kCampiProprietari, r);
    if (!senza_separatore(app, std::vector<std::string>(r.begin(), r.end()), kSeparatore))
        return false;
    riga = r;

    const bool ok = riscrivi_tabella(app, s.percorso_proprietari, s.proprietari,
                                     limite(n, k, s.proprietari.capacita()), kFormatoProprietari);
    carica_proprietari(app);
    return ok;
}

}  // namespace ga
