#include "modules/continuous_beam/drawings/disegno_esecutivo.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <optional>
#include <variant>

#include "common/bars/disegna_ferro.h"
#include "common/bars/stringhe_ferri.h"
#include "common/drawing/display_list.h"
#include "common/drawing/posa_testo.h"
#include "common/drawing/primitive.h"
#include "common/drawing/stato_disegno.h"
#include "common/drawing/tavola_trave.h"
#include "common/drawing/zoom.h"
#include "common/stato_mouse.h"
#include "common/stato_percorsi.h"
#include "common/stato_vista.h"
#include "modules/continuous_beam/drawings/diagrammi.h"
#include "modules/continuous_beam/drawings/diagrammi_resistenti.h"
#include "modules/continuous_beam/drawings/distinta_staffe.h"
#include "common/bars/posa_etichette.h"
#include "modules/continuous_beam/drawings/prospetto_trave.h"
#include "common/bars/sagome_staffe.h"
#include "modules/continuous_beam/drawings/sezione_rettangolare.h"
#include "modules/continuous_beam/drawings/sezione_t.h"
#include "modules/continuous_beam/drawings/sezione_trave.h"
#include "modules/continuous_beam/reinforcement/aggiorna_valori.h"
#include "modules/continuous_beam/analysis/trave_con_resistenti.h"
#include "platform/ui/form.h"
#include "platform/ui/picture_box.h"
#include "runtime/errors.h"
#include "runtime/numbers.h"
#include "runtime/paths.h"
#include "runtime/text.h"
#include "runtime/trap.h"

