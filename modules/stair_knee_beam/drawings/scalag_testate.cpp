#include "modules/stair_knee_beam/drawings/scalag_testate.h"

#include <cmath>

#include "common/bar_areas/stringhe_ferri.h"
#include "common/drawing/stato_disegno.h"
#include "runtime/text.h"

namespace dunor {

using namespace tavola_sg;

namespace {

MisureTestataSG testata(const QuadroTavolaSG& q, const TestataTavolaSG& tb, const std::string& titolo, double x0,
                        double y0) {
    MisureTestataSG e;
    e.X0 = x0, e.Y0 = y0;
    const double B = q.B, H = q.H, Ht = tb.Ht, c = q.c, M = q.Mg;
    const double Lt = 2 * B + 2 * q.W + q.T;
    const double Rh = q.RaggioUncino, Tc = q.CodaUncino, Au = q.AncorUncino;

    // 1. Title.
    colori(12, "     1");
    testo(titolo, x0 + 30, y0 + 40, q.AltTitolo, 0);
    colori(3, "     2");

    // 2. Outline.
    e.TraGinocchi = tb.Abilitata && !tb.InAsse;
    if (e.TraGinocchi) {
        spezzata({{x0, y0}, {x0 + Lt, y0}, {x0 + Lt, y0 - H}, {x0 + Lt - B, y0 - H}, {x0 + Lt - B, y0 - Ht},
                  {x0 + B, y0 - Ht}, {x0 + B, y0 - H}, {x0, y0 - H}, {x0, y0}});
    } else {
        const double su = y0 + M / 2, giu = y0 - Ht - M / 2;
        linea(x0, giu, x0, su);
        rottura(x0, B, su);
        linea(x0 + B, y0, x0 + B, su);
        linea(x0 + B, y0, x0 + Lt - B, y0);
        linea(x0 + Lt - B, su, x0 + Lt - B, y0);
        rottura(x0 + Lt - B, B, su);
        linea(x0 + Lt, su, x0 + Lt, giu);
        rottura(x0 + Lt - B, B, giu);
        linea(x0 + Lt - B, giu, x0 + Lt - B, y0 - Ht);
        linea(x0 + Lt - B, y0 - Ht, x0 + B, y0 - Ht);
        linea(x0 + B, y0 - Ht, x0 + B, giu);
        rottura(x0, B, giu);
    }

    // 3. Bars in the section.
    colori(12, "     1");
    const double xa = x0 + c, xb = x0 + Lt - c;
    linea(xa, y0 - c, xb, y0 - c);
    linea(xa, y0 - Ht + c, xb, y0 - Ht + c);
    const int ns = ContaInizialeSG(tb.ArmParete);
    for (int i = 1; i <= ns; ++i) {
        const double y = y0 - c - (Ht - 2 * c) * i / (ns + 1);
        linea(xa, y, xb, y);
    }
    e.LineeParete = ns;
    for (const double x : {xa, xb}) {
        const bool sinistra = x == xa;
        linea(x, y0 - c, x, y0 - Ht + c);
        uncino(x, y0 - Ht + c + Rh, 0, -1, Rh, sinistra ? "A" : "B", Tc);
        uncino(x, y0 - c - Rh, 0, 1, Rh, sinistra ? "B" : "A", Tc);
    }

    // 4. Stirrups across the flights and the well.
    const long largo = ArrotondaSG(q.T + 2 * q.W), passo = ArrotondaSG(tb.Passo);
    const long n = passo > 0 ? largo / passo : 0;
    const double ps = passo > 0 ? tb.Passo : 0;
    const double resto = q.T + 2 * q.W - n * ps;
    for (long j = 0; j <= n; ++j) {
        const double x = x0 + B + resto / 2 + j * ps;
        linea(x, y0 - c, x, y0 - Ht + c);
    }
    const double x3 = x0 + B + resto / 2 + 2 * ps;
    e.NumStaffe = static_cast<int>(n) + 1;
    e.LunghezzaStaffa = 20 + 2 * (Ht + tb.Bt - 4 * c);
    const std::string staffa = "1" + std::string(rt::kDiameterSign) + std::to_string(DiametroTestoSG(tb.Staffe));
    e.Peso += PesoFerri(staffa, e.LunghezzaStaffa, e.NumStaffe);

    // 5. Labels of the stirrups and of the side bars (the leader's line and text even without
    // side bars).
    colori(7, "     8");
    linea(x3, y0 - c - 8, x3 + 10, y0 + 20);
    linea(x3 + 10, y0 + 20, x3 + 75, y0 + 20);
    testo("St." + (tb.Staffe.size() > 7 ? tb.Staffe.substr(7) : std::string()), x3 + 12, y0 + 23, q.AltQuote, 0);
    const double xp = x3 + 4.5 * ps;
    for (int i = 1; i <= ns; ++i) linea(xp, y0 - c - (Ht - 2 * c) * i / (ns + 1), xp + 15, y0 + 15);
    linea(xp + 15, y0 + 15, xp + 55, y0 + 15);
    testo(tb.ArmParete, xp + 17, y0 + 18, q.AltQuote, 0);

    // 6. The developed bars, their legs and hooks written and summed.
    colori(12, "     1");
    const double yb = y0 - Ht - 50, xm = (xa + xb) / 2;
    const auto etichette = [&](const std::string& barra, double y, double lunghezza) {
        testo_ancorato(barra, xm, y + 2, q.AltTesto, 0, "Q_AC");
        testo_ancorato("L=" + std::to_string(ArrotondaSG(lunghezza)), xm, y, q.AltTesto, 0, "Q_BC");
    };
    {
        const double gamba = Ht - 2 * c - Rh;
        linea(xa, yb, xa, yb - gamba);
        uncino(xa, yb - gamba, 0, -1, Rh, "A", Tc);
        double l = quota_testo(q, gamba, xa, yb, 90, "Q_AS");
        l += cifra_uncino(q, xa, yb - gamba, 0, -1, Rh, "A", PostoCifraUncino::Dentro);
        linea(xa, yb, xb, yb);
        l += quota_testo(q, xb - xa, xa, yb, 0, "Q_AD");
        linea(xb, yb - gamba, xb, yb);
        uncino(xb, yb - gamba, 0, -1, Rh, "B", Tc);
        l += quota_testo(q, gamba, xb, yb, 270, "Q_AD");
        l += cifra_uncino(q, xb, yb - gamba, 0, -1, Rh, "B", PostoCifraUncino::Dentro);
        e.LunghezzaSup = l;
        etichette(tb.ArmSup, yb, e.LunghezzaSup);
        e.Peso += PesoFerri(tb.ArmSup, e.LunghezzaSup);
    }
    {
        const double y = yb - 1.5 * Ht;
        linea(xa, y, xa + Au, y + Au);
        double l = quota_testo(q, Au, xa, y, 45, "Q_AD");
        linea(xa, y, xb, y);
        l += quota_testo(q, xb - xa, xa, y, 0, "Q_BD");
        linea(xb + Au, y + Au, xb, y);
        l += quota_testo(q, Au, xb + Au, y + Au, 45, "Q_BS");
        e.LunghezzaParete = l;
        etichette(tb.ArmParete, y, e.LunghezzaParete);
        e.Peso += PesoFerri(std::to_string(2 * ns) + DalSegnoSG(tb.ArmParete), e.LunghezzaParete);
    }
    {
        const double y = yb - 3 * Ht, gamba = Ht - 2 * c - Rh;
        linea(xa, y, xb, y);
        double l = quota_testo(q, xb - xa, xa, y, 0, "Q_BD");
        linea(xa, y, xa, y + gamba);
        uncino(xa, y + gamba, 0, 1, Rh, "B", Tc);
        l += quota_testo(q, gamba, xa, y, 90, "Q_AD");
        l += cifra_uncino(q, xa, y + gamba, 0, 1, Rh, "B", PostoCifraUncino::Dentro);
        linea(xb, y, xb, y + gamba);
        uncino(xb, y + gamba, 0, 1, Rh, "A", Tc);
        l += quota_testo(q, gamba, xb, y, 270, "Q_AS");
        l += cifra_uncino(q, xb, y + gamba, 0, 1, Rh, "A", PostoCifraUncino::Dentro);
        e.LunghezzaInf = l;
        etichette(tb.ArmInf, y, e.LunghezzaInf);
        e.Peso += PesoFerri(tb.ArmInf, e.LunghezzaInf);
    }
    return e;
}

}  // namespace

MisureTestateSG TraviTestataSG(platform::Surface& target, const QuadroTavolaSG& q) {
    Disegno.PicDisegno = &target;
    MisureTestateSG e;
    const double x0 = q.x0 + q.L + q.Sdx + 150;
    const double y0 = q.y0 - q.DistanzaSezAA - 350 - (q.D < 0 ? 150 : 0);
    const double Lt = 2 * q.B + 2 * q.W + q.T;
    e.Sx = testata(q, q.TestataSx, "Trave Testata Riposo", x0, y0);
    e.Dx = testata(q, q.TestataDx, "Trave Testata Arrivo", x0 + Lt + 50, y0);
    e.Peso = e.Sx.Peso + e.Dx.Peso;
    return e;
}

}  // namespace dunor
