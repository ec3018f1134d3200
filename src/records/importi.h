// The one reading of an amount a person types in a box, and the message
// that refuses one: every form reads its amount boxes here.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/money.h"
#include "records/app.h"

namespace ga {

// The message refusing `testo` typed in the box the user knows as
// `casella` ("IMPORTO VERSATO"): the box, the text, and how to write it.
std::string motivo_importo(std::string_view casella, std::string_view testo);

// The amount typed in `testo` (`plat::Money::typed`: "." only between
// thousands, "," before at most two decimals; a leading "-" only when
// `negativo_ammesso`), or nullopt after telling the user with
// `motivo_importo`. An empty text is no amount, and is told too.
std::optional<plat::Money> importo_digitato(App& app, std::string_view testo,
                                            std::string_view casella,
                                            bool negativo_ammesso = false);

// The amount of a payment out (an expense, a payout) typed in `testo`:
// above zero. nullopt after telling the user what is wrong: nothing typed
// ("INSERIRE L'IMPORTO "), no amount (`motivo_importo`), or not above zero.
std::optional<plat::Money> importo_positivo(App& app, std::string_view testo,
                                            std::string_view casella);

// The deposit to ask for a rent of `affitto`: the agency's minimum
// `minimo` (as stored or shown, read the Italian way: "1.000,00" is a
// thousand) when it is above the agency's `percentuale` of the rent, else
// that percentage as a short number. The booking page, the receipt and the
// balance form all ask for it here.
std::string cauzione_dovuta(std::string_view minimo, std::string_view percentuale, double affitto);

}  // namespace ga
