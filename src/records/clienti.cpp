/*
 * Loads the clients register into the clients table, a by-code index and the count store, and
 * moves single client records between that table, the clients form's boxes and the file. A load
 * has two steps: the first reads the lines, indexes them and returns how many were read; the
 * second reports unreadable lines and stores that count. Writing a record rewrites the file and
 * then reloads, so the table, the index and the count follow the file.
 */
#include "records/clienti.h"

#include "platform/number.h"
#include "platform/text.h"
#include "records/archivio.h"
#include "records/caselle.h"

namespace ga {

Caricamento caricamento_clienti(App& app) {
    Stato& s = app.s;
    return {[&s] {
                const int n =
                    carica_righe(s.percorso_clienti, s.clienti,
                                 [&](int i, std::string_view r) { metti_riga(s.clienti[i], r); });
                svuota_oltre(s.clienti, n);
                // The index key is the leading number of the code, the same key record_cliente
                // looks up, so codes such as "0007" and "7" match.
                s.clienti_per_codice.costruisci(s.clienti, [](const RigaCliente& c) {
                    return plat::leading_number(c[cliente::codice]);
                });
                return n;
            },
            [&app](int n) {
                segnala_illeggibili(app, app.s.percorso_clienti, app.s.clienti);
                app.imposta_conta(kContaClienti, n);
                // The clients form keeps a copy of the count: while that form
                // is loaded its copy follows every load.
                if (app.form(kNomiConta).is_loaded()) app.imposta_conta(kNomiConta, n);
            }};
}

void carica_clienti(App& app) { carica_insieme({caricamento_clienti(app)}); }

int record_cliente(App& app, std::string_view codice, long clienti) {
    // A blank code finds no client, whatever number a blank would read as.
    if (plat::trimmed(codice).empty()) return 0;
    return app.s.clienti_per_codice.primo(plat::leading_number(codice), clienti);
}

RigaCliente cliente_in_archivio(App& app, long k) {
    Tabella<RigaCliente>& t = app.s.clienti;
    // Any k outside 1 to the table's capacity, such as 0, gives an empty record.
    return k >= 1 && k <= t.capacita() ? t[static_cast<int>(k)] : RigaCliente{};
}

void vedi_cliente(App& app, long k) {
    mostra_campi(app, kCampiClienti, cliente_in_archivio(app, k));
}

RigaCliente cliente_dalle_caselle(App& app, long k) {
    RigaCliente r = cliente_in_archivio(app, k);
    leggi_campi(app, kCampiClienti, r);
    return r;
}

bool registra_cliente(App& app, long k, const RigaCliente& r) {
    Stato& s = app.s;
    // The count is taken before the write because the reload at the end replaces it, and limite
    // needs the count from before.
    const long n = app.conta(kContaClienti);
    if (!indice_ammesso(app, k, s.clienti)) return false;
    if (!senza_separatore(app, std::vector<std::string>(r.begin(), r.end()), kSeparatore))
        return false;

    s.clienti[static_cast<int>(k)] = r;
    const bool ok = riscrivi_tabella(app, s.percorso_clienti, s.clienti,
                                     limite(n, k, s.clienti.capacita()), kFormatoClienti);
    // The reload runs even when the write fails, so row k, already overwritten in memory, is read
    // back from the file.
    carica_clienti(app);
    if (ok) app.segna(kClienteScritto);
    return ok;
}

}  // namespace ga
