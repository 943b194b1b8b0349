#pragma once
// Two runs of the beam compared field by field: the results record and the bar tables, the
// first difference named by its path and shown with both values.
#include <cmath>
#include <cstddef>
#include <sstream>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "common/bars/tabelle_ferri.h"
#include "modules/continuous_beam/analysis/trave_con_risultati.h"

namespace dunor::testing {

// The first difference found, as "path: a ≠ b"; `tolleranza` is relative, for doubles only.
class Confronto {
public:
    explicit Confronto(double tolleranza = 0) : tolleranza_(tolleranza) {}
    const std::string& differenza() const { return diff_; }

    template <class T>
    void operator()(const std::string& via, const T& a, const T& b) {
        if (!diff_.empty()) return;
        if constexpr (std::is_floating_point_v<T>) {
            const double scarto = std::fabs(static_cast<double>(a) - static_cast<double>(b));
            if (!(scarto <= tolleranza_ * std::fabs(static_cast<double>(a)))) segna(via, a, b);
        } else if constexpr (std::is_arithmetic_v<T> || std::is_same_v<T, std::string>) {
            if (a != b) segna(via, a, b);
        } else if constexpr (std::is_same_v<T, Booleano>) {
            if (a != b) segna(via, a.v, b.v);
        } else if constexpr (requires { a.str(); }) {
            if (a != b) segna(via, a.str(), b.str());
        } else {
            if (a.size() != b.size()) return segna(via + ".size()", a.size(), b.size());
            for (std::size_t i = 0; i < a.size(); ++i) {
                const typename T::value_type x = a[i], y = b[i];
                (*this)(via + "[" + std::to_string(i) + "]", x, y);
            }
        }
    }

private:
    template <class V>
    void segna(const std::string& via, const V& a, const V& b) {
        std::ostringstream s;
        s.precision(17);
        s << via << ": " << a << " ≠ " << b;
        diff_ = s.str();
    }
    double tolleranza_;
    std::string diff_;
};

inline std::string DifferenzaRisultati(const RisultatiTrave& a, const RisultatiTrave& b) {
    Confronto c;
#define C(x) c(#x, a.x, b.x)
    C(Parametri.MetodoCalcolo); C(Parametri.AnalisiTutteCdC); C(Parametri.Copriferro); C(Parametri.SigmaCAmm);
    C(Parametri.SigmaFeAmm); C(Parametri.TauC0); C(Parametri.FiMinPrinc); C(Parametri.FiMinPar);
    C(Parametri.FiMinStaf); C(Parametri.PassoMinStaf); C(Parametri.TaglioParete); C(Parametri.NumDiametri);
    C(Parametri.Psi0); C(Parametri.Psi1); C(Parametri.Psi2);
    C(Trave.NumCampate); C(Trave.NomeAppoggio); C(Trave.LarghezzaAppoggio); C(Trave.Psi0); C(Trave.Psi1);
    C(Trave.Psi2); C(Trave.CaricoVarPrincipale); C(Trave.CoeffRaraCarDistr); C(Trave.CoeffQPCarDistr);
    C(Trave.CoeffFrequenteCarDistr); C(Trave.CoeffRaraForze); C(Trave.CoeffQPForze); C(Trave.CoeffFrequenteForze);
    C(Trave.CoeffRaraCoppie); C(Trave.CoeffQPCoppie); C(Trave.CoeffFrequenteCoppie); C(Trave.CoeffRaraCampata);
    C(Trave.CoeffQPCampata); C(Trave.CoeffFrequenteCampata); C(Trave.InMetri); C(Trave.ValoriDiCalcolo);
    C(Trave.Campate.size());
    for (std::size_t i = 0; i < a.Trave.Campate.size() && i < b.Trave.Campate.size(); ++i) {
        C(Trave.Campate[i].LuceCampata); C(Trave.Campate[i].CaricoG1); C(Trave.Campate[i].CaricoG2);
        C(Trave.Campate[i].BaseAnima); C(Trave.Campate[i].BaseMaggiore); C(Trave.Campate[i].AltezzaAla);
        C(Trave.Campate[i].AltezzaTotale); C(Trave.Campate[i].CarDistr.size()); C(Trave.Campate[i].Forze.size());
        C(Trave.Campate[i].Coppie.size());
    }
    C(Riuscito); C(Messaggio); C(Avvisi); C(n); C(Ecm); C(Fcd); C(Fyd); C(Fyk); C(Fctm); C(TipoAcciaio);
    C(SigmaAcciaio); C(TipoSezione); C(AreaSezione); C(InerziaSezione); C(AltezzaStaffa); C(XInizioCampata);
    C(AltezzaUtileX); C(LunghezzaTotale); C(LuceSbalzoSin); C(LuceSbalzoDes); C(RapportoMinFerriSup);
    C(MaxFerri); C(MaxStaffe); C(CaricoVariabileCampata); C(CampataCaricata); C(CaricoCondizione);
    C(MomentoCarichiSbalzoSin); C(MomentoCarichiSbalzoDes); C(QEquivSbalzoSin); C(QEquivSbalzoDes);
    C(TaglioSbalzoSin); C(TaglioSbalzoDes); C(CaricoPermSbalzoSin); C(CaricoPermSbalzoDes);
    C(CaricoVarSbalzoSin); C(CaricoVarSbalzoDes); C(CaricoSbalzoSin); C(CaricoSbalzoDes); C(MomentoSbalzoSin);
    C(MomentoSbalzoDes); C(RigidezzaFlessionale); C(FattoreRipartizioneSin); C(FattoreRipartizioneDes);
    C(MomentoSinNodo); C(MomentoAppoggioCondizione); C(CicliDistribuzione); C(MomentoMaxCondizione);
    C(TaglioSinCondizione); C(TaglioDesCondizione); C(MomentoAppoggio); C(MomentoAppoggioEstremo);
    C(MomentoMaxAppoggi); C(AppoggioMomentoMax); C(MomentoCampata); C(MomentoNegCampata); C(TaglioSinMax);
    C(TaglioDesMax); C(MomentoMaxCampate); C(CampataMomentoMax); C(TaglioMax); C(CampataTaglioMax);
    C(AppoggioTaglioMax); C(Diametri); C(AreeDiametri); C(TestiDiametri); C(AltezzaUtile); C(ArmNecInferiore);
    C(ArmNecSuperiore); C(ArmNecAppoggio); C(ArmNecCampataMax); C(ArmNecAppoggioMax); C(FiAderenza);
    C(Diametro1); C(Diametro2); C(ArmInferiore); C(ArmSuperiore); C(ArmSbalzoSin); C(ArmSbalzoDes);
    C(Cavallotti); C(AreaArmSupAppoggio); C(AreaArmInfAppoggio); C(TestoArmSupAppoggio);
    C(TestoArmInfAppoggio); C(AreaArmSupCampata); C(AreaArmInfCampata); C(TestoArmSupCampata);
    C(TestoArmInfCampata); C(DiametroMaxCampata); C(CampataVerificaAppoggio); C(FormaAppoggio);
    C(FormaCampata); C(AsSupVerificaAppoggio); C(AsInfVerificaAppoggio); C(AsSupVerificaCampata);
    C(AsInfVerificaCampata); C(MuAppoggio); C(AsseNeutroAppoggio); C(MuCampata); C(AsseNeutroCampata);
    C(ArmPareteSx); C(ArmPareteDx); C(AreaParetiMax); C(AppoggioParetiMax); C(NumBracciStaffe);
    C(DiametroStaffe); C(IndiceDiametroStaffe); C(PassoStaffeSx); C(PassoStaffeDx); C(PassoStaffeCentrale);
    C(ArmNecStaffeSx); C(ArmNecStaffeDx); C(PassoStaffeMin); C(CampataPassoMin); C(ArmNecStaffeTaglioMax);
    C(VRdTaglio); C(VRsdTaglio); C(VRcdTaglio); C(SigCRaraAppoggio); C(SigSRaraAppoggio); C(SigCQPAppoggio);
    C(SigSQPAppoggio); C(SigCRaraCampata); C(SigSRaraCampata); C(SigCQPCampata); C(SigSQPCampata);
    C(MomentoFessQPAppoggio); C(MomentoFessFreqAppoggio); C(AperturaFessQPAppoggio);
    C(AperturaFessFreqAppoggio); C(MomentoFessQPCampata); C(MomentoFessFreqCampata); C(AperturaFessQPCampata);
    C(AperturaFessFreqCampata); C(SigmaCAppoggio); C(SigmaFeAppoggio); C(SigmaCCampata); C(SigmaFeCampata);
    C(FrecciaCampata); C(FrecciaMax); C(CampataFrecciaMax); C(EstensioneCavDx); C(EstensioneCavSx);
    C(EstensioneSupDx); C(EstensioneSupSx); C(EstensioneSbalzoSin); C(EstensioneSbalzoDes);
    C(EstensioneInfSx); C(EstensioneInfDx); C(EstensioneParSx); C(EstensioneParDx); C(NumGruppiCavallotti);
    C(BloccoStaffeCampata); C(TauMaxTaglio);
#undef C
    return c.differenza();
}

// Rows 1 … righe of every member of a bar table as its values, one list a member, named by the
// member's place in the table and the row (and vertex).
struct ValoreTabella {
    std::string via;
    double numero = 0;   // doubles and floats
    long long intero = 0;  // whole numbers and Booleans
    std::string testo;
};

template <class Tabella>
std::vector<ValoreTabella> ValoriTabella(Tabella& t, int righe, const char* nome) {
    std::vector<ValoreTabella> v;
    int membro = 0;
    const auto valore = [](std::string via, const auto& x) {
        using T = std::decay_t<decltype(x)>;
        ValoreTabella e;
        e.via = std::move(via);
        if constexpr (std::is_floating_point_v<T>) e.numero = x;
        else if constexpr (std::is_arithmetic_v<T>) e.intero = x;
        else if constexpr (std::is_same_v<T, Booleano>) e.intero = x.v;
        else e.testo = x.str();
        return e;
    };
    t.per_ogni_membro([&](auto& m) {
        const std::string via = std::string(nome) + " member " + std::to_string(membro++);
        if constexpr (requires { m(0L, 0L); }) {
            for (long i = 1; i <= righe && i <= m.ubound(1); ++i)
                for (long j = m.lbound(2); j <= m.ubound(2); ++j)
                    v.push_back(valore(via + " (" + std::to_string(i) + ", " + std::to_string(j) + ")", m(i, j)));
        } else {
            for (long i = 1; i <= righe && i <= m.ubound(); ++i) v.push_back(valore(via + " (" + std::to_string(i) + ")", m(i)));
        }
    });
    return v;
}

template <class Tabella>
std::string DifferenzaTabella(Tabella& a, Tabella& b, int righe, const char* nome, double tolleranza) {
    const std::vector<ValoreTabella> va = ValoriTabella(a, righe, nome), vb = ValoriTabella(b, righe, nome);
    Confronto c(tolleranza);
    c(std::string(nome) + " values", va.size(), vb.size());
    for (std::size_t k = 0; k < va.size() && k < vb.size(); ++k) {
        c(va[k].via, va[k].numero, vb[k].numero);
        c(va[k].via, va[k].intero, vb[k].intero);
        c(va[k].via, va[k].testo, vb[k].testo);
    }
    return c.differenza();
}

inline std::string DifferenzaArmature(StatoArmature& a, StatoArmature& b, double tolleranza = 0) {
    if (a.NumFerri != b.NumFerri || a.NumStaffe != b.NumStaffe)
        return "bars " + std::to_string(a.NumFerri) + "/" + std::to_string(a.NumStaffe) + " ≠ " +
               std::to_string(b.NumFerri) + "/" + std::to_string(b.NumStaffe);
    std::string d = DifferenzaTabella(a.Ferri, b.Ferri, a.NumFerri, "Ferri", tolleranza);
    if (d.empty()) d = DifferenzaTabella(a.Staffe, b.Staffe, a.NumStaffe, "Staffe", tolleranza);
    return d;
}

}  // namespace dunor::testing
