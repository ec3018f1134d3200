#include "records/banche.h"

#include <algorithm>

#include "platform/number.h"
#include "platform/text.h"
#include "records/archivio.h"
#include "records/caselle.h"

namespace ga {

namespace {

void scrivi_banca(std::string& testo, const RigaBanca& b) {
    for (std::size_t j = 0; j < banca::kCampi; ++j) {
        if (j > 0) testo += ',';
        testo += b[j];
    }
}

bool banca_tolta(const RigaBanca& b) { return b[banca::nome] == "CANC"; }

// The agency's record when none is stored: empty, but for its code.
RigaBanca banca_agenzia_vuota() {
    RigaBanca r{};
    r[banca::proprietario] = "0000";
    return r;
}

}  // namespace

const Formato<RigaBanca> kFormatoBanche{",", banca::kCampi, scrivi_banca, banca_tolta};

void carica_banche(App& app) {
    Stato& s = app.s;
    const int n = carica_registro(s.percorso_banche, ",", s.banche,
                                  [&](int i, const std::vector<std::string>& c) {
                                      for (std::size_t j = 0; j < banca::kCampi; ++j)
                                          s.banche[i][j] = campo_di(c, j);
                                  });
    segnala_illeggibili(app, s.percorso_banche, s.banche);
    app.imposta_conta(kContaBanche, n);
}

void vedi_banca(App& app, long k) {
    Tabella<RigaBanca>& t = app.s.banche;
    mostra_campi(app, kCampiBanche,
                 k >= 1 && k <= t.capacita() ? t[static_cast<int>(k)] : RigaBanca{});
}

bool registra_banche(App& app) {
    Stato& s = app.s;
    RigaBanca riga;
    long indice = s.indice_banca;
    std::string numero = std::to_string(indice);
    if (s.operazione == "personalizza") {
        riga = banca_agenzia_vuota();
        leggi_campi(app, kCampiBancaAgenzia, riga);
    } else if (s.operazione == "coordbanca") {
        numero = plat::trim(app.testo(kBancaRecord));
        indice = plat::leading_int(numero);
        leggi_campi(app, kCampiBanche, riga);
    } else {
        return false;
    }
    // A record is a stored one or the one after the last: record 0 is never
    // written, and a number further on would leave empty records before it.
    // Record 1 is the agency's own account: an owner's never takes it (the
    // agency's settings would show it and their next save would overwrite
    // it), and on a file without one an empty agency record goes first.
    const bool proprietario = s.operazione == "coordbanca";
    long conta = std::max<long>(app.conta(kContaBanche), 0);
    const long primo = proprietario ? 2 : 1;
    if (indice < primo || indice > std::max(conta, primo - 1) + 1) {
        app.msgbox("IL NUMERO DI REGISTRAZIONE " + numero + " NON E' VALIDO: DEVE ESSERE DA " +
                       std::to_string(primo) + " A " +
                       std::to_string(std::max(conta, primo - 1) + 1) +
                       (proprietario ? " (LA 1 E' DELL'AGENZIA)" : "") +
                       ".\rLA REGISTRAZIONE NON E' STATA FATTA.",
                   plat::Buttons::Ok, "AVVISO ERRORE", plat::Icon::Exclamation);
        return false;
    }
    if (riga_illeggibile(s.banche, indice))
        return registrazione_rifiutata(app, motivo_riga_illeggibile(indice));
    s.indice_banca = static_cast<int>(indice);
    s.banche.allarga(s.indice_banca);
    if (!senza_separatore(app, std::vector<std::string>(riga.begin(), riga.end()), ","))
        return false;

    // A record made named "CANC" would be lost as it is written.
    if (s.indice_banca > conta && !nome_non_riservato(app, riga[banca::nome], "LA BANCA"))
        return false;

    if (proprietario && conta == 0) {
        s.banche[1] = banca_agenzia_vuota();
        conta = 1;
    }
    s.banche[s.indice_banca] = riga;
    // The agency's account deleted keeps its place as an empty agency
    // record: every owner's record stays where it is, and none moves up to
    // be shown, and saved over, as the agency's. Files of older versions
    // read as before: record 1 is the agency's.
    if (s.banche[1][banca::nome] == "CANC") s.banche[1] = banca_agenzia_vuota();
    const long n = std::max<long>(conta, s.indice_banca);
    return riscrivi_tabella(app, s.percorso_banche, s.banche, n, kFormatoBanche);
}

}  // namespace ga
