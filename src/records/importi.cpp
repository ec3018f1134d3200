/*
 * Reads an amount typed in a box and builds the message that refuses one. importo_positivo checks
 * for blank text, then uses importo_digitato, which shows the motivo_importo message on failure.
 * cauzione_dovuta picks the larger of a minimum and a percentage of the rent.
 */
#include "records/importi.h"

#include "platform/number.h"
#include "platform/text.h"

namespace ga {

std::string motivo_importo(std::string_view casella, std::string_view testo) {
    // An empty shape falls back to the generic written example.
    const std::string forma = plat::amount_shape(testo);
    return std::string(casella) + ": \"" + std::string(testo) +
           "\" NON E' UN IMPORTO VALIDO.\rSCRIVERE L'IMPORTO COME " +
           (forma.empty() ? "1.500,00 (LA VIRGOLA PRIMA DEI DECIMALI, AL PIU' DUE, E IL "
                            "PUNTO TRA LE MIGLIAIA)"
                          : forma);
}

std::optional<plat::Money> importo_digitato(App& app, std::string_view testo,
                                            std::string_view casella, bool negativo_ammesso) {
    if (auto v = plat::Money::typed(testo, negativo_ammesso)) return v;
    app.msgbox(motivo_importo(casella, testo), plat::Buttons::Ok, "IMPORTO NON VALIDO",
               plat::Icon::Exclamation);
    return std::nullopt;
}

std::optional<plat::Money> importo_positivo(App& app, std::string_view testo,
                                            std::string_view casella) {
    if (plat::trim(testo).empty()) {
        app.msgbox("INSERIRE L'IMPORTO ");
        return std::nullopt;
    }
    // Negatives are let through here so that a negative amount gets the "above zero" message
    // rather than the format one.
    const std::optional<plat::Money> v = importo_digitato(app, testo, casella, true);
    // Zero is refused as well.
    if (v && *v <= plat::Money()) {
        app.msgbox(std::string(casella) + ": \"" + std::string(testo) +
                       "\" NON E' UN IMPORTO VALIDO.\rL'IMPORTO DEVE ESSERE MAGGIORE DI ZERO.",
                   plat::Buttons::Ok, "IMPORTO NON VALIDO", plat::Icon::Exclamation);
        return std::nullopt;
    }
    return v;
}

std::string cauzione_dovuta(std::string_view minimo, std::string_view percentuale, double affitto) {
    // Example: rent 800 at "10" gives 80; a minimum of "100" beats it and is returned as written.
    const double p = affitto * plat::italian_or_zero(percentuale) / 100;
    if (plat::italian_or_zero(minimo) > p) return std::string(minimo);
    return plat::short_number(p);
}

}  // namespace ga
