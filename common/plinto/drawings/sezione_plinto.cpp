#include "common/plinto/drawings/sezione_plinto.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "common/bars/quote.h"
#include "common/drawing/dxf.h"
#include "common/drawing/primitive.h"
#include "common/drawing/stato_disegno.h"
#include "common/stato_vista.h"
#include "common/plinto/analysis/plinto_sagome.h"
#include "runtime/checked.h"
#include "runtime/text.h"

namespace dunor {

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kR = kRaggioPiegaPlinto;
constexpr double kEps = 1e-9;

using Livelli = LivelliPiegatiPlinto;
using Lati = LatiSezionePlinto;

std::string intero(double x) { return std::to_string(static_cast<long>(ArrotondaPlinto(x))); }

class Tratti {
public:
    explicit Tratti(std::vector<OpTavolaPlinto>& op) : op_(op) {}
    void colore(int c, const char* dxf) { col_ = c, dxf_ = dxf; }
    void linea(double x1, double y1, double x2, double y2) {
        if (std::hypot(x2 - x1, y2 - y1) <= kEps) return;
        OpTavolaPlinto o;
        o.x1 = x1, o.y1 = y1, o.x2 = x2, o.y2 = y2;
        aggiungi(o);
    }
    void testo(double x, double y, const std::string& t, double h, double angolo = 0) {
        OpTavolaPlinto o;
        o.tipo = OpTavolaPlinto::Tipo::Testo;
        o.x1 = x, o.y1 = y, o.testo = t, o.altezza = h, o.angolo = angolo;
        aggiungi(o);
    }
    // Centred on x: the width taken as height × 0.8 × characters.
    void testo_centrato(double x, double y, const std::string& t, double h) {
        testo(x - h * 0.8 * static_cast<double>(rt::len(t)) / 2, y, t, h);
    }
    void punto(double x, double y, double r) {
        OpTavolaPlinto o;
        o.tipo = OpTavolaPlinto::Tipo::Punto;
        o.x1 = x, o.y1 = y, o.raggio = r;
        aggiungi(o);
    }
    void arco(double x, double y, double inizio, double fine) {
        OpTavolaPlinto o;
        o.tipo = OpTavolaPlinto::Tipo::Arco;
        o.x1 = x, o.y1 = y, o.raggio = kR, o.inizio = inizio, o.fine = fine;
        aggiungi(o);
    }
    // Drawn only when the measured length (second point less first) is above zero.
    bool quota(double x1, double y1, double x2, double y2, double offset, bool orizzontale) {
        if ((orizzontale ? x2 - x1 : y2 - y1) <= kEps) return false;
        OpTavolaPlinto o;
        o.tipo = OpTavolaPlinto::Tipo::Quota;
        o.x1 = x1, o.y1 = y1, o.x2 = x2, o.y2 = y2, o.offset = offset, o.testo = "Q_AC";
        aggiungi(o);
        return true;
    }
    // A schedule leg with its length as text at the leg's middle; the rounded length.
    double gamba(double x1, double y1, double x2, double y2, double angolo, const char* codice, double h,
                 bool scritta = true, double lunghezza = -1) {
        linea(x1, y1, x2, y2);
        const double l = ArrotondaPlinto(lunghezza >= 0 ? lunghezza : std::hypot(x2 - x1, y2 - y1));
        if (!scritta) return 0;
        const std::string t = intero(l);
        PosizionaTestoQuota(t, h, angolo, codice);
        cifra((x1 + x2) / 2 + Vista.DXTesto, (y1 + y2) / 2 + Vista.DYTesto, t, h, angolo);
        return l;
    }
    // A schedule figure in the figures' colour, its baseline's left end at (x, y).
    void cifra(double x, double y, const std::string& t, double h, double angolo = 0) {
        const int c = col_;
        const std::string d = dxf_;
        colore(2, "     3");
        testo(x, y, t, h, angolo);
        col_ = c, dxf_ = d;
    }

private:
    void aggiungi(OpTavolaPlinto o) {
        o.colore = col_, o.dxf = dxf_;
        op_.push_back(std::move(o));
    }
    std::vector<OpTavolaPlinto>& op_;
    int col_ = 2;
    std::string dxf_ = "     2";
};

// Where a hook was drawn: the end (x, y) of the leg it closes, that leg's outward direction and
// the centre of its bend.
struct Uncino {
    double x, y, dx, dy, cx, cy;
};

// The hook at the upper end (x, y) of a 45° leg rising outwards (`verso` +1 to the right): a
// half circle √2 further out and √2 lower, then the tail back down parallel to the leg.
Uncino uncino_45(Tratti& t, double x, double y, double verso, double Lu) {
    const double q = std::numbers::sqrt2;
    const double cx = x + verso * q, cy = y - q;
    if (verso > 0) t.arco(cx, cy, 7 * kPi / 4, 3 * kPi / 4);
    else t.arco(cx, cy, kPi / 4, 5 * kPi / 4);
    const double fx = cx + verso * q, fy = cy - q;
    t.linea(fx, fy, fx - verso * Lu / q, fy - Lu / q);
    return {x, y, verso / q, 1 / q, cx, cy};
}

// The hook turned downwards at the end (x, y) of a horizontal leg, the tail 4 below running back.
Uncino uncino_giu(Tratti& t, double x, double y, double verso, double Lu) {
    if (verso > 0) t.arco(x, y - kR, 3 * kPi / 2, kPi / 2);
    else t.arco(x, y - kR, kPi / 2, 3 * kPi / 2);
    t.linea(x, y - 2 * kR, x - verso * Lu, y - 2 * kR);
    return {x, y, verso, 0, x, y - kR};
}

// The hook turned upwards at the end (x, y) of a bottom leg, the tail 4 above running inwards.
Uncino uncino_su(Tratti& t, double x, double y, double verso, double Lu) {
    if (verso > 0) t.arco(x, y + kR, 3 * kPi / 2, kPi / 2);
    else t.arco(x, y + kR, kPi / 2, 3 * kPi / 2);
    t.linea(x, y + 2 * kR, x - verso * Lu, y + 2 * kR);
    return {x, y, verso, 0, x, y + kR};
}

// A schedule hook's figure, its tail and bend (Lu + 2π to the whole centimetre, as the bar's L
// counts it and the bar editor writes it): past the bend, along the leg the hook closes and
// level with the bend's centre, read left to right.
void CifraUncino(Tratti& t, const SezioneTavolaPlinto& s, const Uncino& u) {
    const std::string c = intero(s.Lu + 2 * kPi);
    const double h = s.AltQuote, w = h * 0.8 * static_cast<double>(rt::len(c));
    // Read along the leg outwards, or towards it on a leg that runs out to the left.
    const bool avanti = u.dx >= 0;
    const double rx = avanti ? u.dx : -u.dx, ry = avanti ? u.dy : -u.dy;
    const double nx = -ry, ny = rx;
    const double v = (u.cx - u.x) * nx + (u.cy - u.y) * ny - h / 2;
    const double a = (avanti ? 0 : w) + kR + 2;  // 2 clear of the bend
    t.cifra(u.x + a * u.dx + v * nx, u.y + a * u.dy + v * ny, c, h, std::atan2(ry, rx) * 180 / kPi);
}

std::string dal_diametro(const std::string& testo) {
    const std::size_t i = testo.find(rt::kDiameterSign);
    return i == std::string::npos ? std::string() : testo.substr(i);
}

void DisegnaContorno(Tratti& t, const SezioneTavolaPlinto& s, const Livelli& l, const Lati& q, double Yrif) {
    const double Hr = s.Hr;
    for (double x = l.xCL - 15, k = 0; k < 10000; x += 10, ++k) {
        t.linea(x, Yrif, x + 5, Yrif);
        if (x + 5 >= l.xCR + 15) break;
    }
    t.linea(l.xCR, Yrif, l.xCR, l.yT);
    t.linea(l.xCL, Yrif, l.xCL, l.yT);
    if (q.v2) {
        t.linea(l.xCR, l.yT, l.xER, l.yT);
        t.linea(l.xER, l.yT, l.xER, l.yB);
    } else {
        t.linea(l.xCR, l.yT, l.xKR, l.yT);
        t.linea(l.xKR, l.yT, l.xER, l.yB + Hr);
        t.linea(l.xER, l.yB + Hr, l.xER, l.yB);
    }
    t.linea(l.xER, l.yB, l.xER + s.sR, l.yB);
    t.linea(l.xER + s.sR, l.yB, l.xER + s.sR, l.yB - s.Hm);
    t.linea(l.xER + s.sR, l.yB - s.Hm, l.xEL - s.sL, l.yB - s.Hm);
    t.linea(l.xEL - s.sL, l.yB - s.Hm, l.xEL - s.sL, l.yB);
    t.linea(l.xEL - s.sL, l.yB, l.xER, l.yB);
    t.linea(l.xEL, l.yB, l.xEL, l.yB + Hr);
    if (q.v1) {
        t.linea(l.xEL, l.yB + Hr, l.xEL, l.yT);
        t.linea(l.xEL, l.yT, l.xCL, l.yT);
    } else {
        t.linea(l.xEL, l.yB + Hr, l.xKL, l.yT);
        t.linea(l.xKL, l.yT, l.xCL, l.yT);
    }
}

void QuotaSezione(Tratti& t, const SezioneTavolaPlinto& s, const Livelli& l, double Yrif, EsitoSezionePlinto& esito) {
    t.colore(8, "     8");
    const double xq = l.xEL - s.sL, yq = l.yB - s.Hm;
    t.quota(xq, yq, xq, l.yB, 20, false);
    t.quota(xq, l.yB, xq, l.yB + s.Hr, 20, false);
    t.quota(xq, l.yB + s.Hr, xq, l.yT, 20, false);
    if (s.e != 0) esito.QuotaEccentricita = t.quota(l.x0 + s.e, Yrif, l.x0, Yrif, 15, true);
    t.quota(xq, yq, l.xER + s.sR, yq, -40, true);
    const double p[] = {xq, l.xEL, l.xKL, l.xCL, l.xCR, l.xKR, l.xER, l.xER + s.sR};
    for (int i = 0; i + 1 < 8; ++i) t.quota(p[i], yq, p[i + 1], yq, -20, true);
}

// The hooks at the two lower corners of a hoop whose lower leg lies at yh; in the schedule
// (`cifre`) each with its figure over its tail, inside the hoop.
void UnciniStaffa(Tratti& t, const SezioneTavolaPlinto& s, const Livelli& l, double yh, bool cifre = false) {
    const double c = s.c, Lu = s.Lu;
    t.arco(l.xEL + c + kR, yh + kR, kPi / 2, 3 * kPi / 2);
    t.linea(l.xEL + c + kR, yh + 2 * kR, l.xEL + c + kR + Lu, yh + 2 * kR);
    t.arco(l.xER - c - kR, yh + kR, 3 * kPi / 2, kPi / 2);
    t.linea(l.xER - c - kR, yh + 2 * kR, l.xER - c - kR - Lu, yh + 2 * kR);
    if (!cifre) return;
    const std::string u = intero(Lu + 2 * kPi);
    const double h = s.AltQuote, w = h * 0.8 * static_cast<double>(rt::len(u)), y = yh + 2 * kR + 2;
    t.cifra(l.xEL + c + kR + Lu / 2 - w / 2, y, u, h);
    t.cifra(l.xER - c - kR - Lu / 2 - w / 2, y, u, h);
}

void DisegnaStaffa(Tratti& t, const SezioneTavolaPlinto& s, const Livelli& l, EsitoSezionePlinto& esito) {
    t.colore(12, "     1");
    esito.Staffa = StaffaSezione(s, l).Contorno;
    for (std::size_t i = 0; i < esito.Staffa.size(); ++i) {
        const auto& a = esito.Staffa[i];
        const auto& b = esito.Staffa[(i + 1) % esito.Staffa.size()];
        t.linea(a.first, a.second, b.first, b.second);
    }
    UnciniStaffa(t, s, l, l.yB + s.c);
}

// The bent-up bars on each flexible side: none where the section has none.
void DisegnaPiegatiSezione(Tratti& t, const SezioneTavolaPlinto& s, const Livelli& l, int J, EsitoSezionePlinto& esito) {
    const double yh = l.yB + s.c;
    const int gruppi_sezione = s.Hr <= l.s ? J : std::min(J, 1);
    for (int j = 0; j < gruppi_sezione; ++j) {
        const PiegatoGruppoPlinto g = PiegatoGruppo(s, l, j, J);
        if (g.r45) {
            t.linea(g.xr, yh, g.xr + g.dR, yh + g.dR);
            uncino_45(t, g.xr + g.dR, yh + g.dR, 1, s.Lu);
            ++esito.PiegatiSezione;
        }
        if (g.l45) {
            t.linea(g.xl, yh, g.xl - g.dL, yh + g.dL);
            uncino_45(t, g.xl - g.dL, yh + g.dL, -1, s.Lu);
            ++esito.PiegatiSezione;
        }
    }
}

// The mid-height bent bar at the levels L, the shape the bar records take too: its legs by side
// (run, right, left) for the section and, with `schema`, dimensioned for the schedule.
std::vector<double> MediaPiegata(Tratti& t, const SezioneTavolaPlinto& s, const Livelli& L, bool schema) {
    const MedioSezionePlinto m = MedioSezione(s, L);
    std::vector<double> gambe;
    const auto tratto = [&](double x1, double x2, double y2, double angolo, double lunghezza) {
        if (schema) gambe.push_back(t.gamba(x1, m.ym, x2, y2, angolo, "Q_BD", s.AltQuote, true, lunghezza));
        else t.linea(x1, m.ym, x2, y2);
    };
    const auto lato = [&](double verso, const LatoMedioPlinto& g, double xC) {
        if (!g.Presente) return;
        tratto(xC, g.x, g.y, g.Obliquo ? verso * 45 : 0, g.Gamba);
        const Uncino u = g.Obliquo ? uncino_45(t, g.x, g.y, verso, s.Lu) : uncino_giu(t, g.x, g.y, verso, s.Lu);
        if (schema) CifraUncino(t, s, u);
    };
    tratto(m.xa, m.xb, m.ym, 0, m.Centro);
    lato(1, m.Des, m.xb);
    lato(-1, m.Sin, m.xa);
    return gambe;
}

// Dots: main bars crossing the section, the hoop's upper corners, distribution bars.
void DisegnaPunti(Tratti& t, const SezioneTavolaPlinto& s, const Livelli& l, const Lati& q, EsitoSezionePlinto& esito) {
    const double c = s.c, yh = l.yB + c;
    const double a1 = std::tan(q.t1 / 2), a2 = std::tan(q.t2 / 2);
    const double passo = (s.kL + s.w + s.kR - c * a1 - c * a2) / (s.n + 1);
    double x = l.xKL + c * a1;
    if (q.v1) x += 1 - passo;
    for (int i = 0; i <= s.n + 1; ++i, x += passo) {
        const double r = i == 0 || i == s.n + 1 ? 0.5 : 1;
        if (x > l.xEL + c + kEps && x < l.xER - c - kEps) {
            t.punto(x, yh + r, r);
            ++esito.PuntiPrincipali;
        }
    }
    t.punto(esito.Staffa[0].first + 0.5, l.yT - c - 0.5, 0.5);
    t.punto(esito.Staffa[1].first - 0.5, l.yT - c - 0.5, 0.5);
    const auto ripartitori = [&](double x0, double verso, double lunghezza) {
        if (lunghezza <= kEps) return;
        const auto n = rt::checked_count(ArrotondaPlinto(lunghezza / 20));
        if (!n) return;  // longer than any footing: no dots past measure
        const int k = std::max(static_cast<int>(*n), 1);
        for (int i = 0; i < k; ++i) {
            t.punto(x0 + verso * i * lunghezza / k, yh + 0.5, 0.5);
            ++esito.PuntiRipartitori;
        }
    };
    ripartitori(l.xEL + c + 0.5, 1, l.s - c - 2 + s.e);
    ripartitori(l.xER - c - 0.5, -1, l.s - c - 2 - s.e);
}

// A schedule shape's length, its legs and both hooks, written under it with its label.
void ScriviTotale(Tratti& t, const SezioneTavolaPlinto& s, const Livelli& l, SagomaPlinto& g, double somma,
                  double y_testo, double y_l) {
    const double code = 2 * ArrotondaPlinto(s.Lu + 2 * kPi);
    g.L = somma + code;
    t.colore(2, "     2");
    t.testo_centrato(l.x0, y_l, "L=" + intero(g.L), s.AltTesto);
    t.testo_centrato(l.x0, y_testo, g.Etichetta, s.AltTesto);
    t.colore(12, "     1");
}

// The same, for a shape whose run at y carries its figure below it: the label, then the length,
// under that figure.
void ScriviTotaleSottoIlFondo(Tratti& t, const SezioneTavolaPlinto& s, const Livelli& l, SagomaPlinto& g, double somma,
                              double y) {
    const double ht = s.AltTesto;
    ScriviTotale(t, s, l, g, somma, y - 2 * ht - 6, y - 3 * ht - 9);
}

// The hoop in the schedule, its legs dimensioned as the bar records take them; the top run
// counts twice.
void SchemaStaffa(Tratti& t, const SezioneTavolaPlinto& s, const Livelli& l, const Lati& q, EsitoSezionePlinto& esito) {
    const double c = s.c, Hr = s.Hr, hq = s.AltQuote;
    const StaffaSezionePlinto h = StaffaSezione(s, l);
    const auto& p = h.Contorno;
    t.colore(12, "     1");
    SagomaPlinto& g = esito.StaffaSchema;
    g.Etichetta = s.TestoStaffe;
    const double ytop = l.yT - c, ybot = l.yB + c;
    const double xa = p.front().first, xb = p[1].first;
    double somma = 0;
    const auto conta = [&](double v) {
        g.Gambe.push_back(v);
        somma += v;
    };
    const double top = t.gamba(xa, ytop, xb, ytop, 0, "Q_AD", hq, true, h.Sopra);
    if (!q.v2) {
        const auto& k = p[2];
        conta(t.gamba(xb, ytop, k.first, k.second, -q.t2 * 180 / kPi, "Q_AS", hq, true, h.ObliquoDes));
        conta(t.gamba(k.first, k.second, l.xER - c, ybot, -90, "Q_AS", hq, true, h.MontanteDes));
    } else {
        t.gamba(l.xER - c, ytop, l.xER - c, l.yB + Hr, -90, "Q_AS", hq, false);
        conta(t.gamba(l.xER - c, l.yB + Hr, l.xER - c, ybot, -90, "Q_AS", hq, true, h.MontanteDes));
    }
    conta(t.gamba(l.xER - c, ybot, l.xEL + c, ybot, 0, "Q_BD", hq, true, h.Fondo));
    if (!q.v1) {
        const auto& k = p.back();
        conta(t.gamba(l.xEL + c, ybot, k.first, k.second, 90, "Q_AD", hq, true, h.MontanteSin));
        conta(t.gamba(k.first, k.second, xa, ytop, q.t1 * 180 / kPi, "Q_AD", hq, true, h.ObliquoSin));
    } else {
        conta(t.gamba(l.xEL + c, ybot, l.xEL + c, l.yB + Hr, 90, "Q_AD", hq, true, h.MontanteSin));
        t.gamba(l.xEL + c, l.yB + Hr, l.xEL + c, ytop, 90, "Q_AD", hq, false);
    }
    g.Gambe.insert(g.Gambe.begin(), top);
    somma += 2 * top;  // the top run is doubled
    UnciniStaffa(t, s, l, l.yB + c, true);
    ScriviTotale(t, s, l, g, somma, ytop - s.H / 2, ytop - s.H / 2 - s.AltTesto - 5);
}

void SchemaMedia(Tratti& t, const SezioneTavolaPlinto& s, const Livelli& l, EsitoSezionePlinto& esito) {
    SagomaPlinto& g = esito.MediaSchema;
    g.Etichetta = s.TestoMedi;
    t.colore(12, "     1");
    g.Gambe = MediaPiegata(t, s, l, true);
    double somma = 0;
    for (double v : g.Gambe) somma += v;
    ScriviTotaleSottoIlFondo(t, s, l, g, somma, l.yT - s.H / 2);
}

// The bent bar of group j in the schedule, lying at the lowered reference Y as the straight bars
// below it.
SagomaPlinto SchemaPiegato(Tratti& t, const SezioneTavolaPlinto& s, const Livelli& l, double Y, int j,
                           const EsitoSezionePlinto& esito) {
    const double Lu = s.Lu, hq = s.AltQuote;
    const int J = static_cast<int>(esito.Gruppi.size());
    const double yb = Y;
    SagomaPlinto g;
    const std::size_t jj = static_cast<std::size_t>(j);
    g.Etichetta = std::to_string(esito.Gruppi[jj]) +
                  (jj < s.DiametriPiegati.size() ? std::string(rt::kDiameterSign) + std::to_string(s.DiametriPiegati[jj])
                                                 : dal_diametro(s.TestoPiegati));
    t.colore(12, "     1");
    // The shape the bar records take too, its legs written as they are measured there.
    const PiegatoGruppoPlinto p = PiegatoGruppo(s, l, j, J);
    const double xr = p.xr, xl = p.xl, dR = p.dR, dL = p.dL;
    double somma = 0;
    if (p.r45) {
        const double v = t.gamba(xr, yb, xr + dR, yb + dR, 45, "Q_BD", hq, true, p.GambaDes);
        g.Gambe.push_back(v);
        somma += v;
        CifraUncino(t, s, uncino_45(t, xr + dR, yb + dR, 1, Lu));
    } else {
        CifraUncino(t, s, uncino_giu(t, xr, yb, 1, Lu));
    }
    const double fondo = t.gamba(xl, yb, xr, yb, 0, "Q_BD", hq, true, p.Fondo);
    g.Gambe.push_back(fondo);
    somma += fondo;
    if (p.l45) {
        const double v = t.gamba(xl, yb, xl - dL, yb + dL, -45, "Q_BS", hq, true, p.GambaSin);
        g.Gambe.push_back(v);
        somma += v;
        CifraUncino(t, s, uncino_45(t, xl - dL, yb + dL, -1, Lu));
    } else {
        CifraUncino(t, s, uncino_giu(t, xl, yb, -1, Lu));
    }
    ScriviTotaleSottoIlFondo(t, s, l, g, somma, yb);
    return g;
}

void SchemaPrincipali(Tratti& t, const SezioneTavolaPlinto& s, const Livelli& l, double Y, EsitoSezionePlinto& esito) {
    const double Lu = s.Lu;
    SagomaPlinto& g = esito.PrincipaliSchema;
    g.Etichetta = s.TestoPrincipali;
    t.colore(12, "     1");
    // The run the bar records take too.
    const DirittoSezionePlinto d = DirittoSezione(s, l);
    const double v = t.gamba(d.xa, Y, d.xb, Y, 0, "Q_BD", s.AltQuote, true, d.Fondo);
    g.Gambe.push_back(v);
    CifraUncino(t, s, uncino_su(t, d.xa, Y, -1, Lu));
    CifraUncino(t, s, uncino_su(t, d.xb, Y, 1, Lu));
    ScriviTotaleSottoIlFondo(t, s, l, g, v, Y);
}

}  // namespace

