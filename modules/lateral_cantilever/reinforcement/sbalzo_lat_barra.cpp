#include "modules/lateral_cantilever/reinforcement/sbalzo_lat_barra.h"

namespace dunor {

EffettoPulsanteSbalzoLat EffettoPulsanteBarraSbalzoLat(int indice, std::string_view tipo) {
    using A = AzioneBarraSbalzoLat;
    const bool ferro = tipo == "Long", blocco = tipo == "Staf";
    const auto parola = [](bool si, const char* p) {
        return si ? EffettoPulsanteSbalzoLat{A::Parola, p} : EffettoPulsanteSbalzoLat{};
    };
    switch (indice) {
        case 1: return {A::Carica, ""};
        case 2: return {A::Salva, ""};
        case 8: return parola(blocco, "Staf_AllineaCopriFe");
        case 9: return parola(blocco, "Staf_AllineaFiloPil");
        case 10: return parola(ferro, "Long_CentraAppog");
        case 15: return ferro ? parola(true, "Long_AumentaFi") : parola(blocco, "Staf_AumentaFi");
        case 16: return ferro ? parola(true, "Long_DiminuisceFi") : parola(blocco, "Staf_DiminuisceFi");
        case 18: return parola(blocco, "Staf_AumentaPasso");
        case 19: return parola(blocco, "Staf_DiminuiscePasso");
        case 21: return parola(true, "Long_Elimina");
        case 26: return parola(true, "Long_Duplica");
        case 28: return {A::AggiornaCalcoli, ""};
        default: return {};
    }
}

}  // namespace dunor
