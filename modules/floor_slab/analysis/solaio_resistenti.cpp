#include "modules/floor_slab/analysis/solaio_resistenti.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <tuple>

#include "common/bar_areas/stringhe_ferri.h"
#include "common/bars/parti_momento.h"
#include "common/sections/sezione_slu.h"
#include "common/service/momento_ta.h"
#include "modules/floor_slab/analysis/solaio_unita.h"
#include "runtime/text.h"

namespace dunor {

namespace {

std::size_t u(int i) { return static_cast<std::size_t>(i); }

double at(const std::vector<double>& v, int i) { return i >= 0 && u(i) < v.size() ? v[u(i)] : 0.0; }

long NumeroCampioni(const SolaioResistente& s) {
    // A slab without spans, or with tables shorter than its parts, has nothing to sample.
    const std::size_t parti = s.n >= 1 ? u(s.n + 2) : 0;
    if (parti == 0 || s.XAppoggi.size() < parti || s.Luce.size() < parti) return 0;
    const double fine = s.Fine(), x0 = s.Inizio();
    return fine >= x0 && std::isfinite(fine - x0) ? static_cast<long>(std::floor(fine - x0)) + 1 : 0;
}

// The bar string of a label: the text up to its first blank ("2ø12   L=350" → "2ø12").
std::string StringaFerri(std::string_view testo) {
    const std::string t = rt::trim(testo);
    const auto b = t.find(' ');
    return b == std::string::npos ? t : t.substr(0, b);
}

}  // namespace

double SolaioResistente::Fine() const {
    if (XAppoggi.size() < u(n + 2) || Luce.size() < u(n + 2)) return Inizio();
    return XAppoggi[u(n + 1)] + Luce[u(n + 1)];
}

SolaioResistente SolaioResistenteDa(const RisultatiSolaio& r, const std::vector<double>& XAppoggi) {
    SolaioResistente s;
    const int n = r.n;
    if (!r.Riuscito || n < 1 || XAppoggi.size() < u(n + 2)) return s;
    SolaioCalcolo c = r.Solaio;  // the run's own copy, never the caller's record
    TrasformaInCentimetri(c);
    if (c.LuceCampata.size() < u(n + 2)) return s;
    s.n = n;
    s.XAppoggi.assign(XAppoggi.begin(), XAppoggi.begin() + n + 2);
    s.Luce.assign(c.LuceCampata.begin(), c.LuceCampata.begin() + n + 2);
    s.BaseAppoggio.assign(u(n + 2), 0.0);
    for (int j = 1; j <= n + 1; ++j) s.BaseAppoggio[u(j)] = at(c.BaseAppoggio, j);
    s.AltezzaSolaio = c.AltezzaSolaio;
    s.AltezzaSbalzoSin = c.AltezzaSbalzoSin;
    s.AltezzaSbalzoDes = c.AltezzaSbalzoDes;
    s.SpessoreSoletta = c.SpessoreSoletta;
    s.LarghezzaNervatura = c.LarghezzaNervatura;
    s.InterasseTravetti = c.InterasseTravetti;
    s.FasciaPiena = c.FasciaPiena;
    s.Copriferro = c.Copriferro;
    const auto utile = [&](double progetto, double h) { return progetto > 0 ? progetto : h - c.Copriferro; };
    s.AltezzaUtile = utile(r.Progetto.AltezzaUtile, c.AltezzaSolaio);
    s.AltezzaUtileSbalzoSin = utile(r.Progetto.AltezzaUtileSbalzoSin, c.AltezzaSbalzoSin);
    s.AltezzaUtileSbalzoDes = utile(r.Progetto.AltezzaUtileSbalzoDes, c.AltezzaSbalzoDes);
    s.TipoSezione = r.TipoSezione;
    s.MetodoCalcolo = c.MetodoCalcolo;
    s.SigmaFeAmm = r.SigmaFeAmm;
    s.TauC0 = c.TauC0;
    s.TauRd = r.MaterialiProgetto.TauRd;
    s.MaterialiProgetto = r.MaterialiProgetto;
    return s;
}

int CampataMomentoSolaio(const SolaioResistente& s, double x, int prima) {
    for (int i = 0; i <= s.n + 1 && u(i) < s.Luce.size(); ++i) {
        const double a = s.XAppoggi[u(i)], l = s.Luce[u(i)];
        if (l > 0 && a < x && x <= a + l) return i;
    }
    return prima;
}

int CampataTaglioSolaio(const SolaioResistente& s, double x, int prima) {
    int j = prima;
    for (int i = 0; i <= s.n + 1 && u(i) < s.Luce.size(); ++i) {
        const double a = s.XAppoggi[u(i)], l = s.Luce[u(i)];
        if (l > 0 && a <= x && x <= a + l) j = i;
    }
    return j;
}

double LarghezzaNervatureMetro(double interasse, double bw) {
    if (!(interasse > 0) || !(bw > 0)) return 0;
    return std::min(100.0, 100.0 * bw / interasse);
}

InviluppoResistente MomentoResistenteSolaio(const SolaioResistente& s, const StatoArmature& a) {
    InviluppoResistente inv;
    inv.X0 = s.Inizio();
    const long campioni = NumeroCampioni(s);
    if (campioni == 0) return inv;
    const int nf = std::min(a.NumFerri, a.Ferri.Capacita());
    // Each bar's kind and area read once: the loop runs once per centimetre.
    std::vector<TipoFerroMomento> tipi(u(nf + 1), TipoFerroMomento::Altro);
    std::vector<double> aree(u(nf + 1), 0.0);
    for (int f = 1; f <= nf; ++f) {
        tipi[u(f)] = TipoPerMomento(a, f);
        if (tipi[u(f)] != TipoFerroMomento::Altro) aree[u(f)] = AreaFerri(StringaFerri(a.Ferri.TestoFerro(f).str()));
    }
    const double x1 = s.XAppoggi.size() > 1 ? s.XAppoggi[1] : inv.X0;
    const double xn = s.XAppoggi.size() > u(s.n + 1) ? s.XAppoggi[u(s.n + 1)] : inv.X0;
    const bool T = s.TipoSezione != 1;
    // One ultimate analysis per depth, face and steel area: the resistance is constant between
    // bar ends, so each combination is analysed once.
    std::map<std::tuple<double, int, double>, double> ultimi;
    auto ultimo = [&](double h, int faccia, double As) {
        const auto chiave = std::make_tuple(h, faccia, As);
        if (auto it = ultimi.find(chiave); it != ultimi.end()) return it->second;
        const double A1 = faccia > 0 ? As : 0, A2 = faccia > 0 ? 0 : As;
        const EsitoSLU e = CalcolaSLU_Sezione({T ? s.InterasseTravetti : s.LarghezzaNervatura, s.LarghezzaNervatura,
                                         T ? s.SpessoreSoletta : 0, h, A1, A2, s.Copriferro, T ? "T" : "R"},
                                        s.MaterialiProgetto, 0, faccia);
        // The T's real widths hold wherever the neutral axis falls: the topping stays compressed.
        ++inv.Analisi;
        const double mu = e.Valido && std::isfinite(e.MomentoUltimo) ? std::fabs(e.MomentoUltimo) : 0;
        ultimi.emplace(chiave, mu);
        return mu;
    };

    inv.Superiore.reserve(u(static_cast<int>(campioni)));
    inv.Inferiore.reserve(u(static_cast<int>(campioni)));
    int j = 0;
    for (long k = 0; k < campioni; ++k) {
        const double x = inv.X0 + static_cast<double>(k);
        j = CampataMomentoSolaio(s, x, j);
        const double h = x < x1 ? s.AltezzaSbalzoSin : x > xn ? s.AltezzaSbalzoDes : s.AltezzaSolaio;
        double Asup = 0, Ainf = 0;
        for (int f = 1; f <= nf; ++f) {
            if (tipi[u(f)] == TipoFerroMomento::Altro) continue;
            bool sopra = false, sotto = false;
            PartiMomento(a, f, tipi[u(f)], x, sopra, sotto);
            if (sopra) Asup += aree[u(f)];
            if (sotto) Ainf += aree[u(f)];
        }
        double S = 0, I = 0;
        if (k + 1 < campioni && h > 0) {
            if (s.MetodoCalcolo == 0) {
                // The sum of the groups' moments is exact here: the lever arm is the same.
                S = MomentoResistenteTAArea(Asup, h / 100, s.Copriferro, s.SigmaFeAmm);
                I = MomentoResistenteTAArea(Ainf, h / 100, s.Copriferro, s.SigmaFeAmm);
            } else {
                if (Asup > 0) S = ultimo(h, -1, Asup);
                if (Ainf > 0) I = ultimo(h, 1, Ainf);
            }
        }
        inv.Superiore.push_back(S);
        inv.Inferiore.push_back(I);
    }
    inv.CampataUltima = j;
    inv.Massimo = MassimoInviluppo(inv);
    return inv;
}

InviluppoResistente TaglioResistenteSolaio(const SolaioResistente& s) {
    InviluppoResistente inv;
    inv.X0 = s.Inizio();
    const long campioni = NumeroCampioni(s);
    if (campioni == 0) return inv;
    const int n = s.n;
    const double b = LarghezzaNervatureMetro(s.InterasseTravetti, s.LarghezzaNervatura);
    const auto X = [&](int i) { return s.XAppoggi[u(i)]; };
    const auto B = [&](int i) { return at(s.BaseAppoggio, i); };
    int j = 0;
    for (long k = 0; k < campioni; ++k) {
        const double x = inv.X0 + static_cast<double>(k);
        j = CampataTaglioSolaio(s, x, j);
        double d = s.AltezzaUtile;
        bool piena = false;
        if (j == 0) {
            d = s.AltezzaUtileSbalzoSin;
            piena = x >= X(1) - B(1) / 2 - s.FasciaPiena;
        } else if (j == n + 1) {
            d = s.AltezzaUtileSbalzoDes;
            piena = x <= X(j) + B(j) / 2 + s.FasciaPiena;
        } else {
            piena = x <= X(j) + B(j) / 2 + s.FasciaPiena || x >= X(j) + s.Luce[u(j)] - B(j + 1) / 2 - s.FasciaPiena;
        }
        const double larghezza = piena ? 100 : b;
        double V = 0;
        if (k + 1 < campioni && d > 0) {
            if (s.MetodoCalcolo == 0) {
                V = 0.9 * d * larghezza * s.TauC0;
            } else {
                const double kk = std::max(1.0, 1.6 - d / 100);
                V = s.TauRd * kk * larghezza * d;
            }
        }
        inv.Superiore.push_back(V);
        inv.Inferiore.push_back(V);
    }
    inv.CampataUltima = j;
    inv.Massimo = MassimoInviluppo(inv);
    return inv;
}

}  // namespace dunor
