// The concrete construction sheet of the slab opening: the groups of a bar text shared among the
// schedule's rows, the stirrup weights (three allowances, the count from the span and the
// spacing, a text without "/"), the section of a merged beam, and the whole sheet through its
// passes: the recording pass, the DXF file as ezdxf reads it (twice alike), the print.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <variant>
#include <vector>

#include "common/bar_areas/stringhe_ferri.h"
#include "common/drawing/display_list.h"
#include "common/drawing/dxf.h"
#include "common/drawing/record_dis.h"
#include "common/drawing/stato_disegno.h"
#include "common/drawing/vista_tavola.h"
#include "common/drawing/zoom.h"
#include "common/log.h"
#include "common/materials/stato_materiali.h"
#include "common/stato_modulo.h"
#include "common/stato_percorsi.h"
#include "common/stato_vista.h"
#include "modules/slab_opening/analysis/foro_analisi.h"
#include "modules/slab_opening/drawings/foro_tavola.h"
#include "modules/slab_opening/drawings/foro_tavola_profili.h"
#include "modules/slab_opening/reinforcement/foro_predisposizione.h"
#include "modules/slab_opening/reinforcement/foro_righe.h"
#include "platform/ui/form.h"
#include "platform/ui/picture_box.h"
#include "runtime/files.h"
#include "runtime/paths.h"
#include "runtime/text.h"
#include "runtime/trap.h"
#include "tests/common/drawing/drawing_support.h"
#include "tests/modules/slab_opening/analysis/foro_esempio.h"

