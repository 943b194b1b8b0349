#include "modules/floor_slab/reinforcement/da_risultati.h"

#include <cstddef>

namespace dunor {
namespace {

// v sized 0 … n + 1: the elements v holds, the rest `vuoto`.
template <class T>
std::vector<T> Misura(const std::vector<T>& v, std::size_t n2, T vuoto = T{}) {
    std::vector<T> r(n2, vuoto);
    for (std::size_t i = 0; i < n2 && i < v.size(); ++i) r[i] = v[i];
    return r;
}

}  // namespace

ArmatureProgetto ArmatureDaProgetto(const ProgettoSolaio& p) {
    ArmatureProgetto a;
    a.ArmSuperiore = p.ArmSuperiore;
    a.LArmSupSin = p.LArmSupSin;
    a.LArmSupDes = p.LArmSupDes;
    a.ArmPiegata = p.ArmPiegata;
    a.XInizioPiegato = p.XInizioPiegato;
    a.XFinePiegato = p.XFinePiegato;
    a.LPiegataSin = p.LPiegataSin;
    a.LPiegataDes = p.LPiegataDes;
    a.ArmInferiore = p.ArmInferiore;
    a.AncorInfSin = p.AncorInfSin;
    a.AncorInfDes = p.AncorInfDes;
    a.Cavallotti = p.Cavallotti;
    a.LCavallottoSin = p.LCavallottoSin;
    a.LCavallottoDes = p.LCavallottoDes;
    a.ArmSbalzoSin = p.ArmSbalzoSin;
    a.ArmSbalzoDes = p.ArmSbalzoDes;
    a.LArmSbalzoSin = p.LArmSbalzoSin;
    a.LArmSbalzoDes = p.LArmSbalzoDes;
    return a;
}

SolaioArmature SolaioArmatureDa(const DatiSolaio& d, const RisultatiSolaio& r, const OpzioniArmatureSolaio& o) {
    SolaioArmature s;
    const int n = d.NumCampate;
    const auto n2 = static_cast<std::size_t>(n + 2);
    s.N = n;
    s.L = Misura(d.LuceCampata, n2, 0.0);
    s.L[0] = d.LuceSbalzoSin;
    s.L[n2 - 1] = d.LuceSbalzoDes;
    s.B = Misura(d.BaseAppoggio, n2, 0.0);
    s.HAppoggio = Misura(d.AltezzaAppoggio, n2, 0.0);
    s.NomeAppoggio = Misura(d.NomeAppoggio, n2, std::string());
    s.AltezzaSolaio = d.AltezzaSolaio;
    s.AltezzaSbalzoSin = EsisteSbalzoSin(d) ? d.AltezzaSbalzoSin : 0;
    s.AltezzaSbalzoDes = EsisteSbalzoDes(d) ? d.AltezzaSbalzoDes : 0;
    s.SpessoreSoletta = d.SpessoreSoletta;
    s.LarghezzaNervatura = d.LarghezzaNervatura;
    s.InterasseTravetti = d.InterasseTravetti;
    s.Copriferro = d.Copriferro;
    s.AncorDiritto = o.AncorDiritto;
    s.AncorL = o.AncorL;
    s.TipoEstremi = o.TipoEstremi;
    s.FiMinPrinc = o.FiMinPrinc;
    s.Diametri = r.Progetto.Diametri;
    s.XI = r.XInizioCampata;
    s.QuotaFerriInf = r.QuotaFerriInf;
    s.Progetto = ArmatureDaProgetto(r.Progetto);
    s.XA = AscisseAppoggiSolaio(s.L);
    return s;
}

}  // namespace dunor
