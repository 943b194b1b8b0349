#include "common/plinto/reinforcement/aggiorna_valori_plinto.h"

#include <cmath>

#include "common/bars/lunghezza_ferro.h"
#include "runtime/numbers.h"
#include "runtime/text.h"

namespace dunor {

namespace {

bool Blocco(std::string_view t) { return t == "centro" || t == "sinistra" || t == "destra" || t == "unico"; }

double Poligonale(const FerriLongTab& f, int i) {
    double l = 0;
    for (int v = 2; v <= f.NumVertici(i); ++v)
        l += std::hypot(f.XVertice(i, v) - f.XVertice(i, v - 1), f.YVertice(i, v) - f.YVertice(i, v - 1));
    return l;
}

}  // namespace

std::string TestoBloccoPlinto(int fi, double passo) {
    return "1 " + std::string(rt::kDiameterSign) + std::to_string(fi) + "/" + rt::number_text(passo) + "\"";
}

void AggiornaValoriPlinto(StatoArmature& a, std::string_view tipo_in, int i, double* lunghezza) {
    const std::string tipo = rt::trim(tipo_in);
    if (Blocco(tipo)) {
        auto& s = a.Staffe;
        if (i < 1 || i > a.NumStaffe) return;
        s.Lbloc(i) = s.XVerticeBlocco(i, 2) - s.XVerticeBlocco(i, 1);
        s.TestoBlocco(i) = TestoBloccoPlinto(s.FiBloc(i), s.PasBloc(i));
        return;
    }
    const bool diritto_o_piegato = tipo == "dir_inf" || tipo == "pie_inf" || tipo == "pie_med";
    if (!diritto_o_piegato && tipo != "sta_pli") return;
    auto& f = a.Ferri;
    if (i < 1 || i > a.NumFerri) return;
    f.LunghezzaFerro(i) = Poligonale(f, i);
    double l = f.LunghezzaFerro(i) + f.LancSin(i) + f.LancDes(i);
    if (diritto_o_piegato)
        l += EstensioneSin(f.EstremoSin(i), f.DeltaXSin(i), f.DeltaYSin(i)) +
             EstensioneDes(f.EstremoDes(i), f.DeltaXDes(i), f.DeltaYDes(i));
    else
        l += std::abs(f.DeltaYSin(i)) + std::abs(f.DeltaYDes(i));
    // The bar's cut length from its shape in the footing, once the sheet's shapes gave it: the
    // view draws the record on a level of its own, not as it is bent.
    if (f.RiservaFerro6(i) > 0) l = f.RiservaFerro6(i);
    f.TestoFerro(i) = TestoFerroLunghezza(f.NumFerriGruppo(i), f.Diametro(i), l);
    if (lunghezza) *lunghezza = l;
}

}  // namespace dunor
