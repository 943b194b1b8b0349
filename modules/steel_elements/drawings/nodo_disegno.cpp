#include "modules/steel_elements/drawings/nodo_disegno.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "common/drawing/dxf.h"
#include "common/drawing/primitive.h"
#include "common/drawing/stato_disegno.h"
#include "modules/steel_elements/analysis/nodo_configurazione.h"
#include "modules/steel_elements/analysis/traliccio_input.h"
#include <optional>
#include <utility>
#include <vector>

namespace dunor {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double E = kEstensioneNodo;
// Green lines (DXF colour 3, the same green), cyan arcs.
constexpr int kColoreLinee = 2;
constexpr int kColoreArchi = 3;
constexpr const char* kColoreDXFNodo = "     3";

// The highest point the members, names and break lines reached in this pass: the title goes
// above it (the same on the screen, the printer and in the DXF file).
double cima_disegno = 0;

void Segmento(double xa, double ya, double xb, double yb) {
    cima_disegno = std::max({cima_disegno, ya, yb});
    auto& d = Disegno;
    if (d.UsaCoordAss == 1) {
        d.X1Ass = xa, d.Y1Ass = ya, d.X2Ass = xb, d.Y2Ass = yb;
    } else {
        d.X1 = xa, d.Y1 = ya, d.X2 = xb, d.Y2 = yb;
    }
    Linea();
}

void Scrivi(const std::string& testo, double x, double y, double altezza) {
    cima_disegno = std::max(cima_disegno, y + altezza);
    auto& d = Disegno;
    d.TestoDis = testo;
    d.XTesto = x;
    d.YTesto = y;
    d.AltezzaTesto = altezza;
    d.AngoloTesto = 0;
    Testo();
}

// An arc of the section: on the screen and in the list in radians, in the DXF file in degrees.
void ArcoSezione(double xc, double yc, double r, double da_gradi, double a_gradi) {
    Arco(xc, -yc, r, kColoreArchi, da_gradi * kPi / 180, a_gradi * kPi / 180);
    ArcoDXF(xc, -yc, r, da_gradi, a_gradi == 360 ? 0 : a_gradi);
}

// A member seen from the side: the four flange faces from xa to xb over the bottom y0.
void Trave(double xa, double xb, double y0, const DimensioniProfilo& p) {
    for (double y : {y0, y0 + p.SpessoreAla, y0 + p.Altezza - p.SpessoreAla, y0 + p.Altezza}) Segmento(xa, y, xb, y);
}

struct Riferimento {
    double XR = 10, YR = 10, XB = 10, YB = 10;
    double H = 0, W = 0, L = 0;
};

const DimensioniProfilo& Dim(const DatiDisegnoNodo& n, int k) { return n.Profili.Dimensioni[k]; }
bool Sel(const DatiElemAcc& d, int o) { return d.Opzioni[o] != 0; }

double Altezza(const DatiDisegnoNodo& n) {
    const DatiElemAcc& d = n.Dati;
    const double dist[4] = {d.DistTraSin, d.DistTraDes, d.DistTraAnt, d.DistTraPost};
    // Profile of each extension and of the beam it may pass over.
    constexpr int kProfilo[4] = {1, 2, 3, 4};
    double H = 0;
    for (int e = 0; e < kNumEstensioni; ++e) {
        if (dist[e] != 0 || !n.DistanzaAbilitata[e]) continue;
        const double h = Dim(n, kProfilo[e]).Altezza;
        const int c = DisposizioneScelta(d, e);
        if (c == kPasPil || c == kRidosPil) {
            H = h;
        } else if (c == kPasAltra) {
            const bool longitudinale = e == kEstSin || e == kEstDes;
            // The other beam's extensions that pass the column, first then second.
            const int a = longitudinale ? kOpzAntPasPil : kOpzSinPasPil;
            const int b = longitudinale ? kOpzPostPasPil : kOpzDesPasPil;
            const int ka = longitudinale ? 3 : 1, kb = longitudinale ? 4 : 2;
            if (Sel(d, a)) H = h + Dim(n, ka).Altezza;
            if (Sel(d, b)) H = h + Dim(n, kb).Altezza;
        }
    }
    return H;
}

void Colonna(const DatiDisegnoNodo& n, Riferimento& r) {
    const DatiElemAcc& d = n.Dati;
    const DimensioniProfilo& p = Dim(n, 0);
    std::vector<double> xs;
    if (Sel(d, kOpzPilOrienH))
        xs = {r.XB, r.XB + p.SpessoreAla, r.XB + p.Altezza - p.SpessoreAla, r.XB + p.Altezza};
    else
        xs = {r.XB, r.XB + p.Larghezza};
    const bool sup = d.Caselle[kChkPilEstSup], inf = d.Caselle[kChkPilEstInf];
    const double ya = sup || inf ? (inf ? r.YB - E : r.YB) : r.YB - r.L / 2;
    const double yb = sup || inf ? (sup ? r.YB + E : r.YB) : r.YB + r.L / 2;
    for (double x : xs) Segmento(x, ya, x, yb);
    const auto chiusura = [&](double y) { Segmento(r.XB, y, r.XB + r.W, y); };
    double y_nome = r.YB;
    r.XR = r.XB;
    r.YR = r.YB;
    if (sup && inf) {
        y_nome = r.YR - 30;
    } else if (sup) {
        chiusura(r.YB);
        y_nome = r.YR + 30;
    } else if (inf) {
        chiusura(r.YB);
        y_nome = r.YR - 30;
    } else {
        chiusura(r.YB - r.L / 2);
        chiusura(r.YB + r.L / 2);
        r.YR = r.YB - r.L / 2;
        y_nome = r.YR;
    }
    if (sup) SimboloInterruzione(r.XB, r.YB + E, r.W, "ORIZ");
    if (inf) SimboloInterruzione(r.XB, r.YB - E, r.W, "ORIZ");
    const std::string& nome = n.Profili.NomeProfilo[0];
    Scrivi(nome, r.XR + r.W / 2 - nome.size() * 1.4 * 0.84 / 2, y_nome, 1.4);
}

void TraveLongitudinale(const DatiDisegnoNodo& n, const Riferimento& r) {
    const DatiElemAcc& d = n.Dati;
    const double XR = r.XR, YR = r.YR, W = r.W, H = r.H;
    const DimensioniProfilo &p1 = Dim(n, 1), &p2 = Dim(n, 2), &p3 = Dim(n, 3);
    const int sin = DisposizioneScelta(d, kEstSin), des = DisposizioneScelta(d, kEstDes);
    if (!Sel(d, kOpzLongSpez)) {
        if (!d.Caselle[kChkTraveSn]) return;
        const double y0 = sin == kPasAltra ? YR + p3.Altezza : YR;
        if (sin != kPasPil && sin != kPasAltra) return;
        Trave(XR - E, XR + W + E, y0, p1);
        SimboloInterruzione(XR - E, y0, p1.Altezza, "VERT");
        // The name's height is the text height in force: the column's name, or the title.
        const double in_vigore = Disegno.AltezzaTesto;
        Scrivi(n.Profili.NomeProfilo[1], XR - 30, y0 + p1.Altezza / 2 - in_vigore / 2, 1.4);
        return;
    }
    const bool colonna_intera =
        d.Caselle[kChkPilastro] && !d.Caselle[kChkPilEstSup] && !d.Caselle[kChkPilEstInf];
    const double base = colonna_intera ? YR + r.L / 2 : YR;
    const auto sopra = [&](double xa, double xb, double top, const DimensioniProfilo& p) {
        Trave(xa, xb, top - p.Altezza, p);
    };
    const auto testata = [&](double x, double y0, const DimensioniProfilo& p) { Segmento(x, y0, x, y0 + p.Altezza); };
    if (d.Caselle[kChkTraveSn]) {
        const double top = YR + H - d.DistTraSin;
        switch (sin) {
            case kPasPil:
                Trave(XR - E, XR + W, base, p1);
                testata(XR + W, base, p1);
                break;
            case kPasAltra:
                sopra(XR - E, XR + W / 2 + p3.Larghezza / 2, top, p1);
                testata(XR + W / 2 + p3.Larghezza / 2, top - p1.Altezza, p1);
                break;
            case kRidosPil: sopra(XR - E, XR, top, p1); break;
            case kRidosAltra: sopra(XR - E, XR + W / 2 - p3.SpessoreAnima / 2, top, p1); break;
            case kProsec:
                if (des == kPasPil) sopra(XR - E, XR, base + p2.Altezza, p1);
                if (des == kPasAltra) sopra(XR - E, XR + W / 2 - p3.Larghezza / 2, base + p3.Altezza + p2.Altezza, p1);
                break;
        }
    }
    if (d.Caselle[kChkTraveDs]) {
        const double top = YR + H - d.DistTraDes;
        switch (des) {
            case kPasPil:
                Trave(XR, XR + W + E, base, p2);
                testata(XR, base, p2);
                break;
            case kPasAltra:
                sopra(XR + W / 2 - p3.Larghezza / 2, XR + W + E, top, p2);
                testata(XR + W / 2 - p3.Larghezza / 2, top - p2.Altezza, p2);
                break;
            case kRidosPil: sopra(XR + W, XR + W + E, top, p2); break;
            case kRidosAltra: sopra(XR + W / 2 + p3.SpessoreAnima / 2, XR + W + E, top, p2); break;
            case kProsec:
                if (sin == kPasPil) sopra(XR + W, XR + W + E, top, p2);
                if (sin == kPasAltra) sopra(XR + W / 2 + p3.Larghezza / 2, XR + W + E, top, p2);
                break;
        }
    }
}

// The bottom of the section of the orthogonal beam's front (kEstAnt, profile 3) or rear (kEstPost,
// profile 4) extension, or nothing drawn.
std::optional<double> FondoSezione(const DatiDisegnoNodo& n, const Riferimento& r, int e) {
    const DatiElemAcc& d = n.Dati;
    const bool fronte = e == kEstAnt;
    const double h = Dim(n, fronte ? 3 : 4).Altezza, YR = r.YR, H = r.H, D = fronte ? d.DistTraAnt : d.DistTraPost;
    const bool colonna_intera =
        d.Caselle[kChkPilastro] && !d.Caselle[kChkPilEstSup] && !d.Caselle[kChkPilEstInf];
    const int c = DisposizioneScelta(d, e);
    if (Sel(d, kOpzOrtoContSup)) {
        if (c == kPasPil) return YR;
        if (c == kPasAltra) return YR + H - D - h;
    } else if (Sel(d, kOpzOrtoContInf)) {
        if (c == kPasPil) return YR - h;
        if (c == kPasAltra) return YR + D - H + h;
    } else if (Sel(d, kOpzOrtoSpez)) {
        if (c == kPasPil) return colonna_intera ? YR + r.L / 2 : YR;
        if (c == kPasAltra || c == kRidosPil || c == kRidosAltra) return YR + H - D - h;
        if (c == kProsec) return colonna_intera ? YR + r.L / 2 : YR + H - D - h;
    }
    return std::nullopt;
}

}  // namespace