namespace dunor {
namespace {

std::size_t u(int i) { return static_cast<std::size_t>(i); }

constexpr std::string_view kTag = "02-E.D.D ";

void colori(int schermo, int dxf) {
    Disegno.ColoreDis = schermo;
    Disegno.ColoreDXF = TestoColoreDXF(dxf);
}

void linea(double x1, double y1, double x2, double y2) { LineaTavola(x1, y1, x2, y2); }

void triangolo(double x, double y) { TriangoloAppoggio(x, y); }

using Esecutivo = DisegnoEsecutivoAttivo;

}  // namespace

std::vector<TestoTavola> TitoloTavola(double X0, double LS, double Y0, double h, int SM, int SF,
                                      std::string_view UMForza) {
    return TitoloTavola("TRAVE CONTINUA  ", X0 - LS - 1.1 * 16 * h, Y0, h, SM, SF, UMForza);
}

namespace {

// The sheet through the primitives. While `rilievo` (the survey before the drawing pass) a part
// that fails is skipped without a log line: the drawing pass that follows logs it.
EsitoTavola disegna_foglio(const TavolaTrave& tv, platform::Surface& Picture1, bool rilievo) {
    const TraveArmature& t = *tv.Trave;
    const RisultatiTrave& r = *tv.Risultati;
    auto& d = Disegno;
    auto& a = Armature;
    EsitoTavola e;
    const int n = t.n;
    const double X0 = t.XA.at(1);
    const double LS = t.LuceSbalzoSin(), LD = t.LuceSbalzoDes(), LT = t.LunghezzaTotale();
    const auto x = [&](int i) { return t.XA.at(u(i)); };
    const auto parte = [&](int numero, auto&& corpo) {
        if (rilievo) {
            try {
                corpo();
            } catch (...) {
                ++e.PartiFallite;
            }
            return;
        }
        if (!rt::run_trapped(kTag, [&](int& cl) {
                cl = numero;
                corpo();
            }))
            ++e.PartiFallite;
    };

    // 1. Set-up.
    Vista.XOrigine = Vista.XOrigineSalv;
    Vista.YOrigine = Vista.YOrigineSalv;
    const double Y0 = Vista.YOrigine;
    d.PicDisegno = &Picture1;
    Picture1.cls();
    d.ColoreTesto = 0;
    d.XMinDis = d.XMaxDis = d.YMaxDis = 0;
    d.YMinDis = 500;
    Picture1.set_draw_width(1);
    Picture1.scale(-300, 500, 1050, 1295);
    a.PesoTotaleFerri = 0;
    d.UsaCoordAss = 0;
    e.Y0 = Y0;

    // 2, 3. Scales and the deepest span.
    const double Mmax = MomentoMassimoDiagramma(r);
    e.SM = ScalaMomentiTavola(Mmax);
    e.SF = ScalaTagliTavola(r.TaglioMax);
    const double hM = std::fabs(Mmax / e.SM), hT = std::fabs(r.TaglioMax / e.SF);
    for (int i = 1; i <= n; ++i) e.HMax = std::max(e.HMax, t.AltezzaTotale.at(u(i)));
    e.YT = Y0 - hM - hT - 20;
    e.YRifDis = e.YT - hT - 3 * e.HMax;

    // 4. Moment axis and the support triangles under it.
    parte(4, [&] {
        colori(2, 2);
        linea(X0, Y0, X0 + LT, Y0);
        if (LS > 0) linea(X0, Y0, X0 - LS, Y0);
        if (LD > 0) linea(X0 + LT, Y0, X0 + LT + LD, Y0);
        for (int i = 1; i <= n + 1; ++i) triangolo(x(i), Y0);
    });

    // 5. Title block.
    parte(5, [&] {
        colori(12, 2);
        for (const TestoTavola& s : TitoloTavola(X0, LS, Y0, tv.AltTitolo, e.SM, e.SF, tv.UMForza))
            TestoSulFoglio(s.testo, s.x, s.y, s.altezza, 0);
    });

    // 6. Moment envelope (the run's design values; nothing of the beam is switched).
    parte(6, [&] {
        colori(12, 2);
        Diagramma_Momento(r, X0, Y0, e.SM);
    });

    // 7. Shear axis, its triangles and the shear diagrams.
    parte(7, [&] {
        colori(0, 8);
        linea(X0 - LS, e.YT, X0 + LT + LD, e.YT);
        for (int i = 1; i <= n + 1; ++i) triangolo(x(i), e.YT);
        colori(5, 2);
        Diagramma_Taglio(r, X0, e.YT, e.SF);
    });

    // 8. The resisting moment of the bars as placed, about the moment axis.
    parte(8, [&] {
        const InviluppoResistente inv = InviluppoMomentoResistente(TraveResistenteEditor(r, t.XA, 0), a);
        colori(3, 4);
        const Esecutivo esecutivo;
        DisegnaInviluppo(SegmentiInviluppo(inv, e.SM, Y0), nullptr, true);
    });

    // 9, 10. Bar schedule and weights: the labels brought up to date, the weights added, then
    // every bar and block drawn once more above YRifDis.
    Vista.YRifDis = e.YRifDis;
    Vista.CoordMaxFerri = -9999;
    Vista.CoordMinFerri = 0;
    parte(10, [&] {
        for (int i = 1; i <= a.NumFerri; ++i) AggiornaValori(a, t, rt::trim(a.Ferri.TipoFerro(i).str()), i);
        for (int j = 1; j <= a.NumStaffe; ++j) AggiornaValori(a, t, rt::trim(a.Staffe.TipoBlocco(j).str()), j);
        a.PesoTotaleFerri = PesoTotaleFerri(a);
    });
    parte(10, [&] {
        Vista.PicArmatura = tv.PicArm6;
        const Esecutivo esecutivo;
        colori(3, 4);
        for (int i = 1; i <= a.NumFerri; ++i)
            DisegnaFerro(rt::trim(a.Ferri.TipoFerro(i).str()), i, "Long", t.ScalaPicArm6);
        colori(12, 1);
        for (int j = 1; j <= a.NumStaffe; ++j)
            DisegnaFerro(rt::trim(a.Staffe.TipoBlocco(j).str()), j, "Staf", t.ScalaPicArm6);
    });
    e.PesoTotaleFerri = a.PesoTotaleFerri;

    // 11. Support axis lines, from below the column feet to the lowest bar of the schedule.
    parte(11, [&] {
        Picture1.set_draw_width(1);
        colori(8, 8);
        const double ya = e.YRifDis - 2 * t.MargineDis - e.HMax - 40;
        const double yb = e.YRifDis + 58 + Vista.CoordMinFerri;
        for (int i = 1; i <= n + 1; ++i)
            for (const DashAsse& s : AsseAppoggio(x(i), ya, yb)) linea(s.x, s.y1, s.x, s.y2);
    });

    // 12. Elevation.
    parte(12, [&] { DisegnaProspetto(Prospetto(t, a, e.YRifDis, e.HMax)); });

    // 13. Cross-sections, each above its span, with the stirrup closure of the block at its middle.
    d.SpessorePolilinea = 1;
    d.UsaCoordAss = 0;
    parte(13, [&] {
        const SceltaStaffe scelta = BlocchiMezzeria(t, a, r.NumBracciStaffe);
        const double Yb = e.YRifDis - t.MargineDis;
        const auto testo = [](const std::vector<std::string>& v, int i) {
            return u(i) < v.size() ? v[u(i)] : std::string();
        };
        for (int k = 0; k <= n + 1; ++k) {
            TestiSezione testi;
            if (k == 0 || k == n + 1) {
                testi.ArmSuperiore = testi.ArmInferiore = k == 0 ? r.ArmSbalzoSin : r.ArmSbalzoDes;
            } else {
                testi.ArmSuperiore = testo(r.ArmSuperiore, k);
                testi.ArmInferiore = testo(r.ArmInferiore, k);
            }
            testi.FerriParete = u(k) < tv.FerriParete.size() ? tv.FerriParete[u(k)] : testo(r.ArmPareteSx, k);
            const std::optional<DatiSezione> s = SezioneSullaTrave(t, a, scelta, k, testi, Yb, e.HMax, tv.AltQuote);
            if (!s) continue;
            d.X1 = s->X1;
            if (s->Tipo == 1) SezioneRettangolare(Picture1, *s);
            else SezioneT(Picture1, *s, ContaFerri(testi.ArmSuperiore), ContaFerri(testi.ArmInferiore));
            ++e.Sezioni;
        }
    });

    // 14. Stirrup schedule: its view redrawn and its mid-span stirrups copied into the sheet.
    parte(14, [&] {
        if (tv.PicArm5 == nullptr) rt::raise(rt::kInvalidCall, "no stirrup schedule picture");
        const Esecutivo esecutivo;
        VistaArm_DistintaStaf(*tv.PicArm5, t, a, CopiaDistinta{true, e.YRifDis, t.MargineDis, e.HMax},
                              r.NumBracciStaffe);
    });

    d.UsaCoordAss = 0;
    Vista.DisegnoEsecutivo = false;
    d.ColoreTesto = 0;
    return e;
}

}  // namespace

std::vector<TestoFoglio> RilievoTavola(const TavolaTrave& tv, std::vector<Riquadro>* punti,
                                       std::vector<SegmentoFoglio>* linee) {
    if (tv.Trave == nullptr || tv.Risultati == nullptr) rt::raise(rt::kInvalidCall, "EseguiTavola: no beam to draw");
    return RilievoFoglio([&](platform::Surface& foglio) { disegna_foglio(tv, foglio, true); }, punti, linee);
}

EsitoTavola EseguiTavola(const TavolaTrave& tv, platform::Surface& Picture1) {
    std::vector<Riquadro> punti;
    std::vector<SegmentoFoglio> linee;
    std::vector<TestoFoglio> testi = RilievoTavola(tv, &punti, &linee);
    std::vector<SpostamentoTesto> spostamenti = PosaTestiFoglio(testi, punti, linee);
    const FoglioPosato posato(std::move(testi), std::move(spostamenti));
    return disegna_foglio(tv, Picture1, false);
}

void ApplicaSettaggioVista(platform::Form& finestra, platform::PictureBox& Picture1, platform::Control& HScroll1,
                           platform::Control& VScroll1, platform::Control* Picture2) {
    rt::run_trapped("02-SV ", [&](int& cl) {
        cl = 1;
        if (Picture2) Picture2->SetVisible(false);
        PosaVistaTavola(finestra, Picture1, HScroll1, VScroll1, &cl);
    });
}

std::string StampaTavola(FinestraDisegno& w, platform::Printer& stampante) {
    return StampaDisegno(w, stampante);
}

}  // namespace dunor
