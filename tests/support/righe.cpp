/*
 * Builds record lines for the tests from pairs of named fields and texts: riga lays them into a
 * fixed number of '*'-separated slots and leaves the others empty, and each riga_ function fixes
 * the width of one register. A few wrappers then adjust the line: the owner's older format is one
 * field shorter, the invoice drops a trailing separator, and the street line gets a closing field.
 * The named clients, owner and apartment are ready-made lines built the same way.
 * registra_cliente_del_blocco instead reads the booking page's client texts and registers them
 * over an archive record.
 */
#include "righe.h"

#include "records/caselle.h"
#include "records/clienti.h"

namespace ga::test {

namespace {

template <std::size_t N, class Campo>
std::string riga(Valori<Campo> valori) {
    // A field named twice keeps the last text given.
    Campi<N> r;
    for (const auto& [j, testo] : valori) r.at(j) = testo;
    std::string linea;
    // N fields give N-1 stars: with N = 3 and only field 1 set to X, the line is *X*.
    for (std::size_t j = 0; j < N; ++j) linea += (j ? "*" : "") + r[j];
    return linea;
}

}  // namespace

std::string riga_cliente(Valori<cliente::Campo> valori) { return riga<cliente::kCampi>(valori); }

std::string riga_proprietario(Valori<proprietario::Campo> valori) {
    return riga<proprietario::kCampi>(valori);
}

std::string riga_proprietario_precedente(Valori<proprietario::Campo> valori) {
    // One slot fewer drops the newest field together with its separator.
    return riga<proprietario::kCampi - 1>(valori);
}

std::string riga_appartamento(Valori<appartamento::Campo> valori) {
    return riga<appartamento::kCampi>(valori);
}

std::string riga_periodo(Valori<periodo::Campo> valori) { return riga<periodo::kCampi>(valori); }

std::string riga_prenotazione(Valori<pren::Campo> valori) { return riga<pren::kCampi>(valori); }

std::string riga_nota(Valori<nota::Campo> valori) { return riga<nota::kCampi>(valori); }

std::string riga_movimento(Valori<movimento::Colonna> valori) {
    return riga<movimento::kColonne>(valori);
}

std::string riga_fattura(Valori<fatt::Campo> valori) {
    // The register writes the typed tax code only when there is one.
    std::string linea = riga<fatt::kCampi>(valori);
    // Only one star is removed, the one before an empty last field; if the field before it is
    // empty too, its separator stays.
    if (linea.back() == '*') linea.pop_back();
    return linea;
}

std::string riga_spesa(Valori<voce_spesa::Campo> valori) {
    return riga<voce_spesa::kCampi>(valori);
}

std::string riga_assegno(Valori<assegno::Campo> valori) { return riga<assegno::kCampi>(valori); }

// The closing field is appended after the width of the kept fields.
std::string riga_via(Valori<vie::Campo> valori) { return riga<vie::kCampi>(valori) + "* $$"; }

bool registra_cliente_del_blocco(App& app) {
    using namespace cliente;
    // The record is fetched first, so fields that are not copied from the block below keep their
    // archive values.
    const long k = app.conta(kClienteRecord);
    RigaCliente c = cliente_in_archivio(app, k);
    c[codice] = app.testo(kClienteCodice);
    c[nome] = app.testo(kClienteNome);
    c[via] = app.testo(kClienteVia);
    c[cap] = app.testo(kClienteCap);
    c[citta] = app.testo(kClienteCitta);
    c[telefono] = app.testo(kClienteTelefono);
    c[provincia] = app.testo(kClienteProvincia);
    c[codice_fiscale] = app.testo(kClienteCodiceFiscale);
    c[email] = app.testo(kClienteEmail);
    // The result is the one registra_cliente returns for record k.
    return registra_cliente(app, k, c);
}

std::string cliente_bianchi() {
    // The e-mail and any later fields stay empty.
    return riga_cliente({{cliente::codice, "0001"},
                         {cliente::nome, "BIANCHI ANNA"},
                         {cliente::via, "VIA MARE 2"},
                         {cliente::cap, "70100"},
                         {cliente::citta, "BARI"},
                         {cliente::telefono, "080"},
                         {cliente::provincia, "BA"},
                         {cliente::codice_fiscale, "X"}});
}

std::string cliente_verdi() {
    return riga_cliente({{cliente::codice, "0002"},
                         {cliente::nome, "VERDI LUCA"},
                         {cliente::via, "VIA LAGO 3"},
                         {cliente::cap, "73028"},
                         {cliente::citta, "OTRANTO"},
                         {cliente::telefono, "0836"},
                         {cliente::provincia, "LE"},
                         {cliente::codice_fiscale, "Y"}});
}

std::string proprietario_rossi() {
    // Code 0001 is the owner's code that appartamento_di_rossi refers to.
    return riga_proprietario({{proprietario::nome, "ROSSI MARIO"},
                              {proprietario::telefono, "0832"},
                              {proprietario::codice, "0001"},
                              {proprietario::rapporto, "PROVV"}});
}

std::string appartamento_di_rossi() {
    // Both the owner code and the street code are 0001. The apartment's own code, 0010, is in its
    // last named field.
    return riga_appartamento({{appartamento::codice_proprietario, "0001"},
                              {appartamento::codice_via, "0001"},
                              {appartamento::civico, "12"},
                              {appartamento::tipo, "MON"},
                              {appartamento::soggiorno, "SI"},
                              {appartamento::bagni, "1"},
                              {appartamento::giardino, "NO"},
                              {appartamento::piano, "1"},
                              {appartamento::posti_letto, "4"},
                              {appartamento::periodicita, "ESTIVO"},
                              {appartamento::codice, "0010"}});
}

}  // namespace ga::test
