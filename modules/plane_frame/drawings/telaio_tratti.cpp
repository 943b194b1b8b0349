#include "modules/plane_frame/drawings/telaio_tratti.h"

#include <cmath>
#include <cstdio>

#include "common/bars/quote.h"
#include "common/drawing/dxf.h"
#include "common/drawing/primitive.h"
#include "common/drawing/stato_disegno.h"
#include "common/stato_vista.h"
#include "runtime/numbers.h"

namespace dunor {

void ColoriTelaio(int schermo, int dxf) {
    ColoreDxfTelaio(dxf);
    ColoreSchermoTelaio(schermo);
}

void ColoreDxfTelaio(int dxf) {
    char c[16];
    std::snprintf(c, sizeof c, "%6d", dxf);
    Disegno.ColoreDXF = c;
}

void ColoreSchermoTelaio(int schermo) {
    Disegno.ColoreDis = schermo;
    Disegno.ColoreTesto = schermo;
}

void SegmentoTelaio(double x1, double y1, double x2, double y2) {
    auto& d = Disegno;
    d.UsaCoordAss = 0;
    d.X1 = x1;
    d.Y1 = y1;
    d.X2 = x2;
    d.Y2 = y2;
    Linea();
}

void TrattegiatoTelaio(double x1, double y1, double x2, double y2, double tratto, double spazio) {
    Disegno.UsaCoordAss = 0;
    LineaTratteggiata(x1, y1, x2, y2, tratto, spazio);
}

void TestoTelaio(const std::string& testo, double x, double y, double altezza, double angolo) {
    auto& d = Disegno;
    d.TestoDis = testo;
    d.XTesto = x;
    d.YTesto = y;
    d.AltezzaTesto = altezza;
    d.AngoloTesto = angolo;
    Testo();
}

int CaratteriTelaio(std::string_view testo) {
    int n = 0;
    for (const char c : testo)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
    return n;
}

void TestoCentratoTelaio(const std::string& testo, double x, double y, double altezza) {
    TestoTelaio(testo, x - altezza * 0.9 * CaratteriTelaio(testo) / 2, y, altezza);
}

void ArcoTelaio(double x, double y, double raggio, double inizio, double fine) {
    constexpr double k = 3.14159265358979323846 / 180;
    Arco(x, -y, raggio, Disegno.ColoreDis, inizio * k, fine * k);
    if (Disegno.EsportazioneDXF && !Disegno.DisegnoSuSchermo) ArcoDXF(x, -y, raggio, inizio, fine);
}

void PallinoTelaio(double x, double y) {
    auto& d = Disegno;
    Cerchio(x, -y, 1, 12);
    d.XPolilinea1 = x;
    d.YPolilinea1 = y + 0.5;
    d.XPolilinea2 = x;
    d.YPolilinea2 = y - 0.5;
    d.SpessorePolilinea = 1;
    if (d.EsportazioneDXF && !d.DisegnoSuSchermo) CerchioPienoDXF();
}

double EtichettaTelaio(const std::string& testo, double altezza, double angolo, std::string_view codice, double x,
                       double y) {
    PosizionaTestoQuota(testo, altezza, angolo, codice);
    const double xt = x + Vista.DXTesto;
    TestoTelaio(testo, xt, y + Vista.DYTesto, altezza, angolo);
    return xt;
}

void StaffaTelaio(double x, double y, double b, double h) {
    SegmentoTelaio(x, y, x + b, y);
    SegmentoTelaio(x + b, y, x + b, y + h);
    SegmentoTelaio(x + b, y + h, x, y + h);
    SegmentoTelaio(x, y + h, x, y);
    SegmentoTelaio(x + 1.5, y + h, x + 3.5, y + h - 2);
    SegmentoTelaio(x, y + h - 1.5, x + 2, y + h - 3.5);
}

int ContoSezioneTelaio(std::string_view s) {
    const auto due = [](std::string_view x) {
        int v = 0;
        for (std::size_t k = 0; k < 2 && k < x.size() && x[k] >= '0' && x[k] <= '9'; ++k) v = 10 * v + (x[k] - '0');
        return v;
    };
    int n = due(s);
    if (const auto piu = s.find('+'); piu != std::string_view::npos) n += due(s.substr(piu + 1));
    return n;
}

std::string InteroTesto(double v) { return rt::number_text(std::round(v)); }

}  // namespace dunor
