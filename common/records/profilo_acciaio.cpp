#include "common/records/profilo_acciaio.h"

#include "runtime/text.h"

namespace dunor {

std::string NomeProfilo(const ProfiloAcciaio& p) { return rt::trim(p.Nome); }

void ImpostaNomeProfilo(ProfiloAcciaio& p, std::string_view nome) {
    p.Nome = rt::rtrim(rt::fixed_width(nome, 15));
}

}  // namespace dunor
