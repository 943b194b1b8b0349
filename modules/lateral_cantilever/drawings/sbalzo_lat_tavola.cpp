#include "modules/lateral_cantilever/drawings/sbalzo_lat_tavola.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "common/cantilevers/righe_blocchi.h"
#include "common/cantilevers/tavola/pezzi_tavola_sbalzi.h"
#include "common/cantilevers/tavola/sezione_contrappeso_tavola.h"
#include "common/drawing/dxf.h"
#include "common/drawing/primitive.h"
#include "common/drawing/stato_disegno.h"
#include "runtime/errors.h"
#include "runtime/numbers.h"
#include "runtime/text.h"

namespace dunor {

namespace {

struct Contesto {
    const IngressoTavolaSbalzoLat& in;
    const DatiSbalzoLat& d;
    const RisultatiSbalzoLat& r;
    const FerriLongTab& f;
    TavolaSbalzoLat& t;
    std::vector<int> sup, inf, principali;  // the records' rows by kind
    double L, b, Hs, Ht, Hf, s, b0, i, F, g, c, A, u, X0;
};

// A bar's cross-section: a circle of radius 1 on screen, a filled dot in the DXF.
void punto_ferro(double x, double y) {
    auto& d = Disegno;
    Cerchio(x, -y, 1, d.ColoreDis);
    d.XPolilinea1 = x - 0.5, d.XPolilinea2 = x + 0.5;
    d.YPolilinea1 = d.YPolilinea2 = y;
    d.SpessorePolilinea = 1;
    if (d.EsportazioneDXF && !d.DisegnoSuSchermo) {
        const std::string prima = d.ColoreDXF;
        d.ColoreDXF = "     1";
        CerchioPienoDXF();
        d.ColoreDXF = prima;
    }
}

double lunghezza_principale(const FerriLongTab& f, int k) {
    const int n = std::max(f.NumVertici(k), 2);
    double lo = f.XVertice(k, 1), hi = lo;
    for (int v = 2; v <= n; ++v) lo = std::min(lo, f.XVertice(k, v)), hi = std::max(hi, f.XVertice(k, v));
    return hi - lo;
}

void PiantaAssi(Contesto& k) {
    const double X0 = k.X0, Y0 = k.t.Y0, Lp = k.t.Lp, Wp = k.t.Wp;
    ColoreTavolaSbalzi(2, "     2");
    LineaTrattoPunto(X0 - 25, Y0, 1, 0, 5, 0, Lp + 45);
    LineaTrattoPunto(X0 + Lp, Y0 + 25, 0, -1, 5, 0, Wp + 45);
    LineaTrattoPunto(X0 + Lp + 25, Y0 - Wp, -1, 0, 5, 0, Lp + 45);
    LineaTavolaSbalzi(X0, Y0, X0, Y0 - Wp);
}

// The block rows of a lightened strip between its joists, from the free edge's rim to the solid
// band (every other row 25 shorter).
void RigheBlocchi(Contesto& k) {
    const double X0 = k.X0, Y0 = k.t.Y0;
    const double xo = X0 + k.in.Cordolo, xr = X0 + k.L - k.b / 2 - k.F;
    const std::vector<RigaBlocchiSbalzo> righe = RigheBlocchiSbalzo(k.t.Wp, k.i, k.b0, xr, 25);
    for (std::size_t q = 0; q < righe.size(); ++q) {
        const RigaBlocchiSbalzo& r = righe[q];
        const double a = Y0 - r.Inizio, bb = Y0 - r.Fine, xi = r.Estremo;
        if (q > 0) LineaTavolaSbalzi(xo, a, xi, a);
        if (r.Chiusa) LineaTavolaSbalzi(xo, bb, xi, bb);
        LineaTavolaSbalzi(xo, a, xo, bb);
        LineaTavolaSbalzi(xi, a, xi, bb);
        ++k.t.RigheBlocchi;
        k.t.FineRigheBlocchi.push_back(xi);
    }
}

void PiantaCarpenteria(Contesto& k) {
    const double X0 = k.X0, Y0 = k.t.Y0, Lp = k.t.Lp, Wp = k.t.Wp, i = k.i, b0 = k.b0, A = k.A, u = k.u;
    const double fondo = Y0 - Wp;
    ColoreTavolaSbalzi(5, "     2");
    LineaTavolaSbalzi(X0 + k.L - k.b / 2, Y0, X0 + k.L - k.b / 2, fondo);
    LineaTavolaSbalzi(X0 + k.L + k.b / 2, Y0, X0 + k.L + k.b / 2, fondo);
    // The floor's joists beyond the counterweight joists.
    const double x1 = X0 + k.L + k.b / 2 + k.F + 3 * i;
    for (double x = x1, passo = i - b0; k.t.TravettiSolaio.size() < 10000; x += passo, passo = i - passo) {
        LineaTavolaSbalzi(x, Y0, x, fondo);
        k.t.TravettiSolaio.push_back(x);
        if (x >= X0 + Lp) break;
    }
    if (k.r.SbalzoAlleggerito == 1) RigheBlocchi(k);
    // The counterweight joists' bands across the first three block rows of the floor.
    const double x0 = X0 + k.L + k.b / 2 + k.F;
    std::vector<std::pair<double, double>> bande;
    for (const BandaContrappesoSbalzo& f : BandeContrappesoSbalzo(Wp, i, A, u)) bande.emplace_back(Y0 - f.Inizio, Y0 - f.Fine);
    k.t.BandeContrappeso = static_cast<int>(bande.size());
    for (double x : {x0, x0 + i - b0, x0 + i, x0 + 2 * i - b0}) {
        double y = Y0;
        for (const auto& [alto, basso] : bande) {
            LineaTavolaSbalzi(x, y, x, alto);
            y = basso;
        }
        if (y > fondo) LineaTavolaSbalzi(x, y, x, fondo);
    }
    for (const auto& [alto, basso] : bande)
        for (double xa : {x0, x0 + i, x0 + 2 * i}) {
            LineaTavolaSbalzi(xa, alto, xa + i - b0, alto);
            LineaTavolaSbalzi(xa, basso, xa + i - b0, basso);
        }
}

void TracceSezioni(Contesto& k) {
    const double X0 = k.X0, Y0 = k.t.Y0, Lp = k.t.Lp, i = k.i, A = k.A, u = k.u, h = k.in.AltTesto;
    ColoreTavolaSbalzi(4, "     2");
    const double ya = Y0 - 3.5 * i;
    LineaTrattoPunto(X0 - 30, ya, 1, 0, 6, 0.5, Lp + 50, true, true);
    TestoTavolaSbalzi("A", X0 + Lp + 20, ya + 5, h);
    TestoTavolaSbalzi("A", X0 - 20, ya + 5, h);
    const double xb = X0 + k.L + k.b / 2 + 1.5 * i, y1 = Y0 - i - u + A / 2 + 30, y2 = Y0 - i - u - A / 2 - 20;
    LineaTrattoPunto(xb, y1, 0, -1, 6, 0.5, y1 - y2, true);
    TestoTavolaSbalzi("B", xb + 5, Y0 - i - u + A / 2 + 4, h);
    TestoTavolaSbalzi("B", xb + 5, y2 + 3, h);
}

void FerriPianta(Contesto& k) {
    const double X0 = k.X0, Y0 = k.t.Y0, Wp = k.t.Wp, i = k.i, b0 = k.b0, c = k.c, A = k.A, u = k.u;
    const FerriLongTab& f = k.f;
    ColoreTavolaSbalzi(12, "     1");
    const int n = static_cast<int>(k.principali.size());
    k.t.TravettiSbalzo = 1 + static_cast<int>(std::lround(Wp - (i - b0) / 2)) / std::max(1L, std::lround(i));
    const double p = n > 2 ? (b0 - 2 * c) / (n - 1) : b0 - 2 * c;
    for (int e = 1; e <= k.t.TravettiSbalzo; ++e)
        for (int j = 1; j <= n; ++j) {
            const int riga = k.principali[static_cast<std::size_t>(j - 1)];
            const double m = j == 1 ? 0 : n + 1 - j;
            const double y = k.r.SbalzoAlleggerito == 1 ? Y0 - (i - b0) / 2 - c - m * p - (e - 1) * i
                                                         : Y0 - i / n / 3 - m * (i / n) - (e - 1) * i;
            if (e == 1) k.t.YFerriPrincipali.push_back(y);
            const bool piede = rt::trim(f.TipoFerro(riga).str()) == "pie_inf";
            const double xa = piede ? X0 + c : f.XVertice(riga, 1);
            const double l = piede ? f.XVertice(riga, 1) - f.XVertice(riga, 4) : lunghezza_principale(f, riga);
            LineaTavolaSbalzi(xa, y, xa + l, y);
        }
    const auto strato = [&](const std::vector<int>& righe, int travetti) {
        const int m = static_cast<int>(righe.size());
        const double pm = m > 2 ? (A - 2 * c) / (m - 1) : A - 2 * c;
        for (int e = 1; e <= travetti; ++e)
            for (int j = 1; j <= m; ++j) {
                const int riga = righe[static_cast<std::size_t>(j - 1)];
                const double y = Y0 - i + A / 2 - c - (j - 1) * pm - (e - 1) * u;
                const double xa = X0 + k.L - k.b / 2 + c;
                LineaTavolaSbalzi(xa, y, xa + lunghezza_principale(f, riga), y);
            }
    };
    strato(k.sup, 3);
    strato(k.inf, 2);
}

void Ripartitori(Contesto& k) {
    const double X0 = k.X0, Y0 = k.t.Y0, Wp = k.t.Wp, c = k.c, h = k.in.AltTesto;
    const double p = PassoRipartitoriSbalzoLat(k.r.FerriRipartizione);
    // Without a positive spacing no bar and no label: the loop could not advance.
    if (!(p > 0)) return;
    ColoreTavolaSbalzi(3, "     1");
    for (double x = X0 + c; x <= X0 + k.L - k.b / 2 && k.t.XRipartitori.size() < 10000; x += p) {
        LineaTavolaSbalzi(x, Y0, x, Y0 - Wp);
        k.t.XRipartitori.push_back(x);
    }
    const double yr = Y0 - 8.5 * k.i;
    const std::string t = "Ripartitori " + k.r.FerriRipartizione;
    // The text up the callout, started past the plan's lower axis where the axis would strike it.
    const double lungo = static_cast<double>(rt::len(t)) * h * 0.9, asse = Y0 - Wp;
    double yt = yr + 3;
    if (yt < asse + 0.5 * h && yt + lungo > asse - 0.5 * h) yt = asse + 0.5 * h;
    ColoreTavolaSbalzi(3, "     8");
    LineaTavolaSbalzi(X0 - 20, yr, X0 - 20, std::max(yr + lungo, yt + lungo));
    Disegno.ColoreDXF = "     3";
    TestoTavolaSbalzi(t, X0 - 24, yt, h, 90);
    for (double x : k.t.XRipartitori) {
        ColoreTavolaSbalzi(3, "     8");
        LineaTavolaSbalzi(X0 - 20, yr, x, yr);
        ColoreTavolaSbalzi(8, "     1");
        punto_ferro(x, yr);
    }
}

void SezioneAA(Contesto& k) {
    const double xs = k.t.xs, ys = k.t.ys, yt = k.t.yt, yb = k.t.yb, L = k.L, b = k.b, F = k.F, i = k.i, b0 = k.b0;
    const double Ht = k.Ht, Hf = k.Hf, s = k.s, c = k.c, h = k.in.AltTesto;
    ColoreTavolaSbalzi(5, "     4");
    const double xf = xs + L - b / 2, xe = xs + L + b / 2 + F + 3.5 * i - 0.5 * b0;
    LineaTavolaSbalzi(xf, ys, xf, yb);
    LineaTavolaSbalzi(xf, yb, xs, yb);
    LineaTavolaSbalzi(xs, yb, xs, yt);
    LineaTavolaSbalzi(xs, yt, xf, yt);
    LineaTavolaSbalzi(xf, yt, xf, ys + Ht);
    LineaTavolaSbalzi(xf, ys + Ht, xe, ys + Ht);
    LineaTavolaSbalzi(xf, ys, xs + L + b / 2, ys);
    LineaTavolaSbalzi(xs + L + b / 2, ys, xs + L + b / 2, ys + Ht - Hf);
    LineaTavolaSbalzi(xs + L + b / 2, ys + Ht - Hf, xe, ys + Ht - Hf);
    const double x0 = xs + L + b / 2 + F;
    for (double x : {x0, x0 + i - b0, x0 + i, x0 + 2 * i - b0, x0 + 2 * i, x0 + 3 * i - b0, x0 + 3 * i})
        LineaTavolaSbalzi(x, ys + Ht - Hf, x, ys + Ht - s);
    for (double e = Hf - s; e >= 1; e -= 6) {
        const double y = ys + Ht - Hf + e;
        LineaTavolaSbalzi(x0, y, x0 + i - b0, y);
        LineaTavolaSbalzi(x0 + i, y, x0 + 2 * i - b0, y);
        LineaTavolaSbalzi(x0 + 2 * i, y, x0 + 2.5 * i - 0.5 * b0, y);
    }
    ColoreTavolaSbalzi(0, "     4");
    const double ya = ys + Ht + 25;
    LineaTrattoPunto(x0 + 2.5 * i - 0.5 * b0, ya, 0, -1, 5, 0, ya - (ys + Ht - Hf - 20));
    // The fixed labels: the increment of the first three floor joists and the edge bars.
    const auto gruppo = [&](const std::vector<std::pair<double, double>>& ferri, double px, double py, const std::string& t) {
        for (const auto& [x, y] : ferri) {
            ColoreTavolaSbalzi(12, "     1");
            punto_ferro(x, y);
            ColoreTavolaSbalzi(8, "     8");
            LineaTavolaSbalzi(x, y, px, py);
        }
        LineaTavolaSbalzi(px, py, px + static_cast<double>(rt::len(t)) * h, py);
        TestoTavolaSbalzi(t, px + 3, py + 3, h);
    };
    std::vector<std::pair<double, double>> tre;
    for (double xk : {x0 + 3 * i - c, x0 + 2 * i - c, x0 + i - c}) tre.emplace_back(xk - 1, ys + Ht - c - 1);
    gruppo(tre, x0 + 3 * i - c - 1 + 10, ys + Ht - c - 1 + 30, "3\xC3\xB8" "12");
    gruppo({{xs + c + 1, yb + c + 1}, {xs + c + 1, yt - c - 1}}, xs + c + 1 + 15, ys + Ht + 10, "2\xC3\xB8" "10");
}

void spezzata(const VerticiDettaglioSbalzoLat& v) {
    for (std::size_t j = 0; j + 1 < v.size(); ++j) LineaTavolaSbalzi(v[j].first, v[j].second, v[j + 1].first, v[j + 1].second);
}

void SagomeFerri(Contesto& k) {
    const FerriLongTab& f = k.f;
    const double dx = k.t.xs - k.X0;
    ColoreTavolaSbalzi(12, "     1");
    double ultima = k.t.yS;
    for (std::size_t j = 0; j < k.principali.size(); ++j) {
        const int riga = k.principali[j];
        const double yk = k.t.yS + 60 * static_cast<double>(j);
        ultima = yk;
        const std::string tipo = rt::trim(f.TipoFerro(riga).str());
        VerticiDettaglioSbalzoLat v;
        if (tipo == "pie_inf") {
            const double y6 = f.YVertice(riga, 6);
            for (int q = 6; q >= 1; --q) v.emplace_back(f.XVertice(riga, q) + dx, yk + f.YVertice(riga, q) - y6);
            v.emplace_back(v.back().first, v.back().second + f.DeltaYSin(riga));
            spezzata(v);
            k.t.Sagome.push_back(QuoteFerroPieInf(v, rt::trim(f.TestoFerro(riga).str()), k.in.AltTesto));
            // Again inside section A-A, its first point on the bottom cover line.
            VerticiDettaglioSbalzoLat w = v;
            const double sposta = k.t.yb + k.c - v.front().second;
            for (auto& p : w) p.second += sposta;
            spezzata(w);
        } else {
            const double y1 = f.YVertice(riga, 1);
            v.emplace_back(f.XVertice(riga, 1) + f.DeltaXSin(riga) + dx, yk + f.DeltaYSin(riga));
            for (int q = 1; q <= 4; ++q) v.emplace_back(f.XVertice(riga, q) + dx, yk + f.YVertice(riga, q) - y1);
            v.emplace_back(f.XVertice(riga, 4) + f.DeltaXDes(riga) + dx, v.back().second + f.DeltaYDes(riga));
            spezzata(v);
            k.t.Sagome.push_back(QuoteFerroInfSup(v, rt::trim(f.TestoFerro(riga).str()), k.in.AltTesto));
            VerticiDettaglioSbalzoLat w = v;
            const double sposta = k.t.yt - k.c + f.DeltaYSin(riga) - v.front().second;
            for (auto& p : w) p.second += sposta;
            spezzata(w);
        }
    }
    // The schedule's reference line at the beam's axis.
    ColoreTavolaSbalzi(7, "     9");
    LineaTratteggiata(k.t.xs + k.L, k.t.yS - 10, k.t.xs + k.L, ultima + 20, 4, 8);
}

void SezioneBB(Contesto& k) {
    ColoreTavolaSbalzi(5, "     2");
    SezioneContrappesoTavola s;
    s.X0 = k.t.xs + k.L / 2, s.Y0 = k.t.yB;
    s.Base = k.A, s.Altezza = k.Hf, s.Copriferro = k.c, s.Scala = 1;
    s.AltezzaBlocchi = k.Hf - k.s, s.SpessoreSoletta = k.s;
    s.NumFerriInf = static_cast<int>(k.inf.size()), s.NumFerriSup = static_cast<int>(k.sup.size());
    s.TestoFerriInf = k.r.FerriInfTrave, s.TestoFerriSup = k.r.FerriSupTrave;
    s.Titolo = "SEZIONE B-B", s.TestoStaffe = k.r.StaffeTrave;
    s.AltTitolo = k.in.AltTitolo, s.AltTesto = k.in.AltTesto, s.AltQuote = k.in.AltQuote;
    s.RaggioPiega = k.r.RaggioPiegaStaffe, s.Uncino = k.r.UncinoStaffe;
    if (k.in.Armature && k.in.Armature->NumStaffe >= 1) s.LunghezzaStaffa = k.in.Armature->Staffe.LunghezzaStaffa(1);
    DisegnaSezioneContrappeso(s);
    ColoreTavolaSbalzi(5, "     2");
    DisegnaStaffaContrappeso(s, k.t.xs + k.L + 80, k.t.yB + k.c);
}

void Titoli(Contesto& k) {
    ColoreTavolaSbalzi(12, "     1");
    const double h = k.in.AltTitolo;
    TestoTavolaSbalzi("SBALZO LATERALE", k.X0 + k.L + 100, k.t.ys + 100, h);
    TestoTavolaSbalzi("SEZIONE A-A", k.t.xs + k.L - 30, k.t.ys + 65, h);
    TestoTavolaSbalzi("PIANTA CARPENTERIA", k.X0 + k.t.Lp / 2 - 55, k.t.ys + 65, h);
}

}  // namespace

double PassoRipartitoriSbalzoLat(const std::string& testo) {
    const auto barra = testo.find('/');
    if (barra == std::string::npos) return 0;
    const double p = rt::val(testo.substr(barra + 1));
    return std::isfinite(p) && p > 0 ? p : 0;
}

TavolaSbalzoLat DisegnaPartiTavolaSbalzoLat(const IngressoTavolaSbalzoLat& in, const std::vector<ParteTavolaSbalzoLat>& parti) {
    if (!in.Dati || !in.Risultati || !in.Armature) throw rt::Error(rt::kInvalidCall, "the sheet has no run to draw");
    TavolaSbalzoLat t;
    const DatiSbalzoLat& d = *in.Dati;
    const RisultatiSbalzoLat& r = *in.Risultati;
    Contesto k{in, d, r, in.Armature->Ferri, t, {}, {}, {}, d.LuceSbalzo, d.BaseTraveBordo, d.AltezzaSbalzo,
               d.AltezzaTraveBordo, d.AltezzaSolaio, d.SpessoreSoletta, d.SpessoreNervatura, d.InterasseTravetti,
               d.FasciaPiena, d.AltezzaGradino, d.Copriferro, r.BaseTraveContrappeso,
               static_cast<double>(r.InterasseContrappeso), in.X0};
    k.sup = RigheFerriTipo(*in.Armature, {"dir_sup"});
    k.inf = RigheFerriTipo(*in.Armature, {"dir_inf"});
    k.principali = RigheFerriTipo(*in.Armature, {"inf_sup", "pie_inf"});
    if (!(k.i > 0) || !(k.u > 0) || k.principali.empty()) {
        t.Errore = kTavolaSenzaCalcolo;
        return t;
    }
    t.Lp = k.L + k.b / 2 + k.F + 5.3 * k.i;
    t.Wp = 2.6 * k.u;
    t.Y0 = in.YOrigine + 100;
    t.xs = in.X0 + t.Lp + 80;
    t.ys = in.YOrigine + 50;
    t.yt = t.ys + k.Ht - k.g;
    t.yb = t.yt - k.Hs;
    t.yS = t.ys - 60 * static_cast<double>(k.principali.size());
    t.yB = t.yS - 130;
    AvviaTavolaSbalzi(-25, 0, 135, 0);
    for (ParteTavolaSbalzoLat p : kPartiTavolaSbalzoLat) {
        if (std::find(parti.begin(), parti.end(), p) == parti.end()) continue;
        switch (p) {
            case ParteTavolaSbalzoLat::PiantaAssi: PiantaAssi(k); break;
            case ParteTavolaSbalzoLat::PiantaCarpenteria: PiantaCarpenteria(k); break;
            case ParteTavolaSbalzoLat::TracceSezioni: TracceSezioni(k); break;
            case ParteTavolaSbalzoLat::FerriPianta: FerriPianta(k); break;
            case ParteTavolaSbalzoLat::Ripartitori: Ripartitori(k); break;
            case ParteTavolaSbalzoLat::SezioneAA: SezioneAA(k); break;
            case ParteTavolaSbalzoLat::SagomeFerri: SagomeFerri(k); break;
            case ParteTavolaSbalzoLat::SezioneBB: SezioneBB(k); break;
            case ParteTavolaSbalzoLat::Titoli: Titoli(k); break;
        }
    }
    return t;
}

TavolaSbalzoLat Esegui_Dis_e_Dxf_SbalzoLat(const IngressoTavolaSbalzoLat& in) {
    return DisegnaPartiTavolaSbalzoLat(in, {std::begin(kPartiTavolaSbalzoLat), std::end(kPartiTavolaSbalzoLat)});
}

}  // namespace dunor
