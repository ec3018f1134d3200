// The fields of a bank's line in "BANCHE.IND", in the order the line has
// them: the one place that numbers them.
#pragma once

#include <cstddef>

#include "records/campi.h"

namespace ga {

namespace banca {
enum Campo : std::size_t {
    nome,
    intestatario,
    conto,
    codice_accesso,
    citta,
    iban,
    proprietario,  // the owner's code; "0000" for the agency's record
    kCampi         // the number of fields
};
}  // namespace banca

using RigaBanca = Campi<banca::kCampi>;

}  // namespace ga
