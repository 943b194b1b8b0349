#include "common/cantilevers/tavola/pezzi_tavola_sbalzi.h"

#include <algorithm>

#include "common/drawing/primitive.h"
#include "common/drawing/stato_disegno.h"
#include "runtime/text.h"

namespace dunor {

std::vector<int> RigheFerriTipo(const StatoArmature& a, std::initializer_list<std::string_view> tipi) {
    std::vector<int> righe;
    const FerriLongTab& f = a.Ferri;
    for (int j = 1; j <= std::min(a.NumFerri, f.Capacita()); ++j) {
        const std::string tipo = rt::trim(f.TipoFerro(j).str());
        if (std::find(tipi.begin(), tipi.end(), tipo) != tipi.end()) righe.push_back(j);
    }
    return righe;
}

void AvviaTavolaSbalzi(double XMin, double XMax, double YMin, double YMax) {
    auto& g = Disegno;
    g.ColoreTesto = 2;
    g.UsaCoordAss = 0;
    g.XMinDis = XMin, g.XMaxDis = XMax, g.YMinDis = YMin, g.YMaxDis = YMax;
}

void ColoreTavolaSbalzi(int dis, const char* dxf) {
    Disegno.ColoreDis = dis;
    Disegno.ColoreDXF = dxf;
}

void LineaTavolaSbalzi(double x1, double y1, double x2, double y2) {
    auto& g = Disegno;
    g.UsaCoordAss = 0;
    g.X1 = x1, g.Y1 = y1, g.X2 = x2, g.Y2 = y2;
    Linea();
}

void TestoTavolaSbalzi(const std::string& s, double x, double y, double h, double angolo) {
    auto& g = Disegno;
    g.TestoDis = s;
    g.XTesto = x, g.YTesto = y;
    g.AltezzaTesto = h;
    g.AngoloTesto = angolo;
    Testo();
}

}  // namespace dunor
