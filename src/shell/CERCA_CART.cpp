#include "shell/CERCA_CART.h"

#include <cstdlib>
#include <filesystem>

#include "platform/text.h"
#include "records/archivio.h"
#include "records/caselle.h"
#include "records/percorsi.h"
#include "shell/cambio_percorsi.h"

namespace ga {

namespace {
// Where the folder list starts: the user's home folder.
std::string cartella_iniziale() {
    const char* home = std::getenv("HOME");
    return home && *home ? home : "/";
}
}  // namespace

CERCA_CART::CERCA_CART(App& app) : Forma(app, kName) {
    design("SCEGLI CARTELLA DATI", px(480), px(400));
    etichetta("SCEGLI CARTELLA DATI", 16, 12, 300).design().bold = true;
    metti(Drive1, 16, 40, 440, 26);
    metti(Dir1, 16, 74, 440, 220);
    // The folder OK takes: the one the list shows or has picked, or a path
    // typed here.
    metti(Text1, 16, 304, 440, 26);
    Dir1.design().spoken = "CARTELLE";
    Text1.design().spoken = "PERCORSO DELLA CARTELLA";
    metti(OK, 376, 342, 80, 32).design().text = "OK";
    Dir1.design().path = cartella_iniziale();
    Drive1.design().path = "/";

    Drive1.on_change = [this] { Drive1_Change(); };
    Dir1.on_change = [this] { Dir1_Change(); };
    Dir1.on_click = [this] { Dir1_Click(); };
    OK.on_click = [this] { OK_Click(); };
}

void CERCA_CART::Form_Load() {
    app.form(forme::utilita).hide();
    Drive1.refresh();
    // The list opens at the data folder in use, where there is one.
    std::error_code ec;
    std::string in_uso = s.cartella_dati;
    while (in_uso.size() > 1 && in_uso.back() == '/') in_uso.pop_back();
    if (!in_uso.empty() && std::filesystem::is_directory(in_uso, ec)) Dir1.set_path(in_uso);
    Dir1.refresh();
    // The box shows the folder OK would take.
    Dir1_Change();
    // The folders are what the user goes through: the keys start there.
    Dir1.set_focus();
}

void CERCA_CART::Drive1_Change() { Dir1.set_path(Drive1.path()); }

void CERCA_CART::Dir1_Change() { Text1.set_text(Dir1.path() + "/"); }

void CERCA_CART::Dir1_Click() {
    // The subfolder picked is the one OK takes, and the box shows it; with
    // none picked, the folder the list shows.
    const int scelta = Dir1.list_index();
    if (scelta < 0) Dir1_Change();
    else
        Text1.set_text((std::filesystem::path(Dir1.path()) / Dir1.item(scelta)).string() + "/");
}

void CERCA_CART::OK_Click() {
    // The folder the box shows, and no other: picked in the list, or typed.
    std::string cartella = plat::trim(Text1.text());
    if (cartella.empty()) return;
    std::error_code ec;
    if (!std::filesystem::path(cartella).is_absolute() ||
        !std::filesystem::is_directory(cartella, ec)) {
        app.msgbox("LA CARTELLA \"" + cartella +
                       "\" NON ESISTE.\rSCRIVERE IL PERCORSO COMPLETO DI UNA CARTELLA ESISTENTE "
                       "O SCEGLIERLA NELL'ELENCO.",
                   plat::Buttons::Ok, "SCEGLI CARTELLA DATI", plat::Icon::Exclamation);
        return;
    }
    if (cartella.back() != '/') cartella += '/';
    // The pointer file holds the folder's name in Windows-1252: a name it
    // cannot hold would come back as "?", a folder that is not there.
    if (const std::string motivo = motivo_caratteri(cartella); !motivo.empty()) {
        app.msgbox(motivo + "\rSCEGLIERE UN'ALTRA CARTELLA.", plat::Buttons::Ok,
                   "SCEGLI CARTELLA DATI", plat::Icon::Exclamation);
        return;
    }
    app.imposta(kCartellaDati, cartella);
    scrivi_cartella_dati(app);
    cambia_percorsi(app);
    app.form(forme::MENU).set_enabled(true);
    unload();
}

void CERCA_CART::close_requested() {
    // Closing without choosing must not leave the menu disabled behind it.
    unload();
    plat::Form* menu = &app.form(forme::MENU);
    if (menu->is_loaded()) menu->set_enabled(true);
}

}  // namespace ga