void SimboloInterruzione(double x, double y, double larghezza, const std::string& tipo) {
    if (tipo != "ORIZ" && tipo != "VERT") return;
    Disegno.UsaCoordAss = 1;
    const bool oriz = tipo == "ORIZ";
    // Along the member's cut (u) and across it (v).
    const auto punto = [&](double u, double v) { return oriz ? std::pair{x + u, y + v} : std::pair{x + v, y + u}; };
    const double m = larghezza / 2;
    const std::pair<double, double> p[6] = {punto(-1.8, 0),        punto(m - 0.6, 0),  punto(m - 0.3, 1.5),
                                            punto(m + 0.3, -1.5), punto(m + 0.6, 0), punto(larghezza + 1.8, 0)};
    for (int i = 0; i < 5; ++i) Segmento(p[i].first, p[i].second, p[i + 1].first, p[i + 1].second);
    Disegno.UsaCoordAss = 0;
}

bool DisegnaProfilo(const ProfiliNodo& pr, int k, double x0, double y0) {
    auto& d = Disegno;
    if (d.PicDisegno) {
        d.PicDisegno->set_fill_color(platform::qb_color(12));
        d.PicDisegno->set_fill_style(platform::FillStyle::Solid);
    }
    d.ColoreDis = kColoreLinee;
    d.ColoreDXF = kColoreDXFNodo;
    d.UsaCoordAss = 0;
    const std::string& nome = pr.NomeProfilo[k];
    if (nome.empty() || (nome[0] != 'H' && nome[0] != 'I' && nome[0] != 'U')) return false;
    const DimensioniProfilo& p = pr.Dimensioni[k];
    const double b = p.Larghezza, h = p.Altezza, tw = p.SpessoreAnima, tf = p.SpessoreAla, r = p.RaggioRaccordo;
    const double xc = x0 + b / 2;
    const double xd = xc + tw / 2 + r, xs = xc - tw / 2 - r;  // the root arcs' centres, right and left
    const double yi = y0 + tf + r, ys = y0 + h - tf - r;
    Segmento(x0, y0, x0 + b, y0);
    Segmento(x0 + b, y0, x0 + b, y0 + tf);
    Segmento(x0 + b, y0 + tf, xd, y0 + tf);
    ArcoSezione(xd, yi, r, 180, 270);
    Segmento(xc + tw / 2, yi, xc + tw / 2, ys);
    ArcoSezione(xd, ys, r, 90, 180);
    Segmento(xd, y0 + h - tf, xc + b / 2, y0 + h - tf);
    Segmento(xc + b / 2, y0 + h - tf, xc + b / 2, y0 + h);
    Segmento(xc + b / 2, y0 + h, xc - b / 2, y0 + h);
    Segmento(xc - b / 2, y0 + h, xc - b / 2, y0 + h - tf);
    Segmento(xc - b / 2, y0 + h - tf, xs, y0 + h - tf);
    ArcoSezione(xs, ys, r, 0, 90);
    Segmento(xc - tw / 2, ys, xc - tw / 2, yi);
    ArcoSezione(xs, yi, r, 270, 360);
    Segmento(xs, y0 + tf, xc - b / 2, y0 + tf);
    Segmento(xc - b / 2, y0 + tf, x0, y0);
    return true;
}

