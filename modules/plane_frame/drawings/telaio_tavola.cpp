#include "modules/plane_frame/drawings/telaio_tavola.h"

#include <algorithm>
#include <cmath>

#include "common/drawing/stato_disegno.h"
#include "modules/plane_frame/drawings/telaio_diagramma.h"
#include "modules/plane_frame/drawings/telaio_pilastrata.h"
#include "modules/plane_frame/drawings/telaio_tabella_pilastri.h"
#include "modules/plane_frame/drawings/telaio_travata.h"
#include "modules/plane_frame/drawings/telaio_tratti.h"

namespace dunor {

FoglioTelaio FoglioDaRisultati(const RisultatiTelaio& r, const std::vector<std::string>& nomi,
                               const ParametriComputoTelaio& ferri) {
    FoglioTelaio f;
    f.r = &r;
    f.g = GeometriaInCm(r.Telaio);
    f.Computo = ComputoFerriTelaio(r, ferri);
    f.Nomi = nomi;
    f.Ferri = ferri;
    return f;
}

namespace {

struct Impaginazione {
    double XOrigine = 100, Lunghezza = 0, W2 = 0, AltezzaTotale = 0;
};

Impaginazione misure(const FoglioTelaio& f) {
    Impaginazione m;
    for (int b = 1; b <= f.g.NumCampate; ++b) m.Lunghezza += f.L(b);
    m.W2 = m.Lunghezza / 2;
    for (int i = 1; i <= f.g.NumImpalcati; ++i) m.AltezzaTotale += f.Hp(i) / 2;
    return m;
}

int scala(const FoglioTelaio& f) {
    const double a = std::abs(f.p().MomentoNodoMax), b = std::abs(f.p().MomentoCampataMax);
    return ScalaMomentiTelaio(std::max(a, b));
}

}  // namespace

EsitoTavolaTelaio ImpaginaTavolaTelaio(const FoglioTelaio& f, double YOrigine) {
    EsitoTavolaTelaio e;
    const Impaginazione m = misure(f);
    const double X0 = m.XOrigine, Xd = X0 + m.Lunghezza + 300;
    e.Sc = scala(f);
    e.PesoTotaleFerri = f.Computo.PesoTotaleFerri;
    e.Voci = GruppiPilastrate(f.g, f.p(), f.Nomi);
    e.Parti.push_back({"Diagramma", Xd - 50, YOrigine - m.AltezzaTotale - 50, Xd + m.W2 + 50, YOrigine + 260});
    const MisureTabellaPilastri t = MisureTabella(f.g);
    const double xt = Xd + m.W2 + 200;
    e.Parti.push_back({"Tabella", xt - 10, YOrigine - 20 - static_cast<double>(e.Voci.size()) * t.Riga - 10,
                       xt + 50 + f.g.NumImpalcati * t.Colonna + 10, YOrigine + 3 * f.AltTitolo + 10});
    double y = YOrigine;
    for (int i = f.g.NumImpalcati; i >= 1; --i) {
        e.Parti.push_back({"Travata " + std::to_string(i), X0 - 150, y - 500, X0 + m.Lunghezza + 150, y + 200});
        y -= 800;
    }
    double xb = X0 + m.Lunghezza + 400, yb = YOrigine - 3 * m.AltezzaTotale - 200;
    for (std::size_t k = 0; k < e.Voci.size(); ++k) {
        const int cl = e.Voci[k].Linee[0];
        e.Parti.push_back({"Pilastrata " + std::to_string(cl), xb - f.B(1, cl) - 180, yb - 110, xb + 250,
                           yb + 2 * m.AltezzaTotale + 70});
        if ((k + 1) % 3 == 0) {
            xb = X0 + f.B(1, 1) + 130;
            yb -= 2 * m.AltezzaTotale + 300;
        } else {
            xb += 600;
        }
    }
    return e;
}

EsitoTavolaTelaio Esegui_Dis_e_DxfTelaio(const FoglioTelaio& f, platform::Surface& Picture1, double YOrigine) {
    auto& d = Disegno;
    d.PicDisegno = &Picture1;
    Picture1.cls();
    Picture1.set_draw_width(1);
    // The bar dots are solid discs.
    Picture1.set_fill_style(platform::FillStyle::Solid);
    Picture1.set_fill_color(platform::qb_color(12));
    d.ColoreTesto = 2;
    d.XMinDis = d.XMaxDis = d.YMinDis = d.YMaxDis = 0;
    Picture1.scale(284, 58, 3252, 1813);
    d.UsaCoordAss = 0;
    EsitoTavolaTelaio e = ImpaginaTavolaTelaio(f, YOrigine);
    if (!f.r || !f.r->Riuscito) return e;
    const Impaginazione m = misure(f);
    const double X0 = m.XOrigine, Xd = X0 + m.Lunghezza + 300;

    DisegnaDiagrammaMomenti(*f.r, f.g, f.Nomi, Xd, YOrigine, e.Sc, f.AltTitolo, f.Unita);
    DisegnaTabellaPilastri(f, e.Voci, Xd + m.W2 + 200, YOrigine);
    double y = YOrigine;
    for (int i = f.g.NumImpalcati; i >= 1; --i) {
        ColoriTelaio(0, 7);
        TestoTelaio("TRAVATA PIANO " + std::to_string(i), X0 + m.W2 / 6, y + 180, f.AltTitolo);
        DisegnaTravata(f, i, X0, y);
        y -= 800;
    }
    double xb = X0 + m.Lunghezza + 400, yb = YOrigine - 3 * m.AltezzaTotale - 200;
    for (std::size_t k = 0; k < e.Voci.size(); ++k) {
        const VocePilastrata& v = e.Voci[k];
        ColoriTelaio(0, 7);
        TestoTelaio((v.NumPilastriGruppo() > 1 ? "PILASTRATE " : "PILASTRATA ") + v.Nome, xb - 50,
                    yb + 2 * m.AltezzaTotale + 50, f.AltTitolo);
        DisegnaPilastrata(f, v.Linee[0], xb, yb);
        if ((k + 1) % 3 == 0) {
            xb = X0 + f.B(1, 1) + 130;
            yb -= 2 * m.AltezzaTotale + 300;
        } else {
            xb += 600;
        }
    }
    return e;
}

}  // namespace dunor
