/*
 * Lists the free periods of the loaded tables, one line each, narrowed by whichever of four modes
 * the menu put in `s.operazione`. The constructor stacks the four search frames in one place, and
 * IMPOSTAFORM, run from Form_Load after the period, apartment, owner and street tables are loaded,
 * shows the mode's frame and resets its controls. Each frame's events set its filters and call
 * vedi_periodi, which rebuilds List1 and stores each line's period index as its item data.
 * List1_Click reads that index back, hands the period's number, code, owner and street to
 * ModPeriodi through `app.imposta`, then disables this form. `modo_` and `mostrata_` let
 * Form_Activate redo the load when the form was loaded under another mode.
 */
#include "settlement/visu_disponib.h"

#include <algorithm>
#include <cstdio>
#include <optional>
#include <vector>

#include "bookings/caselle.h"
#include "platform/date.h"
#include "platform/money.h"
#include "platform/number.h"
#include "platform/text.h"
#include "records/appartamenti.h"
#include "records/periodi.h"
#include "records/proprietari.h"
#include "records/vie.h"
#include "settlement/elenchi.h"

namespace ga {

namespace {

// Title of every message box this form raises.
constexpr const char* kTitolo = "VEDI DISPONIBILITA'";

// The result list and its headings: the headings stand over the columns of
// the padded lines, whose characters all have one width in the list's font.
constexpr int kListaX = 12;
// Must agree with kCarattere: the headings are placed by counting characters at 7.2 pixels each,
// so changing the font size alone moves the lines out from under their headings.
constexpr int kListaFont = 9;
constexpr double kCarattere = 7.2;  // pixels a character, Courier New 9 pt

// Only these four exact strings, in this case, are modes; any other `operazione` makes IMPOSTAFORM
// show no frame and keeps Form_Activate from reloading.
bool modo_noto(const std::string& m) {
    return m == "periodi" || m == "appartamenti" || m == "VIE" || m == "mese";
}

// Padded with blanks and cut to exactly 24 characters.
std::string colonna24(std::string_view t) { return plat::left(plat::pad_right(t, 24), 24); }

}  // namespace

visu_disponib::visu_disponib(App& app) : Forma(app, kName) {
    design("DISPONIBILITA", px(824), px(600));
    metti(ICONAAGENZIA, 12, 8, 100, 70).design().stretch = true;
    metti(Label1, 128, 20, 500, 30).design().text = "DISPONIBILITA'";
    Label1.design().font_size = 16;
    Label1.design().bold = true;
    // One picture for each mode, in the same place; only the mode's is shown.
    for (plat::Image* im : {&IMGTEMPO, &IMGCASA, &strade, &calend}) {
        metti(*im, 712, 8, 100, 70).design().visible = false;
        im->design().stretch = true;
    }

    // The four search frames lie in one place; the mode shows its own.
    for (plat::Frame* f : {&periodi, &codappart, &XVIA, &XMESE})
        metti(*f, 12, 90, 800, 104).design().visible = false;
    periodi.design().text = "PER  PERIODI";
    codappart.design().text = "SULL' APPARTAMENTO";
    XVIA.design().text = "PER VIA ";
    XMESE.design().text = "RICERCA PER MESE";

    // Shared by the three type-option rows, so the five options sit at the same places in every
    // frame; index 0 is always the all-types option.
    const int tipo_x[] = {12, 170, 286, 392, 498};
    const int tipo_w[] = {150, 110, 100, 100, 120};

    metti(Check1, 12, 26, 150, 20, &periodi).design().text = "TUTTI  I  PERIODI";
    metti(dal, 190, 28, 30, 20, &periodi).design().text = "DAL";
    metti(DTPicker1, 222, 24, 120, 25, &periodi);
    metti(al, 360, 28, 24, 20, &periodi).design().text = "AL";
    metti(DTPicker2, 388, 24, 120, 25, &periodi);
    {
        plat::OptionButton* o[] = {&tutiper, &monoper, &biloper, &triloper, &quadriper};
        const char* t[] = {"TUTTE LE TIPOLOGIE", "MONOLOCALE", "BILICALE", "TRILOCALE",
                           "QUADRILOCALE"};
        for (int i = 0; i < 5; ++i)
            metti(*o[i], tipo_x[i], 66, tipo_w[i], 20, &periodi).design().text = t[i];
    }
    metti(Command1, 680, 40, 104, 36, &periodi).design().text = "VEDI";

    metti(Combo1, 12, 26, 330, 25, &codappart).design().tooltip = "SCEGLI L'APPARTAMENTO";
    metti(Text1, 12, 26, 60, 25, &codappart);
    metti(Text2, 78, 26, 240, 25, &codappart);
    metti(Text3, 324, 26, 240, 25, &codappart);
    for (plat::TextBox* t : {&Text1, &Text2, &Text3}) {
        t->design().visible = false;
        t->design().locked = true;
    }
    Text1.design().tooltip = "CODICE APPARTAMENTO";
    Text2.design().tooltip = "PROPRIETARIO";
    Text3.design().tooltip = "VIA";
    metti(cambia, 680, 22, 104, 32, &codappart).design().text = "CAMBIA";
    metti(Check2, 12, 66, 220, 20, &codappart).design().text = "TUTTI  L'APPARTAMENTI";

    metti(Combo2, 12, 26, 300, 25, &XVIA).design().tooltip = "SCEGLI LA VIA";
    // Text4 lies exactly over Combo2: once a street is chosen it shows the street's name where the
    // list was.
    metti(Text4, 12, 26, 300, 25, &XVIA).design().visible = false;
    Text4.design().locked = true;
    metti(Check4, 330, 28, 130, 20, &XVIA).design().text = "TUTTE LE VIE";
    metti(Check3, 470, 28, 110, 20, &XVIA).design().text = "GIARDINO";
    {
        plat::OptionButton* o[] = {&Option1, &Option2, &Option3, &Option4, &Option5};
        const char* t[] = {"TUTTE TIPOLOGIA", "MONO LOC.", "BILOCALE", "TRILOCALE", "QUADRILOCALE"};
        for (int i = 0; i < 5; ++i) {
            metti(*o[i], tipo_x[i], 66, tipo_w[i], 20, &XVIA).design().text = t[i];
            // Any type option of the street frame brings VEDI back, since a changed filter needs a
            // new search.
            o[i]->on_click = [this] { Opzione_Click(); };
        }
    }
    metti(VEDI, 680, 40, 104, 36, &XVIA).design().text = "VEDI";
    // VEDI and CAMBIAVIA share one place; the street handlers swap which one is visible.
    metti(CAMBIAVIA, 680, 40, 104, 36, &XVIA).design().text = "CAMBIA";

    metti(Combo3, 12, 26, 200, 25, &XMESE).design().tooltip = "SCEGLI IL MESE";
    // The list index is the month number: 0 for all months, then 1 for January up to 12 for
    // December; Combo3_Click stores it unchanged.
    Combo3.design().items = {"TUTTI I MESI", "GENNAIO",  "FEBBRAIO", "MARZO",  "APRILE",
                             "MAGGIO",       "GIUGNO",   "LUGLIO",   "AGOSTO", "SETTEMBRE",
                             "OTTOBRE",      "NOVEMBRE", "DICEMBRE"};
    metti(Text5, 220, 26, 40, 25, &XMESE).design().visible = false;
    {
        plat::OptionButton* o[] = {&tuttimes, &monomes, &bilomes, &trilomes, &quadrimes};
        const char* t[] = {"TUTTE LE TIPOLOGIE", "MONOLOCALE", "BILOCALE", "TRILOCALE",
                           "QUADRILOCALE"};
        for (int i = 0; i < 5; ++i) {
            // These options have no caption of their own: a separate label stands 22 pixels to
            // their right.
            metti(*o[i], tipo_x[i], 66, 20, 20, &XMESE);
            etichetta(t[i], tipo_x[i] + 22, 68, tipo_w[i] - 22, &XMESE);
        }
    }
    metti(Command2, 680, 40, 104, 36, &XMESE).design().text = "VEDI";

    // Headings over the columns: number, apartment, owner, street, start,
    // end, price.
    struct Colonna {
        plat::Label* etichetta;
        const char* testo;
        int da, a;  // first and last character of the column, separators included
    };
    const Colonna colonne[] = {
        {&Label7, "NUMERO PROGR.", 1, 8},      {&Label8, "NUMERO APPART.", 9, 15},
        {&Label12, "PROPRIETARIO", 16, 42},    {&Label2, "VIA DELL'APPARTAMENTO", 43, 69},
        {&Label9, "DATA ZELTRA", 70, 82},      {&Label10, "DATA FINE", 83, 95},
        {&Label11, "IMPORTO AFFITTO", 96, 105}};
    for (const Colonna& c : colonne) {
        // Example for the owner heading (characters 16 to 42): x = 12 + 3 + int(16 × 7.2) = 130,
        // width = int(27 × 7.2) − 2 = 192.
        const int x = kListaX + 3 + static_cast<int>(c.da * kCarattere);
        const int w = static_cast<int>((c.a - c.da + 1) * kCarattere) - 2;
        metti(*c.etichetta, x, 204, w, 30).design().text = c.testo;
        c.etichetta->design().bold = true;
        c.etichetta->design().font_size = 7;
    }
    // Fixed pitch is what keeps the padded columns under their headings.
    metti(List1, kListaX, 236, 800, 304).design().fixed_pitch = true;
    // A line opens another form: Enter or a click opens it, the keys move.
    List1.design().command_list = true;
    List1.design().font_size = kListaFont;
    List1.design().tooltip = "SCEGLI IL PERIODO PER VEDERLO";

    metti(ESCI, 708, 552, 104, 36).design().text = "USCITA";

    // The month and period type options get no handler: their values are read only when
    // vedi_periodi runs.
    DTPicker1.on_change = [this] { DTPicker1_Change(); };
    Check1.on_click = [this] { Check1_Click(); };
    Command1.on_click = [this] { Command1_Click(); };
    Combo1.on_click = [this] { Combo1_Click(); };
    cambia.on_click = [this] { cambia_Click(); };
    Check2.on_click = [this] { Check2_Click(); };
    Combo2.on_click = [this] { Combo2_Click(); };
    Check4.on_click = [this] { Check4_Click(); };
    Check3.on_click = [this] { Check3_Click(); };
    VEDI.on_click = [this] { VEDI_Click(); };
    CAMBIAVIA.on_click = [this] { CAMBIAVIA_Click(); };
    Combo3.on_click = [this] { Combo3_Click(); };
    Command2.on_click = [this] { Command2_Click(); };
    List1.on_click = [this] { List1_Click(); };
    ESCI.on_click = [this] { ESCI_Click(); };
}

// The date the pickers hold when nothing is chosen: 1 January of the management year, e.g. "2024"
// gives 1/1/2024.
plat::Date visu_disponib::non_impostata() {
    return plat::Date::from_dmy_lenient(1, 1, static_cast<int>(plat::leading_int(s.anno_gestione)));
}

// A picker counts as set when its date is neither zero nor that first of January, so a picker left
// on 1 January reads as unset.
bool visu_disponib::impostata(plat::Control& picker) {
    const plat::Date d = picker.date();
    return !d.is_zero() && d != non_impostata();
}

// The empty string is static so the returned reference stays valid; the code is read by its
// leading number, e.g. "07" gives record 7, and anything outside 1 to the table's capacity gives
// "".
const std::string& visu_disponib::nome_via(const std::string& codice) {
    static const std::string nessuna;
    const long k = plat::leading_int(codice);
    return k >= 1 && k <= s.vie.capacita() ? s.vie[static_cast<int>(k)][vie::nome] : nessuna;
}

// The tables must be loaded before IMPOSTAFORM, which fills Combo1 from the apartments and
// streets.
void visu_disponib::Form_Load() {
    ICONAAGENZIA.set_picture(s.percorso_logo);
    Label1.set_caption("DISPONIBILITA' - " + s.anno_gestione);
    carica_periodi(app);
    carica_appartamenti(app);
    carica_proprietari(app);
    carica_vie(app);
    modo_ = s.operazione;
    mostrata_ = false;
    IMPOSTAFORM();
    Combo2.clear();
    // The count is clamped to the table's capacity, so a larger count never indexes past the table
    // and a negative one lists nothing.
    const long vie = std::clamp<long>(app.conta(kContaVie), 0, s.vie.capacita());
    // Filled whatever the mode; the street chosen is later matched by its name (Text4), not by its
    // record.
    for (int i = 1; i <= vie; ++i) Combo2.add_item(s.vie[i][vie::nome]);
}

void visu_disponib::Form_Activate() {
    // Loaded hidden under another mode (the picker's exit enables this form,
    // which loads it, whoever opened the picker): the first showing sets the
    // form up afresh for the mode the menu chose.
    if (!mostrata_ && s.operazione != modo_ && modo_noto(s.operazione)) {
        // Back to design values first, so frames, texts and ticks left by the previous mode don't
        // survive into the new one.
        for (plat::Control* c : controls()) c->reset_to_design();
        Form_Load();
    }
    // Later activations, such as the return from the picker, keep the filters and the list as they
    // were.
    mostrata_ = true;
}

// Cleared so the next load is again checked against the mode at its first showing.
void visu_disponib::Form_Unload() { mostrata_ = false; }

void visu_disponib::IMPOSTAFORM() {
    const std::string& m = s.operazione;
    if (!modo_noto(m)) return;
    const struct {
        const char* modo;
        plat::Frame* cornice;
        plat::Image* figura;
    } modi[] = {{"periodi", &periodi, &IMGTEMPO},
                {"appartamenti", &codappart, &IMGCASA},
                {"VIE", &XVIA, &strade},
                {"mese", &XMESE, &calend}};
    // Exactly one frame and its picture are shown; the other three pairs are hidden.
    for (const auto& x : modi) {
        x.cornice->set_visible(m == x.modo);
        x.figura->set_visible(m == x.modo);
    }
    if (m == "periodi") {
        // Both pickers start unset, so Command1 refuses to search until one is picked or all
        // periods are ticked.
        for (int k = 1; k <= 2; ++k)
            control("DTPICKER" + std::to_string(k))->set_date(non_impostata());
        tutiper.set_value(1);
    } else if (m == "appartamenti") {
        Combo1.clear();
        const long n =
            std::clamp<long>(app.conta(kContaAppartamenti), 0, s.appartamenti.capacita());
        for (int i = 1; i <= n; ++i) {
            const RigaAppartamento& a = s.appartamenti[i];
            // The item data is the apartment's record, so Combo1_Click never has to parse the
            // line's text.
            Combo1.add_item(plat::pad_code(a[appartamento::codice], 4) + "-" +
                                nome_via(a[appartamento::codice_via]),
                            i);  // the apartment's record
        }
        for (plat::TextBox* t : {&Text1, &Text2, &Text3}) t->set_visible(false);
        Combo1.set_visible(true);
    } else if (m == "VIE") {
        Option1.set_value(1);
        // VEDI stays hidden until a street, all streets or a filter is chosen.
        VEDI.set_visible(false);
    } else {
        tuttimes.set_value(1);
        // "0" means no month: vedi_periodi narrows by month only above 0.
        s.mese_scelto = "0";
    }
}

// --- by period ---------------------------------------------------------------

void visu_disponib::DTPicker1_Change() { DTPicker2.set_date(DTPicker1.date().add_days(1)); }

void visu_disponib::Check1_Click() {
    // Ticking all periods hides the date pickers; the list is emptied either way, since it no
    // longer matches the filters.
    const bool tutti = Check1.value() == 1;
    for (plat::Control* c : std::vector<plat::Control*>{&dal, &al, &DTPicker1, &DTPicker2})
        c->set_visible(!tutti);
    List1.clear();
}

void visu_disponib::Command1_Click() {
    // With all periods unticked, at least one picker must be set; the list still compares against
    // both.
    if (Check1.value() == 0 && !impostata(DTPicker1) && !impostata(DTPicker2)) {
        app.msgbox("NON E' STATA INDICATO IL PERIODO !! ", plat::Buttons::Ok, kTitolo);
        return;
    }
    vedi_periodi();
}

// --- by apartment ------------------------------------------------------------

void visu_disponib::Combo1_Click() {
    // −1 when nothing is chosen, as after cambia resets the list.
    const int scelta = Combo1.list_index();
    if (scelta < 0) return;
    // The line's own apartment, whatever its street's name holds.
    const long i = Combo1.item_data(scelta);
    // The item data is checked against the table before it is used as an index.
    if (!s.appartamenti.valido(static_cast<int>(i))) return;
    const RigaAppartamento& a = s.appartamenti[static_cast<int>(i)];
    const std::string codice = plat::pad_code(a[appartamento::codice], 4);
    const long proprietari =
        std::clamp<long>(app.conta(kContaProprietari), 0, s.proprietari.capacita());
    std::string proprietario;
    // Linear search over the first `proprietari` owners; the first matching code wins, and no
    // match leaves the name empty.
    for (int k = 1; k <= proprietari; ++k)
        if (s.proprietari[k][proprietario::codice] == a[appartamento::codice_proprietario]) {
            proprietario = s.proprietari[k][proprietario::nome];
            break;
        }
    const std::string via = nome_via(a[appartamento::codice_via]);
    for (plat::TextBox* t : {&Text1, &Text2, &Text3}) t->set_visible(true);
    Combo1.set_visible(false);
    Text1.set_text(codice);
    Text2.set_text(proprietario);
    Text3.set_text(via);
    // This mode lists at once on a choice; no VEDI button is needed.
    vedi_periodi();
}

void visu_disponib::cambia_Click() {
    for (plat::TextBox* t : {&Text1, &Text2, &Text3}) {
        t->set_visible(false);
        t->set_text("");
    }
    List1.clear();
    // No apartment stays chosen, so choosing the same one again is a choice.
    Combo1.set_list_index(-1);
    Combo1.set_text("");
    Combo1.set_visible(true);
}

void visu_disponib::Check2_Click() {
    // Ticked: every apartment's free periods are listed at once and the chooser is hidden.
    // Unticked: the chooser returns and the list is emptied.
    if (Check2.value() == 1) {
        for (plat::TextBox* t : {&Text1, &Text2, &Text3}) {
            t->set_visible(false);
            t->set_text("");
        }
        cambia.set_visible(false);
        Combo1.set_visible(false);
        Combo1.set_list_index(-1);
        Combo1.set_text("");
        vedi_periodi();
    } else {
        cambia.set_visible(true);
        Combo1.set_visible(true);
        List1.clear();
    }
}

// --- by street ---------------------------------------------------------------

void visu_disponib::Combo2_Click() {
    if (Combo2.list_index() < 0) return;
    CAMBIAVIA.set_visible(false);
    VEDI.set_visible(true);
    Combo2.set_visible(false);
    // Text4 holds the street's name, which vedi_periodi compares, trimmed, with each period's
    // street.
    Text4.set_text(Combo2.text());
    Text4.set_visible(true);
    for (plat::OptionButton* o : {&Option4, &Option2, &Option3}) o->set_value(0);
}

void visu_disponib::Check4_Click() {
    // The street choice is cleared whether the box is ticked or not; ticked, the chooser is hidden
    // and every street passes.
    Combo2.set_list_index(-1);
    Combo2.set_text("");
    Text4.set_text("");
    VEDI.set_visible(true);
    CAMBIAVIA.set_visible(false);
    const bool tutte = Check4.value() == 1;
    Combo2.set_visible(!tutte);
    Text4.set_visible(false);
}

void visu_disponib::Check3_Click() {
    VEDI.set_visible(true);
    CAMBIAVIA.set_visible(false);
}

void visu_disponib::Opzione_Click() {
    VEDI.set_visible(true);
    CAMBIAVIA.set_visible(false);
}

// After a search VEDI gives way to CAMBIAVIA until a filter changes again.
void visu_disponib::VEDI_Click() {
    vedi_periodi();
    CAMBIAVIA.set_visible(true);
    VEDI.set_visible(false);
}

void visu_disponib::CAMBIAVIA_Click() {
    Check4.set_value(0);
    Check3.set_value(0);
    Combo2.set_list_index(-1);
    Combo2.set_text("");
    Text4.set_text("");
    Combo2.set_visible(true);
    Text4.set_visible(false);
    for (plat::OptionButton* o : {&Option4, &Option2, &Option3}) o->set_value(0);
    List1.clear();
}

// --- by month ----------------------------------------------------------------

void visu_disponib::Combo3_Click() {
    // Index 0, all months, stores "0" and so turns the month narrowing off; Text5 keeps a hidden
    // copy.
    const int i = Combo3.list_index();
    if (i < 0) return;
    s.mese_scelto = std::to_string(i);
    Text5.set_text(s.mese_scelto);
}

// No check here: with no month chosen, every free period that passes the type filter is listed.
void visu_disponib::Command2_Click() { vedi_periodi(); }

// --- the list ------------------------------------------------------------------

bool visu_disponib::passa_tipologia(const Tipologie& t, std::string_view tipo) {
    // The all-types option passes every type, even an empty one; otherwise the trimmed type must
    // equal the code of the ticked option, e.g. " BIL " passes with biloper ticked.
    if (t.tutte->value() == 1) return true;
    const std::string x = plat::trim(tipo);
    return (t.mon->value() == 1 && x == "MON") || (t.bil->value() == 1 && x == "BIL") ||
           (t.tri->value() == 1 && x == "TRI") || (t.qua->value() == 1 && x == "QUA");
}

visu_disponib::Appartamento visu_disponib::appartamento_del_periodo(int periodo, long appartamenti,
                                                                    long proprietari) {
    Appartamento out;
    // The first apartment whose code matches the period's code, among the first `appartamenti`; 0
    // means none matched.
    const int j =
        s.appartamenti_per_codice.primo(plat::leading_int(s.periodi[periodo].codice), appartamenti);
    // Not found: every view stays empty, so the line shows blanks, the type filter fails unless
    // all types are ticked, and the garden filter passes.
    if (j == 0) return out;
    const RigaAppartamento& a = s.appartamenti[j];
    // An owner not found leaves only the owner's name empty.
    if (const int k = s.proprietari_per_codice.primo(
            plat::leading_int(a[appartamento::codice_proprietario]), proprietari))
        out.proprietario = s.proprietari[k][proprietario::nome];
    out.via = nome_via(a[appartamento::codice_via]);
    out.tipo = a[appartamento::tipo];
    out.giardino = a[appartamento::giardino];
    return out;
}

void visu_disponib::vedi_periodi() {
    List1.clear();
    const long n = std::clamp<long>(app.conta(kContaPeriodi), 0, s.periodi.capacita());
    const std::string& modo = s.operazione;
    const Tipologie per_periodo{&tutiper, &monoper, &biloper, &triloper, &quadriper};
    const Tipologie per_via{&Option1, &Option2, &Option3, &Option4, &Option5};
    const Tipologie per_mese{&tuttimes, &monomes, &bilomes, &trilomes, &quadrimes};
    // Set by IMPOSTAFORM to "0" and by Combo3_Click to the month chosen.
    const long mese = plat::leading_int(s.mese_scelto);
    const long appartamenti =
        std::clamp<long>(app.conta(kContaAppartamenti), 0, s.appartamenti.capacita());
    const long proprietari =
        std::clamp<long>(app.conta(kContaProprietari), 0, s.proprietari.capacita());

    // Free periods in table order; the state is trimmed so a padded "LIB" still counts.
    std::vector<int> liberi;
    for (int i = 1; i <= n; ++i)
        if (plat::trim(s.periodi[i].stato) == "LIB") liberi.push_back(i);
    // A month lists every free period with a night in it, by its start.
    if (modo == "mese" && mese > 0)
        liberi = periodi_del_mese(s, std::move(liberi), static_cast<int>(mese));

    for (const int i : liberi) {
        const RigaPeriodo& p = s.periodi[i];
        const long codice = plat::leading_int(p.codice);
        // Views into the tables, valid while this loop runs.
        const auto [proprietario, via, tipo, giardino] =
            appartamento_del_periodo(i, appartamenti, proprietari);

        const std::optional<plat::Date> inizio = plat::Date::parse(p.dal);
        bool elenca = true;
        if (modo == "periodi") {
            if (Check1.value() == 0) {
                const std::optional<plat::Date> fine = plat::Date::parse(p.al);
                // Example: pickers on 1/7 and 8/7 list a period from 1/7 to 5/7 but not one from
                // 2/7; a period whose dates don't parse is left out.
                elenca = inizio && fine && *inizio == DTPicker1.date() && *fine <= DTPicker2.date();
            }
            elenca = elenca && passa_tipologia(per_periodo, tipo);
        } else if (modo == "appartamenti") {
            // In this mode the apartment alone decides; type options play no part.
            elenca = Check2.value() == 1 || codice == plat::leading_int(Text1.text());
        } else if (modo == "VIE") {
            if (Check4.value() == 0 && plat::trim(via) != plat::trim(Text4.text())) elenca = false;
            // Only an explicit "NO" is left out when garden is ticked; an empty or other value
            // passes.
            if (Check3.value() == 1 && giardino == "NO") elenca = false;
            elenca = elenca && passa_tipologia(per_via, tipo);
        } else if (modo == "mese") {
            elenca = passa_tipologia(per_mese, tipo);
        }
        if (!elenca) continue;

        char numero[16];
        // At least three digits, e.g. 7 gives "007" and 1234 gives "1234"; `cifre` is the length
        // written.
        const int cifre = std::snprintf(numero, sizeof numero, "%03d", i);
        // The price is shown in whole units.
        List1.add_item(riga_disponibile(std::string_view(numero, static_cast<std::size_t>(cifre)),
                                        p.codice, proprietario, via, p.dal, p.al,
                                        plat::Money::whole_units_of(p.prezzo).text()),
                       i);  // the line's period
    }
    if (List1.list_count() == 0)
        app.msgbox("NON E' STATA TROVATA NESSUNA DISPONIBILITA' !! ", plat::Buttons::Ok, kTitolo);
}

void visu_disponib::List1_Click() {
    // The line's period, and what its line shows of it: a hyphen in an
    // owner's or a street's name must not shift what the picker is given.
    const long i = List1.item_data(List1.list_index());
    if (!s.periodi.valido(static_cast<int>(i))) return;
    const Appartamento a = appartamento_del_periodo(
        static_cast<int>(i),
        std::clamp<long>(app.conta(kContaAppartamenti), 0, s.appartamenti.capacita()),
        std::clamp<long>(app.conta(kContaProprietari), 0, s.proprietari.capacita()));
    // The period number goes as "| " plus three digits, e.g. "| 007".
    app.imposta(kModPeriodiPeriodo, "| " + plat::pad_left(std::to_string(i), 3, '0'));
    app.imposta(kModPeriodiCodice, plat::trim(s.periodi[static_cast<int>(i)].codice));
    // Owner and street are cut to 24 characters, as the line's columns show them, then trimmed.
    app.imposta(kModPeriodiProprietario, plat::trim(colonna24(a.proprietario)));
    app.imposta(kModPeriodiVia, plat::trim(colonna24(a.via)));
    // Disabled until the picker's exit enables it again; `modo_chiamata` names this view as the
    // caller before ModPeriodi is shown.
    set_enabled(false);
    s.modo_chiamata = "VISUPRENOTAZIONE";
    app.form(forme::ModPeriodi).show();
}

// The menu is shown before this form unloads.
void visu_disponib::ESCI_Click() {
    app.form(forme::MENU).show();
    unload();
}

}  // namespace ga
