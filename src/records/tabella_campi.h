// A register's fields and the boxes of its form that show them, in one
// table: the form's record is shown from a stored record (`mostra_campi`),
// read back over it (`leggi_campi`) and its boxes listed (`caselle_di_testo`)
// from that table alone, so a field added to it is shown, saved, locked,
// coloured and cleared everywhere.
#pragma once

#include <cstddef>
#include <span>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "platform/control.h"
#include "platform/form.h"
#include "records/app.h"
#include "records/campi.h"

namespace ga {

struct CampoInCasella {
    std::size_t campo;  // its position in the register's line
    Casella casella;    // the box of the register's form that shows it
    // An option button: the field's value the ticked option stands for
    // (several options may show one field). Empty for a text box.
    std::string_view valore = {};
    constexpr bool opzione() const { return !valore.empty(); }
};

using TabellaCampi = std::span<const CampoInCasella>;

// The box that shows field `campo` (the first, for a field shown by options).
constexpr const Casella& casella_del_campo(TabellaCampi t, std::size_t campo) {
    for (const CampoInCasella& c : t)
        if (c.campo == campo) return c.casella;
    throw std::logic_error("a field without a box");
}

// The record into the form's boxes: the options cleared first, the text
// boxes filled, then the option that stands for the record's value ticked.
template <std::size_t N>
void mostra_campi(App& app, TabellaCampi t, const Campi<N>& r) {
    for (const CampoInCasella& c : t)
        if (c.opzione()) app.campo(c.casella).set_value(0);
    for (const CampoInCasella& c : t)
        if (!c.opzione()) app.imposta(c.casella, r.at(c.campo));
    for (const CampoInCasella& c : t)
        if (c.opzione() && r.at(c.campo) == c.valore) app.campo(c.casella).set_value(1);
}

// The form's boxes over the record: a field shown by options keeps its
// value when none of them is ticked (the last ticked wins).
template <std::size_t N>
void leggi_campi(App& app, TabellaCampi t, Campi<N>& r) {
    for (const CampoInCasella& c : t) {
        if (!c.opzione()) r.at(c.campo) = app.testo(c.casella);
        else if (app.campo(c.casella).value())
            r.at(c.campo) = std::string(c.valore);
    }
}

// The text boxes of form `f` that the table names, in the table's order.
inline std::vector<plat::TextBox*> caselle_di_testo(plat::Form& f, TabellaCampi t) {
    std::vector<plat::TextBox*> out;
    for (const CampoInCasella& c : t) {
        if (c.opzione() || c.casella.forma != f.name()) continue;
        auto* box = dynamic_cast<plat::TextBox*>(f.find(c.casella.controllo));
        if (!box) throw std::logic_error("a field's box is no text box of its form");
        out.push_back(box);
    }
    return out;
}

}  // namespace ga
