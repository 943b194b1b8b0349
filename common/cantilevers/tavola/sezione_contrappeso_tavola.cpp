#include "common/cantilevers/tavola/sezione_contrappeso_tavola.h"

#include <algorithm>
#include <cmath>

#include "common/bars/elementi_sezione.h"
#include "common/cantilevers/tavola/pezzi_tavola_sbalzi.h"
#include "common/bars/quote.h"
#include "common/drawing/primitive.h"
#include "common/drawing/stato_disegno.h"
#include "runtime/errors.h"
#include "runtime/format.h"
#include "runtime/numbers.h"
#include "runtime/text.h"

namespace dunor {

namespace {

constexpr const char* kTag = "SezCtr ";

// A cut end: dash-dot upwards from y1 while it stays below y2: a gap, a dot, a gap, a dash.
void taglio(double x, double y1, double y2, double passo) {
    if (!(passo > 0) || !std::isfinite(y1) || !std::isfinite(y2))
        throw rt::Error(rt::kInvalidCall, "the dash-dot step cannot advance");
    for (double y = y1; y < y2;) {
        y += passo;
        if (y >= y2) break;
        LineaTavolaSbalzi(x, y, x, y);
        y += passo;
        if (y >= y2) break;
        LineaTavolaSbalzi(x, y, x, std::min(y + passo, y2));
        y += passo;
    }
}

}  // namespace

MisureSezioneContrappeso DisegnaSezioneContrappeso(const SezioneContrappesoTavola& s) {
    auto& d = Disegno;
    const double x0 = s.X0, y0 = s.Y0, B = s.Base, H = s.Altezza, k = s.Scala;
    const double c = s.Copriferro * k;
    MisureSezioneContrappeso m;
    // The blocks beside the member, their hatching every 6 from their top down.
    for (double y = y0 + s.AltezzaBlocchi; y >= y0 + 1; y -= 6) {
        LineaTavolaSbalzi(x0 - 50, y, x0, y);
        LineaTavolaSbalzi(x0 + B, y, x0 + B + 50, y);
        ++m.LineeBlocchi;
    }
    LineaTavolaSbalzi(x0, y0, x0, y0 + H - s.SpessoreSoletta);
    LineaTavolaSbalzi(x0 + B, y0, x0 + B, y0 + H - s.SpessoreSoletta);
    LineaTavolaSbalzi(x0 - 50, y0, x0 + B + 50, y0);
    LineaTavolaSbalzi(x0 - 50, y0 + H, x0 + B + 50, y0 + H);
    d.ColoreDis = 3;
    taglio(x0 - 50, y0 - 10, y0 + H + 5, 3);
    taglio(x0 + B + 50, y0 - 10, y0 + H + 5, 3);
    TestoTavolaSbalzi(s.Titolo, x0 + 40, y0 + H + 40, s.AltTitolo, 0);
    // The member's own sizes, whatever the scale it is drawn at (the depth to the hundredth).
    DisegnaQuota(x0, y0, x0 + B, y0, -20, 5, "Q_BC", rt::trim(rt::str(rt::cint(B / k))));
    DisegnaQuota(x0 - 50, y0, x0 - 50, y0 + H, 20, 5, "Q_AC", rt::number_text(std::round(100 * H / k) / 100));

    // The stirrup, its bend at the top left, and the bars' dots.
    DisegnoSezione g;
    const auto tratto = [&](double x1, double y1, double x2, double y2) {
        g.elementi.push_back({TrattoSezione{x1, y1, x2, y2, StratoSezione::Staffa}, 7, kTag});
    };
    const double r = s.RaggioPiega * k;
    tratto(x0 + c, y0 + c, x0 + c, y0 + H - c - r);
    tratto(x0 + c + r, y0 + H - c, x0 + B - c, y0 + H - c);
    tratto(x0 + B - c, y0 + H - c, x0 + B - c, y0 + c);
    tratto(x0 + B - c, y0 + c, x0 + c, y0 + c);
    ChiusuraAngolo(g, 135, x0 + c + r, y0 + H - c - r, r, s.Uncino * k, 7, kTag);
    const auto strato = [&](int n, double y) {
        std::vector<std::pair<double, double>> v;
        const int conti = std::max(n, 2);
        const double passo = (B - 2 * c - 2 * k) / (conti - 1);
        for (int j = 0; j < std::max(n, 0); ++j) {
            v.emplace_back(x0 + c + k + j * passo, y);
            g.elementi.push_back({PuntoSezione{v.back().first, y, k}, 8, kTag});
        }
        return v;
    };
    m.FerriInf = strato(s.NumFerriInf, y0 + c + k);
    m.FerriSup = strato(s.NumFerriSup, y0 + H - c - k);
    if (d.PicDisegno) DisegnaSezione(*d.PicDisegno, g);

    // The leaders, their underlines and the layers' texts.
    d.ColoreDis = 8;
    d.ColoreDXF = "     8";
    const auto richiamo = [&](const std::vector<std::pair<double, double>>& ferri, double xe, double ye,
                              const std::string& t) {
        for (const auto& [x, y] : ferri) LineaTavolaSbalzi(x, y, xe, ye);
        LineaTavolaSbalzi(xe, ye, xe + 0.9 * s.AltTesto * static_cast<double>(rt::len(t)), ye);
        TestoTavolaSbalzi(t, xe + 2, ye + 2, s.AltTesto, 0);
    };
    richiamo(m.FerriInf, x0 + B + 10, y0 - 20, s.TestoFerriInf);
    richiamo(m.FerriSup, x0 + B + 10, y0 + H + 10, s.TestoFerriSup);
    d.ColoreDis = 5;
    d.ColoreDXF = "     2";
    return m;
}

MisureStaffaContrappeso DisegnaStaffaContrappeso(const SezioneContrappesoTavola& s, double x0, double y0) {
    auto& d = Disegno;
    const double k = s.Scala, B = s.Base, H = s.Altezza;
    const double c = s.Copriferro * k, r = s.RaggioPiega * k, hk = s.Uncino * k;
    const double yt = y0 + H - 2 * c - r;
    const double X = x0 + B - 2 * c, Y = y0;
    MisureStaffaContrappeso m;
    m.Lati = {{{x0, y0}, {x0, yt}}, {{x0 + r, yt + r}, {X, yt + r}}, {{X, yt + r}, {X, Y}}, {{X, Y}, {x0, y0}}};
    // The stirrup's one length: the block's, as the editor shows it and the bill weighs it.
    m.LunghezzaSviluppata = std::lround(s.LunghezzaStaffa);
    m.TestoLT = "LT=" + rt::format_number(s.LunghezzaStaffa, "0");
    m.Larghezza = rt::str(rt::cint(B / k - 2 * s.Copriferro));
    m.Altezza = rt::str(rt::cint(H / k - 2 * s.Copriferro));
    DisegnoSezione g;
    for (const auto& [a, b] : m.Lati)
        g.elementi.push_back({TrattoSezione{a.first, a.second, b.first, b.second, StratoSezione::Staffa}, 2, kTag});
    ChiusuraAngolo(g, 135, x0 + r, yt, r, hk, 8, kTag);
    if (d.PicDisegno) DisegnaSezione(*d.PicDisegno, g);
    d.ColoreDis = 12;
    d.ColoreTesto = 0;
    TestoTavolaSbalzi("St. " + s.TestoStaffe, x0 - 20, yt + 15, s.AltQuote, 0);
    TestoTavolaSbalzi(m.TestoLT, x0 + (B - 2 * c) / 2 - 23, y0 - 25, s.AltQuote, 0);
    TestoTavolaSbalzi(m.Larghezza, X - 10, Y - 10, s.AltQuote, 0);
    TestoTavolaSbalzi(m.Altezza, X + 4, Y + 10, s.AltQuote, 270);
    return m;
}

}  // namespace dunor
