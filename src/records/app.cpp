/*
 * Members of App and Forma that tie form boxes to the application state. Counts of register
 * entries are cached in Stato together with the path they came from, reloaded through the
 * registered loaders when that path changes or its read failed, and copied into every box that
 * shows them. Forma names its labels, places its controls and fills its count boxes when it loads.
 */
#include "records/app.h"

#include <algorithm>
#include <filesystem>

#include "platform/number.h"
#include "platform/save_unit.h"
#include "records/archivio.h"
#include "records/caselle.h"

namespace ga {

// The box's text read as a whole number.
long App::conta(const Casella& c) { return plat::leading_int(testo(c)); }

bool App::text_accepted(plat::Control& c) {
    const std::string motivo = motivo_caratteri(c.text());
    // No reason from motivo_caratteri means the text is accepted; otherwise the message is shown
    // and focus goes back to the control so the user can correct it.
    if (motivo.empty()) return true;
    msgbox(motivo, plat::Buttons::Ok, "DATI NON VALIDI", plat::Icon::Exclamation);
    c.set_focus();
    return false;
}

long App::conta(const Conta& c) {
    Conteggio& k = s.*c.conteggio;
    const std::string& percorso = s.*c.percorso;
    // Read when never read from this path, and again after a read that
    // failed: a count of nothing is not the register's.
    if (k.da != percorso || plat::read_failed(percorso)) {
        k.da = percorso;
        // Every loader whose path is this one runs; the count returned is whatever k.n holds after
        // they have run.
        ricarica_registri({percorso});
    }
    return k.n;
}

void App::imposta_conta(const Conta& c, long n) {
    Conteggio& k = s.*c.conteggio;
    k.n = n;
    // Recording the path keeps conta from reloading a count that was just set.
    k.da = s.*c.percorso;
    // Several entries can share one counter, each shown in its own box; boxes on forms not loaded
    // are skipped, and mostra_conteggi fills them when their form loads.
    for (const Conta* v : kConteggi)
        if (v->conteggio == c.conteggio) {
            plat::Form* f = plat::Runtime::form(v->casella.forma);
            plat::Control* box = f && f->is_loaded() ? f->find(v->casella.controllo) : nullptr;
            if (box) box->set_text(std::to_string(n));
        }
}

void App::segna(const Casella& c) {
    plat::Form* f = plat::Runtime::form(c.forma);
    // As with counts, the box is set only on a loaded form.
    if (f && f->is_loaded()) campo(c).set_value(1);
}

void App::mostra_conteggi(plat::Form& forma) {
    for (const Conta* v : kConteggi)
        if (plat::iequals(v->casella.forma, forma.name()))
            if (plat::Control* box = forma.find(v->casella.controllo))
                box->set_text(std::to_string((s.*v->conteggio).n));
}

// Form and control names are compared without regard to case; nullptr when no box shows a count.
const Conta* App::conta_di(std::string_view form, std::string_view control) {
    for (const Conta* v : kConteggi)
        if (plat::iequals(v->casella.forma, form) && plat::iequals(v->casella.controllo, control))
            return v;
    return nullptr;
}

plat::Control* App::trova(const Famiglia& f, long n) {
    plat::Form* forma = plat::Runtime::form(f.forma);
    return forma ? forma->control(f.nome(n)) : nullptr;
}

void App::ricarica_registri(const std::vector<std::string>& percorsi) {
    auto stesso = [](const std::string& a, const std::string& b) {
        namespace fs = std::filesystem;
        // Paths are compared after lexical normalisation, so "a/./b" matches "a/b"; this does not
        // touch the disk, and an empty member path never matches.
        return !a.empty() && fs::path(a).lexically_normal() == fs::path(b).lexically_normal();
    };
    // Each loader runs at most once per call, however many of the given paths match its path.
    for (const auto& [campo, carica] : caricatori_) {
        const std::string& percorso = s.*campo;
        if (std::any_of(percorsi.begin(), percorsi.end(),
                        [&](const std::string& p) { return stesso(percorso, p); }))
            carica(*this);
    }
}

void Forma::loading() { app.mostra_conteggi(*this); }

plat::Label& Forma::etichetta(std::string_view caption, int x, int y, int width,
                              plat::Control* frame) {
    // Labels are named Etichetta1, Etichetta2 and so on from the number already made.
    auto l =
        std::make_unique<plat::Label>(*this, "Etichetta" + std::to_string(etichette_.size() + 1));
    metti(*l, x, y, width, 19, frame);
    l->design().text = std::string(caption);
    etichette_.push_back(std::move(l));
    return *etichette_.back();
}

plat::Control& Forma::controllo(std::string_view nome, int indice) {
    return static_cast<plat::Runtime&>(app).field(name(), nome, indice);
}

plat::Control& Forma::metti(plat::Control& c, int x, int y, int w, int h, plat::Control* frame) {
    c.place(px(x), px(y), px(w), px(h));
    // The control is put inside a container only when a frame is given.
    if (frame) c.set_container(frame);
    return c;
}

}  // namespace ga
