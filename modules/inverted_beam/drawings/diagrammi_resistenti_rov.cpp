#include "modules/inverted_beam/drawings/diagrammi_resistenti_rov.h"

#include <cmath>
#include <cstddef>
#include <string>

#include "common/drawing/disegna_inviluppo.h"
#include "common/drawing/stato_disegno.h"
#include "common/drawing/testi_viste.h"
#include "modules/inverted_beam/analysis/trave_rov_resistenti.h"
#include "modules/inverted_beam/drawings/diagrammi.h"
#include "modules/inverted_beam/drawings/distinta_staffe_rov.h"
#include "runtime/trap.h"

namespace dunor {
namespace {

std::size_t u(int i) { return static_cast<std::size_t>(i); }

void Asse(platform::Surface& p, const RisultatiTraveRov& r, const StatoPicArm5& s) {
    p.set_draw_width(2);
    p.line(s.XAppoggiVista[0], -s.YAssePicArm5, s.XPrimoAppoggioVista + r.LunghezzaTotale + r.LuceSbalzoDes,
           -s.YAssePicArm5, platform::qb_color(0));
}

void Vista(platform::Surface& p, const RisultatiTraveRov& r, const StatoArmature& a, const ContestoViste& c,
           StatoPicArm5& s, bool momento) {
    rt::run_trapped(momento ? "06-VA.M " : "06-VA.T ", [&](int& cl) {
        cl = 1;
        p.cls();
        if (!momento) p.set_draw_style(platform::DrawStyle::Solid);
        ImpostaPicArm5Rov(s, r, p.width_pixels(), p.height_pixels());
        p.scale(0, 0, s.ScaleWidth, s.ScaleHeight);
        const double S = s.ScalaPicArm5, ya = s.YAssePicArm5;
        cl = 3;
        TitoloPicArm5(p, S, momento, r.Parametri.MetodoCalcolo == 1, c.UMForza);
        cl = 7;
        Asse(p, r, s);
        cl = 8;
        p.set_draw_width(1);
        platform::Font f = p.font();
        f.name = "Arial";
        f.size = 7;
        f.bold = false;
        p.set_font(f);
        for (int k = 1; k <= r.n + 1 && u(k) < s.XAppoggiVista.size(); ++k) {
            const double x = s.XAppoggiVista[u(k)], y = -ya;
            const platform::Color grigio = platform::qb_color(8);
            p.line(x, y, x - 10 * S, y + 10 * S, grigio);
            p.line(x - 10 * S, y + 10 * S, x + 10 * S, y + 10 * S, grigio);
            p.line(x + 10 * S, y + 10 * S, x, y, grigio);
            const std::string numero = u(k) < r.NumeroAppoggio.size() ? std::to_string(r.NumeroAppoggio[u(k)])
                                                                       : std::to_string(k);
            ScriviVista(p, x - p.text_width(numero) / 2, y + 10 * S, numero, grigio);
        }
        cl = 10;
        const double utile = s.ScaleHeight - 19 * S;
        const TraveResistente tr = TraveRovResistente(r, s.XAppoggiVista, c.TaglioSagomati);
        double& scala = momento ? s.ScalaMomentoPicArm5 : s.ScalaTaglioPicArm5;
        if (momento) {
            scala = ScalaDiagrammaPicArm5(r.MomentoMaxDiagramma, s.MomentoResistenteMax, utile);
        } else {
            // The resisting maximum when it is the larger in size, else the design one's size.
            const double m = std::fabs(s.TaglioResistenteMax) > std::fabs(r.TaglioMaxDiagramma)
                                 ? s.TaglioResistenteMax
                                 : std::fabs(r.TaglioMaxDiagramma);
            scala = ScalaDiagrammaPicArm5(m, 0, utile);
        }
        cl = 11;
        {
            auto& d = Disegno;
            platform::Surface* prima = d.PicDisegno;
            d.PicDisegno = &p;
            d.ColoreDis = 12;
            d.UsaCoordAss = 0;
            try {
                if (momento) Diagramma_Momento(r, s.XAppoggiVista[0], ya, scala);
                else Diagramma_Taglio(r, s.XAppoggiVista[0], ya, scala);
            } catch (...) {
                d.PicDisegno = prima;
                throw;
            }
            d.PicDisegno = prima;
        }
        cl = 12;
        const bool slu = r.Parametri.MetodoCalcolo == 1;
        const InviluppoResistente inv =
            momento ? Agg_MomRes(tr, a) : slu ? Agg_TagResSLU(tr, a) : Agg_TagResTA(tr, a);
        (momento ? s.MomentoResistenteMax : s.TaglioResistenteMax) = inv.Massimo;
        DisegnaInviluppo(SegmentiInviluppo(inv, scala, ya), &p, false);
        cl = 13;
        Asse(p, r, s);
        p.set_draw_width(1);
    });
}

}  // namespace

void ImpostaPicArm5Rov(StatoPicArm5& s, const RisultatiTraveRov& r, double w, double h) {
    const double trave = r.LunghezzaTotale + r.LuceSbalzoSin + r.LuceSbalzoDes;
    s.ScaleWidth = trave + 170;
    s.ScaleHeight = w > 0 ? s.ScaleWidth * h / w : 0;
    s.ScalaPicArm5 = w > 0 ? s.ScaleWidth / w : 1;
    s.XOrigine = s.ScaleWidth / 2;
    double x1 = s.XOrigine - trave / 2 + r.LuceSbalzoSin;
    const long resto = std::lround(x1) % 10;
    if (resto > 0) x1 -= static_cast<double>(resto);
    s.XPrimoAppoggioVista = x1;
    s.XAppoggiVista.assign(u(r.n + 2), 0.0);
    s.XAppoggiVista[0] = x1 - r.LuceSbalzoSin;
    s.XAppoggiVista[1] = x1;
    for (int k = 1; k <= r.n; ++k)
        s.XAppoggiVista[u(k + 1)] = s.XAppoggiVista[u(k)] + (u(k) < r.Trave.LuceCampata.size() ? r.Trave.LuceCampata[u(k)] : 0.0);
    s.LuceSbalzoDes = r.LuceSbalzoDes;
    s.YOrigine = -(h / 2) * s.ScalaPicArm5;
    s.YAssePicArm5 = s.YOrigine - 9 * s.ScalaPicArm5;
}

void VistaArm_Mom(platform::Surface& p, const RisultatiTraveRov& r, const StatoArmature& a, const ContestoViste& c,
                  StatoPicArm5& s) {
    Vista(p, r, a, c, s, true);
}

void VistaArm_Taglio(platform::Surface& p, const RisultatiTraveRov& r, const StatoArmature& a,
                     const ContestoViste& c, StatoPicArm5& s) {
    Vista(p, r, a, c, s, false);
}

std::string MostraVistaPicArm5(platform::Surface& p, const RisultatiTraveRov& r, const StatoArmature& a,
                               const ContestoViste& c, StatoPicArm5& s, const std::function<void()>& distinta) {
    p.set_auto_redraw(true);
    switch (s.VistaPicArm5 % 3) {
    case 0:
        VistaArm_Mom(p, r, a, c, s);
        if (s.MomentoResistenteMax > r.MomentoMaxDiagramma) VistaArm_Mom(p, r, a, c, s);
        return "Aggiorna Momento Resistente";
    case 1:
        VistaArm_Taglio(p, r, a, c, s);
        if (s.TaglioResistenteMax > r.TaglioMaxDiagramma) VistaArm_Taglio(p, r, a, c, s);
        return "Aggiorna Taglio Resistente";
    default:
        if (distinta) distinta();
        return "Aggiorna Distinta Staffe";
    }
}

void VistaArm_DistintaPicArm5(platform::Surface& p, const TraveRovArmature& t, const StatoArmature& a,
                              StatoPicArm5& s, std::vector<int>& bracci, std::vector<int>& blocchi) {
    p.set_auto_redraw(true);
    const EsitoDistintaRov e = VistaArm_DistintaStaf(p, t, a, CopiaDistintaRov{}, bracci);
    const TelaioDistintaRov& l = e.telaio;
    s.ScaleWidth = l.ScaleWidth;
    s.ScaleHeight = l.ScaleHeight;
    s.ScalaPicArm5 = l.ScalaPicArm5;
    s.XOrigine = l.XOrigine;
    s.YOrigine = l.YOrigine;
    s.YAssePicArm5 = l.yA;
    s.XPrimoAppoggioVista = l.XPrimoAppoggioVista;
    s.XAppoggiVista = l.XAppoggiVista;
    s.LuceSbalzoDes = t.LuceSbalzoDes();
    const std::size_t n = e.scelta.BloccoStaffeCampata.size();
    if (bracci.size() < n) bracci.resize(n, 0);
    if (blocchi.size() < n) blocchi.resize(n, 0);
    for (std::size_t i = 0; i < n; ++i) {
        const int b = e.scelta.BloccoStaffeCampata[i];
        if (b < 1) continue;
        blocchi[i] = b;
        if (i < e.scelta.NumBracciStaffe.size()) bracci[i] = e.scelta.NumBracciStaffe[i];
    }
}

std::string PicArm5_Click(platform::Surface& p, const RisultatiTraveRov& r, const StatoArmature& a,
                          const ContestoViste& c, StatoPicArm5& s, const std::function<void()>& distinta) {
    ++s.VistaPicArm5;
    return MostraVistaPicArm5(p, r, a, c, s, distinta);
}

}  // namespace dunor
