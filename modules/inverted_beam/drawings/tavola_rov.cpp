#include "modules/inverted_beam/drawings/tavola_rov.h"

#include <algorithm>
#include <cmath>

#include "common/bars/computo_ferri.h"
#include "common/bars/disegna_ferro.h"
#include "common/bars/posa_etichette.h"
#include "common/bars/quote.h"
#include "common/bars/sagome_staffe.h"
#include "common/drawing/disegna_inviluppo.h"
#include "common/drawing/primitive.h"
#include "common/drawing/stato_disegno.h"
#include "common/drawing/tavola_trave.h"
#include "common/stato_vista.h"
#include "modules/inverted_beam/analysis/trave_rov_resistenti.h"
#include "modules/inverted_beam/drawings/diagrammi.h"
#include "modules/inverted_beam/drawings/sezioni_tavola_rov.h"
#include "runtime/errors.h"
#include "runtime/text.h"
#include "runtime/trap.h"

namespace dunor {

namespace {

constexpr std::string_view kTag = "02-E.D.D ";

std::size_t u(int i) { return static_cast<std::size_t>(i); }
double v(const std::vector<double>& a, int i) { return i >= 0 && u(i) < a.size() ? a[u(i)] : 0.0; }
std::string s(const std::vector<std::string>& a, int i) { return i >= 0 && u(i) < a.size() ? a[u(i)] : std::string(); }

void colori(int schermo, const char* dxf) {
    Disegno.ColoreDis = schermo;
    Disegno.ColoreDXF = dxf;
}

void linea(double x1, double y1, double x2, double y2) { LineaTavola(x1, y1, x2, y2); }
void linea_ass(double x1, double y1, double x2, double y2) {
    auto& d = Disegno;
    d.UsaCoordAss = 1;
    d.X1Ass = x1, d.Y1Ass = y1, d.X2Ass = x2, d.Y2Ass = y2;
    Linea();
}

void triangolo(double x, double y) { TriangoloAppoggio(x, y); }

using Esecutivo = DisegnoEsecutivoAttivo;

// One end piece of a bar in the elevation at (x, y): with the row's code a vertical leg of dy
// (down for the codes 2700 and 270180) and from its far end dx back along the bar (`verso`:
// +1 towards the right); else the one segment (dx, dy).
void estremo(double x, double y, double codice, double codice_riga, double dx, double dy, double verso) {
    if (codice == codice_riga) {
        const double giu = codice_riga == 2700 || codice_riga == 270180 ? -1 : 1;
        const double y2 = y + giu * dy;
        linea_ass(x, y, x, y2);
        linea_ass(x, y2, x + verso * dx, y2);
    } else {
        linea_ass(x, y, x + dx, y + dy);
    }
}

}  // namespace

int ScalaTavolaRov(double massimo, double divisore) {
    long m = std::lround(std::fabs(std::nearbyint(massimo))) / std::lround(std::nearbyint(divisore));
    const long r = m % 50;
    m = r >= 25 ? m + 50 - r : m - r;
    return m == 0 ? 10 : static_cast<int>(m);
}

double QuotaFerriSupRov(const RisultatiTraveRov& r, double x, double Delta) {
    const std::vector<double>& p = r.ProfiloAltezzaUtile;
    if (p.empty()) return 0;
    // The table starts at the left end of the beam; entries before it are unused.
    const long inizio = std::lround(v(r.XInizioCampata, 0));
    const long fine = static_cast<long>(p.size()) - 1;
    long i = std::lround(x - Delta);
    i = std::clamp(i, std::min(std::max(inizio, 0L), fine), fine);
    return p[u(static_cast<int>(i))];
}

namespace {

// The elevation's outline: the cantilevers, the spans between the supports with the breaks
// over them, and the supports' widths dimensioned.
void DisegnaProspetto(const TraveRovArmature& t, const RisultatiTraveRov& r, const EsitoTavolaRov& e) {
    auto& d = Disegno;
    const int n = t.n;
    const double Ss = t.LuceSbalzoSin(), Sd = t.LuceSbalzoDes();
    const double YR = e.YRifDis, Ybot = e.Ybot;
    const auto X = [&](int k) { return e.X[u(k)]; };
    const auto H = [&](int i) { return v(r.Trave.AltezzaTotale, i); };
    const auto B = [&](int k) { return v(r.Trave.LarghezzaAppoggio, k); };
    const auto contorno = [] { colori(0, "     2"); };
    const auto interruzione = [&](int k) {
        colori(7, "     2");
        const double x = X(k);
        linea_ass(x - B(k) / 2 - 15, YR, x - 5, YR);
        linea_ass(x - 5, YR, x - 2, YR + 9);
        linea_ass(x - 2, YR + 9, x + 2, YR - 9);
        linea_ass(x + 2, YR - 9, x + 5, YR);
        linea_ass(x + 5, YR, x + B(k) / 2 + 15, YR);
        d.UsaCoordAss = 0;
    };
    const auto quota = [&](int k) {
        if (B(k) <= 0) return;
        colori(8, "     8");
        DisegnaQuota(X(k) - B(k) / 2, YR, X(k) + B(k) / 2, YR, 15, 5, "Q_AC");
    };
    contorno();
    const double xs = X(1) - B(1) / 2;
    if (Ss > 0) {
        linea(xs, YR, xs, Ybot + H(0));
        linea(xs, Ybot + H(0), X(1) - Ss, Ybot + H(0));
        linea(X(1) - Ss, Ybot + H(0), X(1) - Ss, Ybot);
        linea(X(1) - Ss, Ybot, xs, Ybot);
    } else {
        linea(xs, YR, xs, Ybot);
    }
    interruzione(1);
    contorno();
    linea(xs, Ybot, X(n + 1) + B(n + 1) / 2, Ybot);
    quota(1);
    for (int i = 1; i <= n; ++i) {
        contorno();
        linea(X(i) + B(i) / 2, YR, X(i) + B(i) / 2, Ybot + H(i));
        linea(X(i) + B(i) / 2, Ybot + H(i), X(i + 1) - B(i + 1) / 2, Ybot + H(i));
        linea(X(i + 1) - B(i + 1) / 2, Ybot + H(i), X(i + 1) - B(i + 1) / 2, YR);
        interruzione(i + 1);
        quota(i + 1);
    }
    contorno();
    const double xd = X(n + 1) + B(n + 1) / 2;
    if (Sd > 0) {
        linea(xd, YR, xd, Ybot + H(n + 1));
        linea(xd, Ybot + H(n + 1), X(n + 1) + Sd, Ybot + H(n + 1));
        linea(X(n + 1) + Sd, Ybot + H(n + 1), X(n + 1) + Sd, Ybot);
        linea(X(n + 1) + Sd, Ybot, xd, Ybot);
    } else {
        linea(xd, YR, xd, Ybot);
    }
}

// The longitudinal bars in the elevation, each by its kind along its path, with its end pieces.
void DisegnaFerriProspetto(const TraveRovArmature& t, const RisultatiTraveRov& r, const EsitoTavolaRov& e, double MD) {
    auto& d = Disegno;
    auto& a = Armature;
    const int n = t.n;
    const double c = t.Copriferro, YR = e.YRifDis, Ybot = e.Ybot;
    const FerriLongTab& f = a.Ferri;
    const double T = YR - MD;
    const auto P = [&](double x) { return QuotaFerriSupRov(r, x, e.Delta); };
    const auto top = [&](double x) { return Ybot + P(x); };
    const auto low = [&](double x) { return T - P(x); };
    for (int i = 1; i <= a.NumFerri; ++i) {
        const std::string k = rt::trim(f.TipoFerro(i).str());
        const auto xv = [&](int q) { return f.XVertice(i, q); };
        const double Ls = f.LancSin(i), Ld = f.LancDes(i);
        const double mid = xv(1) + f.LunghezzaFerro(i) / 2;
        d.ColoreDis = k == "dir_par" ? 2 : 12;
        d.ColoreDXF = "     1";
        std::vector<std::pair<double, double>> p;  // the path
        double cs = 0, cd = 0;                      // the row's end codes
        double yfine = std::nan("");                // the right end piece's level, when not the path's
        if (k == "dir_sup" || k == "dir_inf") {
            const double y = k == "dir_sup" ? top(mid) : Ybot + c;
            p = {{xv(1) - Ls, y}, {xv(2) + Ld, y}};
            cs = k == "dir_sup" ? 2700 : 900;
            cd = k == "dir_sup" ? 270180 : 90180;
        } else if (k == "sup_inf") {
            const double yU = top(mid), yL = yU + c - P(xv(3));
            p = {{xv(1) - Ls, yU}, {xv(2), yU}, {xv(3), yL}, {xv(4) + Ld, yL}};
            yfine = yU + c - P(xv(4) - 1);
            cs = 2700, cd = 90180;
        } else if (k == "inf_sup") {
            const double yL = low(xv(2));
            p = {{xv(1) - Ls, yL}, {xv(2), yL}, {xv(3), T - c}, {xv(4) + Ld, T - c}};
            cs = 900, cd = 270180;
        } else if (k == "pie_inf") {
            const double yU = T - c, yb = yU + c - P(xv(3));
            p = {{xv(1) - Ls, yU}, {xv(2), yU}, {xv(3), yb}, {xv(4), yb}, {xv(5), yU}, {xv(6) + Ld, yU}};
            cs = 2700, cd = 270180;
        } else if (k == "pie_sup") {
            p = {{xv(1) - Ls, low(xv(2))}, {xv(2), low(xv(2))}, {xv(3), T - c},
                 {xv(4), T - c},           {xv(5), low(xv(5))}, {xv(6) + Ld, low(xv(5))}};
            yfine = low(xv(6) - 1);
            cs = 900, cd = 90180;
        } else if (k == "mol_sin" || k == "mol_des") {
            const double y = top(xv(2));
            const double AS = v(r.AltezzaStaffa, k == "mol_sin" ? 0 : n + 1);
            const double x1 = k == "mol_sin" ? xv(1) + Ls : xv(1) - Ls;
            const double x4 = k == "mol_sin" ? xv(4) + Ld : xv(4) - Ld;
            p = {{x1, y}, {xv(2), y}, {xv(2), y - AS}, {x4, y - AS}};
            cs = 2700, cd = 90180;
        } else if (k == "dir_par") {
            const int ng = f.NumFerriGruppo(i);
            const double passo = (P(xv(1)) - c) / (ng + 1);
            for (int q = 1; q <= ng; ++q) linea_ass(xv(1) - Ls, top(mid) - q * passo, xv(2) + Ld, top(mid) - q * passo);
            continue;
        } else {
            continue;
        }
        for (std::size_t q = 0; q + 1 < p.size(); ++q) linea_ass(p[q].first, p[q].second, p[q + 1].first, p[q + 1].second);
        const auto [xs, ys] = p.front();
        const double xe = p.back().first, ye = std::isnan(yfine) ? p.back().second : yfine;
        estremo(xs, ys, f.EstremoSin(i), cs, f.DeltaXSin(i), f.DeltaYSin(i), xe >= xs ? 1 : -1);
        estremo(xe, ye, f.EstremoDes(i), cd, f.DeltaXDes(i), f.DeltaYDes(i), xs > xe ? 1 : -1);
    }
}

// The cross-sections of the spans, each with the block that governs its middle.
void DisegnaSezioniCampate(platform::Surface& Picture1, const TraveRovArmature& t, const RisultatiTraveRov& r,
                           const SceltaStaffe& scelta, EsitoTavolaRov& e) {
    auto& d = Disegno;
    auto& a = Armature;
    const TraveRovCalcolo& tr = r.Trave;
    const int n = t.n;
    const double c = t.Copriferro, Ybot = e.Ybot;
    const auto X = [&](int k) { return e.X[u(k)]; };
    const auto H = [&](int i) { return v(tr.AltezzaTotale, i); };
    for (int j = 0; j <= n + 1; ++j) {
        const int tipo = u(j) < r.TipoSezione.size() ? r.TipoSezione[u(j)] : 0;
        const double L = v(t.L, j);
        if ((tipo != 1 && tipo != 2) || L <= 0) continue;
        int nSup = 0, nInf = 0;
        if (j == 0 || j == n + 1) {
            const std::string sb = j == 0 ? r.ArmSbalzoSin : r.ArmSbalzoDes;
            nSup = ContaFerriSezioneRov(sb);
            nInf = nSup + ContaFerriSezioneRov(s(r.Cavallotti, j == 0 ? 1 : n + 1));
        } else {
            nSup = ContaFerriSezioneRov(s(r.ArmSuperiore, j));
            nInf = ContaFerriSezioneRov(s(r.ArmInferiore, j));
        }
        DatiSezioneRov q;
        q.Bw = v(tr.BaseAnima, j);
        q.Bf = v(tr.BaseMaggiore, j);
        q.Ha = v(tr.AltezzaAla, j);
        q.H = H(j);
        q.HS = v(r.AltezzaStaffa, j);
        q.c = c;
        q.Xs = X(j) + L / 2 - (q.Bf + q.Bw) / 2;
        q.Yref = Ybot + H(j);
        q.ScostamentoSezioniDis = e.ScostamentoSezioniDis;
        q.d = r.FiPrincCm;
        const int b = scelta.BloccoStaffeCampata[u(j)];
        q.Chiusura = b >= 1 ? a.Staffe.ChiusuraStaf(b) : 0;
        q.Lh = b >= 1 ? a.Staffe.LancStaf(b) : 0;
        q.Bracci = scelta.NumBracciStaffe[u(j)];
        d.X1 = q.Xs;
        colori(0, "     8");
        DisegnaSezioneCampata(Picture1, q, nSup, nInf);
        ++e.Sezioni;
    }
}

EsitoTavolaRov disegna_tavola(const TavolaTraveRov& tv, platform::Surface& Picture1) {
    if (tv.Trave == nullptr || tv.Risultati == nullptr) rt::raise(rt::kInvalidCall, "Esegui_Dis_e_Dxf: no beam");
    const TraveRovArmature& t = *tv.Trave;
    const RisultatiTraveRov& r = *tv.Risultati;
    auto& d = Disegno;
    auto& a = Armature;
    EsitoTavolaRov e;
    const int n = t.n;
    const double MD = tv.MargineDis, Hmax = t.AltezzaMax;
    const double Ss = t.LuceSbalzoSin(), Sd = t.LuceSbalzoDes(), Lt = t.LunghezzaTotale();
    const auto parte = [&](int numero, auto&& corpo) {
        rt::run_trapped(kTag, [&](int& cl) {
            cl = numero;
            corpo();
        });
    };

    // 1. Set-up, from the origin the view set-up saved: the stirrup schedule of the last pass
    // leaves YOrigine at its own picture's, and every pass must draw the same sheet.
    Vista.XOrigine = Vista.XOrigineSalv;
    Vista.YOrigine = Vista.YOrigineSalv;
    d.PicDisegno = &Picture1;
    Vista.PicArmatura = tv.PicArm6;
    Picture1.cls();
    // The pen and fill the last pass left (the sections' solid dots) are not this pass's.
    Picture1.set_draw_width(1);
    Picture1.set_fill_style(platform::FillStyle::Transparent);
    Picture1.set_fill_color(0);
    d.ColoreTesto = 2;
    d.XMinDis = d.XMaxDis = d.YMinDis = d.YMaxDis = 0;
    Picture1.scale(-242, 795, 1210, 1654);
    d.UsaCoordAss = 0;
    a.PesoTotaleFerri = 0;

    // 2. The sheet's abscissas: the editor's.
    e.Delta = DeltaAscisse(t);
    e.X = t.XA;
    e.X.resize(u(n + 2), 0);
    const auto X = [&](int k) { return e.X[u(k)]; };
    const double Y0 = e.Y0 = Vista.YOrigine;

    // 3. Scales.
    e.SM = ScalaTavolaRov(r.MomentoMaxDiagramma, 200);
    e.SF = ScalaTavolaRov(r.TaglioMaxDiagramma, 100);
    e.hM = std::fabs(r.MomentoMaxDiagramma / e.SM);
    e.hT = std::fabs(r.TaglioMaxDiagramma / e.SF);
    e.ScostamentoSezioniDis = Hmax + 50;

    // 4. Title and scale notes.
    parte(4, [&] {
        d.AngoloTesto = 0;
        d.ColoreDXF = "     2";
        const double xt = (X(1) - Ss) - 1.1 * tv.AltTitolo * 15;
        for (const TestoTavola& q : TitoloTavola("TRAVE ROVESCIA ", xt, Y0, tv.AltTitolo, e.SM, e.SF, tv.UMForza))
            TestoSulFoglio(q.testo, q.x, q.y, q.altezza, 0);
    });

    // 5. Moment band with the resisting moment of the bars.
    parte(5, [&] {
        colori(2, "     2");
        linea(X(1) - Ss, Y0, X(1) + Lt + Sd, Y0);
        for (int k = 1; k <= n + 1; ++k) triangolo(X(k), Y0);
        colori(12, "     1");
        Diagramma_Momento(r, X(0), Y0, e.SM);
    });
    parte(5, [&] {
        d.ColoreDXF = "     4";
        const Esecutivo esecutivo;
        const InviluppoResistente inv = Agg_MomRes(TraveRovResistente(r, e.X, tv.TaglioSagomati), a);
        DisegnaInviluppo(SegmentiInviluppo(inv, e.SM, Y0), &Picture1, true);
    });
    d.SpessorePolilinea = 1;
    d.UsaCoordAss = 0;

    // 6. Shear band.
    e.YT = Y0 - e.hM - 3 * e.hT;
    parte(6, [&] {
        colori(2, "     2");
        linea(X(0), e.YT, X(1) + Lt + Sd, e.YT);
        for (int k = 1; k <= n + 1; ++k) triangolo(X(k), e.YT);
        colori(5, "     6");
        Diagramma_Taglio(r, X(0), e.YT, e.SF);
    });

    // 7. Bar schedule and weights.
    e.YRifDis = e.YT - e.hT - 3 * Hmax;
    Vista.YRifDis = e.YRifDis;
    Vista.CoordMaxFerri = -9999;
    Vista.CoordMinFerri = 0;
    parte(7, [&] {
        const Esecutivo esecutivo;
        colori(3, "     4");
        for (int i = 1; i <= a.NumFerri; ++i) {
            DisegnaFerro(rt::trim(a.Ferri.TipoFerro(i).str()), i, "Long", t.ScalaPicArm6);
            a.PesoTotaleFerri += PesoFerroTavola(a.Ferri, i);
        }
        colori(12, "     1");
        for (int j = 1; j <= a.NumStaffe; ++j) {
            DisegnaFerro(rt::trim(a.Staffe.TipoBlocco(j).str()), j, "Staf", t.ScalaPicArm6);
            a.PesoTotaleFerri += PesoBloccoTavola(a.Staffe, j);
        }
    });
    e.PesoTotaleFerri = a.PesoTotaleFerri;

    // 8. Column axes.
    parte(8, [&] {
        colori(8, "     8");
        const double ya = e.YRifDis - 2 * MD - Hmax - 40, yb = e.YRifDis + Vista.CoordMinFerri + 58;
        for (int k = 1; k <= n + 1; ++k)
            for (const DashAsse& q : AsseAppoggio(X(k), ya, yb)) linea(q.x, q.y1, q.x, q.y2);
    });

    // 9. Elevation outline.
    e.Ybot = e.YRifDis - MD - Hmax;
    parte(9, [&] { DisegnaProspetto(t, r, e); });

    // 10. Bars in the elevation.
    parte(10, [&] { DisegnaFerriProspetto(t, r, e, MD); });
    d.UsaCoordAss = 0;

    // 11. Cross-sections, with the block that governs each span's middle.
    const SceltaStaffe scelta = BlocchiMezzeria(e.X, t.L, n, a.Staffe, a.NumStaffe, r.NumBracciStaffe);
    parte(11, [&] { DisegnaSezioniCampate(Picture1, t, r, scelta, e); });

    // 12. Stirrup schedule, copied onto the sheet.
    parte(12, [&] {
        if (tv.PicArm5 == nullptr) rt::raise(rt::kInvalidCall, "no stirrup schedule picture");
        const Esecutivo esecutivo;
        colori(0, "     8");  // the DXF colour the sections leave for the copy's entities
        e.Distinta = VistaArm_DistintaStaf(*tv.PicArm5, t, a, CopiaDistintaRov{true, e.YRifDis, MD, e.ScostamentoSezioniDis},
                                           r.NumBracciStaffe);
    });
    Vista.DisegnoEsecutivo = false;
    return e;
}

}  // namespace

EsitoTavolaRov Esegui_Dis_e_Dxf(const TavolaTraveRov& tv, platform::Surface& Picture1) {
    if (tv.Trave == nullptr || tv.Risultati == nullptr) rt::raise(rt::kInvalidCall, "Esegui_Dis_e_Dxf: no beam");
    return DisegnaTavolaPosata(Picture1, [&](platform::Surface& p) { return disegna_tavola(tv, p); });
}

}  // namespace dunor
