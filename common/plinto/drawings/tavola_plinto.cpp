#include "common/plinto/drawings/tavola_plinto.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "common/drawing/stato_disegno.h"
#include "common/stato_vista.h"
#include "common/plinto/analysis/plinto_progetto.h"
#include "common/plinto/reinforcement/aggiorna_valori_plinto.h"
#include "runtime/checked.h"
#include "runtime/text.h"

namespace dunor {

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kEps = 1e-9;

std::string unisci(const std::string& a, const std::string& b) {
    if (a.empty()) return b;
    if (b.empty()) return a;
    return a + "+" + b;
}

void aggiungi(FerriDirezioneTavola& f, const std::string& tipo, int n, int fi) {
    if (tipo == "dir_inf") {
        f.n += n;
        f.TestoPrincipali = unisci(f.TestoPrincipali, TestoFerriPlinto(n, fi));
    } else if (tipo == "pie_inf") {
        f.m += n;
        f.TestoPiegati = unisci(f.TestoPiegati, TestoFerriPlinto(n, fi));
        // A record of no bars (the design's "0ø16") is no group on the sheet.
        if (n > 0) {
            f.GruppiPiegati.push_back(n);
            f.DiametriPiegati.push_back(fi);
        }
    } else if (tipo == "pie_med") {
        f.Medi += n;
        f.TestoMedi = unisci(f.TestoMedi, TestoFerriPlinto(n, fi));
    } else if (tipo == "sta_pli") {
        f.Staffe += n;
        f.TestoStaffe = unisci(f.TestoStaffe, TestoStaffePlinto(n, fi));
    }
}

class Piano {
public:
    explicit Piano(std::vector<OpTavolaPlinto>& op) : op_(op) {}
    void colore(int c, const char* dxf) { col_ = c, dxf_ = dxf; }
    void linea(double x1, double y1, double x2, double y2, bool tratteggio = false) {
        if (std::hypot(x2 - x1, y2 - y1) <= kEps) return;
        OpTavolaPlinto o;
        o.tipo = tratteggio ? OpTavolaPlinto::Tipo::Tratteggio : OpTavolaPlinto::Tipo::Linea;
        o.x1 = x1, o.y1 = y1, o.x2 = x2, o.y2 = y2;
        o.colore = col_, o.dxf = dxf_;
        op_.push_back(o);
    }
    void rettangolo(const RettangoloPlinto& r, bool tratteggio) {
        linea(r.x1, r.y1, r.x2, r.y1, tratteggio);
        linea(r.x2, r.y1, r.x2, r.y2, tratteggio);
        linea(r.x2, r.y2, r.x1, r.y2, tratteggio);
        linea(r.x1, r.y2, r.x1, r.y1, tratteggio);
    }
    void testo(double x, double y, const std::string& t, double h, double angolo) {
        OpTavolaPlinto o;
        o.tipo = OpTavolaPlinto::Tipo::Testo;
        o.x1 = x, o.y1 = y, o.testo = t, o.altezza = h, o.angolo = angolo;
        o.colore = col_, o.dxf = dxf_;
        op_.push_back(o);
    }

private:
    std::vector<OpTavolaPlinto>& op_;
    int col_ = 2;
    std::string dxf_ = "     2";
};

}  // namespace

void FerriTavolaDaRecord(const StatoArmature& a, int NumFerriDirX, FerriDirezioneTavola& x,
                         FerriDirezioneTavola& y) {
    x = {}, y = {};
    const auto& F = a.Ferri;
    const int N = std::min(a.NumFerri, F.Capacita());
    for (int i = 1; i <= N; ++i)
        aggiungi(i <= NumFerriDirX ? x : y, rt::trim(F.TipoFerro(i).str()), F.NumFerriGruppo(i), F.Diametro(i));
}

DatiTavolaPlinto DatiTavolaPlintoDa(const DatiPlinto& d, const RisultatiPlinto& r, const StatoArmature& a,
                                    int NumFerriDirX) {
    DatiTavolaPlinto t;
    t.Dati = d;
    t.Geometria = GeometriaPlinto(d);
    t.AltezzaRisega = r.Progetto.Riuscito ? r.Progetto.AltezzaRisega : d.AltezzaRisega;
    t.LunghezzaUncino = r.Progetto.LunghezzaUncino;
    FerriTavolaDaRecord(a, NumFerriDirX, t.X, t.Y);
    return t;
}