namespace dunor {
namespace {

const std::string kD = "\xC3\xB8";

TEST(TavolaForo, GroupsOfABarTextAmongTheRows) {
    EXPECT_EQ(GruppiTestoFerri("2" + kD + "14+1" + kD + "12"),
              (std::vector<std::string>{"2" + kD + "14", "1" + kD + "12"}));
    EXPECT_EQ(GruppiTestoFerri("3" + kD + "16"), (std::vector<std::string>{"3" + kD + "16"}));
    EXPECT_EQ(GruppiTestoFerri("1a+2b+3c+4d+5e+6f").size(), 6u);
    FerriLongTab f;
    f.Dimensiona(6, 6);
    for (int i = 1; i <= 3; ++i) {
        f.TipoFerro(i) = "dir_sup";
        f.TestoFerro(i) = "3" + kD + "14   L=512";
    }
    f.TipoFerro(4) = "dir_inf";
    f.TestoFerro(4) = "2" + kD + "16   L=480";
    f.TipoFerro(5) = "dir_inf";
    f.TestoFerro(5) = "2" + kD + "16   L=480";
    f.TipoFerro(6) = "centro";
    // 2ø14+1ø12 on three top rows: the third is not drawn; a bottom text without "+" on two
    // rows: only the first, with the whole text.
    const auto r = RigheSchedaForo(f, 1, 6, "2" + kD + "14+1" + kD + "12", "2" + kD + "16");
    ASSERT_EQ(r.size(), 3u);
    EXPECT_EQ(r[0], (RigaSchedaForo{1, "2" + kD + "14   L=512"}));
    EXPECT_EQ(r[1], (RigaSchedaForo{2, "1" + kD + "12   L=512"}));
    EXPECT_EQ(r[2], (RigaSchedaForo{4, "2" + kD + "16   L=480"}));
}

// 130 / 20 = 6.5 gives 6 stirrups (half to even); a text without "/" none.
TEST(TavolaForo, StirrupCountAndLength) {
    EXPECT_EQ(NumeroStaffeTavola(kD + "8/20 cm", 130), 6);
    EXPECT_EQ(NumeroStaffeTavola(kD + "8/20 cm", 150), 8);  // 7.5 to the even 8
    EXPECT_EQ(NumeroStaffeTavola(kD + "8 cm", 130), 0);
    EXPECT_EQ(NumeroStaffeTavola("   ", 130), 0);
    // 30 × 50, cover 3: 2 legs 60 + 100 − 24 + A; 4 legs (100 − 12) + (4/3)·24 + A.
    EXPECT_EQ(LunghezzaStaffaPeso(30, 50, 3, 2, 20), 156);
    EXPECT_EQ(LunghezzaStaffaPeso(30, 50, 3, 4, 20), 140);
}

DatiForo Esempio() {
    DatiForo d = testing::ForoEsempio();
    d.ModoCarichi = 0;
    d.MetodoCalcolo = 1;
    d.Personalizza = 1;
    return d;
}
RisultatiForo Esegui(const DatiForo& d) {
    DatiMateriali b;
    b.TipoAcciaio = "B450C";
    b.ClasseCls = "C25/30";
    return AnalisiForoDimFisse(d, MaterialiForo(d, b), OpzioniForo{});
}

// Equal sections and stirrups on the four beams: T1 takes AncStaf, T2 and T4 20, T3
// 2 (Lu + r): up to three stirrup weights; the weight of a beam's stirrups is that of
// legs · n / 2 stirrups 1ø of Ls. A merged left beam away from its edge is drawn narrower.
TEST(TavolaForo, WeightsOfTheFourBeams) {
    const DatiForo d = Esempio();
    RisultatiForo r = Esegui(d);
    ASSERT_TRUE(r.Riuscito) << r.Messaggio;
    for (TraveForo* t : {&r.Sin, &r.Sup, &r.Des, &r.Inf}) {
        t->Base = 30;
        t->Altezza = 24;
        t->BracciStaffe = 4;
        t->DescrStaffe = kD + "8/20 cm";
    }
    r.LunghezzaUncino = 6;
    r.RaggioPiegatura = 1;
    TavolaForo t;
    t.Dati = &d;
    t.Risultati = &r;
    t.AncStaf = 10;
    const auto travi = TraviTavolaForo(t, 0, 0);
    const int atteso[4] = {static_cast<int>(std::nearbyint(48 - 12 + 4.0 / 3 * 24 + 10)),
                           static_cast<int>(std::nearbyint(48 - 12 + 4.0 / 3 * 24 + 20)),
                           static_cast<int>(std::nearbyint(48 - 12 + 4.0 / 3 * 24 + 14)),
                           static_cast<int>(std::nearbyint(48 - 12 + 4.0 / 3 * 24 + 20))};
    for (int k = 0; k < 4; ++k) EXPECT_EQ(travi[k].LunghezzaStaffa, atteso[k]) << k;
    EXPECT_NE(travi[0].PesoStaffe, travi[1].PesoStaffe);
    EXPECT_NE(travi[2].PesoStaffe, travi[1].PesoStaffe);
    EXPECT_DOUBLE_EQ(travi[1].PesoStaffe, travi[3].PesoStaffe);
    // Span 100 along T1 at 20: 5 stirrups of 4 legs: 10 stirrups 1ø8 of Ls.
    EXPECT_EQ(travi[0].NumeroStaffe, 5);
    EXPECT_NEAR(travi[0].PesoStaffe, 10 * M_PI * 0.64 / 4 * atteso[0] * 0.00785, 1e-9);
    // The bars: both texts over Lb = span + the crossing widths − 2c + the slab's depth.
    EXPECT_DOUBLE_EQ(travi[0].LunghezzaFerri, 100 + 60 - 6 + 24);
    EXPECT_NEAR(travi[0].PesoFerri,
                (AreaFerri(r.Sin.DescrFerriInf) + AreaFerri(r.Sin.DescrFerriSup)) * travi[0].LunghezzaFerri * 0.00785,
                1e-9);
    // A merged left beam away from its edge: drawn without the edge beam; Lb and n unchanged.
    r.Sin.DiBordo = true;
    r.Sin.Base = 50;
    r.XMinForo = 20;
    const auto fuse = TraviTavolaForo(t, 0, 0);
    EXPECT_DOUBLE_EQ(fuse[0].sezione.B, 2.5 * (50 - 30));
    EXPECT_DOUBLE_EQ(fuse[0].LunghezzaFerri, travi[0].LunghezzaFerri);
    EXPECT_EQ(fuse[0].NumeroStaffe, travi[0].NumeroStaffe);
}

// Regression: the schedules' bars were drawn at the level the editor shows them at, shifted by
// a fixed reference, and from an abscissa origin of 0 where the run lays them out from the
// editor frame's: they fell on the schedules' captions and outlines, their texts over each other.
// Each bar now sits at its own level under its beam's elevation. The run's own layout (one piece
// and two pieces), a bar dragged in the editor up to its view's top, and many bars a beam: every
// bar's whole drawing inside its schedule's box, no two bars over each other, the boxes apart,
// each bar centred on its schedule as it is on its beam.
class SchedeTavolaForo : public drawing_test::DrawingTest {};

// Whether segments AB and CD meet (touching counts).
bool Incontra(const platform::LineOp& a, const platform::LineOp& b) {
    const auto o = [](double ax, double ay, double bx, double by, double cx, double cy) {
        const double v = (bx - ax) * (cy - ay) - (by - ay) * (cx - ax);
        return v > 1e-9 ? 1 : v < -1e-9 ? -1 : 0;
    };
    const int o1 = o(a.x1, a.y1, a.x2, a.y2, b.x1, b.y1), o2 = o(a.x1, a.y1, a.x2, a.y2, b.x2, b.y2);
    const int o3 = o(b.x1, b.y1, b.x2, b.y2, a.x1, a.y1), o4 = o(b.x1, b.y1, b.x2, b.y2, a.x2, a.y2);
    if (o1 != o2 && o3 != o4) return true;
    const auto su = [](double px, double py, const platform::LineOp& s) {
        return std::min(s.x1, s.x2) - 1e-9 <= px && px <= std::max(s.x1, s.x2) + 1e-9 &&
               std::min(s.y1, s.y2) - 1e-9 <= py && py <= std::max(s.y1, s.y2) + 1e-9;
    };
    return (o1 == 0 && su(b.x1, b.y1, a)) || (o2 == 0 && su(b.x2, b.y2, a)) || (o3 == 0 && su(a.x1, a.y1, b)) ||
           (o4 == 0 && su(a.x2, a.y2, b));
}

TEST_F(SchedeTavolaForo, BarsInsideTheirBoxes) {
    struct Caso {
        const char* nome;
        int tipo;
        bool trascinato;
        int gruppi;  // groups of two bars a face (0: the run's texts, one group each)
    };
    const Caso casi[] = {{"rettangolo", 0, false, 0},
                         {"spigolo tagliato", 2, false, 0},
                         {"ferro trascinato", 0, true, 0},
                         {"molti ferri", 0, false, 4}};
    platform::Form finestra{"Foro"};
    platform::PictureBox PicMisuraFerri{finestra, "PicMisuraFerri"};
    PicMisuraFerri.resize(300, 200);
    Modulo.IndiceModulo = 5;  // the slab opening: the bar painter's rules of this module
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        DatiForo d = Esempio();
        d.TipoForo = c.tipo;
        d.Valori[kForoDistXVertice] = 60;
        d.Valori[kForoDistYVertice] = 50;
        RisultatiForo r = Esegui(d);
        ASSERT_TRUE(r.Riuscito) << r.Messaggio;
        // A schedule draws one bar a group of its beam's texts.
        int gruppi = 1;
        for (const TraveForo* b : {&r.Sup, &r.Sin, &r.Inf, &r.Des})
            for (const std::string* x : {&b->DescrFerriSup, &b->DescrFerriInf})
                ASSERT_EQ(x->find('+'), std::string::npos) << *x;
        if (c.gruppi) {
            gruppi = c.gruppi;
            for (TraveForo* b : {&r.Sup, &r.Sin, &r.Inf, &r.Des}) {
                b->NumFerriSup = b->NumFerriInf = 2 * c.gruppi;
                std::string testo;
                for (int g = 0; g < c.gruppi; ++g) testo += (g ? "+2" : "2") + kD + std::to_string(16 - 2 * g);
                b->DescrFerriSup = b->DescrFerriInf = testo;
            }
        }
        PreparaTabelleForo(Armature, r);
        ParametriFerriForo p;
        p.Copriferro = d.v(kForoCopriferro);
        p.AncorL = 10;
        const EsitoPredisposizioneForo lay = PredisposizioneFerri(Armature, d, r, p, MisureVisteFerriForo{});
        ASSERT_TRUE(lay.messaggio.empty()) << lay.messaggio;
        CalcolaNumeroFerri(r);
        if (c.trascinato) {
            // The upper beam's first bar dragged up to its view's top.
            const double su = 5 - Armature.Ferri.YVertice(1, 1);
            for (int v = 1; v <= Armature.Ferri.NumVertici(1); ++v) Armature.Ferri.YVertice(1, v) += su;
            Armature.Ferri.YEtichettaFi(1) += su;
            Armature.Ferri.YEtichettaPos(1) += su;
        }
        TavolaForo t;
        t.Dati = &d;
        t.Risultati = &r;
        t.Armature = &Armature;
        t.PicMisuraFerri = &PicMisuraFerri;
        t.OrigineXFeTraVert = lay.telaio.OrigineXFeTraVert;
        t.XOrigine = 600;
        t.YOrigine = -400;
        platform::Surface pic(1200, 800);
        std::string errori;
        rt::set_log_sink([&](std::string_view x) { errori += std::string(x); });
        Disegno.NoRegDis = true;  // the screen only: no display list is open
        const EsitoTavolaForo e = EseguiTavolaForo(t, pic, &Armature);
        rt::set_log_sink({});
        Disegno.NoRegDis = false;
        ASSERT_TRUE(e.Riuscito) << errori;
        const double Hs = d.v(kForoAltezzaSolaio);
        for (int k = 0; k < 4; ++k) {
            SCOPED_TRACE(k);
            const MisuraSchedaForo& m = e.Schede[k];
            const SchedaTavolaForo s = SchedaDiTavolaForo(t, e.Ox, e.Oy, k);
            ASSERT_EQ(static_cast<int>(m.ferri.size()), 2 * gruppi);
            // The box: under the elevation, within half the gap to the neighbours.
            EXPECT_LE(m.riquadro.y2, s.Y0 - Hs);
            EXPECT_GE(m.riquadro.x1, s.X0 - 25);
            EXPECT_LE(m.riquadro.x2, s.X0 + s.L + 25);
            if (k > 0) {
                EXPECT_FALSE(m.riquadro.Interseca(e.Schede[k - 1].riquadro));
            }
            for (std::size_t i = 0; i < m.ferri.size(); ++i) {
                const RiquadroTavolaForo& f = m.ferri[i].estensione;
                EXPECT_TRUE(m.riquadro.Contiene(f)) << "row " << m.ferri[i].riga << ": " << f.x1 << " " << f.y1 << " "
                                                    << f.x2 << " " << f.y2 << " in " << m.riquadro.x1 << " "
                                                    << m.riquadro.y1 << " " << m.riquadro.x2 << " " << m.riquadro.y2;
                for (std::size_t j = 0; j < i; ++j)
                    EXPECT_FALSE(f.Interseca(m.ferri[j].estensione)) << m.ferri[i].riga << " " << m.ferri[j].riga;
            }
            // No stroke of a text (labels, lengths) crosses a bar or its legs (the crossing
            // beams' dashed axes, colour 7, run through the bars by design).
            std::vector<platform::LineOp> ferri, testi;
            for (const platform::DrawOp& op : pic.ops())
                if (const auto* l = std::get_if<platform::LineOp>(&op)) {
                    const RiquadroTavolaForo q{std::min(l->x1, l->x2), -std::max(l->y1, l->y2), std::max(l->x1, l->x2),
                                               -std::min(l->y1, l->y2)};
                    if (!m.riquadro.Contiene(q) || q.y2 > m.riquadro.y2 - 1) continue;
                    if (l->color == platform::qb_color(12)) ferri.push_back(*l);
                    else if (l->color != platform::qb_color(7) && l->color != platform::qb_color(8)) testi.push_back(*l);
                }
            EXPECT_GE(ferri.size(), m.ferri.size());
            EXPECT_GT(testi.size(), 20u);
            int incroci = 0;
            for (const platform::LineOp& a : ferri)
                for (const platform::LineOp& b : testi) incroci += Incontra(a, b);
            EXPECT_EQ(incroci, 0);
            // A straight bar over the whole net length, with both its ends alike, is centred on
            // the schedule as it is on the beam (the abscissa origin of the layout).
            if (c.tipo == 0) {
                const RiquadroTavolaForo& f = m.ferri.front().estensione;
                EXPECT_NEAR((f.x1 + f.x2) / 2, s.X0 + s.L / 2, 1.5);
            }
        }
    }
    Armature = {};
}

// Regression: the fitted whole sheet cut the right column of sections at the picture's edge: a
// text widened the extents by its insertion point alone (the leaders' bar texts ran past it), and
// the fitting frames the extents exactly (the steel sections' outer side fell on the last pixel).
// Now every stroke the recording pass draws, of the concrete sheet with the run's bars and of the
// steel sheet, lies inside the extents, and the fitted view shows each one inside the picture.
TEST_F(SchedeTavolaForo, EveryStrokeInsideTheFittedExtents) {
    platform::Form finestra{"Foro"};
    platform::PictureBox PicMisuraFerri{finestra, "PicMisuraFerri"};
    PicMisuraFerri.resize(300, 200);
    Modulo.IndiceModulo = 5;
    for (const bool acciaio : {false, true}) {
        SCOPED_TRACE(acciaio ? "acciaio" : "ca");
        DatiForo d = Esempio();
        if (acciaio) {
            d.MaterialeCA = 0;
            d.MaterialeAcciaio = 1;
            d.TensioneSnervamento = 275;
        }
        RisultatiForo r = Esegui(d);
        ASSERT_TRUE(r.Riuscito) << r.Messaggio;
        platform::Surface pic(1200, 800);
        IniziaPassoDisegno(pic);
        bool ok = false;
        if (acciaio) {
            TavolaProfiliForo t;
            t.Dati = &d;
            t.Risultati = &r;
            t.XOrigine = 600;
            t.YOrigine = -400;
            ok = EseguiTavolaProfiliForo(t, pic).Riuscito;
        } else {
            PreparaTabelleForo(Armature, r);
            ParametriFerriForo p;
            p.Copriferro = d.v(kForoCopriferro);
            p.AncorL = 10;
            const EsitoPredisposizioneForo lay = PredisposizioneFerri(Armature, d, r, p, MisureVisteFerriForo{});
            TavolaForo t;
            t.Dati = &d;
            t.Risultati = &r;
            t.Armature = &Armature;
            t.PicMisuraFerri = &PicMisuraFerri;
            t.OrigineXFeTraVert = lay.telaio.OrigineXFeTraVert;
            t.XOrigine = 600;
            t.YOrigine = -400;
            ok = EseguiTavolaForo(t, pic, &Armature).Riuscito;
        }
        ASSERT_TRUE(FinePassoDisegno());
        ASSERT_TRUE(ok);
        int tratti = 0;
        for (const platform::DrawOp& op : pic.ops())
            if (const auto* l = std::get_if<platform::LineOp>(&op)) {
                ++tratti;
                for (const auto& [x, v] : {std::pair{l->x1, l->y1}, std::pair{l->x2, l->y2}}) {
                    EXPECT_GE(x, Disegno.XMinDis - 1e-9);
                    EXPECT_LE(x, Disegno.XMaxDis + 1e-9) << x;
                    EXPECT_GE(v, Disegno.YMinDis - 1e-9) << v;
                    EXPECT_LE(v, Disegno.YMaxDis + 1e-9) << v;
                }
            }
        EXPECT_GT(tratti, 500);
        // Fitted to a window of the picture's proportions: every stroke on a pixel of its own
        // inside the picture, none on its edge.
        drawing_test::FinestraProva w;
        w.larghezza = 1200, w.altezza = 800;
        ZoomEstensioni(w);
        const double sx = 1200 / pic.scale_width(), sy = 800 / pic.scale_height();
        int fuori = 0;
        for (const platform::DrawOp& op : pic.ops())
            if (const auto* l = std::get_if<platform::LineOp>(&op))
                for (const auto& [x, y] : {std::pair{l->x1, l->y1}, std::pair{l->x2, l->y2}}) {
                    const double px = (x - pic.scale_left()) * sx, py = (y - pic.scale_top()) * sy;
                    fuori += !(px >= 1 && px <= 1200 - 2 && py >= 1 && py <= 800 - 2);
                }
        EXPECT_EQ(fuori, 0);
    }
    Armature = {};
}

}  // namespace
}  // namespace dunor
