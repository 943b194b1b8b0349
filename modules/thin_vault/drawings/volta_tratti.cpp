#include "modules/thin_vault/drawings/volta_tratti.h"

#include <cstdio>

#include "common/drawing/dxf.h"
#include "common/drawing/primitive.h"
#include "common/drawing/stato_disegno.h"
#include "common/drawing/tavola_trave.h"

namespace dunor::volta {

void colore(int dis, int dxf) {
    char t[16];
    std::snprintf(t, sizeof t, "%6d", dxf);
    Disegno.ColoreDis = dis;
    Disegno.ColoreDXF = t;
}

void linea(double x1, double y1, double x2, double y2) { LineaTavola(x1, y1, x2, y2); }

void tratteggio(double x1, double y1, double x2, double y2, double tratto, double spazio) {
    Disegno.UsaCoordAss = 0;
    LineaTratteggiata(x1, y1, x2, y2, tratto, spazio);
}

void testo(const std::string& s, double x, double y, double h, double angolo) {
    auto& d = Disegno;
    d.TestoDis = s;
    d.XTesto = x, d.YTesto = y;
    d.AltezzaTesto = h;
    d.AngoloTesto = angolo;
    Testo();
}

int Caratteri(const std::string& s) {
    int n = 0;
    for (unsigned char ch : s)
        if ((ch & 0xC0) != 0x80) ++n;
    return n;
}

double XCentrato(const std::string& s, double sinistra, double larghezza, double h) {
    return sinistra + larghezza / 2 - h * 0.88 * Caratteri(s) / 2;
}

void punto(double x, double y, double r) {
    auto& d = Disegno;
    Cerchio(x, -y, r, 12);
    d.XPolilinea1 = d.XPolilinea2 = x;
    d.YPolilinea1 = y - r / 2;
    d.YPolilinea2 = y + r / 2;
    d.SpessorePolilinea = r;
    if (d.EsportazioneDXF && !d.DisegnoSuSchermo) CerchioPienoDXF();
}

}  // namespace dunor::volta
