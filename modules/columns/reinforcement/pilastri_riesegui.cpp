// The columns' re-check with the bars as they stand, and the detailing rules.
#include "modules/columns/reinforcement/pilastri_riesegui.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>

#include "common/bar_areas/stringhe_ferri.h"
#include "modules/columns/reinforcement/pilastri_editor.h"
#include "modules/columns/analysis/pilastri_calcolo.h"
#include "modules/columns/analysis/pilastri_sezione.h"
#include "runtime/numbers.h"
#include "runtime/text.h"

namespace dunor {
namespace {

std::size_t u(int i) { return static_cast<std::size_t>(i); }
std::string numero(double v) { return rt::number_text(v); }

// What a storey holds of the bars as they stand.
struct FerriDelPiano {
    int Numero = 0;
    double Area = 0;
    std::string Stringa;
    int DiametroMin = 0, DiametroMax = 0;
    int Blocco = 0;  // the block across mid-height, 0 none
    bool PassoNullo = false;  // a block of the storey has a spacing not above 0
};

FerriDelPiano ferri_del_piano(const StatoArmature& a, const TelaioPilastri& t, int i) {
    FerriDelPiano f;
    for (int j = 1; j <= a.NumFerri; ++j) {
        if (PianoFerro(t, a.Ferri, j) != i) continue;
        const int n = a.Ferri.NumFerriGruppo(j), d = a.Ferri.Diametro(j);
        f.Numero += n;
        f.Area += n * AreaFerro(d);  // as the run adds a group up
        f.Stringa = SommaFerri(f.Stringa, std::to_string(n) + std::string(rt::kDiameterSign) + std::to_string(d));
        f.DiametroMin = f.DiametroMin == 0 ? d : std::min(f.DiametroMin, d);
        f.DiametroMax = std::max(f.DiametroMax, d);
    }
    for (int j = 1; j <= a.NumStaffe; ++j)
        if (PianoBlocco(t, a.Staffe, j) == i && !(a.Staffe.PasBloc(j) > 0)) f.PassoNullo = true;
    f.Blocco = BloccoCentralePiano(a, t, i);
    return f;
}

// One rule: the storey breaks it when `viola`; its subject and condition.
struct Regola {
    int numero;
    const char* soggetto;
    std::function<bool()> viola;
    std::function<std::string()> condizione;
};

}  // namespace

std::string MessaggioRilievoPilastri(const RilievoPilastri& r) { return r.Testo + "\rValore fuori norma."; }

std::string MessaggioRilieviPilastri(const std::vector<RilievoPilastri>& r) {
    if (r.empty()) return {};
    std::string m;
    for (const auto& x : r) m += x.Testo + "\r\n";
    return m + "\r\nValori fuori norma.";
}

EsitoRiesamePilastri RiEseguiCalcoli(const StatoPilastrata& run, const StatoArmature& a, const TelaioPilastri& t,
                                     const DatiPilastri& d, const MaterialiCalcolo& m) {
    EsitoRiesamePilastri e;
    StatoPilastrata& s = e.Stato;
    s = run;
    const int n = s.NumPiani;
    const bool sl = d.MetodoCalcolo == 1;
    const bool filo_laterale = d.FiloFisso == kFiloSinistra || d.FiloFisso == kFiloDestra;
    const double gamma_g1 = FattoriParzialiPilastri(d).G1;
    std::vector<FerriDelPiano> ferri(u(n + 2));
    std::vector<bool> nulla(u(n + 2), false);
    if (!s.Riuscito || static_cast<int>(t.Piede.size()) < n + 2) return e;
    s.SigmaCMaxTA = 0;
    for (int i = n; i >= 1; --i) {
        const double A = s.AltezzaSez[u(i)], B = s.BaseSez[u(i)];
        const double H = AltezzaPiano(d, i);
        if (i == n) s.AltezzaSez[u(n + 1)] = A, s.BaseSez[u(n + 1)] = B;
        nulla[u(i)] = !(A > 0 && B > 0);
        SforziPianoPilastri(s, i, nulla[u(i)] ? 0 : std::trunc(m.PesoSpecCls * H * A * B / 1e6), gamma_g1);
        s.AreaCls[u(i)] = nulla[u(i)] ? 0 : A * B;
        FerriDelPiano& f = ferri[u(i)] = ferri_del_piano(a, t, i);
        s.NumFerriLiv[u(i)] = f.Numero;
        s.AreaArmatura[u(i)] = f.Area;
        s.StringaFerri[u(i)] = f.Stringa;
        if (f.Blocco > 0) {
            s.FiStaffe[u(i)] = a.Staffe.FiBloc(f.Blocco);
            s.PassoStaffe[u(i)] = a.Staffe.PasBloc(f.Blocco);
            s.StringaStaffe[u(i)] = std::string(rt::kDiameterSign) + numero(s.FiStaffe[u(i)]) + "/" + numero(s.PassoStaffe[u(i)]);
        } else {
            // No stirrups across mid-height: none are reported as if they were there.
            s.FiStaffe[u(i)] = s.PassoStaffe[u(i)] = 0;
            s.StringaStaffe[u(i)].clear();
        }
        if (nulla[u(i)]) continue;
        MomentiPianoPilastri(s, i, A, B, filo_laterale);
        DatiVerificaPiano dv;
        dv.StatiLimite = sl;
        dv.A = A, dv.B = B;
        dv.NumFerri = f.Numero;
        // Bars of several diameters as bars of one, of the same area at the same places.
        dv.Diametro = f.Numero > 0 ? 10 * std::sqrt(4 * f.Area / f.Numero / std::numbers::pi) : 0;
        if (f.DiametroMin == f.DiametroMax) dv.Diametro = f.DiametroMax;
        dv.Copriferro = d.Copriferro;
        dv.Scostamento = s.ScostamentoFerri;
        dv.Altezza = H;
        dv.N = s.SforzoNormale[u(i)];
        dv.MomentoPrimoH = s.Momento[u(i)];
        dv.MomentoPrimoB = s.MomentoDebole[u(i)];
        dv.CoeffOmog = d.CoeffOmog;
        dv.NRara = s.SforzoRara[u(i)], dv.NQP = s.SforzoQP[u(i)];
        dv.RiduzioneTensione = d.RiduzioneTensione;
        dv.SigmaCAmm = sl ? m.Fcd : d.SigmaCAmm;
        if (f.Numero >= 4) {
            RegistraVerificaPianoPilastri(s, i, VerificaPiano(dv, m));
        } else {
            // Too few bars for a column's section: its stresses on the concrete and its bars, no
            // resistance counted.
            EsitoVerificaPiano v;
            const double Ai = A * B + d.CoeffOmog * f.Area;
            v.SigmaCRara = dv.NRara / Ai, v.SigmaCQP = dv.NQP / Ai;
            v.H.Momento = s.Momento[u(i)], v.B.Momento = s.MomentoDebole[u(i)];
            v.H.SigmaC = v.B.SigmaC = dv.N / Ai;
            RegistraVerificaPianoPilastri(s, i, v);
        }
        if (sl) s.SigmaC[u(i)] = s.SigmaCDebole[u(i)] = s.InerziaIdeale[u(i)] = 0;
        else s.SigmaCMaxTA = std::max(s.SigmaCMaxTA, std::max(s.SigmaC[u(i)], s.SigmaCDebole[u(i)]));
    }
    // The detailing rules, storey by storey from the bottom, in their order. The bar limits are
    // those of the storey's own bars (NTC 2018 §4.1.6.1.2: spacing at most 12 Φmin and 25 cm,
    // steel within 0,3 % … 4 % of the concrete).
    for (int i = 1; i <= n; ++i) {
        const FerriDelPiano& f = ferri[u(i)];
        const std::string L = std::to_string(i);
        if (nulla[u(i)]) {
            e.Rilievi.push_back({i, 10, "Sezione nulla al livello " + L + "\xC2\xB0."});
            continue;
        }
        const double As = s.AreaArmatura[u(i)], Ac = s.AreaCls[u(i)], N = s.SforzoNormale[u(i)];
        const double passo = s.PassoStaffe[u(i)], fi = s.FiStaffe[u(i)];
        const bool staffe = f.Blocco > 0;
        const double tensione = (sl ? m.Fcd : d.SigmaCAmm) * (1 - d.RiduzioneTensione / 100);
        const double R = tensione > 0 ? 0.85 * N / tensione : 0;
        const std::vector<Regola> regole = {
            {1, "Passo staffe livello ", [&] { return staffe && f.DiametroMin > 0 && passo > 1.2 * f.DiametroMin; },
             [] { return std::string("\xC2\xB0 > 12 * Diametro longitudinale minimo."); }},
            {2, "Passo staffe livello ", [&] { return staffe && passo > 25; }, [] { return std::string("\xC2\xB0 > 25"); }},
            {3, "Diametro staffe livello ", [&] { return staffe && f.DiametroMax > 24 && fi < f.DiametroMax / 4.0; },
             [] { return std::string("\xC2\xB0 < 1/4 * Diametro longitudinale massimo."); }},
            {4, "Diametro ferri longitudinali livello ", [&] { return f.Numero > 0 && f.DiametroMin < 12; },
             [] { return std::string("\xC2\xB0 < 12"); }},
            {5, "Area totale ferri livello ", [&] { return As > 0.04 * Ac; },
             [] { return std::string("\xC2\xB0 > 0.04 * Area calcestruzzo"); }},
            {6, "Area totale ferri livello ", [&] { return As < 0.003 * Ac; },
             [] { return std::string("\xC2\xB0 < 0.003 * Area calcestruzzo"); }},
            {7, "Area totale ferri livello ",
             [&] { return As < ArmaturaMinimaPilastri(sl, N, m.Fyd, s.AreaNecessaria[u(i)], Ac).Forza; },
             [&] { return std::string(sl ? "\xC2\xB0 < 0.15 * N/fyd" : "\xC2\xB0 < 0.008 * Area calcestruzzo necessaria"); }},
            {8, "Area sezione al livello ", [&] { return Ac < R; },
             [&] { return "\xC2\xB0 < " + numero(std::trunc(R)) + " cm\xC2\xB2"; }},
        };
        if (!staffe) e.Rilievi.push_back({i, 9, "Staffe assenti al livello " + L + "\xC2\xB0 (zona centrale)."});
        if (f.PassoNullo) e.Rilievi.push_back({i, 11, "Passo staffe nullo al livello " + L + "\xC2\xB0."});
        for (const Regola& r : regole)
            if (r.viola()) e.Rilievi.push_back({i, r.numero, r.soggetto + L + r.condizione()});
    }
    return e;
}

}  // namespace dunor
