#include "modules/sections/window/strati_caricati.h"

#include "runtime/text.h"

namespace dunor::sez {
namespace {

void PerNumero(StratoFerri& s, int n1, int n2, int d1, int d2) {
    const int tot = n1 + n2;
    if (s.AscissaFerro.ubound() < tot) {
        // keep the coordinates read: grow the arrays only
        StratoFerri nuovo = s;
        nuovo.Dimensiona(tot);
        for (long i = 1; i <= s.AscissaFerro.ubound(); ++i) {
            nuovo.AscissaFerro(i) = s.AscissaFerro(i);
            nuovo.OrdinataFerro(i) = s.OrdinataFerro(i);
        }
        s = nuovo;
    }
    s.Assegnato = 1;
    s.NumFerri1 = static_cast<std::int16_t>(n1);
    s.NumFerri2 = static_cast<std::int16_t>(n2);
    s.Diametro1 = static_cast<std::int16_t>(d1);
    s.Diametro2 = static_cast<std::int16_t>(d2);
    const std::string fi(rt::kDiameterSign);
    std::string t;
    if (n1 > 0 && d1 > 0) t = std::to_string(n1) + fi + std::to_string(d1);
    if (n2 > 0 && d2 > 0) t += (t.empty() ? "" : " + ") + std::to_string(n2) + fi + std::to_string(d2);
    s.TestoFerri = t;
    for (int i = 1; i <= tot; ++i)
        s.DiametroFerro(i) = static_cast<std::int16_t>(DiSecondoDiametro(i, n1, n2) ? d2 : d1);
}

}  // namespace

StratiCaricati RicostruisciStrati(DatiSezione& d, const Conferma& conferma) {
    StratiCaricati r;
    if (d.Materiale != "Calcestruzzo" || d.Poligono.empty()) return r;
    r.basi = BasiSez(d.Poligono, d.CopriferroSup, d.CopriferroInf);
    auto strato = [&](bool sup) {
        StratoFerri& s = sup ? d.FerriSup : d.FerriInf;
        if ((sup ? d.ModoFerriSup : d.ModoFerriInf) == 0) {
            DatiValutaFerri v;
            v.AreaFer = sup ? d.AreaFeSup : d.AreaFeInf;
            v.BaseSez = sup ? r.basi.BaseSup : r.basi.BaseInf;
            v.Copriferro = sup ? d.CopriferroSup : d.CopriferroInf;
            v.chkValore = sup ? d.FiUnicoSup : d.FiUnicoInf;
            v.FiMinPrinc = DiametroDaIndice(d.TipoAcciaio, sup ? d.IndFiSupMin : d.IndFiInfMin);
            v.Lato = sup ? "Sup" : "Inf";
            v.NumFe1Prec = sup ? d.NumFeAreaSup1 : d.NumFeAreaInf1;
            v.NumFe2Prec = sup ? d.NumFeAreaSup2 : d.NumFeAreaInf2;
            const auto e = ValutaFerri(v, s, conferma);
            if (e.applicato) {
                (sup ? d.NumFeAreaSup1 : d.NumFeAreaInf1) = e.NumFeArea1;
                (sup ? d.NumFeAreaSup2 : d.NumFeAreaInf2) = e.NumFeArea2;
            }
        } else {
            PerNumero(s, sup ? d.NumFeSup1 : d.NumFeInf1, sup ? d.NumFeSup2 : d.NumFeInf2,
                      DiametroDaIndice(d.TipoAcciaio, sup ? d.IndFiSup1 : d.IndFiInf1),
                      DiametroDaIndice(d.TipoAcciaio, sup ? d.IndFiSup2 : d.IndFiInf2));
        }
        auto& blocchi = sup ? r.FerroBloccatoSup : r.FerroBloccatoInf;
        blocchi.assign(static_cast<std::size_t>(s.NumeroFerri()), d.BloccaArmature == 1);
    };
    strato(true);
    strato(false);
    return r;
}

}  // namespace dunor::sez
