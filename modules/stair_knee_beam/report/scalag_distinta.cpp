#include "modules/stair_knee_beam/report/scalag_distinta.h"

#include <algorithm>
#include <cmath>

#include "common/bar_areas/stringhe_ferri.h"
#include "runtime/format.h"
#include "runtime/numbers.h"
#include "runtime/text.h"

namespace dunor {

namespace {

const std::string kSegno(rt::kDiameterSign);
const std::string kSegnoMaiuscolo = "\xC3\x98";  // Ø

double stampato(double x) { return std::round(x * 100) / 100; }

// The count before the diameter sign and the diameter after it ("3ø12" gives 3 and 12); 0 and 0
// for an empty or signless string.
struct Stringa {
    double n = 0;
    int fi = 0;
};
Stringa leggi(const std::string& s) {
    const std::string t = rt::trim(s);
    const auto p = t.find(kSegno);
    if (p == std::string::npos) return {};
    return {rt::val(t.substr(0, p)), static_cast<int>(rt::val(t.substr(p + kSegno.size())))};
}

RigaDistintaSG riga(const std::string& rif, int fi, double L, double Q, double PesoSpec) {
    RigaDistintaSG r;
    r.Riferimento = rif, r.Diametro = fi, r.Lunghezza = L, r.Quantita = Q;
    r.LunghezzaTotale = stampato(L * Q / 100);
    const double a = M_PI * fi * fi / 400.0;  // one bar [cm²]
    r.Massa = stampato(a * L * PesoSpec * Q);
    return r;
}

void somma(std::vector<TotaleDistintaSG>& t, const RigaDistintaSG& r) {
    for (auto& x : t)
        if (x.Diametro == r.Diametro) {
            x.Lunghezza += r.LunghezzaTotale, x.Massa += r.Massa;
            return;
        }
    t.push_back({r.Diametro, r.LunghezzaTotale, r.Massa});
}

long pari(double x) { return static_cast<long>(std::nearbyint(x)); }  // halves to even

}  // namespace

DistintaSG DistintaFerriSG(const DatiDistintaSG& d) {
    DistintaSG out;
    const double ro = d.PesoSpecAcciaio;
    const MisureTavolaScalaG& m = d.Misure;
    // A: every bar of the table, both knee beams; a side-face group lies on both faces of each.
    if (d.Armature) {
        const StatoArmature& a = *d.Armature;
        for (int i = 1; i <= a.NumFerri && i <= a.Ferri.Capacita(); ++i) {
            const std::string et = rt::trim(a.Ferri.TestoFerro(i).str());
            const auto u = et.find('=');
            const double L = u == std::string::npos ? 0 : rt::val(et.substr(u + 1));
            const double Q = a.Ferri.NumFerriGruppo(i) * (rt::trim(a.Ferri.TipoFerro(i).str()) == "dir_par" ? 4 : 2);
            out.A.push_back(riga("Pos. " + std::to_string(a.Ferri.NumPosizione(i)), a.Ferri.Diametro(i), L, Q, ro));
        }
    }
    // B: the secondary elements, ten rows.
    const auto gruppo = [&](const char* rif, const std::string& s, double L, double volte) {
        const Stringa x = leggi(s);
        out.B.push_back(riga(rif, x.fi, L, x.n * volte, ro));
    };
    gruppo("Ferri sup. testata sin.", d.ArmSupTestataSx, m.LunghezzaFerriSupTestataSx, 1);
    gruppo("Ferri inf. testata sin.", d.ArmInfTestataSx, m.LunghezzaFerriInfTestataSx, 1);
    gruppo("Ferri parete testata sin.", d.ArmPareteTestataSx, m.LunghezzaFerriPareteTestataSx, 2);
    gruppo("Ferri sup. testata des.", d.ArmSupTestataDx, m.LunghezzaFerriSupTestataDx, 1);
    gruppo("Ferri inf. testata des.", d.ArmInfTestataDx, m.LunghezzaFerriInfTestataDx, 1);
    gruppo("Ferri parete testata des.", d.ArmPareteTestataDx, m.LunghezzaFerriPareteTestataDx, 2);
    // The landing's two groups each with its own count, as the sheet counts them (per joist ×
    // joists when lightened, per metre × the landings' metres when solid): never one group's
    // total applied to the other.
    {
        const Stringa p = leggi(d.ArmPiegatiPianerottolo), i = leggi(d.ArmInfPianerottolo);
        out.B.push_back(riga("Ferri piegati pianerottolo", p.fi, std::nearbyint(m.LunghezzaFerriPiegatiPianerottolo),
                             m.NumFerriPiegatiPianerottolo, ro));
        out.B.push_back(riga("Ferri inferiori pianerottolo", i.fi, m.LunghezzaFerriInfPianerottolo, m.NumFerriInfPianerottolo, ro));
    }
    {
        const Stringa g = leggi(d.FerriGradino);
        out.B.push_back(riga("Ferro a molla gradini", g.fi, m.LunghezzaFerroGradino1, d.NumGradini * 2, ro));
        out.B.push_back(riga("Ferro piegato gradini", g.fi, m.LunghezzaFerroGradino2, d.NumGradini * 2, ro));
    }
    // C: A's diameters first, then B's, ascending.
    for (const auto& r : out.A) somma(out.C, r);
    for (const auto& r : out.B)
        if (r.Diametro > 0) somma(out.C, r);
    std::stable_sort(out.C.begin(), out.C.end(), [](const auto& x, const auto& y) { return x.Diametro < y.Diametro; });

    // D: distribution bars, the knee beams' blocks, the knee stirrups, the steps', the head beams'.
    {
        const double L = 2 * d.DistanzaArmature + d.SporgenzaSx + d.LucePianerottoloSx + d.LucePianerottoloDx + d.SporgenzaDx -
                         2 * d.Copriferro;
        const double Q = d.PassoRipartitori > 0 ? static_cast<double>(pari(d.LarghezzaRampa / d.PassoRipartitori)) : 0;
        out.D.push_back(riga("Ripartitori rampa", d.DiametroRipartitori, L, Q, ro));
    }
    if (d.Armature) {
        const StatoArmature& a = *d.Armature;
        for (int b = 1; b <= a.NumStaffe && b <= a.Staffe.Capacita(); ++b) {
            const double L1 = a.Staffe.LunghezzaStaffa(b), L2 = a.Staffe.LunghezzaStaffaAla(b) > 0 ? a.Staffe.LunghezzaStaffaAla(b) : L1;
            const std::string et = rt::trim(a.Staffe.TestoBlocco(b).str());
            const double n = rt::val(et.substr(0, et.find(' ')));
            out.D.push_back(riga("Staffe trave ginocchio Pos." + std::to_string(a.NumFerri + a.Staffe.NumPosizioneBlocco(b)),
                                 a.Staffe.FiBloc(b), (L1 + L2) * a.Staffe.BracBloc(b) / 2, 2 * n, ro));
        }
    }
    if (!rt::trim(d.StaffeGinocchio).empty()) {
        const Stringa s = leggi("1" + d.StaffeGinocchio.substr(std::min(d.StaffeGinocchio.size(), d.StaffeGinocchio.find(kSegno))));
        out.D.push_back(riga("Staffe vertici rampa", s.fi, m.LunghezzaStaffaGinocchio, 2.0 * m.NumStaffeGinocchio, ro));
    }
    {
        const std::string& s = d.StaffeGradini;
        const auto p = s.find(kSegno), b = s.find('/');
        const int fi = p == std::string::npos ? 0 : static_cast<int>(rt::val(s.substr(p + kSegno.size(), 2)));
        const double passo = b == std::string::npos ? 0 : rt::val(s.substr(b + 1));
        const double R = passo > 0 ? static_cast<double>(pari(d.LarghezzaRampa / passo)) : 0;
        out.D.push_back(riga("Staffe gradini", fi, m.LunghezzaStaffaGradino, R * d.NumGradini * 2, ro));
    }
    // The head beams' stirrups along the stair's width; a row is written whatever the stirrup
    // table holds.
    const auto testata = [&](const char* rif, int fi, double passo, double b, double h) {
        const double L = 2 * (b + h - 4 * d.Copriferro) + 20;
        const double p = std::nearbyint(passo);
        const double Q = p > 0 ? std::trunc(std::nearbyint(d.LarghezzaTrombino + 2 * d.LarghezzaRampa) / p) + 1 : 0;
        out.D.push_back(riga(rif, fi, L, Q, ro));
    };
    testata("Staffe trave testata sinistra", d.DiametroStaffeTestataSx, d.PassoStaffeTestataSx, d.BaseTraveTestataSx,
            d.AltezzaTraveTestataSx);
    testata("Staffe trave testata destra", d.DiametroStaffeTestataDx, d.PassoStaffeTestataDx, d.BaseTraveTestataDx,
            d.AltezzaTraveTestataDx);
    // E: in the order each diameter first appears, as many as there are.
    for (const auto& r : out.D) somma(out.E, r);
    return out;
}

std::vector<TabellaDistintaSG> TabelleDistintaSG(const DistintaSG& d) {
    const auto L = [](const std::string& s) { return static_cast<int>(rt::len(s)); };
    const auto c = [](const std::string& t, int lead) { return "{\\f1\\fs18 " + t + "}" + std::to_string(lead); };
    const auto lista = [&](const std::vector<RigaDistintaSG>& v, bool tabD, bool pos) {
        TableCells T(6, 1 + static_cast<int>(v.size()));
        T(1, 1) = "{\\f1\\fs16 Riferimento}15";
        T(2, 1) = "{\\f1\\fs16 " + kSegnoMaiuscolo + "\\b0  [mm]}7";
        T(3, 1) = "{\\f1\\fs16 L\\b0  [cm]}8";
        T(4, 1) = tabD ? "{\\f1\\fs18 Q.\\fs14 t\xC3\xA0}9" : "{\\f1\\fs16 Q.\\fs14 t\xC3\xA0}9";
        T(5, 1) = "{\\f1\\fs16 L\\f1\\dn5\\fs14 tot\\dn0\\fs16\\b0  [m]}7";
        T(6, 1) = "{\\f1\\fs16 Massa\\b0  [kg]}4";
        int r = 1;
        for (const RigaDistintaSG& x : v) {
            ++r;
            const std::string fi = std::to_string(x.Diametro), Lc = rt::format_number(x.Lunghezza, "0"),
                              Q = rt::format_number(x.Quantita, "0"), Lt = rt::format_number(x.LunghezzaTotale, "0.00"),
                              Ma = rt::format_number(x.Massa, "0.00");
            T(1, r) = c(pos ? x.Riferimento : x.Riferimento, 2);
            T(2, r) = c(fi, 12 - (L(fi) + 1) % 2);
            T(3, r) = c(Lc, tabD ? 11 - (L(Lc) + 2) % 3 : 11 - (L(Lc) + 1) % 3);
            T(4, r) = c(Q, tabD ? 11 - (L(Q) + 2) % 3 : 11 - (L(Q) + 1) % 2);
            T(5, r) = c(Lt, tabD ? 10 - L(Lt) % 4 : 10 - L(Lt) % 3);
            T(6, r) = c(Ma, tabD ? 9 - L(Ma) % 4 : 9 - L(Ma) % 2);
        }
        return T;
    };
    const auto totali = [&](const std::vector<TotaleDistintaSG>& v) {
        TableCells T(3, 1 + static_cast<int>(v.size()));
        T(1, 1) = "{\\f1\\fs16 Diametro }21";
        T(2, 1) = "{\\f1\\fs16 L\\f1\\dn5\\fs14 tot\\dn0\\fs16\\b0  [m]}23";
        T(3, 1) = "{\\f1\\fs16 Massa\\b0  [kg]}21";
        int r = 1;
        for (const TotaleDistintaSG& x : v) {
            ++r;
            const std::string fi = kSegnoMaiuscolo + std::to_string(x.Diametro), Lt = rt::format_number(x.Lunghezza, "0.00"),
                              Ma = rt::format_number(x.Massa, "0.00");
            T(1, r) = c(fi, 27 - L(fi) % 2);
            T(2, r) = c(Lt, 26 - L(Lt) % 4);
            T(3, r) = c(Ma, 26 - L(Ma) % 4);
        }
        return T;
    };
    const std::string w6 = "3030;1500;1500;1500;1500;1500", w3 = "3510;3510;3510";
    return {{" - Lista Ferri Longitudinali Trave Ginocchio", lista(d.A, false, true), w6},
            {" - Lista Ferri Longitudinali Elementi Secondari", lista(d.B, false, false), w6},
            {" - Totali Longitudinali", totali(d.C), w3},
            {" - Lista Ripartitori e Staffe", lista(d.D, true, false), w6},
            {" - Totali Ripartitori e Staffe", totali(d.E), w3}};
}

}  // namespace dunor
