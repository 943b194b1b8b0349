#include "common/cantilevers/armature/pulsanti_barra_sbalzi.h"

namespace dunor {

EffettoPulsante EffettoPulsanteBarraSbalzi(int indice, std::string_view sel, bool centra) {
    const bool barra = sel == "Long", blocco = sel == "Staf";
    const auto parola = [](bool si, const char* p) {
        return si ? EffettoPulsante{AzioneBarra::Parola, p} : EffettoPulsante{};
    };
    switch (indice) {
        case 1: return {AzioneBarra::Carica, {}};
        case 2: return {AzioneBarra::Salva, {}};
        case 8: return parola(blocco, "Staf_AllineaCopriFe");
        case 9: return parola(blocco, "Staf_AllineaFiloPil");
        case 10: return parola(barra, centra ? "Long_CentraAppog" : "Long_AllineaAssiPil");
        case 15: return barra ? parola(true, "Long_AumentaFi") : parola(blocco, "Staf_AumentaFi");
        case 16: return barra ? parola(true, "Long_DiminuisceFi") : parola(blocco, "Staf_DiminuisceFi");
        case 18: return parola(blocco, "Staf_AumentaPasso");
        case 19: return parola(blocco, "Staf_DiminuiscePasso");
        case 21: return parola(true, "Long_Elimina");
        case 26: return parola(true, "Long_Duplica");
        case 28: return {AzioneBarra::AggiornaCalcoli, {}};
        default: return {};
    }
}

}  // namespace dunor
