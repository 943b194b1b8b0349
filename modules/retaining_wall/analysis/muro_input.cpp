#include "modules/retaining_wall/analysis/muro_input.h"

#include <cmath>

#include "common/util/numeri_input.h"
#include "runtime/numbers.h"

namespace dunor {

double ValoreCasellaMuro(std::string_view testo) { return rt::typed_number(testo); }

void AcquisisciCaselleMuro(DatiMuro& d) {
    for (int i = 0; i < kNumCampiMuro; ++i) ImpostaCampoMuro(d, i, ValoreCasellaMuro(d.TestoDati[i]));
}

std::string TestoCasellaMuro(const DatiMuro& d, int i) { return rt::number_text(ValoreCampoMuro(d, i)); }

bool CasellaConMenoMuro(int i) {
    return i == kMuroPendenzaParamento || i == kMuroForzaOrizzontaleTesta || i == kMuroDistanzaFv ||
           i == kMuroGrigliaX;
}

int FiltraTastoMuro(int i, int tasto, std::string_view testo, std::string_view selezione, char sep) {
    if (tasto == '-') return CasellaConMenoMuro(i) ? tasto : 0;
    return FiltraTastoCasella(tasto, testo, selezione, sep);
}

std::vector<int> CicloInvioMuro(int scheda, bool stati_limite) {
    switch (scheda) {
        case kSchedaMateriali:
            if (stati_limite) return {0, 5, 6, 31, 32, 33, 34, 35};
            return {0, 1, 2, 3, 4, 34, 35};
        case kSchedaGeometria: return {7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18};
        case kSchedaTerreno: return {19, 20, 21, 22, 23, 24, 25, 26, 27};
        case kSchedaCoeffStatici: return {28, 29, 30, 36, 37, 38};
        default: return {};
    }
}

std::vector<CorrezioneMuro> CorrezioniMuro(const DatiMuro& d, int i, const std::array<std::string, kNumCampiMuro>& testi) {
    // "Holds": the box's text read as its leading number, point decimal.
    const auto vale = [&testi](int k) { return rt::val(testi[k]); };
    std::vector<CorrezioneMuro> c;
    switch (i) {
        case kMuroSpessorePiede:
        case kMuroLarghezzaSbalzoMonte:
        case kMuroLarghezzaFondazione: {
            const double somma = d.SpessorePiede + d.LarghezzaSbalzoMonte;
            if (vale(kMuroLarghezzaFondazione) < somma) c.push_back({kMuroLarghezzaFondazione, rt::number_text(somma)});
            break;
        }
        case kMuroAltezzaFondValle:
        case kMuroProfonditaPosa:
            if (vale(kMuroProfonditaPosa) < d.AltezzaFondValle)
                c.push_back({kMuroProfonditaPosa, rt::number_text(d.AltezzaFondValle)});
            break;
        case kMuroSpessoreSperoneIncastro:
        case kMuroPosizioneSperone: {
            const double massimo = d.LarghezzaFondazione - d.SpessoreSperoneIncastro;
            if (vale(kMuroPosizioneSperone) > massimo) c.push_back({kMuroPosizioneSperone, rt::number_text(massimo)});
            break;
        }
        case kMuroNumStrati:
        case kMuroNumLatiProfilo:
            if (ValoreCasellaMuro(testi[i]) == 0) c.push_back({i, "1"});
            break;
        case kMuroDistanzaFv:
            if (rt::try_number(testi[i]) && d.DistanzaFv < -d.LunghezzaMensolaEs)
                c.push_back({kMuroDistanzaFv, rt::number_text(-d.LunghezzaMensolaEs)});
            break;
        case kMuroAltezzaFondCentro:
            if (vale(kMuroAltezzaFondValle) > d.AltezzaFondCentro)
                c.push_back({kMuroAltezzaFondCentro, rt::number_text(d.AltezzaFondValle)});
            break;
        default: break;
    }
    return c;
}

int StratoFondazioneMuro(const DatiMuro& d, double riferimento) {
    const int n = std::min<int>(d.NumStrati, static_cast<int>(d.Strati.size()) - 1);
    double somma = 0;
    for (int k = 1; k < n; ++k) {
        somma += d.Strati[k].AltezzaStrato;
        if (somma > riferimento) return k;
    }
    // The last layer reaches any depth.
    return std::max(n, 1);
}

void AggiornaStratoFondazione(DatiMuro& d) {
    d.StratoFondazione = StratoFondazioneMuro(d, d.AltezzaMuro + d.AltezzaFondValle);
}

std::array<double, 3> CalcolaTensioniAmm(double Rck) {
    const std::array<double, 4> t = TensioniAmmissibiliDaRck(Rck);
    return {t[0], t[1], t[2]};
}

int NumDiametriMuro(int voce_acciaio) { return voce_acciaio <= 1 ? 11 : 13; }

void AggiornaDerivatiMuro(DatiMuro& d) {
    d.PendenzaInterna = d.PendenzaParamento / 100;
    if (d.AltezzaMuro > 0)
        d.PendenzaEsterna = (d.SpessorePiede - d.SpessoreTesta - d.PendenzaInterna * d.AltezzaMuro) / d.AltezzaMuro;
    static constexpr double kGradi[4] = {2, 6, 9, 12};
    if (d.IndiceGradoSism >= 0 && d.IndiceGradoSism <= 3) d.GradoSismicita = kGradi[d.IndiceGradoSism];
    if (d.IndiceSpintaPassiva >= 0 && d.IndiceSpintaPassiva <= 9)
        d.QuotaSpintaPassiva = 0.05 * (d.IndiceSpintaPassiva + 1);
    d.Drenato = d.CondizDrenate == 0;
    d.CondizioniAmbientali = d.IndiceCondAmbientali >= 0 && d.IndiceCondAmbientali <= 2
                                 ? kCondizioniAmbientali[d.IndiceCondAmbientali]
                                 : "";
    d.KvMuro = d.KhMuro / 2;
    d.KvSito = d.KhSito / 2;
    d.KvScorrSLD = d.KhScorrSLD / 2;
    d.KvRibSLD = d.KhRibSLD / 2;
    d.KvRibSLV = d.KhRibSLV / 2;
    d.KvStabSLD = d.KhStabSLD / 2;
    const int a = VoceAcciaioDaFyk(d.Fyk);
    d.TipoAcciaio = a >= 0 ? kTabellaAcciai[a].tipo : "";
    const int c = VoceClasseDaRck(d.Rck);
    d.ClasseCls = c >= 0 ? kTabellaClassi[c].testo : "";
}

void ImpostaBetaM(DatiMuro& d) {
    if (EMuroCantina(d)) {
        d.BetaMScorrSLV = d.BetaMRibSLV = d.BetaMScorrSLD = d.BetaMRibSLD = 1;
        return;
    }
    d.BetaMScorrSLV = 0.38;
    d.BetaMRibSLV = 0.57;
    d.BetaMScorrSLD = 0.47;
    d.BetaMRibSLD = 0.705;
}

void CoefficientiDaSito(DatiMuro& d, const ScambioSismico& s) {
    d.Comune = s(34).testo();
    d.Isola = IsolaSito(s);
    d.ClasseUso = s(35).testo();
    d.BetaS = s(1).numero();
    const double ag_slv = s(19).numero();
    const double ag_sld = s(37).numero();
    d.KhMuro = EMuroCantina(d) ? ag_slv / 10 : s(21).numero();
    d.KhSito = s(23).numero();
    d.KhScorrSLD = ag_sld * d.BetaMScorrSLD / 10;
    d.KhRibSLD = ag_sld * d.BetaMRibSLD / 10;
    d.KhRibSLV = ag_slv * d.BetaMRibSLV / 10;
    d.KhStabSLD = ag_sld * d.BetaS / 10;
    d.KvMuro = d.KhMuro / 2;
    d.KvSito = d.KhSito / 2;
    d.KvScorrSLD = d.KhScorrSLD / 2;
    d.KvRibSLD = d.KhRibSLD / 2;
    d.KvRibSLV = d.KhRibSLV / 2;
    d.KvStabSLD = d.KhStabSLD / 2;
}

}  // namespace dunor
