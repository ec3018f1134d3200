/*
 * Shows an owner's account statement. The constructor lays out the controls and wires each click
 * to a handler, and Form_Load loads owners, balances and expenses and then lists the owners in
 * Combo1. Picking an owner hides Combo1 behind the locked Text1, which sits in the same spot, and
 * draws the statement through estratto_conto_proprietario. The four check boxes act as exclusive
 * filters that redraw the statement, and cambia returns the form to picking. The other buttons
 * hand the chosen owner on to the expense, payout or summary form and hide this form; exit shows
 * the menu and unloads it.
 */
#include "accounts/EstrattoContoPropr.h"

#include <algorithm>

#include "accounts/SaldoProprietario.h"
#include "accounts/caselle.h"
#include "accounts/estratto.h"
#include "accounts/spese.h"
#include "records/movimenti.h"
#include "records/proprietari.h"
#include "registry/nominativi.h"

namespace ga {

namespace {
// Used both for the layout and again in Form_Load, so every load restores the same width.
constexpr int kLarghezza = 9915;
}

EstrattoContoPropr::EstrattoContoPropr(App& app) : Forma(app, kName) {
    design("ESTRATTO CONTO PROPRIETARIO", kLarghezza, px(500));
    metti(ICONAAGENZIA, 16, 8, 90, 66).design().stretch = true;
    metti(Label1, 120, 12, 220, 28).design().text = "ESTRATTO CONTO";
    Label1.design().font_size = 14;
    Label1.design().bold = true;
    metti(Label2, 120, 44, 220, 22).design().text = "PROPRIETARIO";
    Label2.design().font_size = 11;
    Label2.design().bold = true;
    metti(Label3, 360, 14, 280, 22);
    Label3.design().bold = true;
    metti(Text2, 360, 42, 200, 25).design().locked = true;
    metti(Text3, 570, 42, 70, 25).design().locked = true;
    Text3.design().spoken = "CODICE PROPRIETARIO";

    etichetta("NOMINATIVO", 16, 92, 100);
    metti(Combo1, 120, 86, 330, 25);
    // The chosen owner's name lies where the owner names are picked.
    metti(Text1, 120, 86, 330, 25).design().visible = false;
    Text1.design().locked = true;
    etichetta("COD. PROPR.", 470, 92, 80);
    metti(Text4, 556, 86, 50, 25).design().locked = true;

    metti(Check1, 16, 122, 150, 24).design().text = "SALDI BRENOSA";
    metti(Check2, 176, 122, 150, 24).design().text = "ACCONTI BRENOSA";
    metti(Check3, 336, 122, 150, 24).design().text = "SPESE X APPART.";
    metti(Check4, 496, 122, 150, 24).design().text = "SALDO AL PROPRIET.";

    metti(List1, 8, 154, 645, 270);
    List1.design().spoken = "MOVIMENTI";
    List1.design().fixed_pitch = true;
    List1.design().font_size = 8;

    struct Bottone {
        plat::CommandButton* b;
        const char* parola;
    };
    const Bottone bottoni[] = {{&insspese, "SPESE"},
                               {&SALDIPROP, "SALDO"},
                               {&SINTESI, "SINTESI"},
                               {&cambia, "CAMBIA"},
                               {&ESCI, "USCITA"}};
    // The buttons are 116 px wide and step 128 px, leaving 12-px gaps. The fifth starts at 528 and
    // ends at 644, inside the list's right edge at 653.
    for (int i = 0; i < 5; ++i)
        metti(*bottoni[i].b, 16 + i * 128, 440, 116, 36).design().text = bottoni[i].parola;

    Combo1.on_click = [this] { Combo1_Click(); };
    Check1.on_click = [this] { Check_Click(1); };
    Check2.on_click = [this] { Check_Click(2); };
    Check3.on_click = [this] { Check_Click(3); };
    Check4.on_click = [this] { Check_Click(4); };
    cambia.on_click = [this] { cambia_Click(); };
    insspese.on_click = [this] { insspese_Click(); };
    SALDIPROP.on_click = [this] { SALDIPROP_Click(); };
    SINTESI.on_click = [this] { SINTESI_Click(); };
    ESCI.on_click = [this] { ESCI_Click(); };
}

// Maps 1–4 onto Check1–Check4. n must lie within that range, because the array has no bounds
// check.
plat::CheckBox& EstrattoContoPropr::filtro(int n) {
    plat::CheckBox* filtri[] = {&Check1, &Check2, &Check3, &Check4};
    return *filtri[n - 1];
}

void EstrattoContoPropr::Form_Load() {
    set_width(kLarghezza);
    ICONAAGENZIA.set_picture(s.percorso_logo);
    Label3.set_caption(" ANNO DI GESTIONE  " + s.anno_gestione);
    // Owners, balances and expenses are loaded before elenca_proprietari fills Combo1 from them.
    carica_proprietari(app);
    carica_saldi(app);
    carica_spese(app);
    elenca_proprietari(app, Combo1);
    // Reset to 0 here and in cambia_Click; it is the record handed to the filters' redraws and to
    // the expense form.
    record_proprietario = 0;
    Text2.set_text(app.testo(kAvvioCitta));
    Text3.set_text(s.anno_gestione);
    Text1.set_visible(false);
    Combo1.set_visible(true);
    SINTESI.set_visible(true);
}

void EstrattoContoPropr::Combo1_Click() {
    // The owner's name is read before Combo1 is hidden. record_scelto gives the record of the
    // entry actually picked, which tells namesakes apart.
    const std::string nome = proprietario_scelto(Combo1);
    Text1.set_visible(true);
    Combo1.set_visible(false);
    estratto_conto_proprietario(app, nome, record_scelto(Combo1));
}

void EstrattoContoPropr::Check_Click(int n) {
    // One filter at a time; unticking the others runs their own clicks.
    if (filtro(n).value() == 1) {
        // Ticking Check2 while Check1 is on unticks Check1. Check1's own click then finds Check2
        // still ticked, so the summary stays hidden, and both clicks redraw the statement.
        SINTESI.set_visible(false);
        for (int k = 1; k <= 4; ++k)
            if (k != n) filtro(k).set_value(0);
    }
    bool nessuno = true;
    for (int k = 1; k <= 4; ++k) nessuno = nessuno && filtro(k).value() == 0;
    // The summary shows the sums of the whole statement only.
    if (nessuno) SINTESI.set_visible(true);
    // Combo1 still holds the chosen name while hidden. An empty text means no owner is chosen, so
    // there is nothing to redraw.
    if (!Combo1.text().empty())
        estratto_conto_proprietario(app, Combo1.text(), record_proprietario);
}

void EstrattoContoPropr::cambia_Click() {
    // The check boxes are reached by name here, with "CHECK1" to "CHECK4".
    for (int k = 1; k <= 4; ++k) control("CHECK" + std::to_string(k))->set_value(0);
    SINTESI.set_visible(true);
    List1.clear();
    Text1.set_text("");
    Combo1.set_text("");
    record_proprietario = 0;
    Text1.set_visible(false);
    Combo1.set_visible(true);
}

void EstrattoContoPropr::insspese_Click() {
    spese& f = app.form<spese>();
    // The expense form looks up this very owner's apartments.
    f.scegli_proprietario(Combo1.text(), record_proprietario);
    f.Combo1.set_visible(false);
    f.Text3.set_visible(true);
    f.show();
    hide();
}

void EstrattoContoPropr::SALDIPROP_Click() {
    // The residue of the statement just drawn decides the outcome. "0,00" only brings up a message
    // that the owner is already paid; any other value opens the payout form filled from the
    // statement.
    apri_saldo_proprietario(app, *this, s.estratto_residuo, "DETTAGLI ESTRATTO CONTO");
}

void EstrattoContoPropr::SINTESI_Click() {
    plat::Form* sintesi = &app.form(forme::SINTESICONTOPROP);
    // The name, city and year are stored in the app under the summary's keys before that form is
    // shown.
    app.imposta(kSintesiNome, Text1.text());
    app.imposta(kSintesiCitta, Text2.text());
    app.imposta(kSintesiAnno, Text3.text());
    sintesi->show();
    hide();
}

void EstrattoContoPropr::ESCI_Click() {
    // Unlike the other buttons, which only hide this form, exit unloads it.
    app.form(forme::MENU).show();
    unload();
}

}  // namespace ga
