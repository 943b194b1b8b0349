#include "modules/sections/window/strati_caricati.h"

#include "runtime/text.h"

namespace dunor::sez {

StratiCaricati RicostruisciStrati(DatiSezione& d, const Conferma& conferma) {
    StratiCaricati r;
    // An outline of fewer than three vertices has no section to lay bars in: the file's stand.
    if (d.Materiale != "Calcestruzzo" || d.Poligono.size() < 3) return r;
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
            StratoPerNumero(s, sup ? d.NumFeSup1 : d.NumFeInf1, DiametroDaIndice(d.TipoAcciaio, sup ? d.IndFiSup1 : d.IndFiInf1),
                            sup ? d.NumFeSup2 : d.NumFeInf2, DiametroDaIndice(d.TipoAcciaio, sup ? d.IndFiSup2 : d.IndFiInf2),
                            true);
        }
        auto& blocchi = sup ? r.FerroBloccatoSup : r.FerroBloccatoInf;
        blocchi.assign(static_cast<std::size_t>(s.NumeroFerri()), d.BloccaArmature == 1);
    };
    strato(true);
    strato(false);
    return r;
}

}  // namespace dunor::sez
