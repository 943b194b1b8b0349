#include "modules/slab_opening/analysis/foro_armature.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "common/bar_areas/stringhe_ferri.h"
#include "common/sections/sezione_slu.h"
#include "common/service/taglio.h"
#include "common/service/tensioni.h"
#include "common/util/vettori.h"
#include "runtime/checked.h"
#include "runtime/math.h"
#include "runtime/text.h"

namespace dunor {

namespace {

constexpr int kGiriTorsioneForo = 8;
// The strut of the limit-state sizing: the stirrups for the shear and the longitudinal torsion
// bars are sized at this cot θ.
constexpr double kCotThetaTorsioneForo = 2;

// Whole number, halves to the even one.
double Intero(double v) { return std::nearbyint(v); }

// v cut to lim, rounded to a whole number when cut.
double Limita(double v, double lim) { return v > lim ? Intero(lim) : v; }

std::string TestoFerri(int n, int fi) {
    return std::to_string(n) + std::string(rt::kDiameterSign) + std::to_string(fi);
}

// The hollow section of the limit-state torsion check (VerificaTaglioSLU), as that check builds
// it: wall Ac/u, at least twice the bar axis' depth (cover, stirrup, half the larger bar), the
// stirrup being the diameter whose two legs give all `legs` of diameter fi. q: the leg area per
// cm of beam that Mt needs with the strut at 45° (2 Ω q fyd = Mt); the longitudinal bars take
// q·cot θ per cm of the wall's mid line at the sizing's strut. With both provided the check's
// variable strut resists Mt.
struct TorsioneForo {
    double omega = 0, um = 0, q = 0;
    bool valida = false;
};
TorsioneForo TorsioneSLUForo(double Mt, double b, double H, double c, int fi, int legs, int fiL, double fyd) {
    TorsioneForo r;
    const double fi_verifica = std::nearbyint(std::sqrt(2 * legs * AreaFerro(fi) / rt::kPi) * 10);
    const double t = std::max(b * H / (2 * (b + H)), 2 * (c + fi_verifica / 10 + fiL / 20.0));
    r.omega = (H - t) * (b - t);
    r.um = 2 * (b + H - 2 * t);
    r.valida = r.omega > 0 && r.um > 0 && fyd > 0 && std::isfinite(Mt);
    if (r.valida) r.q = 100 * std::abs(Mt) / (2 * r.omega * fyd);
    return r;
}

// The side beams by limit states carry torsion in the check's way.
bool TorsioneSLU(const TraveForo& t, TipoTraveForo tipo, const ParametriArmatureForo& p) {
    return p.MetodoCalcolo == 1 && !LungoXForo(tipo) && t.Mt != 0;
}

}  // namespace

std::string_view NomeTraveForo(TipoTraveForo tipo) {
    switch (tipo) {
        case TipoTraveForo::Sup: return "superiore";
        case TipoTraveForo::Inf: return "inferiore";
        case TipoTraveForo::Sin: return "sinistra";
        case TipoTraveForo::Des: return "destra";
    }
    return "";
}

double TauTorsioneTraveForo(double Mt, double b, double H) {
    return b >= H ? 100 * Mt * (3 + 2.65 / (b / H + 0.45)) / (b * H * H)
                  : 100 * Mt * (3 + 2.65 / (H / b + 0.45)) / (H * b * b);
}

void AreeRichiesteForo(TraveForo& t, TipoTraveForo tipo, double c, double sigma, int metodo, int legs) {
    const double d = t.Altezza - c;
    const double b = t.Base;
    const bool ta = metodo != 1;
    const double av = std::abs(t.TMax) / (2 * sigma);
    const double am = 100 * std::abs(t.MMaxPos) / (0.9 * d * sigma);  // bottom face
    const double an = 100 * std::abs(t.MMaxNeg) / (0.9 * d * sigma);  // top face
    // Allowable stresses: the stirrups take the whole shear on the 45° truss, as the other
    // beams of the program size them. Limit states: the strut at cot θ = 2, which the shear
    // check then verifies.
    const double asv = 100 * std::abs(t.TMax) / ((ta ? 0.9 : 1.8) * d * sigma);
    if (LungoXForo(tipo)) {
        t.AsSup = an + av / 2;
        t.AsInf = am + av / 2;
        t.AreaStaffe = asv;
        return;
    }
    const double H = t.Altezza;
    const double tauV = t.TMax / (0.9 * d * b);
    const double tauT = TauTorsioneTraveForo(t.Mt, b, H);
    t.TauMax = tauT + tauV;
    // The longitudinal torsion bars: by allowable stresses Bredt on b × H; by limit states the
    // hollow section of the torsion check, ΣAsl = TEd·uk·cot θ/(2·Ak·fyd) on the centre line of
    // its wall at the strut's cot θ = 2 (the wall here at least twice the cover: the bars'
    // diameters, which thicken it, are taken when the faces are laid out).
    double al = 100 * std::abs(t.Mt) * (b + H) / (sigma * b * H);
    if (!ta && t.Mt != 0) {
        const double parete = std::max(b * H / (2 * (b + H)), 2 * c);
        const double Ak = (b - parete) * (H - parete);
        const double uk = 2 * (b + H - 2 * parete);
        al = Ak > 0 && uk > 0 ? 100 * std::abs(t.Mt) * uk * kCotThetaTorsioneForo / (2 * Ak * sigma)
                              : std::numeric_limits<double>::infinity();
    }
    if (ta) {
        // Bredt on the outline through the corner bars (at the cover from each face): the leg
        // area per metre that each leg of that outline needs, on top of its share of the shear,
        // and all legs are alike.
        const double omega = (b - 2 * c) * (H - 2 * c);
        double ast = 0;
        if (t.Mt != 0)
            ast = omega > 0 ? 100 * 100 * std::abs(t.Mt) / (2 * sigma * omega) : std::numeric_limits<double>::infinity();
        t.AreaStaffe = asv + legs * ast;
    } else {
        const double ast = 100 * 100 * std::abs(t.Mt) / (2 * sigma * b * H);
        t.AreaStaffe = ast + asv;
    }
    t.AsSup = an + av / 2 + al / 2;
    t.AsInf = am + av / 2 + al / 2;
}

FacciaFerriForo FerriFacciaForo(double As, int fi_iniziale, const TraveForo& t, double bb, double c,
                                TipoTraveForo tipo, RegoleFacciaForo regole) {
    const double b = t.Base, H = t.Altezza;
    const double netta = t.DiBordo ? b - bb : b;
    const double e_min = b < 50 ? 3 : 5;
    // A face squeezed into the gap beside its edge beam takes any clear spacing.
    const bool stretta = t.DiBordo && (LungoXForo(tipo) ? b - bb < 10 : b - bb <= 10);
    FacciaFerriForo f;
    for (int fi = fi_iniziale; fi <= kFiMaxStaffeForo; fi += 2) {
        // At least two bars at every face. A count beyond any face (an area or a width out of
        // measure) lays nothing: the face does not take its bars.
        const std::optional<long> richiesti = rt::checked_count(As / AreaFerro(fi), rt::CountRounding::Up);
        if (!richiesti) return f;
        int n = std::max(2, static_cast<int>(*richiesti));
        const auto interferro = [&] { return (netta - 2 * c - n * fi / 10.0) / (n - 1); };
        double e = interferro();
        // The clear spacing at most min(30, H): the count that gives it, (L + s)/(φ + s) with L
        // the face's room, and the last bars one by one from just below it.
        const double s_max = std::min(30.0, H);
        if (e > s_max) {
            const std::optional<long> fitti =
                rt::checked_count((netta - 2 * c + s_max) / (fi / 10.0 + s_max) - 1, rt::CountRounding::Down);
            if (!fitti) return f;
            n = std::max(n, static_cast<int>(*fitti));
            e = interferro();
        }
        while (e > 30 || e > H) {
            ++n;
            e = interferro();
        }
        if (e >= e_min || stretta) return {n, fi, true};
        if (regole.ferma_negativa && e < 0) return {n, fi, false, FermataFacciaForo::SpaziaturaNegativa};
        if (regole.ferma_sotto_diametro && e < fi / 10.0)
            return {n, fi, false, FermataFacciaForo::SpaziaturaSottoDiametro};
        f = {n, fi, false};
    }
    return f;
}

int BracciStaffeForo(const TraveForo& t, double bb) {
    const double larghezza = t.DiBordo ? t.Base - bb : t.Base;
    return larghezza > 50 ? 4 : 2;
}

StaffeForo StaffeTraveForo(const TraveForo& t, TipoTraveForo tipo, int legs, int fiL, double c,
                           const ParametriArmatureForo& p) {
    const double b = t.Base, H = t.Altezza, d = H - c;
    double lv = 0;
    if (LungoXForo(tipo)) {
        const double vc = 0.9 * b * p.TauC0 * d;
        const double somma = std::abs(t.TaglioA) + std::abs(t.TaglioB);
        lv = somma > 0 ? p.LuceForoX * (std::abs(t.TMax) - vc) / somma : 0;
    }
    // Both side beams by the same rule: a mirrored slab gets mirrored beams.
    const bool fe_2k = p.TipoAcciaio.size() >= 2 && p.TipoAcciaio.ends_with("2k");
    const double k_min = fe_2k ? 0.25 : 0.15;
    std::vector<int> diametri;
    std::vector<double> passi;
    int ripetizioni = 0;
    int fi = static_cast<int>(p.FiMinStaf);
    for (;;) {
        const double a = AreaFerro(fi);
        double s = t.AreaStaffe > 0 ? 100 * legs * a / t.AreaStaffe : std::numeric_limits<double>::infinity();
        s = Limita(s, 0.8 * d);
        s = std::min(s, 30.0);
        if (lv > 0) s = Limita(s, 1000 * a * legs / lv);
        s = Limita(s, 12.0 * fiL / 10);
        if (!LungoXForo(tipo)) {
            s = Limita(s, 100 * a * legs / (k_min * b));
            s = Limita(s, (2 * (H - c) + 2 * (b - c)) / 8);
            s = std::min(s, 20.0);
        }
        // One leg of the stirrup's outline per spacing carries the torsion: cut down, so that
        // the check's own hollow section finds the stirrups enough.
        if (TorsioneSLU(t, tipo, p)) {
            const TorsioneForo tr = TorsioneSLUForo(t.Mt, b, H, c, fi, legs, fiL, p.SigmaFe);
            if (tr.valida && tr.q > 0) s = std::min(s, std::floor(a / tr.q));
        }
        diametri.push_back(fi);
        passi.push_back(s);
        if (s >= p.PassoMinStaf) return {fi, std::trunc(s), false};
        const std::size_t k = passi.size();
        if (k >= 2 && passi[k - 1] == passi[k - 2]) ++ripetizioni;
        // Four attempts of one spacing: a thicker stirrup no longer helps; the first of them.
        if (ripetizioni >= 3) {
            const int fi_primo = k >= 4 ? diametri[k - 4] : diametri.front();
            return {fi_primo, std::trunc(s), true};
        }
        if (fi + 2 > kFiMaxStaffeForo) return {fi, std::trunc(s), true};
        fi += 2;
    }
}

void VerificheTraveForo(TraveForo& t, TipoTraveForo tipo, const ParametriArmatureForo& p, const MaterialiCalcolo& m,
                        double as_inf, double as_sup, int fi_inf, int fi_sup, int bracci, int fi_staffe, double passo) {
    const double c = m.Copriferro;
    const double b = t.Base, H = t.Altezza, d = H - c;
    if (p.MetodoCalcolo != 1) {
        const EsitoTensioni ts = CalcolaTensioni(m, t.MEd, t.TMax, b, b, d, 0, as_inf, as_sup, "R");
        t.SigmaCMax = ts.SigmaC;
        t.SigmaSMax = ts.SigmaS;
        return;
    }
    double N = 0.2;
    if (tipo == TipoTraveForo::Sup) N = 0.5;
    else if (tipo == TipoTraveForo::Inf) N = p.N0Inf;
    else if (t.MEd == 0) N = 0;
    SezioneRettT sez;
    sez.B = sez.Bw = b;
    sez.hf = 0;
    sez.H = H;
    sez.A1 = as_inf;
    sez.A2 = as_sup;
    sez.c = c;
    const EsitoSLU slu = CalcolaSLU_Sezione(sez, m, N, t.MEd);
    t.AsseNeutro = d * slu.RapportoAsseNeutro;
    t.MRd = slu.MomentoUltimo;
    // The torsion bars are of the larger diameter of the two faces.
    const int fiL = std::max(fi_inf, fi_sup);
    const double mt = LungoXForo(tipo) ? 0 : t.Mt;
    const EsitoTaglio tg = VerificaTaglioSLU(m, 0, std::abs(t.MEd), t.TMax, mt, bracci * AreaFerro(fi_staffe), passo,
                                             b, b, 0, H, as_inf, fiL, as_sup, fiL, c);
    t.VRd = tg.VRd;
    t.VRcd = tg.VRcd;  // the strut
    t.VRsd = tg.VRsd;  // the stirrups
    if (!LungoXForo(tipo)) {
        t.TRcd = tg.TRcd;
        t.TRsd = tg.TRsd;
        t.TRld = tg.TRld;
        t.InterazioneTV = tg.RapportoTV;
    }
    // Cracks open on the tensioned face of the design moment: its bars' diameter.
    const int fi_tesi = t.MEd < 0 ? fi_sup : fi_inf;
    const EsitoFessurazione fe = VerificaFessurazione(m, t.MEd, b, b, 0, H, fi_tesi, as_inf, as_sup, c, p.CoeffRara,
                                                      p.CoeffFrequente, p.CoeffQP);
    t.MfQP = fe.McrQP;
    t.WmQP = fe.WkQP;
    t.MfFreq = fe.McrFr;
    t.WmFreq = fe.WkFr;
    t.SigmaCRara = fe.SigCRara;
    t.SigmaSRara = fe.SigSRara;
    t.SigmaCQP = fe.SigCQP;
    t.SigmaSQP = fe.SigSQP;
}

std::string ArmatureTraveForo(TraveForo& t, TipoTraveForo tipo, double bb, const ParametriArmatureForo& p,
                              const MaterialiCalcolo& m, std::vector<std::string>& avvisi,
                              double* lunghezza_uncino, const RegoleTraveForo& regole,
                              FermataTraveForo* fermata) {
    const double c = m.Copriferro;
    AreeRichiesteForo(t, tipo, c, p.SigmaFe, p.MetodoCalcolo, BracciStaffeForo(t, bb));
    const std::size_t avvisi_prima = avvisi.size();

    // By limit states a side beam's bars are raised, when the torsion check's hollow section needs
    // more longitudinal steel than the areas give, and the faces and stirrups designed again (the
    // bars' and stirrups' diameters change that section: a few rounds settle it).
    FacciaFerriForo sup, inf;
    int fiL = 0;
    StaffeForo st;
    for (int giro = 0;; ++giro) {
        sup = FerriFacciaForo(t.AsSup, static_cast<int>(p.FiMinPrinc), t, bb, c, tipo, regole.sup);
        if (sup.fermata != FermataFacciaForo::Nessuna && fermata) {
            *fermata = {sup.fermata, false};
            return "";
        }
        // The side beams start their bottom bars at the top bars' diameter.
        const int fi_inf = LungoXForo(tipo) ? static_cast<int>(p.FiMinPrinc) : std::max(sup.fi, static_cast<int>(p.FiMinPrinc));
        inf = sup.ok ? FerriFacciaForo(t.AsInf, fi_inf, t, bb, c, tipo, regole.inf) : FacciaFerriForo{};
        if (inf.fermata != FermataFacciaForo::Nessuna && fermata) {
            *fermata = {inf.fermata, true};
            return "";
        }
        if ((!sup.ok || !inf.ok) && fermata) {
            *fermata = {FermataFacciaForo::NonCollocabile, sup.ok};
            return "";
        }
        if (!sup.ok || !inf.ok)
            return "Armatura non collocabile nella trave " + std::string(NomeTraveForo(tipo)) +
                   ": aumentarne la larghezza.";
        t.NumFerriSup = sup.n;
        t.NumFerriInf = inf.n;
        t.DescrFerriSup = TestoFerri(sup.n, sup.fi);
        t.DescrFerriInf = TestoFerri(inf.n, inf.fi);
        fiL = std::max(sup.fi, inf.fi);

        t.BracciStaffe = BracciStaffeForo(t, bb);
        st = StaffeTraveForo(t, tipo, t.BracciStaffe, fiL, c, p);
        t.DiamStaffe = st.fi;
        t.PassoStaffe = st.passo;
        t.DescrStaffe = std::string(rt::kDiameterSign) + std::to_string(st.fi) + "/" +
                        std::to_string(static_cast<long long>(st.passo)) + " cm";
        if (st.sotto_minimo)
            avvisi.push_back("Trave " + std::string(NomeTraveForo(tipo)) +
                             ": Passo staffe inferiore al limite minimo impostato. Il calcolo prosegue senza "
                             "tener conto del valore minimo impostato nelle opzioni.");
        if (lunghezza_uncino) *lunghezza_uncino = std::max(std::ceil(3.0 * st.fi / 10), p.AncorUncino);
        if (giro >= kGiriTorsioneForo || !TorsioneSLU(t, tipo, p)) break;
        const TorsioneForo tr = TorsioneSLUForo(t.Mt, t.Base, t.Altezza, c, st.fi, t.BracciStaffe, fiL, p.SigmaFe);
        const double manca = tr.valida ? tr.q * tr.um * kCotThetaTorsioneForo -
                                             (AreaFerri(t.DescrFerriInf) + AreaFerri(t.DescrFerriSup))
                                       : 0;
        if (!(manca > 0)) break;
        t.AsSup += manca / 2;
        t.AsInf += manca / 2;
        avvisi.resize(avvisi_prima);
    }

    // A spacing under 1 cm is written as 0: no stirrup is laid, drawn or counted, and the
    // beam's shear and torsion would rest on nothing. The section cannot take its stirrups.
    if (!(st.passo >= 1)) {
        avvisi.resize(avvisi_prima);
        if (fermata) {
            *fermata = {FermataFacciaForo::NonCollocabile, false};
            return "";
        }
        return "Staffe non collocabili nella trave " + std::string(NomeTraveForo(tipo)) +
               ": aumentarne la larghezza.";
    }

    // The checks of the method, with the areas of the texts.
    VerificheTraveForo(t, tipo, p, m, AreaFerri(t.DescrFerriInf), AreaFerri(t.DescrFerriSup), inf.fi, sup.fi,
                       t.BracciStaffe, st.fi, st.passo);
    return "";
}

}  // namespace dunor