void LunghezzeDalleSagomePlinto(StatoArmature& a, const FerriPlinto& p, const DatiTavolaPlinto& t) {
    // The schedule's shapes do not depend on where the sheet puts them.
    std::vector<OpTavolaPlinto> scarto;
    const SezioneTavolaPlinto ax = SezioneTavola(t, DirezionePlinto::X), ay = SezioneTavola(t, DirezionePlinto::Y);
    const EsitoSezionePlinto sx = SezPlinto(ax, 0, 0, scarto);
    const EsitoSezionePlinto sy = SezPlinto(ay, 0, 0, scarto);
    auto& F = a.Ferri;
    const int N = std::min(a.NumFerri, F.Capacita());
    std::size_t kx = 0, ky = 0;
    for (int i = 1; i <= N; ++i) {
        const bool x = i <= p.NumFerriDirX;
        const EsitoSezionePlinto& s = x ? sx : sy;
        std::size_t& k = x ? kx : ky;
        const std::string tipo = rt::trim(F.TipoFerro(i).str());
        double L = 0;
        if (tipo == "dir_inf" || tipo == "sta_pli") {
            // The shape the schedule draws, from the same legs: its figures add up to this.
            L = RisagomaPlinto(a, i, p, x);
        } else if (tipo == "pie_med") {
            // The schedule's mid-height shape, which the record takes too.
            L = SagomaMedioPlinto(a, i, p, x, x ? ax : ay);
        } else if (tipo == "pie_inf" && F.NumFerriGruppo(i) > 0) {
            if (k >= s.PiegatiSchema.size()) {
                L = 0;
            } else {
                // The group's shape too: a group added or deleted moves the others on the faces.
                const int J = static_cast<int>(s.PiegatiSchema.size());
                SagomaPiegatoPlinto(a, i, p, x, x ? ax : ay, static_cast<int>(k), J);
                L = s.PiegatiSchema[k++].L;
            }
        } else {
            continue;
        }
        F.RiservaFerro6(i) = L;
        AggiornaValoriPlinto(a, tipo, i);
    }
}

SezioneTavolaPlinto SezioneTavola(const DatiTavolaPlinto& t, DirezionePlinto dir) {
    const DatiPlinto& d = t.Dati;
    const GeometriaDelPlinto& g = t.Geometria;
    const bool x = dir == DirezionePlinto::X;
    SezioneTavolaPlinto s;
    static_cast<GeometriaSezionePlinto&>(s) = GeometriaSezionePlintoDa(d, g, t.AltezzaRisega, t.LunghezzaUncino, x);
    s.Titolo = x ? "SEZ. A-A" : "SEZ. B-B";
    s.sL = x ? g.SporgenzaSin : g.SporgenzaBasso;
    s.sR = x ? g.SporgenzaDes : g.SporgenzaAlto;
    const FerriDirezioneTavola& f = x ? t.X : t.Y;
    s.n = f.n;
    s.m = f.m;
    s.GruppiPiegati = f.GruppiPiegati;
    s.DiametriPiegati = f.DiametriPiegati;
    s.NumPiegatiDisegno = f.Medi;
    s.TestoPrincipali = f.TestoPrincipali;
    s.TestoPiegati = f.TestoPiegati;
    s.TestoStaffe = f.TestoStaffe;
    s.TestoMedi = f.TestoMedi;
    s.Hm = d.AltezzaMagrone;
    s.AngoloRigidezza = t.AngoloRigidezza;
    s.AltTitolo = t.AltTitolo;
    s.AltTesto = t.AltTesto;
    s.AltQuote = t.AltQuote;
    return s;
}

std::vector<bool> PosizioniPiegatePlinto(int n, int m) {
    std::vector<bool> p(static_cast<std::size_t>(std::max(n, 0) + 2), false);
    m = std::clamp(m, 0, std::max(n, 0));
    // The k-th bent bar at (k + 1)(n + 1)/(m + 1): a step of at least one position keeps them
    // apart and inside 1 … n.
    for (int k = 0; k < m; ++k) {
        const int i = static_cast<int>(std::floor((k + 1) * static_cast<double>(n + 1) / (m + 1) + 0.5));
        p[static_cast<std::size_t>(std::clamp(i, 1, n))] = true;
    }
    return p;
}