EsitoSezionePlinto SezPlinto(const SezioneTavolaPlinto& s, double Xrif, double Yrif,
                             std::vector<OpTavolaPlinto>& op) {
    EsitoSezionePlinto esito;
    Tratti t(op);
    const double H = s.H;
    const Lati q = LatiSezione(s);
    const Livelli l = LivelliPiegati(s, Xrif, Yrif);
    // The bent bars as the records hold them, one group a record; a section given only their
    // total deals them as the layout does.
    esito.Gruppi = s.GruppiPiegati.empty() ? GruppiPiegatiPlinto(s.m, s.Hr > l.s) : s.GruppiPiegati;
    const int J = static_cast<int>(esito.Gruppi.size());

    // 1. Title.
    t.colore(2, "     2");
    t.testo(Xrif - 60, Yrif + 30, s.Titolo, s.AltTitolo);

    // 2. Outline.
    DisegnaContorno(t, s, l, q, Yrif);
    // 3. Dimensions.
    QuotaSezione(t, s, l, Yrif, esito);
    // 4. Hoop.
    DisegnaStaffa(t, s, l, esito);
    // 5. Bent-up bars.
    DisegnaPiegatiSezione(t, s, l, J, esito);
    // 6. Mid-height bent bar.
    if (s.NumPiegatiDisegno > 0) MediaPiegata(t, s, l, false);
    // 7. Dots.
    DisegnaPunti(t, s, l, q, esito);

    // 8. The schedule, each shape a band further down.
    double Y = Yrif - 3 * H;
    SchemaStaffa(t, s, LivelliPiegati(s, Xrif, Y), q, esito);
    Y -= H;
    if (s.NumPiegatiDisegno > 0) {
        SchemaMedia(t, s, LivelliPiegati(s, Xrif, Y), esito);
        Y -= 2 * H / 3;
    } else {
        Y -= H / 2;
    }
    for (int j = 0; j < J; ++j) {
        Y -= H / 4 + 50;
        esito.PiegatiSchema.push_back(SchemaPiegato(t, s, LivelliPiegati(s, Xrif, Y), Y, j, esito));
    }
    if (s.n > 0) {
        Y -= H / 4 + 50;
        SchemaPrincipali(t, s, LivelliPiegati(s, Xrif, Y), Y, esito);
    }
    esito.YFine = Y;
    return esito;
}

