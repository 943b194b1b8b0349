#include "modules/stair_knee_beam/report/scalag_tabelle_geometria.h"

#include <cmath>
#include <vector>

#include "common/report/relazione_scala.h"
#include "runtime/format.h"

namespace dunor {

namespace {

int lunghezza(const std::string& s) { return static_cast<int>(s.size()); }
std::string nome(const char* n, int lead) { return "{\\f1\\fs16\\b " + std::string(n) + "}" + std::to_string(lead); }
std::string valore(const std::string& v, int lead) { return "{\\f1\\fs18 " + v + "}" + std::to_string(lead); }
const char* const kUnitaInerzia = "{\\f1\\fs16 [cm\\up5\\fs12 4\\fs16\\dn0 ]}";

}  // namespace

double InerziaTabellaSG(double b, double h) { return 100000000.0 * (b / 100) * std::pow(h / 100, 3) / 12; }

TableCells TabellaGeometriaScalaSG(const GeometriaRelazioneSG& g) {
    struct Riga {
        const char* nome;
        double luce, altezza, inerzia;
    };
    const double Ig = 100000000.0 * g.InerziaGinocchio;
    std::vector<Riga> righe;
    if (g.LuceSbalzoSx > 0) righe.push_back({"Sbalzo sx", g.LuceSbalzoSx, g.AltezzaPianerottolo, Ig});
    if (g.LucePianerottoloSx > 0) righe.push_back({"Pianerottolo sx", g.LucePianerottoloSx, g.AltezzaPianerottolo, Ig});
    righe.push_back({"Rampa", g.LuceRampa, g.SpessoreSolettaRampa, InerziaTabellaSG(g.LarghezzaRampa, g.SpessoreSolettaRampa)});
    if (g.LucePianerottoloDx > 0) righe.push_back({"Pianerottolo dx", g.LucePianerottoloDx, g.AltezzaPianerottolo, Ig});
    if (g.LuceSbalzoDx > 0) righe.push_back({"Sbalzo dx", g.LuceSbalzoDx, g.AltezzaPianerottolo, Ig});
    TableCells T(4, 2 + static_cast<int>(righe.size()));
    T(1, 1) = "{\\f1\\fs16\\b0\\i Tratto}21", T(2, 1) = "{\\f1\\fs16 Luce}17", T(3, 1) = "{\\f1\\fs16 Altezza}14";
    T(4, 1) = "{\\f1\\fs16 Inerzia}14";
    T(1, 2) = "\r", T(2, 2) = "{\\f1\\fs16 [cm]}17", T(3, 2) = "{\\f1\\fs16 [cm]}16", T(4, 2) = std::string(kUnitaInerzia) + "16";
    int r = 2;
    for (const Riga& q : righe) {
        ++r;
        const std::string L = DatoScala(q.luce, 0), H = DatoScala(q.altezza, 1), I = rt::format_number(q.inerzia, "0");
        T(1, r) = nome(q.nome, 2);
        T(2, r) = valore(L, 18 - (lunghezza(L) + 1) % 3);
        T(3, r) = valore(H, 17 - lunghezza(H) % 3);
        T(4, r) = valore(I, 16 - lunghezza(I) % 4);
    }
    return T;
}

TableCells TabellaGeometriaGinocchioSG(const GeometriaRelazioneSG& g) {
    struct Riga {
        const char* nome;
        double luce;
    };
    std::vector<Riga> righe;
    if (g.LucePianerottoloSx + g.LuceSbalzoSx > 0) righe.push_back({"Pianerottolo sx", g.LucePianerottoloSx + g.LuceSbalzoSx});
    righe.push_back({"Campata", g.LuceRampa});
    if (g.LucePianerottoloDx + g.LuceSbalzoDx > 0) righe.push_back({"Pianerottolo dx", g.LucePianerottoloDx + g.LuceSbalzoDx});
    TableCells T(4, 2 + static_cast<int>(righe.size()));
    T(1, 1) = "{\\f1\\fs16\\b0\\i Tratto}20", T(2, 1) = "{\\f1\\fs16 Luce}17", T(3, 1) = "{\\f1\\fs16 Altezza}15";
    T(4, 1) = "{\\f1\\fs16 Inerzia}15";
    T(1, 2) = "\r", T(2, 2) = "{\\f1\\fs16 [cm]}17", T(3, 2) = "{\\f1\\fs16 [cm]}17", T(4, 2) = std::string(kUnitaInerzia) + "16";
    const std::string H = DatoScala(g.AltezzaTraveGinocchio, 1);
    const std::string I = rt::format_number(InerziaTabellaSG(g.BaseTraveGinocchio, g.AltezzaTraveGinocchio), "0");
    int r = 2;
    for (const Riga& q : righe) {
        ++r;
        const std::string L = DatoScala(q.luce, 0);
        T(1, r) = nome(q.nome, 2);
        T(2, r) = valore(L, 18 - (lunghezza(L) + 1) % 3);
        T(3, r) = valore(H, 18 - lunghezza(H) % 3);
        T(4, r) = valore(I, 16 - lunghezza(I) % 4);
    }
    return T;
}

TableCells TabellaGeometriaTestateSG(const GeometriaRelazioneSG& g) {
    TableCells T(5, 4);
    T(1, 1) = "{\\f1\\fs16\\b0\\i Tratto}21", T(2, 1) = "{\\f1\\fs16 Luce}12", T(3, 1) = "{\\f1\\fs16 Base}12";
    T(4, 1) = "{\\f1\\fs16 Altezza}10", T(5, 1) = "{\\f1\\fs16 Inerzia}9";
    T(1, 2) = "\r";
    for (int c = 2; c <= 4; ++c) T(c, 2) = "{\\f1\\fs16 [cm]}12";
    T(5, 2) = std::string(kUnitaInerzia) + "11";
    const double luce = g.LarghezzaTrombino + g.BaseTraveGinocchio + 2 * g.LarghezzaRampa;
    const auto riga = [&](int r, const char* n, double b, double h) {
        const auto v = [&](double x) {
            const std::string s = DatoScala(x, 0);
            return valore(s, 13 - (lunghezza(s) + 1) % 3);
        };
        const std::string I = rt::format_number(InerziaTabellaSG(b, h), "0");
        T(1, r) = nome(n, 1);
        T(2, r) = v(luce), T(3, r) = v(b), T(4, r) = v(h);
        T(5, r) = valore(I, 11 - lunghezza(I) % 4);
    };
    riga(3, "Testata sx", g.BaseTraveTestataSx, g.AltezzaTraveTestataSx);
    riga(4, "Testata dx", g.BaseTraveTestataDx, g.AltezzaTraveTestataDx);
    return T;
}

}  // namespace dunor
