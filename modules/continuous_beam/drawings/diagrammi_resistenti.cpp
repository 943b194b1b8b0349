#include "modules/continuous_beam/drawings/diagrammi_resistenti.h"

#include <algorithm>
#include <cmath>

#include "common/drawing/primitive.h"
#include "common/drawing/stato_disegno.h"
#include "modules/continuous_beam/drawings/diagrammi.h"
#include "common/drawing/mirino.h"
#include "common/drawing/snap.h"
#include "modules/continuous_beam/analysis/trave_con_resistenti.h"
#include "common/drawing/testi_viste.h"
#include "runtime/format.h"
#include "runtime/trap.h"

namespace dunor {
namespace {

std::size_t u(int i) { return static_cast<std::size_t>(i); }

// The resisting envelope of the bars on the supports of the picture's layout `s`.
InviluppoResistente InviluppoVista(const RisultatiTrave& r, const StatoArmature& a, const ContestoViste& c,
                                   const StatoPicArm5& s, bool momento) {
    const TraveResistente tr = TraveResistenteEditor(r, s.XAppoggiVista, c.TaglioSagomati);
    return momento ? InviluppoMomentoResistente(tr, a) : InviluppoTaglioResistente(tr, a);
}

void Vista(platform::Surface& p, const RisultatiTrave& r, const TraveArmature& t, const StatoArmature& a,
           const ContestoViste& c, StatoPicArm5& s, bool momento, bool bitmap = true) {
    const char* tag = momento ? "02-VA.M " : "02-VA.T ";
    rt::run_trapped(tag, [&](int& cl) {
        cl = 1;
        p.set_auto_redraw(true);
        p.cls();
        if (!momento) p.set_draw_style(platform::DrawStyle::Solid);
        ImpostaPicArm5(s, t, p.width_pixels(), p.height_pixels());
        p.scale(0, 0, s.ScaleWidth, s.ScaleHeight);
        const double S = s.ScalaPicArm5, ya = s.YAssePicArm5;
        cl = 2;
        DisegnaAsseEAppoggi(p, r, s.XAppoggiVista, ya, 20 * S, 10 * S, 10 * S);
        cl = 6;
        const double utile = s.ScaleHeight - 19 * S;
        const double Mref = std::max(MomentoMassimoDiagramma(r), s.MomentoResistenteMax);
        const double Vref = std::max(std::fabs(r.TaglioMax), s.TaglioResistenteMax);
        double& scala = momento ? s.ScalaMomentoPicArm5 : s.ScalaTaglioPicArm5;
        const double ref = momento ? Mref : Vref;
        scala = ref > 0 && utile > 0 ? 2 * 1.02 * ref / utile : 0;
        cl = 7;
        DisegnaDiagrammaProgetto(p, r, momento, s.XPrimoAppoggioVista, ya, scala);
        cl = 8;
        const InviluppoResistente inv = InviluppoVista(r, a, c, s, momento);
        (momento ? s.MomentoResistenteMax : s.TaglioResistenteMax) = inv.Massimo;
        if (scala > 0) DisegnaInviluppo(SegmentiInviluppo(inv, scala, ya), &p, false);
        cl = 10;
        p.set_draw_width(2);
        p.line(s.XAppoggiVista[0], -ya, s.XAppoggiVista[u(t.n + 1)] + t.LuceSbalzoDes(), -ya, platform::qb_color(0));
        cl = 11;
        p.set_draw_width(1);
        platform::Font f = p.font();
        f.size = 6.75;
        f.bold = true;
        p.set_font(f);
        const std::string titolo = momento ? "Diagramma inviluppo del momento resistente."
                                           : "Diagramma inviluppo del taglio resistente.";
        const double tx = (s.ScaleWidth - p.text_width(titolo)) / 2;
        const double ty = s.ScaleHeight - 1.5 * p.text_height(titolo);
        // The title only in the bitmap: drawn outside the persistent image and wiped after the
        // save.
        p.set_auto_redraw(false);
        ScriviVista(p, tx, ty, titolo, platform::qb_color(0));
        cl = 12;
        if (bitmap) SalvaImmagineVista(p, c, momento ? "_MomRes.bmp" : "_TagRes.bmp", tag);
        cl = 13;
        p.refresh();
        p.set_auto_redraw(true);
        cl = 14;
        TitoloPicArm5(p, S, momento, r.Parametri.MetodoCalcolo == 1, c.UMForza);
    });
}

}  // namespace

TraveResistente TraveResistenteEditor(const RisultatiTrave& r, const std::vector<double>& XAppoggiEditor,
                                      double TaglioSagomati) {
    TraveResistente t = TraveDaRisultati(r, TaglioSagomati);
    if (XAppoggiEditor.size() == t.XAppoggi.size()) t.XAppoggi = XAppoggiEditor;
    return t;
}

void ImpostaPicArm5(StatoPicArm5& s, const TraveArmature& t, double w, double h) {
    s.ScaleWidth = t.LunghezzaTotale() + t.LuceSbalzoSin() + t.LuceSbalzoDes() + 170;
    s.ScaleHeight = w > 0 ? s.ScaleWidth * h / w : 0;
    s.ScalaPicArm5 = w > 0 ? s.ScaleWidth / w : 1;
    s.XOrigine = s.ScaleWidth / 2;
    // The editor's supports, where its bars stand (same scale width as its picture).
    s.XAppoggiVista = t.XA.size() == u(t.n + 2) ? t.XA : AscisseAppoggi(t, s.ScaleWidth);
    s.LuceSbalzoDes = t.LuceSbalzoDes();
    s.XPrimoAppoggioVista = s.XAppoggiVista.size() > 1 ? s.XAppoggiVista[1] : 0;
    s.YOrigine = -s.ScaleHeight / 2;
    s.YAssePicArm5 = s.YOrigine - 9 * s.ScalaPicArm5;
}

void VistaArm_Mom(platform::Surface& p, const RisultatiTrave& r, const TraveArmature& t, const StatoArmature& a,
                  const ContestoViste& c, StatoPicArm5& s) {
    Vista(p, r, t, a, c, s, true);
}

void VistaArm_Taglio(platform::Surface& p, const RisultatiTrave& r, const TraveArmature& t, const StatoArmature& a,
                     const ContestoViste& c, StatoPicArm5& s) {
    Vista(p, r, t, a, c, s, false);
}

void VistaArm_MomDopoCalcolo(platform::Surface& p, const RisultatiTrave& r, const TraveArmature& t,
                             const StatoArmature& a, const ContestoViste& c, StatoPicArm5& s) {
    // Drawn twice when the first drawing finds a resisting moment, so that the scale takes it in:
    // then only the second saves its bitmap (the first one's would be replaced at once). Whether
    // it will be found is asked first, of the picture's layout and the bars as they stand.
    double massimo = 0;
    rt::run_trapped("02-VA.M ", [&](int& cl) {
        cl = 1;
        StatoPicArm5 disposta = s;
        ImpostaPicArm5(disposta, t, p.width_pixels(), p.height_pixels());
        cl = 8;
        massimo = InviluppoVista(r, a, c, disposta, true).Massimo;
    });
    Vista(p, r, t, a, c, s, true, !(massimo > 0));
    if (s.MomentoResistenteMax > 0) Vista(p, r, t, a, c, s, true, true);
}

std::string PicArm5_Click(platform::Surface& p, const RisultatiTrave& r, const TraveArmature& t,
                          const StatoArmature& a, const ContestoViste& c, StatoPicArm5& s,
                          const std::function<void()>& distinta) {
    std::string tip;
    rt::run_trapped("02-PA5.C: ", [&](int& cl) {
        cl = 1;
        p.set_auto_redraw(true);
        ++s.VistaPicArm5;
        switch (s.VistaPicArm5 % 3) {
        case 0:
            tip = "Aggiorna Momento Resistente";
            VistaArm_MomDopoCalcolo(p, r, t, a, c, s);
            break;
        case 1:
            tip = "Aggiorna Taglio Resistente";
            VistaArm_Taglio(p, r, t, a, c, s);
            if (s.TaglioResistenteMax > std::fabs(r.TaglioMax)) VistaArm_Taglio(p, r, t, a, c, s);
            break;
        default:
            if (distinta) distinta();
            tip = "Aggiorna Distinta Staffe";
            break;
        }
    });
    return tip;
}

}  // namespace dunor
