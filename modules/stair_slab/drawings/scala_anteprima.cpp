#include "modules/stair_slab/drawings/scala_anteprima.h"

#include <cmath>
#include <numbers>

#include "runtime/numbers.h"

namespace dunor {

namespace {

constexpr int kBlu = 1, kVerde = 2, kMagenta = 5, kGrigio = 8, kAzzurro = 9, kRossoChiaro = 12;

class Schizzo {
public:
    Schizzo(platform::Surface& s, const DatiScala& d, MisureAnteprimaScala& m) : s_(s), d_(d), m_(m) {}

    void linea(double x1, double y1, double x2, double y2) {
        s_.line(x1, -y1, x2, -y2, platform::qb_color(colore_));
        const SegmentoScala g{x1, y1, x2, y2, colore_};
        m_.linee.push_back(g);
        if (colore_ == kRossoChiaro) m_.evidenziati.push_back(g);
    }
    void colore(int c) { colore_ = c; }
    void larghezza(int w) { s_.set_draw_width(w); }

    void sagoma();
    void gradini();
    // A hatched load block from x1 to x2 on the base y, h high.
    void blocco(double x1, double x2, double y, double h);
    void carichi(const std::string& solo);
    void forza(double F, double ascissa);
    void coppia(double M, double ascissa);
    void sezione();
    void evidenzia(int casella);

private:
    platform::Surface& s_;
    const DatiScala& d_;
    MisureAnteprimaScala& m_;
    int colore_ = kVerde;
};

void Schizzo::sagoma() {
    const DatiScala& d = d_;
    const MisureAnteprimaScala& m = m_;
    const double bS = d.BaseTraveAppoggioSx, bD = d.BaseTraveAppoggioDx, hD = d.AltezzaTraveAppoggioDx;
    const double Ls = d.LuceSbalzoSx, Ld = d.LuceSbalzoDx, L = m.geometria.LuceComplessiva, Lr = d.LuceRampa;
    const double xA = m.xA, t = m.t, tana = std::tan(m.geometria.AngoloRampa);
    const double faccia_sx = xA + bS / 2, faccia_dx = xA + L - bD / 2;
    // 1. bottom of the left beam.
    linea(xA - bS / 2, m.yB, xA + bS / 2, m.yB);
    // 2, 3. inner face of the left beam and underside of the left landing. A left landing shorter
    // than half the beam plus t: the flight's underside runs into the beam, as on the right.
    double xP = m.xK1 + t, yP = m.yU1;
    if (d.LucePianerottoloSx - bS / 2 + t > 0) {
        linea(faccia_sx, m.yU1, faccia_sx, m.yB);
        linea(faccia_sx, m.yU1, m.xK1 + t, m.yU1);
    } else {
        xP = faccia_sx;
        yP = m.yU1 + tana * (bS / 2 - d.LucePianerottoloSx - t);
        linea(faccia_sx, yP, faccia_sx, m.yB);
    }
    // 4. the flight's underside, the right landing's and the inner face of the right beam.
    if (d.LucePianerottoloDx - bD / 2 - t > 0) {
        linea(m.xK1 + t + Lr, m.yU2, xP, yP);
        linea(m.xK1 + t + Lr, m.yU2, faccia_dx, m.yU2);
        linea(faccia_dx, m.yT2 - hD, faccia_dx, m.yU2);
    } else {
        const double y = m.yU2 + tana * (d.LucePianerottoloDx - bD / 2 - t);
        linea(faccia_dx, y, xP, yP);
        linea(faccia_dx, m.yT2 - hD, faccia_dx, y);
    }
    // 5. bottom of the right beam.
    linea(faccia_dx, m.yT2 - hD, xA + L + bD / 2, m.yT2 - hD);
    // 6. the right cantilever, or the beam's outer face whole.
    if (Ld > bD / 2) {
        linea(xA + L + bD / 2, m.yU2, xA + L + bD / 2, m.yT2 - hD);
        linea(xA + L + bD / 2, m.yU2, xA + L + Ld, m.yU2);
        linea(xA + L + Ld, m.yT2, xA + L + Ld, m.yU2);
        linea(xA + L + Ld, m.yT2, xA + L + bD / 2, m.yT2);
    } else {
        linea(xA + L + bD / 2, m.yT2, xA + L + bD / 2, m.yT2 - hD);
    }
    // 7, 8, 9. tops of the right landing, of the flight and of the left landing.
    linea(xA + L + bD / 2, m.yT2, m.xK2, m.yT2);
    linea(m.xK1, m.yT1, m.xK2, m.yT2);
    linea(m.xK1, m.yT1, xA - bS / 2, m.yT1);
    // 10. the left cantilever, or the beam's outer face whole.
    if (Ls > bS / 2) {
        linea(xA - Ls, m.yT1, xA - bS / 2, m.yT1);
        linea(xA - Ls, m.yT1, xA - Ls, m.yU1);
        linea(xA - bS / 2, m.yU1, xA - Ls, m.yU1);
        linea(xA - bS / 2, m.yU1, xA - bS / 2, m.yB);
    } else {
        linea(xA - bS / 2, m.yB, xA - bS / 2, m.yT1);
    }
}

void Schizzo::gradini() {
    const double H = d_.DislivelloPianerottoli, a = d_.AlzataGradino, p = d_.PedataGradino;
    if (H == 0) return;
    double x = m_.xK1, y = m_.yT1;
    const int n = static_cast<int>(std::max(0.0, std::min(d_.NumGradini, 1000.0)));
    for (int k = 0; k < n; ++k) {
        if (H > 0) {
            linea(x, y, x, y + a);
            linea(x, y + a, x + p, y + a);
            y += a;
        } else {
            linea(x, y, x + p, y);
            linea(x + p, y, x + p, y - a);
            y -= a;
        }
        x += p;
    }
}

void Schizzo::blocco(double x1, double x2, double y, double h) {
    linea(x1, y, x2, y);
    linea(x2, y, x2, y + h);
    linea(x2, y + h, x1, y + h);
    linea(x1, y + h, x1, y);
    const double lung = x2 - x1;
    // A few thousand lines at most: a stair of many metres stays quick to draw.
    for (int i = 1; i <= lung - 20 && i < 20000; i += 20) linea(x1 + i + 19, y, x1 + i + 19, y + h);
}

void Schizzo::carichi(const std::string& solo) {
    const DatiScala& d = d_;
    const MisureAnteprimaScala& m = m_;
    const double L = m.geometria.LuceComplessiva;
    const double sx = m.xA - d.LuceSbalzoSx, dx = m.xA + L + d.LuceSbalzoDx;
    const double q = 0.08 * d.CaricoVariabile;
    const double g1p = 0.08 * d.CaricoG1Pianerottolo, g2p = 0.08 * d.CaricoG2Pianerottolo;
    const double g1r = 0.08 * d.CaricoG1Rampa, g2r = 0.08 * d.CaricoG2Rampa;
    const auto vuoi = [&](const char* nome) { return solo.empty() || solo == nome; };
    if (solo.empty()) colore(kBlu);
    if (vuoi("Q")) blocco(sx, dx, m.Yq, q);
    if (solo.empty()) colore(kMagenta);
    if (vuoi("G1Pian")) blocco(sx, m.xK1, m.Yq + q, g1p);
    if (vuoi("G2Pian")) blocco(sx, m.xK1, m.Yq + q + g1p, g2p);
    if (vuoi("G1Pian")) blocco(m.xK2, dx, m.Yq + q, g1p);
    if (vuoi("G2Pian")) blocco(m.xK2, dx, m.Yq + q + g1p, g2p);
    if (vuoi("G1Ramp")) blocco(m.xK1, m.xK2, m.Yq + q, g1r);
    if (vuoi("G2Ramp")) blocco(m.xK1, m.xK2, m.Yq + q + g1r, g2r);
}

void Schizzo::forza(double F, double ascissa) {
    if (F == 0) return;
    const double k = m_.k, x = m_.xA + ascissa, y = m_.Yq - 70 * k, s = rt::sgn(F);
    linea(x, y, x, y + s * 50 * k);
    linea(x, y, x - 15, y + s * 15);
    linea(x, y, x + 15, y + s * 15);
}

void Schizzo::coppia(double M, double ascissa) {
    if (M == 0) return;
    const double k = m_.k, x = m_.xA + ascissa, y = m_.Yq - 70 * k, s = rt::sgn(M);
    s_.arc(x, -y, 50 * k, std::numbers::pi / 4, 3 * std::numbers::pi / 4, platform::qb_color(colore_));
    linea(x, y, x, y + 10);
    const double px = x + s * 45 * k / std::numbers::sqrt2, py = y + 45 * k / std::numbers::sqrt2;
    linea(px, py, px - s * 20 * k, py);
    linea(px, py, px, py + 20 * k);
}

void Schizzo::sezione() {
    const DatiScala& d = d_;
    const double k = m_.k, i = d.InterasseTravetti, h = d.AltezzaSolaio, s = d.SpessoreSoletta;
    const double bt = d.LarghezzaTravetto, p = m_.geometria.LarghezzaPignatte;
    const double E = m_.XOrigine - 5 * k * i, Ys = m_.YRifArm, Yt = Ys + 5 * k * h, D = E + 10 * k * i;
    colore(kAzzurro);
    linea(E, Yt, D, Yt);
    linea(E, Ys, D, Ys);
    if (d.SolaioAlleggerito == 1) {
        const double Yb = Ys + 5 * k * (h - s), Ym = (Ys + Yb) / 2;
        const double x1 = E + 5 * k * p / 2, x2 = x1 + 5 * k * bt, x3 = x2 + 5 * k * p, x4 = x3 + 5 * k * bt;
        for (double x : {x1, x2, x3, x4}) linea(x, Ys, x, Yb);
        linea(E, Yt, D, Yt);
        linea(E, Yb, x1, Yb);
        linea(x2, Yb, x3, Yb);
        linea(x4, Yb, D, Yb);
        linea(E, Ym, x1, Ys);
        linea(E, Ym, x1, Yb);
        linea(x2, Ys, x3, Yb);
        linea(x2, Yb, x3, Ys);
        linea(x4, Ys, D, Ym);
        linea(x4, Yb, D, Ym);
    }
    colore(kGrigio);
    linea(E, Ys - 25 * k, E, Yt + 25 * k);
    linea(D, Ys - 25 * k, D, Yt + 25 * k);
}

void Schizzo::evidenzia(int casella) {
    const DatiScala& d = d_;
    MisureAnteprimaScala& m = m_;
    const double k = m.k, H = d.DislivelloPianerottoli, L = m.geometria.LuceComplessiva, xA = m.xA;
    const double bS = d.BaseTraveAppoggioSx, bD = d.BaseTraveAppoggioDx;
    const double i = d.InterasseTravetti, h = d.AltezzaSolaio;
    const double E = m.XOrigine - 5 * k * i, Ys = m.YRifArm;
    larghezza(2);
    colore(kRossoChiaro);
    const auto carico = [&](const char* nome) {
        larghezza(1);
        m.carico_evidenziato = nome;
        carichi(nome);
    };
    switch (casella) {
        case kScLuceRampa: linea(m.xK1, m.yT1 + H / 2, m.xK2, m.yT1 + H / 2); break;
        case kScLucePianerottoloSx: {
            const double y = m.yB + rt::sgn(H) * (d.AltezzaTraveAppoggioSx + 20 * k);
            linea(xA, y, m.xK1, y);
            break;
        }
        case kScLucePianerottoloDx: linea(m.xK2, m.yB + H / 2, m.xK2 + d.LucePianerottoloDx, m.yB + H / 2); break;
        case kScLuceSbalzoSx: linea(xA, m.yB + H / 2, xA - d.LuceSbalzoSx, m.yB + H / 2); break;
        case kScLuceSbalzoDx: linea(xA + L, m.yB + H / 2, xA + L + d.LuceSbalzoDx, m.yB + H / 2); break;
        case kScBaseTraveAppoggioSx: linea(xA - bS / 2, m.yB - 20 * k, xA + bS / 2, m.yB - 20 * k); break;
        case kScAltezzaTraveAppoggioSx:
            linea(xA - bS / 2 - 20 * k, m.yB, xA - bS / 2 - 20 * k, m.yB + d.AltezzaTraveAppoggioSx);
            break;
        case kScBaseTraveAppoggioDx:
            linea(xA + L - bD / 2, m.yB + H - 20 * k, xA + L + bD / 2, m.yB + H - 20 * k);
            break;
        case kScAltezzaTraveAppoggioDx:
            linea(xA + L + bD / 2 + 20 * k, m.yT2, xA + L + bD / 2 + 20 * k, m.yT2 - d.AltezzaTraveAppoggioDx);
            break;
        case kScDislivelloPianerottoli:
            linea(m.xK1 + d.LuceRampa / 2, m.yT1, m.xK1 + d.LuceRampa / 2, m.yT1 + H);
            break;
        case kScCopriferro: {
            const double x = m.XOrigine - 5 * k * i / 2;
            linea(x, Ys, x, Ys + 5 * k * d.Copriferro);
            break;
        }
        case kScAltezzaSolaio: linea(E - 25 * k, Ys, E - 25 * k, Ys + 5 * k * h); break;
        case kScSpessoreSoletta:
            linea(E - 25 * k, Ys + 5 * k * h, E - 25 * k, Ys + 5 * k * h - 5 * k * d.SpessoreSoletta);
            break;
        case kScLarghezzaPignatte: {
            const double p = 5 * k * m.geometria.LarghezzaPignatte;
            linea(m.XOrigine - p / 2, Ys - 25 * k, m.XOrigine + p / 2, Ys - 25 * k);
            break;
        }
        case kScCaricoG1Rampa: carico("G1Ramp"); break;
        case kScCaricoG1Pianerottolo: carico("G1Pian"); break;
        case kScCaricoVariabile: carico("Q"); break;
        case kScCaricoG2Rampa: carico("G2Ramp"); break;
        case kScCaricoG2Pianerottolo: carico("G2Pian"); break;
        case kScForzaF1: case kScForzaF2: {
            const double F = casella == kScForzaF1 ? d.ForzaF1 : d.ForzaF2;
            if (F == 0) break;
            larghezza(1);
            m.carico_evidenziato = casella == kScForzaF1 ? "F1" : "F2";
            forza(F, casella == kScForzaF1 ? d.AscissaF1 : d.AscissaF2);
            break;
        }
        case kScMomentoM1: case kScMomentoM2: {
            const double M = casella == kScMomentoM1 ? d.MomentoM1 : d.MomentoM2;
            if (M == 0) break;
            larghezza(1);
            m.carico_evidenziato = casella == kScMomentoM1 ? "M1" : "M2";
            coppia(M, casella == kScMomentoM1 ? d.AscissaM1 : d.AscissaM2);
            break;
        }
        case kScAscissaF1: case kScAscissaF2: case kScAscissaM1: case kScAscissaM2: {
            const double azione = casella == kScAscissaF1   ? d.ForzaF1
                                  : casella == kScAscissaF2 ? d.ForzaF2
                                  : casella == kScAscissaM1 ? d.MomentoM1
                                                            : d.MomentoM2;
            const double x = ValoreCampoScala(d, casella);
            if (azione != 0) linea(xA, m.Yq - 70 * k, xA + x, m.Yq - 70 * k);
            break;
        }
        default: break;
    }
    larghezza(1);
}

}  // namespace

MisureAnteprimaScala DisegnaAnteprimaScala(platform::Surface& pic, const DatiScala& d, int casella) {
    pic.cls();
    MisureAnteprimaScala m;
    m.geometria = GeometriaScala(d);
    const GeometriaDellaScala& g = m.geometria;
    const double L = g.LuceComplessiva, H = d.DislivelloPianerottoli;
    const double totale = g.SporgenzaSx + L + g.SporgenzaDx;
    m.W = totale < 800 ? 800 : totale + 50;
    m.k = m.W / 800;
    m.XOrigine = m.W / 2;
    m.YOrigine = -0.375 * m.W;
    m.xA = m.W / 2 - totale / 2 + g.SporgenzaSx;
    m.xB = m.xA + L;
    m.yB = m.YOrigine - H / 2 - d.AltezzaTraveAppoggioSx / 2;
    m.yT1 = m.yB + d.AltezzaTraveAppoggioSx;
    m.yT2 = m.yT1 + H;
    m.yU1 = m.yT1 - d.AltezzaSolaio;
    m.yU2 = m.yT2 - d.AltezzaSolaio;
    m.xK1 = m.xA + d.LucePianerottoloSx;
    m.xK2 = m.xK1 + d.LuceRampa;
    m.t = d.AltezzaSolaio * std::tan(g.AngoloRampa / 2);
    m.Yq = (H > 0 ? m.yT2 : m.yT1) + 80 * m.k;
    m.YRifArm = 5.0 / 3.0 * m.YOrigine - 2.5 * m.k * d.AltezzaSolaio;
    pic.scale(0, 0, m.W, 0.75 * m.W);
    pic.set_draw_width(1);
    Schizzo s(pic, d, m);
    s.colore(kVerde);
    s.sagoma();
    s.gradini();
    s.carichi("");
    s.colore(kBlu);
    s.forza(d.ForzaF1, d.AscissaF1);
    s.forza(d.ForzaF2, d.AscissaF2);
    s.coppia(d.MomentoM1, d.AscissaM1);
    s.coppia(d.MomentoM2, d.AscissaM2);
    s.sezione();
    if (casella != kAnteprimaScalaNessuna) s.evidenzia(casella);
    return m;
}

}  // namespace dunor