MisureDisegnoNodo DisegnaNodo(const DatiDisegnoNodo& n, platform::Surface& pic) {
    auto& d = Disegno;
    const DatiElemAcc& dati = n.Dati;
    d.PicDisegno = &pic;
    pic.cls();
    d.ColoreTesto = 2;
    // The lines take the joint's colour whatever was drawn before.
    d.ColoreDis = kColoreLinee;
    d.ColoreDXF = kColoreDXFNodo;
    pic.scale(-79.3, -69.5, 113.2, 43.1);
    d.XMinDis = d.XMaxDis = d.YMinDis = d.YMaxDis = 0;
    d.UsaCoordAss = 0;

    cima_disegno = -std::numeric_limits<double>::infinity();
    Riferimento r;
    r.L = ValoreTestoTraliccio(dati.TestiNodo[kTxtPilTratto]);
    const DimensioniProfilo& p0 = n.Profili.Dimensioni[0];
    r.W = Sel(dati, kOpzPilOrienH) ? p0.Altezza : p0.Larghezza;
    r.H = Altezza(n);
    if (!dati.Caselle[kChkPilEstSup] && !dati.Caselle[kChkPilEstInf]) r.H += r.L / 2;

    const double larghezza_titolo = std::string(kTitoloNodo).size() * 2 * 0.9;
    const double x_titolo = r.XR + r.W - larghezza_titolo / 2, y_titolo = r.YR + r.H + 10;
    // The title's height is in force for what follows (a continuous beam's name takes it).
    d.AltezzaTesto = 2;

    if (dati.Caselle[kChkPilastro])
        Colonna(n, r);
    else
        r.XR = r.XB, r.YR = r.YB;
    if (dati.Caselle[kChkTraveLong]) TraveLongitudinale(n, r);

    MisureDisegnoNodo m;
    if (dati.Caselle[kChkTraveOrto] && dati.Caselle[kChkTraveAnt]) {
        if (const std::optional<double> y0 = FondoSezione(n, r, kEstAnt)) {
            const double x0 = r.XR + r.W / 2 - n.Profili.Dimensioni[3].Larghezza / 2;
            m.Sezione = DisegnaProfilo(n.Profili, 3, x0, *y0);
            m.XSezione = x0;
            m.YSezione = *y0;
        }
    }
    // The rear extension is seen through the column's axis too: drawn where the front one does
    // not already cover it (a rear extension alone, or one of another size or level).
    if (dati.Caselle[kChkTraveOrto] && dati.Caselle[kChkTravePost]) {
        if (const std::optional<double> y0 = FondoSezione(n, r, kEstPost)) {
            const DimensioniProfilo& p4 = n.Profili.Dimensioni[4];
            const double x0 = r.XR + r.W / 2 - p4.Larghezza / 2;
            const DimensioniProfilo& p3 = n.Profili.Dimensioni[3];
            const bool coperta = m.Sezione && *y0 == m.YSezione && p4.Altezza == p3.Altezza &&
                                 p4.Larghezza == p3.Larghezza && p4.SpessoreAnima == p3.SpessoreAnima &&
                                 p4.SpessoreAla == p3.SpessoreAla && p4.RaggioRaccordo == p3.RaggioRaccordo;
            if (!coperta) {
                m.SezionePost = DisegnaProfilo(n.Profili, 4, x0, *y0);
                m.XSezionePost = x0;
                m.YSezionePost = *y0;
            }
        }
    }
    // The title above all that was drawn (members, names, break lines), never across it.
    m.YTitolo = std::max(y_titolo, cima_disegno + kDistanzaTitoloNodo);
    Scrivi(kTitoloNodo, x_titolo, m.YTitolo, 2);
    m.H = r.H, m.W = r.W, m.L = r.L, m.XR = r.XR, m.YR = r.YR;
    m.XMin = d.XMinDis, m.XMax = d.XMaxDis, m.YMin = -d.YMaxDis, m.YMax = -d.YMinDis;
    return m;
}

}  // namespace dunor
