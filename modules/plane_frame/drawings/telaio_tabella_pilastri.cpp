#include "modules/plane_frame/drawings/telaio_tabella_pilastri.h"

#include <algorithm>
#include <cmath>

#include "modules/plane_frame/drawings/telaio_pilastrata.h"
#include "modules/plane_frame/drawings/telaio_tratti.h"

namespace dunor {

MisureTabellaPilastri MisureTabella(const GeometriaTelaioCm& g) {
    double Hmax = 0, Bmax = 0;
    for (int i = 1; i <= g.NumImpalcati; ++i)
        for (int n = 1; n <= g.NumPilastri; ++n) {
            Hmax = std::max(Hmax, std::abs(g.AltezzaRitto[static_cast<std::size_t>(i)][static_cast<std::size_t>(n)]));
            Bmax = std::max(Bmax, std::abs(g.BaseRitto[static_cast<std::size_t>(i)][static_cast<std::size_t>(n)]));
        }
    MisureTabellaPilastri m;
    m.Riga = std::max(Hmax + 20, 110.0);
    m.Colonna = std::max(Hmax > Bmax ? 2 * Bmax + 140 : Bmax + 220, 220.0);
    return m;
}

std::vector<std::string> RigheEtichetta(const FoglioTelaio& f, const VocePilastrata& v) {
    std::vector<std::string> righe;
    for (std::size_t k = 0; k < v.Linee.size(); k += 2) {
        std::string s = NomeLinea(f.Nomi, v.Linee[k]);
        if (k + 1 < v.Linee.size()) s += " - " + NomeLinea(f.Nomi, v.Linee[k + 1]);
        righe.push_back(s);
    }
    return righe;
}

void DisegnaTabellaPilastri(const FoglioTelaio& f, const std::vector<VocePilastrata>& voci, double xs, double yt) {
    const int ni = f.g.NumImpalcati;
    const MisureTabellaPilastri m = MisureTabella(f.g);
    const double rh = m.Riga, cw = m.Colonna, largo = 50 + ni * cw;
    ColoriTelaio(0, 7);
    SegmentoTelaio(xs, yt, xs + largo, yt);
    TestoCentratoTelaio("TABELLA DEI PILASTRI", xs + largo / 2, yt + 2 * f.AltTitolo, f.AltTitolo);
    SegmentoTelaio(xs, yt - 20, xs + largo, yt - 20);
    TestoTelaio("RITTO", xs + 3, yt - 10 - f.AltQuote / 2, f.AltQuote);
    double y = yt - 20;
    for (const VocePilastrata& v : voci) {
        y -= rh;
        ColoriTelaio(0, 7);
        SegmentoTelaio(xs, y, xs + largo, y);
        const std::vector<std::string> righe = RigheEtichetta(f, v);
        const double mezzo = y + rh / 2, mr = static_cast<double>(righe.size());
        for (std::size_t j = 0; j < righe.size(); ++j)
            TestoCentratoTelaio(righe[j], xs + 25, mezzo + f.AltQuote * (mr + 1) / 2 - 2 * f.AltQuote * static_cast<double>(j),
                                f.AltQuote);
    }
    ColoriTelaio(0, 7);
    SegmentoTelaio(xs, y, xs, yt);
    SegmentoTelaio(xs + 50, y, xs + 50, yt);
    for (int i = 1; i <= ni; ++i) {
        SegmentoTelaio(xs + 50 + i * cw, y, xs + 50 + i * cw, yt);
        TestoCentratoTelaio("INTERPIANO " + std::to_string(i), xs + 50 + (i - 0.5) * cw, yt - 10 - f.AltQuote / 2,
                            f.AltQuote);
    }
    for (int i = 1; i <= ni; ++i)
        for (std::size_t k = 0; k < voci.size(); ++k) {
            const int j = voci[k].Linee[0];
            const double left = xs + 50 + (i - 1) * cw, top = yt - 20 - static_cast<double>(k) * rh, mezzo = top - rh / 2;
            const double B = f.B(i, j), H = f.H(i, j);
            const double x0 = left + 10, y0 = B >= H ? mezzo + 10 : mezzo - H / 2;
            const double xt = B >= H ? x0 + B + 40 : x0 + 2 * B + 40;
            const std::string ferri = FoglioTelaio::cella(f.p().FerriRitto, i, j);
            const std::string staffe = FoglioTelaio::cella(f.p().StaffeRitto, i, j);
            if (ferri.empty()) continue;  // a segment without section has no design
            DisegnaSezionePilastro(f, x0, y0, B, H, ferri, staffe);
            ColoreSchermoTelaio(0);
            const double passo = FoglioTelaio::valore(f.p().PassoStaffeRitto, i, j);
            const auto barra = staffe.find('/');
            const std::string testi[] = {
                "SEZ. " + InteroTesto(B) + "x" + InteroTesto(H), "LUCE=" + InteroTesto(f.Hp(i)), ferri + " Long.",
                "St." + staffe,
                "St." + staffe.substr(0, barra == std::string::npos ? staffe.size() : barra + 1) +
                    std::to_string(static_cast<int>(std::floor(0.6 * passo))) + "''" + " (estremi)"};
            double yy = top - f.AltTesto - 10;
            for (const std::string& t : testi) {
                TestoTelaio(t, xt, yy, f.AltTesto);
                yy -= 2 * f.AltTesto;
            }
        }
}

}  // namespace dunor
