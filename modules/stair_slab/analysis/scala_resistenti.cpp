#include "modules/stair_slab/analysis/scala_resistenti.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

#include "common/bar_areas/stringhe_ferri.h"
#include "common/sections/sezione_slu.h"
#include "common/service/momento_ta.h"
#include "runtime/text.h"

namespace dunor {

namespace {

long Campioni(const ScalaResistente& s) {
    if (!s.Valida) return 0;
    return static_cast<long>(std::floor(s.Fine() - s.X0 + 1e-9)) + 1;
}

// A distance from the top (dall_alto) or bottom face: on that face while within half the depth,
// else on the other with the complement.
ContributoFerroScala DaFaccia(const ScalaResistente& s, double d, bool dall_alto) {
    const bool vicino = d <= s.H / 2;
    return {dall_alto == vicino, vicino ? d : s.H - d};
}

}  // namespace

ScalaResistente ScalaResistenteDa(const RisultatiScala& r, const MaterialiCalcolo& m, double x1) {
    ScalaResistente s;
    if (!r.Riuscito) return s;
    const DatiScala& d = r.Calcolo.dati;
    const ProgettoScala& p = r.Progetto;
    s.X1 = x1;
    s.X0 = x1 - d.LuceSbalzoSx;
    s.LuceSbalzoSx = d.LuceSbalzoSx, s.LuceComplessiva = d.LuceComplessiva, s.LuceSbalzoDx = d.LuceSbalzoDx;
    s.BaseTraveSx = d.BaseTraveAppoggioSx, s.BaseTraveDx = d.BaseTraveAppoggioDx;
    s.H = d.AltezzaSolaio, s.Copriferro = d.Copriferro, s.AltezzaUtile = d.AltezzaSolaio - d.Copriferro;
    s.Alleggerito = d.SolaioAlleggerito == 1;
    s.LarghezzaRampa = d.LarghezzaRampa, s.InterasseTravetti = d.InterasseTravetti;
    s.LarghezzaTravetto = d.LarghezzaTravetto, s.SpessoreSoletta = d.SpessoreSoletta;
    s.AngoloRampa = p.AngoloRampa;
    s.GinocchioSx1 = p.AscissaGinocchioSx1, s.GinocchioSx2 = p.AscissaGinocchioSx2;
    s.GinocchioDx1 = p.AscissaGinocchioDx1, s.GinocchioDx2 = p.AscissaGinocchioDx2;
    s.MetodoCalcolo = d.MetodoCalcolo;
    s.SigmaFeAmm = m.SigmaFeAmm > 0 ? m.SigmaFeAmm : d.SigmaFeAmm;
    s.TauC0 = d.TauC0;
    s.TauRd = d.TauRd > 0 ? d.TauRd : m.TauRd;
    s.MaterialiRun = m;
    s.MaterialiRun.Copriferro = d.Copriferro;
    s.Valida = true;
    return s;
}

int ContributiFerroScala(const ScalaResistente& s, const FerriLongTab& f, int i, double u,
                         ContributoFerroScala out[2]) {
    const std::string tipo = rt::trim(f.TipoFerro(i).str());
    const int nv = f.NumVertici(i);
    auto X = [&](int k) { return k >= 1 && k <= nv ? f.XVertice(i, k) : NAN; };
    auto dentro = [&](int a, int b) { return X(a) < u && u <= X(b); };
    const double c = s.Copriferro, x = u - s.X1, al = s.AngoloRampa;
    int n = 0;
    if (tipo == "app_sup") {
        if (dentro(1, 2)) out[n++] = {true, c};
    } else if (tipo == "sup_pos" || tipo == "sup_neg") {
        if (dentro(1, 3)) out[n++] = {true, c};
    } else if (tipo == "app_inf") {
        if (dentro(1, 2)) out[n++] = {false, c};
    } else if (tipo == "inf_pos" || tipo == "inf_neg") {
        if (dentro(1, 3)) out[n++] = {false, c};
    } else if (tipo == "pie_pos") {
        if (dentro(1, 2)) out[n++] = DaFaccia(s, x > s.GinocchioSx1 ? c + std::sin(al) * (x - s.GinocchioSx1) : c, true);
        else if (dentro(2, 3))
            out[n++] = DaFaccia(s, x > s.GinocchioDx2 ? c + std::tan(al) * (x - s.GinocchioDx2) : c, false);
        else if (dentro(3, 4)) out[n++] = {true, c};
    } else if (tipo == "pie_neg") {
        if (dentro(1, 2)) out[n++] = {true, c};
        else if (dentro(2, 3))
            out[n++] = DaFaccia(s, x < s.GinocchioSx2 ? c + std::tan(al) * (x - s.GinocchioSx2) : c, false);
        else if (dentro(3, 4))
            out[n++] = DaFaccia(s, x < s.GinocchioDx1 ? c + std::sin(al) * (x - s.GinocchioDx1) : c, true);
    } else if (tipo == "mol_sin") {
        if (dentro(2, 1)) out[n++] = {true, c};
        if (dentro(3, 4)) out[n++] = {false, c};
    } else if (tipo == "mol_des") {
        if (dentro(1, 2)) out[n++] = {true, c};
        if (dentro(4, 3)) out[n++] = {false, c};
    }
    return n;
}

InviluppoResistente MomentoResistenteScala(const ScalaResistente& s, const StatoArmature& a) {
    InviluppoResistente inv;
    inv.X0 = s.X0;
    const long campioni = Campioni(s);
    if (campioni == 0) return inv;
    const int nf = std::min(a.NumFerri, a.Ferri.Capacita());
    std::vector<double> aree(static_cast<std::size_t>(std::max(nf, 0) + 1), 0.0);
    for (int i = 1; i <= nf; ++i)
        aree[static_cast<std::size_t>(i)] = a.Ferri.NumFerriGruppo(i) * static_cast<double>(AreaFerro(a.Ferri.Diametro(i)));
    const bool T = s.Alleggerito;
    // One analysis per face, area and cover: the resistance is constant between bar ends.
    std::map<std::tuple<int, double, double>, double> ultimi;
    auto ultimo = [&](int faccia, double As, double c) {
        const auto chiave = std::make_tuple(faccia, As, c);
        if (auto it = ultimi.find(chiave); it != ultimi.end()) return it->second;
        SezioneRettT sez{T ? s.InterasseTravetti : s.LarghezzaRampa, T ? s.LarghezzaTravetto : s.LarghezzaRampa,
                         T ? s.SpessoreSoletta : 0, s.H, faccia > 0 ? As : 0, faccia > 0 ? 0 : As, c, T ? "T" : "R"};
        const EsitoSLU e = CalcolaSLU_Sezione(sez, s.MaterialiRun, 0, faccia);
        ++inv.Analisi;
        const double mu = e.Valido && std::isfinite(e.MomentoUltimo) ? std::fabs(e.MomentoUltimo) : 0;
        ultimi.emplace(chiave, mu);
        return mu;
    };
    inv.Superiore.reserve(static_cast<std::size_t>(campioni));
    inv.Inferiore.reserve(static_cast<std::size_t>(campioni));
    for (long k = 0; k < campioni; ++k) {
        const double u = s.X0 + static_cast<double>(k);
        double S = 0, I = 0;
        if (k + 1 < campioni) {
            double As[2] = {0, 0}, Ac[2] = {0, 0};  // top, bottom: area and area × cover
            double Sta = 0, Ita = 0;
            for (int i = 1; i <= nf; ++i) {
                ContributoFerroScala cc[2];
                const int n = ContributiFerroScala(s, a.Ferri, i, u, cc);
                const double A = aree[static_cast<std::size_t>(i)];
                for (int j = 0; j < n; ++j) {
                    const int f = cc[j].Superiore ? 0 : 1;
                    As[f] += A, Ac[f] += A * cc[j].Copriferro;
                    const double m = MomentoResistenteTAArea(A, s.H / 100, cc[j].Copriferro, s.SigmaFeAmm);
                    (cc[j].Superiore ? Sta : Ita) += m;
                }
            }
            if (s.MetodoCalcolo != 1) {
                S = Sta, I = Ita;
            } else {
                if (As[0] > 0) S = ultimo(-1, As[0], Ac[0] / As[0]);
                if (As[1] > 0) I = ultimo(1, As[1], Ac[1] / As[1]);
            }
        }
        inv.Superiore.push_back(S);
        inv.Inferiore.push_back(I);
    }
    inv.Massimo = MassimoInviluppo(inv);
    return inv;
}

InviluppoResistente TaglioResistenteScala(const ScalaResistente& s) {
    InviluppoResistente inv;
    inv.X0 = s.X0;
    const long campioni = Campioni(s);
    if (campioni == 0) return inv;
    const double d = s.AltezzaUtile, X2 = s.X1 + s.LuceComplessiva;
    const double k = std::max(1.0, 1.6 - d / 100);
    for (long j = 0; j < campioni; ++j) {
        const double u = s.X0 + static_cast<double>(j);
        double b = s.LarghezzaRampa;
        if (s.Alleggerito) {
            // Over the beams the slab is solid across the joist spacing.
            const bool pieno = u >= s.X1 - s.BaseTraveSx / 2 && u <= s.X1 + s.BaseTraveSx / 2;
            const bool pieno_d = u >= X2 - s.BaseTraveDx / 2 && u <= X2 + s.BaseTraveDx / 2;
            b = pieno || pieno_d ? s.InterasseTravetti : s.LarghezzaTravetto;
        }
        double V = 0;
        if (j + 1 < campioni && d > 0 && b > 0)
            V = s.MetodoCalcolo == 1 ? d * b * k * s.TauRd : 0.9 * d * b * s.TauC0;
        inv.Superiore.push_back(V);
        inv.Inferiore.push_back(V);
    }
    inv.Massimo = MassimoInviluppo(inv);
    return inv;
}

}  // namespace dunor