StrisciaRipartitori RipartitoriPlinto(double lunghezza) {
    StrisciaRipartitori s;
    if (!(lunghezza > kEps)) return s;
    // A strip longer than any footing lays no bar rather than a count past measure.
    const auto k = rt::checked_count(ArrotondaPlinto(lunghezza / 20));
    if (!k) return s;
    s.k = std::max(static_cast<int>(*k), 1);
    s.passo = lunghezza / s.k;
    return s;
}

std::vector<double> SporgenzePiegatiPlinto(double Hr, double c, double theta, double k, double e, double sbalzo,
                                           int J) {
    std::vector<double> r;
    if (J <= 0) return r;
    const double f = QuotaFaldaPlinto(theta);
    const double d2 = Hr - c - c * std::tan(kPi / 4 - theta / 2);
    const double s2 = sbalzo + e - k - c - d2;
    const double primo = d2 + s2 * f;
    // The spacing of the groups only where there is more than one.
    const double q = J > 1 ? (s2 - k) / (J - 1) : 0;
    for (int j = 0; j < J; ++j) r.push_back(std::max(primo + j * (q - q * f), 0.0));
    return r;
}

EsitoTavolaPlinto TavolaPlinto(const DatiTavolaPlinto& t, double XOrigine, double YOrigine) {
    EsitoTavolaPlinto e;
    const DatiPlinto& d = t.Dati;
    const GeometriaDelPlinto& g = t.Geometria;
    const double Lpl = d.LarghezzaPlinto, Ppl = d.ProfonditaPlinto;
    const double Lpil = d.LarghezzaPilastro, Ppil = d.ProfonditaPilastro;
    const double ex = g.EccentricitaXConSegno, ey = g.EccentricitaYConSegno, c = d.Copriferro;
    const double lim = t.AngoloRigidezza * kPi / 180;

    // Sections A-A and B-B.
    const SezioneTavolaPlinto sa = SezioneTavola(t, DirezionePlinto::X);
    const SezioneTavolaPlinto sb = SezioneTavola(t, DirezionePlinto::Y);
    e.SezioneA = SezPlinto(sa, XOrigine - 2 * Lpl, YOrigine + Lpl, e.Op);
    e.SezioneB = SezPlinto(sb, XOrigine + Lpl / 2, YOrigine + Lpl, e.Op);

    // The plan about S = XOrigine + 3 Lpl, P = YOrigine: the outline the plan view draws.
    const double S = XOrigine + 3 * Lpl, P = YOrigine;
    e.Pianta = ContornoPianta(d, g, S - Lpil / 2, P);
    const ContornoPiantaPlinto& k = e.Pianta;
    const double Cx = k.Cx, Cy = k.Cy;
    Piano p(e.Op);
    p.colore(2, "     2");
    const std::string titolo = "PIANTA";
    p.testo(Cx - t.AltTitolo * 0.8 * static_cast<double>(titolo.size()) / 2, P + Ppl / 2 + g.SporgenzaAlto + 30,
            titolo, t.AltTitolo, 0);
    p.rettangolo(k.Pilastro, true);
    p.rettangolo(k.Cordolo, true);
    e.Spigoli = std::fabs(d.AltezzaPlinto - t.AltezzaRisega) > kEps;
    if (e.Spigoli)
        for (const SegmentoPlinto& s : k.Spigoli) p.linea(s.x1, s.y1, s.x2, s.y2, true);
    p.rettangolo(k.Magrone, false);
    p.rettangolo(k.Plinto, false);

    const double sbalzoX = Lpl / 2 - Lpil / 2, sbalzoY = Ppl / 2 - Ppil / 2;
    const double Hr = t.AltezzaRisega;

    // Main bars of X: one line a position over the kerb band, the bent ones reaching past the
    // kerb edge by their group's leg.
    {
        p.colore(12, "     1");
        const int n = sa.n;
        const std::vector<int> gruppi = e.SezioneA.Gruppi;
        const int J = static_cast<int>(gruppi.size());
        const auto rs = SporgenzePiegatiPlinto(Hr, c, sa.ThetaL, sa.kL, ex, sbalzoX, J);
        const auto rd = SporgenzePiegatiPlinto(Hr, c, sa.ThetaR, sa.kR, -ex, sbalzoX, J);
        e.PiegatiX = PosizioniPiegatePlinto(n, sa.m);
        const double xa = Cx - Lpl / 2 + c - 1, xb = Cx + Lpl / 2 - c + 1;
        const double bordoS = k.Cordolo.x1, bordoD = k.Cordolo.x2;
        int piegato = 0;
        for (int i = 0; i <= n + 1; ++i) {
            const double y = (P + ey - Ppil - g.CordoloBasso) + i * (Ppil + g.CordoloAlto + g.CordoloBasso) / (n + 1);
            double x1 = xa, x2 = xb;
            if (e.PiegatiX[static_cast<std::size_t>(i)] && J > 0) {
                const std::size_t j = static_cast<std::size_t>(piegato++ % J);
                if (sa.ThetaL <= lim + kEps) x1 = std::clamp(bordoS - rs[j], xa, bordoS);
                if (sa.ThetaR <= lim + kEps) x2 = std::clamp(bordoD + rd[j], bordoD, xb);
            }
            p.linea(x1, y, x2, y);
            e.PrincipaliX.push_back({x1, y, x2, y});
        }
    }

    // Horizontal distribution bars in the lower and upper strips, each line with its leader.
    {
        const double xa = Cx - Lpl / 2 + c - 1, xb = Cx + Lpl / 2 - c + 1;
        const StrisciaRipartitori basso = RipartitoriPlinto(sbalzoY - c + ey);
        const StrisciaRipartitori alto = RipartitoriPlinto(sbalzoY - c - ey);
        double xr = 0, yr = 0;
        bool primo = true;
        const auto striscia = [&](const StrisciaRipartitori& s, double y0, double verso, bool alta) {
            for (int i = 0; i < s.k; ++i) {
                const double y = y0 + verso * i * s.passo;
                p.colore(12, "     1");
                p.linea(xa, y, xb, y);
                e.RipartitoriX.push_back({xa, y, xb, y});
                p.colore(8, "     8");
                p.linea(xb - 5, y, xb + g.SporgenzaDes + 20, y - 10);
                if (alta && primo) xr = xb + g.SporgenzaDes + 20, yr = y - 10, primo = false;
            }
        };
        striscia(basso, Cy - Ppl / 2 + c, 1, false);
        striscia(alto, Cy + Ppl / 2 - c, -1, true);
        if (!primo) {
            p.colore(8, "     8");
            const double y2 = yr - (Ppl + g.SporgenzaBasso);
            p.linea(xr, yr, xr, y2);
            const std::string testo = std::to_string(basso.k + alto.k) + " Ripartitori inf. " +
                                      std::string(rt::kDiameterSign) + std::to_string(t.FiMinRipart);
            p.colore(2, "     2");
            p.testo(xr + 4, y2 + t.AltTesto * 0.88 * static_cast<double>(rt::len(testo)), testo, t.AltTesto, 270);
        }
    }

    // Main bars of Y.
    {
        p.colore(12, "     1");
        const int n = sb.n;
        const int J = static_cast<int>(e.SezioneB.Gruppi.size());
        const auto rb = SporgenzePiegatiPlinto(Hr, c, sb.ThetaL, sb.kL, ey, sbalzoY, J);
        const auto ra = SporgenzePiegatiPlinto(Hr, c, sb.ThetaR, sb.kR, -ey, sbalzoY, J);
        e.PiegatiY = PosizioniPiegatePlinto(n, sb.m);
        const double tS = std::tan(sa.ThetaL / 2), tD = std::tan(sa.ThetaR / 2);
        const bool vS = sa.ThetaL >= kPi / 2 - kEps, vD = sa.ThetaR >= kPi / 2 - kEps;
        double x0 = (S + ex - Lpil - g.CordoloSin) + c * tS;
        double banda = Lpil + g.CordoloSin + g.CordoloDes - c * tS - c * tD;
        if (vS) {
            x0 = S + ex - Lpil + c;
            banda = Lpil + g.CordoloDes - c - c * tD;
        } else if (vD) {
            banda = Lpil + g.CordoloSin - c - c * tS;
        }
        const double passo = banda / (n + 1);
        if (vS) x0 += 1 - passo;
        const double ya = Cy - Ppl / 2 + c - 1, yb = Cy + Ppl / 2 - c + 1;
        const double bordoB = k.Cordolo.y1, bordoA = k.Cordolo.y2;
        int piegato = 0;
        for (int i = 0; i <= n + 1; ++i) {
            const double x = x0 + i * passo;
            if (!(x > Cx - Lpl / 2 + c + kEps && x < Cx + Lpl / 2 - c - kEps)) continue;
            double y1 = ya, y2 = yb;
            if (e.PiegatiY[static_cast<std::size_t>(i)] && J > 0) {
                const std::size_t j = static_cast<std::size_t>(piegato++ % J);
                if (sb.ThetaL <= lim + kEps) y1 = std::clamp(bordoB - rb[j], ya, bordoB);
                if (sb.ThetaR <= lim + kEps) y2 = std::clamp(bordoA + ra[j], bordoA, yb);
            }
            p.linea(x, y1, x, y2);
            e.PrincipaliY.push_back({x, y1, x, y2});
        }
    }

    // Vertical distribution bars in the left and right strips.
    {
        const double ya = Cy - Ppl / 2 + c - 1, yb = Cy + Ppl / 2 - c + 1;
        const StrisciaRipartitori sin = RipartitoriPlinto(sbalzoX - c + ex);
        const StrisciaRipartitori des = RipartitoriPlinto(sbalzoX - c - ex);
        double xr = 0, yr = 0;
        bool primo = true;
        const auto striscia = [&](const StrisciaRipartitori& s, double x0, double verso, bool sinistra) {
            for (int i = 0; i < s.k; ++i) {
                const double x = x0 + verso * i * s.passo;
                p.colore(12, "     1");
                p.linea(x, ya, x, yb);
                e.RipartitoriY.push_back({x, ya, x, yb});
                p.colore(8, "     8");
                p.linea(x, yb - 5, x + 10, yb + g.SporgenzaAlto + 20);
                if (sinistra && primo) xr = x + 10, yr = yb + g.SporgenzaAlto + 20, primo = false;
            }
        };
        striscia(sin, Cx - Lpl / 2 + c, 1, true);
        striscia(des, Cx + Lpl / 2 - c, -1, false);
        if (!primo) {
            p.colore(8, "     8");
            const double x2 = xr + Lpl + g.SporgenzaAlto;
            p.linea(xr, yr, x2, yr);
            const std::string testo = std::to_string(sin.k + des.k) + " Ripartitori inf. " +
                                      std::string(rt::kDiameterSign) + std::to_string(t.FiMinRipart);
            p.colore(2, "     2");
            p.testo(x2 - t.AltTesto * 0.88 * static_cast<double>(rt::len(testo)), yr + 4, testo, t.AltTesto, 0);
        }
    }
    return e;
}

EsitoTavolaPlinto Esegui_Dis_e_Dxf(const DatiTavolaPlinto& t, platform::Surface& Picture1) {
    auto& d = Disegno;
    d.PicDisegno = &Picture1;
    Picture1.cls();
    Picture1.set_draw_width(1);
    // The bar dots are solid discs.
    Picture1.set_fill_style(platform::FillStyle::Solid);
    Picture1.set_fill_color(platform::qb_color(12));
    d.ColoreTesto = 2;
    d.XMinDis = d.XMaxDis = d.YMinDis = d.YMaxDis = 0;
    Picture1.scale(-23, 100, 918, 660);
    d.UsaCoordAss = 0;
    // Every pass draws the same sheet whatever the last view left in the origin.
    Vista.XOrigine = Vista.XOrigineSalv;
    Vista.YOrigine = Vista.YOrigineSalv;
    EsitoTavolaPlinto e = TavolaPlinto(t, Vista.XOrigine, Vista.YOrigine);
    DisegnaOpTavolaPlinto(e.Op);
    return e;
}

}  // namespace dunor
