#include "modules/sections/analysis/diagrammi_sezione.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "runtime/format.h"

namespace dunor::sez {

namespace {

constexpr double kPi = 3.14159265358979323846;

struct Vettore {
    double x = 0, y = 0;
};
Vettore operator+(Vettore a, Vettore b) { return {a.x + b.x, a.y + b.y}; }
Vettore operator*(double k, Vettore a) { return {k * a.x, k * a.y}; }

TrattoDiagramma Tratto(Vettore a, Vettore b, int colore = 5, const char* dxf = "     6") {
    TrattoDiagramma t;
    t.x1 = a.x, t.y1 = a.y, t.x2 = b.x, t.y2 = b.y;
    t.Colore = colore;
    t.ColoreDXF = dxf;
    return t;
}

// Hatch positions from `da` to `a` one centimetre apart, `da` included, `a` not passed.
std::vector<double> Passi(double da, double a) {
    std::vector<double> v;
    for (int i = 0; da + i <= a + 1e-9 && i < 100000; ++i) v.push_back(da + i);
    return v;
}

}  // namespace

double ScalaDiagrammaTensioni(double R, double L) {
    double F = L != 0 ? std::round(10 * R / (0.5 * std::abs(L))) / 10 : 0;
    if (F > 5 && std::fmod(F, 5.0) != 0) F = 5 * std::ceil(F / 5);
    if (F == 0) F = 1;
    if (R < 20) F = 1;
    if (R < 10) F = 0.5;
    if (R < 2) F = 0.2;
    return F;
}

DiagrammaSezione DiagrammaTensioniTA(const DatiDiagrammaTensioni& d, const TensioniFlessione& t) {
    DiagrammaSezione g;
    g.AltezzaTesto = d.AltezzaTesto;
    if (!t.valida || d.contorno.size() < 3) return g;
    const Vettore G{d.XBaricentro, d.YBaricentro};
    // m across the neutral axis towards the tension, a along it; with no moment the stress is
    // uniform and the diagram runs over the height (a horizontal axis, m downwards).
    const double gx = t.tensione.a, gy = t.tensione.b, gm = std::hypot(gx, gy);
    const bool asse = t.AsseNeutro && gm > 0;
    const Vettore m = asse ? Vettore{gx / gm, gy / gm} : Vettore{0, -1};
    const Vettore a{-m.y, m.x};
    // Signed distance from the neutral axis along m (from the centroid when there is none).
    auto distanza = [&](Punto p) { return asse ? t.tensione.valore(p) / gm : (p.x - G.x) * m.x + (p.y - G.y) * m.y; };
    auto tensione = [&](double dist) { return asse ? gm * dist : t.tensione.c; };
    const double dG = distanza({G.x, G.y});
    double dmax = 0, dmin = 0, vmax = -std::numeric_limits<double>::infinity(), vmin = -vmax;
    for (const Punto& p : d.contorno) {
        const double di = distanza(p);
        dmax = std::max(dmax, di), dmin = std::min(dmin, di);
        vmax = std::max(vmax, di), vmin = std::min(vmin, di);
    }
    if (!d.EscludiFerri)
        for (const FerroSezione& f : d.ferri) {
            const double di = distanza({f.x, f.y});
            dmax = std::max(dmax, di), dmin = std::min(dmin, di);
        }
    if (dmax == 0) dmax = vmax;
    if (dmin == 0) dmin = vmin;
    const double s_neg = tensione(dmin), s_pos = tensione(dmax);
    double L = std::abs(dmax - dmin);
    if (d.LatoOpposto) L = -L;
    const double F = ScalaDiagrammaTensioni(std::max(std::abs(s_neg), std::abs(s_pos)), L);
    g.Scala = F;
    const Vettore B = G + (L + 0.5) * a;
    // The neutral axis across the section and its diagram, a little past both.
    if (asse) {
        auto lungo = [&](Vettore p) { return (p.x - G.x) * a.x + (p.y - G.y) * a.y; };
        double da = 0, fino = 0;
        for (const Punto& p : d.contorno) da = std::min(da, lungo({p.x, p.y})), fino = std::max(fino, lungo({p.x, p.y}));
        const double sb = std::max(std::abs(tensione(dmin)), std::abs(tensione(dmax))) / F;
        da = std::min(da, lungo(B) - sb), fino = std::max(fino, lungo(B) + sb);
        const double margine = 0.1 * (fino - da);
        const Vettore K = G + (-dG) * m;  // the foot of the centroid on the axis
        TrattoDiagramma n = Tratto(K + (da - margine) * a, K + (fino + margine) * a, 12, "     3");
        n.TipoLineaDXF = "ACAD_ISO12W100";
        n.stile = StileTratto::TrattoPuntoPunto;
        g.asse.push_back(n);
    }
    auto base = [&](double dist) { return B + (dist - dG) * m; };
    const Vettore Bneg = base(dmin), Bpos = base(dmax);
    const Vettore Tneg = Bneg + (s_neg / F) * a, Tpos = Bpos + (s_pos / F) * a;
    g.tratti.push_back(Tratto(Bneg, Bpos));
    g.tratti.push_back(Tratto(Bpos, Tpos));
    g.tratti.push_back(Tratto(Bneg, Tneg));
    g.tratti.push_back(Tratto(Tneg, Tpos));
    // Hatching: the whole depth for a section without bars, else only the compressed part.
    double i0 = 0, i1 = -1;
    if (d.EscludiFerri) {
        i0 = dmin, i1 = dmax;
    } else if ((dmin >= 0) == (dmax >= 0) && (dmin > 0 || dmax < 0)) {
        if (s_neg < 0 && s_pos < 0) i0 = dmin, i1 = dmax;
    } else if (s_neg < 0) {
        i0 = dmin, i1 = s_pos < 0 ? dmax : 0;
    } else if (s_pos <= 0) {
        i0 = 0, i1 = dmax;
    }
    if (i1 >= i0)
        for (double i : Passi(i0, i1)) {
            const Vettore p = base(i);
            g.tratti.push_back(Tratto(p, p + (tensione(i) / F) * a));
        }
    // The end labels, compression positive.
    const std::string um = d.SistemaUniMis == "SI" ? " daN/cm" : " kg/cm";
    const double h = d.AltezzaTesto;
    const double angolo = std::atan2(a.y, a.x) * 180 / kPi;
    auto etichetta = [&](double s, Vettore pos_base, double spostamento) {
        ScrittaDiagramma e;
        e.Testo = rt::format_number(-s, "0.0") + um;
        e.Apice = "2";
        e.Angolo = angolo;
        const double c = static_cast<double>(e.Testo.size());
        const Vettore p = pos_base + (0.5 * (s / F - 0.9 * c * h)) * a + spostamento * m;
        e.x = p.x, e.y = p.y;
        g.scritte.push_back(e);
    };
    etichetta(s_pos, Bpos, 1 + h);
    etichetta(s_neg, Bneg, -1);
    return g;
}

DiagrammaSezione DiagrammaDeformazioniSLU(const DatiDiagrammaDeformazioni& d, const EsitoFlessioneSLU& e) {
    DiagrammaSezione g;
    g.AltezzaTesto = d.AltezzaTesto;
    if (!e.valido || e.SoloGradoSicurezza || d.contorno.size() < 3) return g;
    double xmin = d.contorno[0].x, xmax = xmin, ymin = d.contorno[0].y, ymax = ymin;
    for (const Punto& p : d.contorno) {
        xmin = std::min(xmin, p.x), xmax = std::max(xmax, p.x);
        ymin = std::min(ymin, p.y), ymax = std::max(ymax, p.y);
    }
    const double s = d.TipoAcciaio.rfind("B450", 0) == 0 ? 0.001 : 0.0006;
    g.Scala = s;
    const double es = e.EpsClsSup, ei = e.EpsClsInf, x = e.YAsseNeutro;
    const double eps_base = e.LatoCompresso == "sup" ? ei : es;
    const double B = xmax + (xmax - xmin) / 4 + std::floor(std::abs(eps_base) / s);
    g.XBase = B;
    // The neutral axis, where it crosses the section, from left of the section to past the diagram.
    const bool attraversa = (es > 0) != (ei > 0) && (e.LatoCompresso == "sup" || e.LatoCompresso == "inf");
    if (attraversa) {
        const double y = e.LatoCompresso == "sup" ? ymax - x : ymin + x;
        const double w = xmax - xmin;
        TrattoDiagramma n = Tratto({xmin - w / 4, y}, {B + std::max(std::abs(es), std::abs(ei)) / s + w / 4, y}, 12, "     1");
        n.TipoLineaDXF = "ACAD_ISO12W100";
        n.stile = StileTratto::TrattoPuntoPunto;
        g.asse.push_back(n);
    }
    // Compression to the left of the base line, tension to the right.
    auto eps = [&](double y) { return ei + (es - ei) * (y - ymin) / (ymax - ymin); };
    g.tratti.push_back(Tratto({B, ymax}, {B, ymin}));
    g.tratti.push_back(Tratto({B, ymin}, {B - ei / s, ymin}));
    g.tratti.push_back(Tratto({B, ymax}, {B - es / s, ymax}));
    g.tratti.push_back(Tratto({B - ei / s, ymin}, {B - es / s, ymax}));
    double lo = 0, hi = -1;
    if (es > 0 && ei > 0) {
        lo = ymin, hi = ymax;
    } else if (es < 0 && ei < 0) {
    } else if (ei > 0) {  // lower edge compressed
        lo = ymin;
        hi = d.FerriInclusi && d.Parziale ? ymin + x : ymax;
    } else if (es > 0) {  // upper edge compressed
        hi = ymax;
        lo = d.Parziale ? ymax - x : ymin;
    }
    if (hi >= lo && ymax > ymin)
        for (double y : Passi(lo, hi)) g.tratti.push_back(Tratto({B, y}, {B - eps(y) / s, y}));
    // The per-mille labels beside the two ends.
    const double h = d.AltezzaTesto;
    auto etichetta = [&](double eps_bordo, double y) {
        ScrittaDiagramma t;
        t.Testo = rt::format_number(1000 * eps_bordo, "0.00") + "%";
        t.Apice = "o";
        t.AltezzaApice = 0.25;
        t.SalitaApice = 0.6;
        t.x = std::max(B, B - eps_bordo / s) + 0.5;
        t.y = y - h / 2;
        g.scritte.push_back(t);
    };
    etichetta(ei, ymin);
    etichetta(es, ymax);
    return g;
}

}  // namespace dunor::sez
