#include "common/service/resistenti_trave.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <tuple>

#include "common/bar_areas/stringhe_ferri.h"
#include "common/bars/parti_momento.h"
#include "common/sections/sezione_slu.h"
#include "common/util/azimut.h"
#include "common/service/momento_ta.h"
#include "runtime/text.h"

namespace dunor {

namespace {

std::size_t u(int i) { return static_cast<std::size_t>(i); }

bool copre(double a, double b, double x) { return a < x && x <= b; }

std::string tipo(const StatoArmature& a, int f) { return std::string(rt::trim(a.Ferri.TipoFerro(f).str())); }

// The bars of a group: NumFerriGruppo bars of Diametro, however long its label is.
double AreaGruppo(const StatoArmature& a, int f) {
    return a.Ferri.NumFerriGruppo(f) * static_cast<double>(AreaFerro(a.Ferri.Diametro(f)));
}

double X(const StatoArmature& a, int f, int k) { return a.Ferri.XVertice(f, k); }

}  // namespace

double TraveResistente::Fine() const {
    return XAppoggi.at(u(n + 1)) + Sezioni.at(u(n + 1)).Luce;
}

int CampataMomento(const TraveResistente& t, double x, int prima) {
    if (t.MomentoCampataSinistra) return CampataTaglio(t, x, prima);
    int s = prima;
    for (int i = 0; i <= t.n + 1; ++i) {
        const double a = t.XAppoggi[u(i)], l = t.Sezioni[u(i)].Luce;
        if (l > 0 && a <= x && x <= a + l) s = i;
    }
    return s;
}

int CampataTaglio(const TraveResistente& t, double x, int prima) {
    for (int i = 0; i <= t.n + 1; ++i) {
        const double a = t.XAppoggi[u(i)], l = t.Sezioni[u(i)].Luce;
        if (l > 0 && a < x && x <= a + l) return i;
    }
    return prima;
}

InviluppoResistente InviluppoMomentoResistente(const TraveResistente& t, const StatoArmature& a) {
    InviluppoResistente inv;
    inv.X0 = t.Inizio();
    const double fine = t.Fine();
    const int nf = a.NumFerri;
    // Each bar's kind read once: the loop runs once per centimetre.
    std::vector<TipoFerroMomento> tipi(u(nf + 1), TipoFerroMomento::Altro);
    for (int f = 1; f <= nf; ++f) tipi[u(f)] = TipoPerMomento(a, f);
    // An ultimate analysis per span, face and steel area: the resistance is constant between
    // bar ends, so each combination is analysed once.
    std::map<std::tuple<int, int, double>, double> ultimi;
    auto ultimo = [&](int s, int faccia, double As) {
        const auto chiave = std::make_tuple(s, faccia, As);
        if (auto it = ultimi.find(chiave); it != ultimi.end()) return it->second;
        const SezioneResistente& z = t.Sezioni[u(s)];
        const bool T = z.Tipo != 1;
        // The width of the top face first: the flange's of a T, the web's of an inverted T.
        const double B = T && !t.AlaInferiore ? z.BaseMaggiore : z.BaseAnima;
        const double Bw = T && t.AlaInferiore ? z.BaseMaggiore : z.BaseAnima;
        const double A1 = faccia > 0 ? As : 0, A2 = faccia > 0 ? 0 : As;
        // Only the resisting moment is read: no earlier result enters it.
        const EsitoSLU e = CalcolaSLU_Sezione({B, Bw, T ? z.AltezzaAla : 0, z.AltezzaTotale, A1, A2, t.Copriferro,
                                               T ? (t.AlaInferiore ? "Trov" : "T") : "R"},
                                              t.MaterialiProgetto, 0, faccia);
        ++inv.Analisi;
        const double mu = std::fabs(e.MomentoUltimo);
        ultimi.emplace(chiave, mu);
        return mu;
    };

    int s = 0;
    const long campioni = fine >= inv.X0 ? static_cast<long>(std::floor(fine - inv.X0)) + 1 : 0;
    inv.Superiore.reserve(u(static_cast<int>(campioni)));
    inv.Inferiore.reserve(u(static_cast<int>(campioni)));
    for (long k = 0; k < campioni; ++k) {
        const double x = inv.X0 + static_cast<double>(k);
        s = CampataMomento(t, x, s);
        double Asup = 0, Ainf = 0;
        for (int f = 1; f <= nf; ++f) {
            if (tipi[u(f)] == TipoFerroMomento::Altro) continue;
            bool sopra = false, sotto = false;
            PartiMomento(a, f, tipi[u(f)], x, sopra, sotto);
            if (sopra) Asup += AreaGruppo(a, f);
            if (sotto) Ainf += AreaGruppo(a, f);
        }
        double T = 0, B = 0;
        if (x != fine) {
            const SezioneResistente& z = t.Sezioni[u(s)];
            if (t.MetodoCalcolo == 0) {
                T = MomentoResistenteTAArea(Asup, z.AltezzaTotale / 100, t.Copriferro, t.SigmaFeAmm);
                B = MomentoResistenteTAArea(Ainf, z.AltezzaTotale / 100, t.Copriferro, t.SigmaFeAmm);
            } else {
                if (Asup > 0) T = ultimo(s, -1, Asup);
                if (Ainf > 0) B = ultimo(s, 1, Ainf);
            }
        }
        inv.Superiore.push_back(T);
        inv.Inferiore.push_back(B);
    }
    inv.CampataUltima = s;
    inv.Massimo = MassimoInviluppo(inv);
    return inv;
}

InviluppoResistente InviluppoTaglioResistente(const TraveResistente& t, const StatoArmature& a) {
    InviluppoResistente inv;
    inv.X0 = t.Inizio();
    const double fine = t.Fine();
    const double f = t.SigmaFeAmm;
    const bool ta = t.MetodoCalcolo == 0;
    constexpr double kParete = 0.204;
    const double radice2 = std::numbers::sqrt2;
    const int nf = a.NumFerri, ns = a.NumStaffe;

    int s = 0;
    const long campioni = fine >= inv.X0 ? static_cast<long>(std::floor(fine - inv.X0)) + 1 : 0;
    for (long k = 0; k < campioni; ++k) {
        const double x = inv.X0 + static_cast<double>(k);
        s = CampataTaglio(t, x, s);
        const SezioneResistente& z = t.Sezioni[u(s)];
        const double d = z.AltezzaUtile;
        double U = 0, L = 0;

        // Stirrups: the lever arm 0.9 d of the stirrup design.
        double Asw = 0;  // cm² per cm
        for (int j = 1; j <= ns; ++j) {
            if (!copre(a.Staffe.XVerticeBlocco(j, 1), a.Staffe.XVerticeBlocco(j, 2), x)) continue;
            const double p = a.Staffe.PasBloc(j);
            if (p <= 0) continue;
            const double A = AreaFerro(a.Staffe.FiBloc(j)) * a.Staffe.BracBloc(j);
            Asw += A / p;
            const double v = f * d * A * 0.9 / p;
            U += v;
            L += v;
        }

        // Side bars, both faces.
        double Vp = 0, Ap_tot = 0;
        bool pareti = false;
        for (int b = 1; b <= nf; ++b) {
            if (tipo(a, b) != "dir_par" || !copre(X(a, b, 1), X(a, b, 2), x)) continue;
            const double Ap = AreaFerro(a.Ferri.Diametro(b)) * 2.0 * a.Ferri.NumFerriGruppo(b);
            pareti = true;
            Vp += ta ? f * Ap : f * Ap * kParete;
            Ap_tot += Ap;
        }
        if (!ta && pareti) {
            const double ra = t.TaglioParete / (f * kParete);
            const double rb = 100 * (1 - t.TaglioParete) / (f * d * 0.9);
            const double rho = ra + rb > 0 ? ra / (rb + ra) : 0;
            if (Ap_tot > (100 * Asw + Ap_tot) * rho) {
                Ap_tot = (100 * Asw + Ap_tot) * rho;
                Vp = f * Ap_tot * kParete;
            }
        }
        U += Vp;
        L += Vp;

        // Bent parts: from X(2) to X(3) and from X(4) to X(5).
        double Vu = 0, Vl = 0, Au = 0, Al = 0;
        bool su = false, giu = false;
        for (int b = 1; b <= nf; ++b) {
            const std::string tf = tipo(a, b);
            int linea23 = 0, linea45 = 0;  // +1 upper line, -1 lower line
            if (tf == "pie_inf") linea23 = 1, linea45 = -1;
            else if (tf == "pie_sup") linea23 = -1, linea45 = 1;
            else if (tf == "sup_inf") linea23 = 1;
            else if (tf == "inf_sup") linea23 = -1;
            else continue;
            const double A = AreaFerro(a.Ferri.Diametro(b)) * static_cast<double>(a.Ferri.NumFerriGruppo(b));
            for (int parte = 0; parte < 2; ++parte) {
                const int linea = parte == 0 ? linea23 : linea45;
                const int va = parte == 0 ? 2 : 4, vb = va + 1;
                if (linea == 0 || !copre(X(a, b, va), X(a, b, vb), x)) continue;
                double v = 0, densita = 0;
                if (ta) {
                    v = z.AltezzaStaffa > 0 ? f * radice2 * d * (A * 0.9) / z.AltezzaStaffa : 0;
                } else {
                    const double dx = std::fabs(X(a, b, va) - X(a, b, vb));
                    const auto ang = AzimutSegmento(X(a, b, va), a.Ferri.YVertice(b, va), X(a, b, vb),
                                                    a.Ferri.YVertice(b, vb));
                    const double alfa = ang.value_or(45.0) * std::numbers::pi / 180;
                    if (dx > 0) {
                        v = f * (std::fabs(std::sin(alfa)) + std::fabs(std::cos(alfa))) * d * (A * 0.9) / dx;
                        densita = A / dx;
                    }
                }
                if (linea > 0) Vu += v, Au += densita, su = true;
                else Vl += v, Al += densita, giu = true;
            }
        }
        if (!ta) {
            const double rc = radice2 * t.TaglioSagomati / (f * d * 0.9);
            const double re = (1 - t.TaglioSagomati) / (f * d * 0.9);
            const double rho = rc + re > 0 ? rc / (re + rc) : 0;
            if (su && Au > (Asw + Au) * rho) Vu = Au > 0 ? Vu * rho * (Asw + Au) / Au : 0;
            if (giu && Al > (Asw + Al) * rho) Vl = Al > 0 ? Vl * rho * (Asw + Al) / Al : 0;
        }
        U += Vu;
        L += Vl;
        inv.Superiore.push_back(U);
        inv.Inferiore.push_back(L);
    }
    inv.CampataUltima = s;
    inv.Massimo = MassimoInviluppo(inv);
    return inv;
}

}  // namespace dunor
