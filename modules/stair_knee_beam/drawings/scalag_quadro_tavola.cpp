#include "modules/stair_knee_beam/drawings/scalag_quadro_tavola.h"

#include <algorithm>
#include <cmath>

#include "common/bars/quote.h"
#include "common/drawing/dxf.h"
#include "common/drawing/pezzi_scala.h"
#include "common/drawing/primitive.h"
#include "common/drawing/stato_disegno.h"
#include "common/drawing/testo_vettoriale.h"
#include "common/stato_vista.h"
#include "modules/stair_knee_beam/analysis/scalag_geometria.h"
#include "runtime/numbers.h"
#include "runtime/text.h"

namespace dunor {

int ContaInizialeSG(std::string_view testo) {
    std::size_t i = 0;
    while (i < testo.size() && testo[i] == ' ') ++i;
    const std::size_t a = i;
    while (i < testo.size() && testo[i] >= '0' && testo[i] <= '9') ++i;
    return i == a ? 0 : std::stoi(std::string(testo.substr(a, i - a)));
}

int DiametroTestoSG(std::string_view testo) {
    const std::size_t p = testo.find(rt::kDiameterSign);
    if (p == std::string_view::npos) return ContaInizialeSG(testo);
    return ContaInizialeSG(testo.substr(p + rt::kDiameterSign.size()));
}

double PassoTestoSG(std::string_view testo) {
    const std::size_t p = testo.find('/');
    return p == std::string_view::npos ? 0 : ContaInizialeSG(testo.substr(p + 1));
}

std::string DalSegnoSG(std::string_view testo) {
    const std::size_t p = testo.find(rt::kDiameterSign);
    return p == std::string_view::npos ? std::string() : std::string(testo.substr(p));
}

int CaratteriSG(std::string_view testo) {
    int n = 0;
    for (const char ch : testo)
        if ((static_cast<unsigned char>(ch) & 0xC0) != 0x80) ++n;
    return n;
}

long ArrotondaSG(double v) { return std::isfinite(v) ? std::lround(std::nearbyint(v)) : 0; }

QuadroTavolaSG QuadroTavolaSGDa(const DatiScalaG& d, const RisultatiScalaG& r, const StringheFerriSG* sf) {
    QuadroTavolaSG q;
    const ScalaGCalcolo& k = r.Calcolo;
    const ProgettoScalaG& p = r.Progetto;
    const BarreGinocchioScalaG& b = p.Flessione.Barre;
    const GeometriaScalaG g = CalcolaGeometriaScalaG(d);
    q.L = k.LuceComplessiva;
    q.Ssx = k.LuceSbalzoSx, q.Sdx = k.LuceSbalzoDx;
    q.Psx = d.LarghezzaPilastroSx, q.Pdx = d.LarghezzaPilastroDx;
    q.eSx = k.FiloEsternoSx, q.iSx = k.FiloInternoSx, q.iDx = k.FiloInternoDx, q.eDx = k.FiloEsternoDx;
    q.LPsx = k.LucePianerottoloSx, q.LR = k.LuceRampa, q.LPdx = k.LucePianerottoloDx;
    q.SpSx = std::max(q.Ssx, q.Psx / 2), q.SpDx = std::max(q.Sdx, q.Pdx / 2);
    q.D = d.DislivelloPianerottoli;
    q.alfa = b.AngoloRampa != 0 ? b.AngoloRampa : g.AngoloRampa;
    q.beta = (M_PI - q.alfa) / 2;
    q.H = d.AltezzaTraveGinocchio, q.B = d.BaseTraveGinocchio;
    q.c = d.Copriferro;
    q.DA = b.DistanzaArmature > 0 ? b.DistanzaArmature : q.H - 2 * q.c;
    q.m = g.AscissaIntradossoSx;

    q.W = d.LarghezzaRampa, q.T = d.LarghezzaTrombino, q.s = d.SpessoreSolettaRampa;
    q.alz = d.AlzataGradino, q.P = d.PedataGradino, q.Sf = d.SfalsamentoRampe;
    q.N = static_cast<int>(std::lround(d.NumGradini));
    q.hp = d.AltezzaPianerottolo, q.ss = d.SpessoreSoletta, q.bt = d.LarghezzaTravetto, q.it = d.InterasseTravetti;
    q.Lpig = q.it - q.bt;
    q.ALL = d.SolaioAlleggerito;
    const auto testata = [&](const TestataScalaG& t, double Bt, double Ht, bool abilitata, int pos) {
        TestataTavolaSG x;
        x.Bt = Bt, x.Ht = Ht;
        x.ArmSup = t.ArmSup, x.ArmInf = t.ArmInf, x.ArmParete = t.ArmParete, x.Staffe = t.Staffe;
        x.Passo = t.PassoStaffe;
        x.Abilitata = abilitata;
        x.InAsse = abilitata && pos == 1;
        return x;
    };
    q.TestataSx = testata(p.TestataSx, d.BaseTraveTestataSx, d.AltezzaTraveTestataSx, p.Opzioni.PosTestSxAbilitata,
                          p.Opzioni.PosizioneTestataSx);
    q.TestataDx = testata(p.TestataDx, d.BaseTraveTestataDx, d.AltezzaTraveTestataDx, p.Opzioni.PosTestDxAbilitata,
                          p.Opzioni.PosizioneTestataDx);

    q.g1s = b.AscissaGinocchioSx1, q.g2s = b.AscissaGinocchioSx2;
    q.g1d = b.AscissaGinocchioDx1, q.g2d = b.AscissaGinocchioDx2;
    q.xis = b.AscissaIncrocioSx, q.xid = b.AscissaIncrocioDx;
    q.fi = p.Flessione.InizioFerSag, q.ff = p.Flessione.FineFerSag;
    if (sf) {
        q.ArmFerInfAppS = sf->ArmFerInfAppS, q.ArmFerMolS = sf->ArmFerMolS;
        q.ArmFerInfAppD = sf->ArmFerInfAppD, q.ArmFerMolD = sf->ArmFerMolD;
        q.ArmFeParGin = sf->ArmFeParGin, q.ArmFeParGinS = sf->ArmFeParGinS, q.ArmFeParGinD = sf->ArmFeParGinD;
    } else {
        q.ArmFerInfAppS = b.ArmFerInfAppS, q.ArmFerMolS = b.ArmFerMolS;
        q.ArmFerInfAppD = b.ArmFerInfAppD, q.ArmFerMolD = b.ArmFerMolD;
        q.ArmFeParGin = p.Staffe.ArmFeParGin, q.ArmFeParGinS = p.Staffe.ArmFeParGinS;
        q.ArmFeParGinD = p.Staffe.ArmFeParGinD;
    }
    q.StaffeGinocchio = p.Staffe.StaffeGinocchio;
    q.FerriGradino = p.Gradino.ArmGradino, q.StaffeGradini = p.Gradino.StaffeGradino;
    q.ArmRipartizione = p.Ripartizione.ArmRipartizione;
    q.PassoFerriPianerottolo = p.Ripartizione.PassoRipartitori;
    q.ArmInfPianerottolo = p.Pianerottolo.ArmInfPianerottolo;
    q.ArmPiegatiPianerottolo = p.Pianerottolo.ArmPiegatiPianerottolo;
    return q;
}

namespace tavola_sg {

void colori(int schermo, const char* dxf) {
    Disegno.ColoreDis = schermo;
    Disegno.ColoreDXF = dxf;
}

void linea(double x1, double y1, double x2, double y2, double larghezza) {
    auto& d = Disegno;
    d.X1 = x1, d.Y1 = y1, d.X2 = x2, d.Y2 = y2;
    Linea(larghezza);
}

void linea_ass(double x1, double y1, double x2, double y2, double larghezza) {
    auto& d = Disegno;
    d.UsaCoordAss = 1;
    d.X1Ass = x1, d.Y1Ass = y1, d.X2Ass = x2, d.Y2Ass = y2;
    Linea(larghezza);
    d.UsaCoordAss = 0;
}

void spezzata(std::initializer_list<std::pair<double, double>> punti, double larghezza) {
    const auto* a = punti.begin();
    for (const auto* b = a + 1; a != punti.end() && b != punti.end(); a = b, ++b)
        linea(a->first, a->second, b->first, b->second, larghezza);
}

void testo(const std::string& t, double x, double y, double altezza, double angolo) {
    auto& d = Disegno;
    d.TestoDis = t;
    d.XTesto = x, d.YTesto = y;
    d.AltezzaTesto = altezza;
    d.AngoloTesto = angolo;
    Testo();
}

void testo_ancorato(const std::string& t, double x, double y, double altezza, double angolo, std::string_view codice) {
    PosizionaTestoQuota(t, altezza, angolo, codice);
    testo(t, x + Vista.DXTesto, y + Vista.DYTesto, altezza, angolo);
}

long quota_testo(const QuadroTavolaSG& q, double lunghezza, double x, double y, double angolo, std::string_view codice) {
    const long v = ArrotondaSG(lunghezza);
    testo_ancorato(std::to_string(v), x, y, q.AltQuote, angolo, codice);
    return v;
}

void uncino(double x, double y, double dx, double dy, double raggio, std::string_view lato, double coda) {
    const double n = std::hypot(dx, dy);
    if (!(n > 0) || !(raggio > 0)) return;
    const int colore = Disegno.ColoreDis;
    DisegnaUncino(x - dx / n, y - dy / n, x, y, raggio, lato, coda);
    Disegno.ColoreDis = colore;
}

long cifra_uncino(const QuadroTavolaSG& q, double x, double y, double dx, double dy, double raggio,
                  std::string_view lato, PostoCifraUncino posto) {
    const long v = ArrotondaSG(q.LunghezzaUncino);
    const std::string s = std::to_string(v);
    const double n = std::hypot(dx, dy), r = raggio > 0 ? raggio : 0;
    const double ux = n > 0 ? dx / n : 1, uy = n > 0 ? dy / n : 0, verso = lato == "B" ? -1 : 1;
    const double nx = -uy * verso, ny = ux * verso;  // towards the side the hook turns to
    const double h = q.AltQuote, g = h / 3;
    const MisuraTesto m = MisuraTestoVettoriale(s, h);
    const double w = m.lunghezza, a = m.alto - m.basso;
    // The figure's box, a third of its height clear of the bar, across and along the leg.
    const double largo = std::fabs(nx) * w + std::fabs(ny) * a, lungo = std::fabs(ux) * w + std::fabs(uy) * a;
    double px = 0, py = 0;
    switch (posto) {
        case PostoCifraUncino::Oltre: {
            const double d = r + g + lungo / 2;
            px = x + nx * r + ux * d, py = y + ny * r + uy * d;
            break;
        }
        case PostoCifraUncino::Accanto:
            px = x - nx * (g + largo / 2) - ux * lungo / 2, py = y - ny * (g + largo / 2) - uy * lungo / 2;
            break;
        case PostoCifraUncino::Dentro:
            px = x + nx * (2 * r + g + largo / 2) - ux * lungo / 2, py = y + ny * (2 * r + g + largo / 2) - uy * lungo / 2;
            break;
    }
    testo(s, px - w / 2, py - (m.basso + m.alto) / 2, h, 0);
    return v;
}

void punto(double x, double y, double r) {
    platform::Surface* pic = Disegno.PicDisegno;
    if (pic) {
        pic->set_fill_style(platform::FillStyle::Solid);
        pic->set_fill_color(platform::qb_color(12));
    }
    PuntoPieno(x, y, r, 12);
    if (pic) pic->set_fill_style(platform::FillStyle::Transparent);
}

void cerchio(double x, double y, double r) {
    // Two half arcs: an outline, never filled when the display list is replayed.
    auto& d = Disegno;
    Arco(x, -y, r, d.ColoreDis, 0, M_PI);
    Arco(x, -y, r, d.ColoreDis, M_PI, 2 * M_PI - 1e-9);
    if (d.EsportazioneDXF && !d.DisegnoSuSchermo) {
        ArcoDXF(x, -y, r, 0, 180);
        ArcoDXF(x, -y, r, 180, 360);
    }
}

void rottura(double xf, double w, double y) {
    auto& d = Disegno;
    const int schermo = d.ColoreDis;
    const std::string dxf = d.ColoreDXF;
    colori(7, "     8");
    for (const TrattoProfilo& t : LineaInterruzione(xf, y, w)) linea_ass(t.x1, t.y1, t.x2, t.y2);
    d.ColoreDis = schermo;
    d.ColoreDXF = dxf;
}

void tratti(const std::vector<TrattoProfilo>& t) { DisegnaTratti(t); }

}  // namespace tavola_sg

}  // namespace dunor