void DisegnaOpTavolaPlinto(const std::vector<OpTavolaPlinto>& op) {
    auto& d = Disegno;
    d.UsaCoordAss = 0;
    for (const OpTavolaPlinto& o : op) {
        d.ColoreDis = o.colore;
        d.ColoreDXF = o.dxf;
        switch (o.tipo) {
            case OpTavolaPlinto::Tipo::Linea:
                d.X1 = o.x1, d.Y1 = o.y1, d.X2 = o.x2, d.Y2 = o.y2;
                Linea();
                break;
            case OpTavolaPlinto::Tipo::Tratteggio:
                LineaTratteggiata(o.x1, o.y1, o.x2, o.y2, 5, 3);
                break;
            case OpTavolaPlinto::Tipo::Testo:
                d.XTesto = o.x1, d.YTesto = o.y1;
                d.TestoDis = o.testo;
                d.AltezzaTesto = o.altezza;
                d.AngoloTesto = o.angolo;
                Testo();
                break;
            case OpTavolaPlinto::Tipo::Punto:
                Cerchio(o.x1, -o.y1, o.raggio, o.colore);
                d.XPolilinea1 = o.x1 - o.raggio / 2;
                d.XPolilinea2 = o.x1 + o.raggio / 2;
                d.YPolilinea1 = d.YPolilinea2 = o.y1;
                d.SpessorePolilinea = o.raggio;
                if (d.EsportazioneDXF && !d.DisegnoSuSchermo) CerchioPienoDXF();
                break;
            case OpTavolaPlinto::Tipo::Arco:
                Arco(o.x1, -o.y1, o.raggio, o.colore, o.inizio, o.fine);
                if (d.EsportazioneDXF && !d.DisegnoSuSchermo)
                    ArcoDXF(o.x1, -o.y1, o.raggio, o.inizio * 180 / kPi, o.fine * 180 / kPi);
                break;
            case OpTavolaPlinto::Tipo::Quota:
                DisegnaQuota(o.x1, o.y1, o.x2, o.y2, o.offset, o.tacca, o.testo);
                d.UsaCoordAss = 0;
                break;
        }
    }
}

}  // namespace dunor
