#include "modules/stair_slab/drawings/scala_diagrammi.h"

#include <algorithm>
#include <cmath>

#include "common/drawing/stato_disegno.h"
#include "common/stairs/diagrammi_scala.h"

namespace dunor {

namespace {

double At(const std::vector<double>& v, int i) { return CampioneTratto(v, i); }

int Indice(double x) { return static_cast<int>(std::floor(x + 1e-9)); }

bool Disegnabile(const RisultatiScala& r, double scala) {
    return r.Riuscito && scala > 0 && !r.Momento[TrattoScala::Cam].empty();
}

// One stretch's samples from (x0, y of its first point), `segno` −1 for the moments (hogging up)
// and +1 for the shears, with the steps given after their samples.
void Tratto(CatenaDiagramma& c, const std::vector<double>& v, double x0, double yini, double scala, double segno,
            const std::vector<std::pair<int, double>>& salti) {
    for (std::size_t i = 0; i < v.size(); ++i) {
        const double x = x0 + static_cast<double>(i);
        c.verso(x, yini + segno * v[i] / scala);
        for (const auto& [k, salto] : salti)
            if (k == static_cast<int>(i) && salto != 0) c.verso(x, c.y + segno * salto / scala);
    }
}

}  // namespace

std::vector<SegmentoDiagramma> SegmentiMomentoScala(const RisultatiScala& r, double xini, double yini, double scala) {
    std::vector<SegmentoDiagramma> out;
    if (!Disegnabile(r, scala)) return out;
    const DatiScala& d = r.Calcolo.dati;
    const double Ls = d.LuceSbalzoSx, L = d.LuceComplessiva;
    const int nS = Indice(Ls), nC = Indice(L);
    CatenaDiagramma c{out};
    // The verticals at the supports: the more negative and the more positive of the two sides.
    {
        int x = 0;
        const double MnS = std::min({0.0, EstremoTratto(r, 'C', 0, 0, '-', x), EstremoTratto(r, 'S', nS, nS, '-', x)});
        const double MpS = std::max({0.0, EstremoTratto(r, 'C', 0, 0, '+', x), EstremoTratto(r, 'S', nS, nS, '+', x)});
        const double MnD = std::min({0.0, EstremoTratto(r, 'C', nC, nC, '-', x), EstremoTratto(r, 'D', 0, 0, '-', x)});
        const double MpD = std::max({0.0, EstremoTratto(r, 'C', nC, nC, '+', x), EstremoTratto(r, 'D', 0, 0, '+', x)});
        for (auto [xs, mn, mp] : {std::tuple{xini, MnS, MpS}, std::tuple{xini + L, MnD, MpD}}) {
            if (mn != 0) out.push_back({xs, yini, xs, yini - mn / scala, 0});
            if (mp != 0) out.push_back({xs, yini, xs, yini - mp / scala, 0});
        }
    }
    auto salti = [&](char tratto) {
        std::vector<std::pair<int, double>> s;
        for (int j = 0; j < 2; ++j)
            if (r.SaltoM[j].tratto == tratto) s.push_back({r.SaltoM[j].indice, r.SaltoMomento[j]});
        return s;
    };
    const auto& sin = r.Momento[TrattoScala::Sin];
    if (Ls > 0 && !sin.empty()) {
        c.inizia(xini - Ls, yini);
        Tratto(c, sin, xini - Ls, yini, scala, -1, salti('S'));
    }
    const auto& cam = r.Momento[TrattoScala::Cam];
    c.inizia(xini, yini - cam[0] / scala);
    Tratto(c, cam, xini, yini, scala, -1, salti('C'));
    const auto& des = r.Momento[TrattoScala::Des];
    if (d.LuceSbalzoDx > 0 && !des.empty()) {
        c.inizia(xini + L, yini - des[0] / scala);
        Tratto(c, des, xini + L, yini, scala, -1, salti('D'));
    }
    // The span fixed at the beam faces, with the strip criterion.
    if (r.Opzioni.VincoliMf) {
        const auto& inc = r.Momento[TrattoScala::Incas];
        const int a = Indice(d.BaseTraveAppoggioSx / 2), b = Indice(L - d.BaseTraveAppoggioDx / 2);
        std::vector<double> v;
        for (int i = a; i <= b; ++i) v.push_back(At(inc, i));
        std::vector<std::pair<int, double>> s;
        for (int j = 0; j < 2; ++j)
            if (r.SaltoMIncas[j].tratto == 'C') s.push_back({r.SaltoMIncas[j].indice - a, r.SaltoMomentoIncas[j]});
        if (!v.empty()) {
            c.inizia(xini + a, yini);
            Tratto(c, v, xini + a, yini, scala, -1, s);
            c.verso(c.x, yini);
        }
    }
    return out;
}

std::vector<SegmentoDiagramma> SegmentiTaglioScala(const RisultatiScala& r, double xini, double yini, double scala) {
    std::vector<SegmentoDiagramma> out;
    if (!Disegnabile(r, scala)) return out;
    const DatiScala& d = r.Calcolo.dati;
    const double Ls = d.LuceSbalzoSx, L = d.LuceComplessiva;
    const int nS = Indice(Ls), nC = Indice(L);
    const auto& sin = r.Taglio[TrattoScala::Sin];
    const auto& cam = r.Taglio[TrattoScala::Cam];
    const auto& des = r.Taglio[TrattoScala::Des];
    // The jumps at the supports.
    if (At(sin, nS) != cam[0]) out.push_back({xini, yini + At(sin, nS) / scala, xini, yini + cam[0] / scala, 0});
    if (At(cam, nC) != At(des, 0))
        out.push_back({xini + L, yini + At(cam, nC) / scala, xini + L, yini + At(des, 0) / scala, 0});
    auto salti = [&](char tratto) {
        std::vector<std::pair<int, double>> s;
        for (int j = 0; j < 2; ++j)
            if (r.SaltoF[j].tratto == tratto) s.push_back({r.SaltoF[j].indice, -r.SLU.F[j]});
        return s;
    };
    CatenaDiagramma c{out};
    if (Ls > 0 && !sin.empty()) {
        c.inizia(xini - Ls, yini);
        Tratto(c, sin, xini - Ls, yini, scala, 1, salti('S'));
    }
    c.inizia(xini, yini + cam[0] / scala);
    Tratto(c, cam, xini, yini, scala, 1, salti('C'));
    if (d.LuceSbalzoDx > 0 && !des.empty()) {
        c.inizia(xini + L, yini + des[0] / scala);
        Tratto(c, des, xini + L, yini, scala, 1, salti('D'));
    }
    if (r.Opzioni.VincoliMf) {
        const auto& inc = r.Taglio[TrattoScala::Incas];
        const int a = Indice(d.BaseTraveAppoggioSx / 2), b = Indice(L - d.BaseTraveAppoggioDx / 2);
        std::vector<double> v;
        for (int i = a; i <= b; ++i) v.push_back(At(inc, i));
        std::vector<std::pair<int, double>> s;
        for (int j = 0; j < 2; ++j)
            if (r.SaltoFIncas[j].tratto == 'C' && r.SaltoFIncas[j].indice > a)
                s.push_back({r.SaltoFIncas[j].indice - a, -r.SLU.F[j]});
        if (!v.empty()) {
            out.push_back({xini + a, yini, xini + a, yini + v.front() / scala, 0});
            out.push_back({xini + b, yini, xini + b, yini + v.back() / scala, 0});
            c.inizia(xini + a, yini + v.front() / scala);
            Tratto(c, v, xini + a, yini, scala, 1, s);
        }
    }
    return out;
}

void Diagramma_Momento(const RisultatiScala& r, double xini, double yini, double scala) {
    TracciaSegmentiDiagramma(SegmentiMomentoScala(r, xini, yini, scala));
}

void Diagramma_Taglio(const RisultatiScala& r, double xini, double yini, double scala) {
    Disegno.UsaCoordAss = 0;
    TracciaSegmentiDiagramma(SegmentiTaglioScala(r, xini, yini, scala));
}

}  // namespace dunor
