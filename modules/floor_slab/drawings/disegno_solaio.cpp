#include "modules/floor_slab/drawings/disegno_solaio.h"

#include <cmath>
#include <string_view>
#include <system_error>
#include <utility>

#include "common/bars/disegna_ferro.h"
#include "common/bars/posa_etichette.h"
#include "common/bars/quote.h"
#include "common/drawing/bersaglio_disegno.h"
#include "common/drawing/disegna_inviluppo.h"
#include "common/drawing/display_list.h"
#include "common/drawing/dxf.h"
#include "common/drawing/primitive.h"
#include "common/drawing/stato_disegno.h"
#include "common/drawing/zoom.h"
#include "common/stato_mouse.h"
#include "common/stato_opzioni.h"
#include "common/stato_percorsi.h"
#include "common/stato_vista.h"
#include "modules/floor_slab/analysis/solaio_resistenti.h"
#include "modules/floor_slab/drawings/diagrammi.h"
#include "modules/floor_slab/reinforcement/aggiorna_valori.h"
#include "modules/floor_slab/reinforcement/predisposizione_ferri.h"
#include "platform/ui/constants.h"
#include "platform/ui/form.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/services.h"
#include "runtime/errors.h"
#include "runtime/paths.h"
#include "runtime/text.h"
#include "runtime/trap.h"

namespace dunor {
namespace {

std::string colore_dxf_testo(int colore) {
    std::string s = std::to_string(colore);
    return s.size() < 6 ? std::string(6 - s.size(), ' ') + s : s;
}

// The primitives of a part, in order.
void disegna(const ParteTavola& p) {
    auto& d = Disegno;
    for (const OpTavola& o : p.op) {
        switch (o.tipo) {
            case OpTavola::Tipo::Colori:
                if (o.colore >= 0) d.ColoreDis = o.colore;
                d.ColoreDXF = colore_dxf_testo(o.dxf);
                break;
            case OpTavola::Tipo::Linea:
                if (o.assolute) {
                    d.UsaCoordAss = 1;
                    d.X1Ass = o.x1, d.Y1Ass = o.y1, d.X2Ass = o.x2, d.Y2Ass = o.y2;
                    Linea();
                    d.UsaCoordAss = 0;
                } else {
                    d.UsaCoordAss = 0;
                    d.X1 = o.x1, d.Y1 = o.y1, d.X2 = o.x2, d.Y2 = o.y2;
                    Linea();
                }
                break;
            case OpTavola::Tipo::Tratteggio:
                LineaTratteggiata(o.x1, o.y1, o.x2, o.y2, o.a, o.b);
                break;
            case OpTavola::Tipo::Testo:
                d.TestoDis = o.testo;
                d.XTesto = o.x1;
                d.YTesto = o.y1;
                d.AltezzaTesto = o.a;
                d.AngoloTesto = 0;
                Testo();
                break;
            case OpTavola::Tipo::Punto: {
                // A filled dot: the circle on the view (never in the DXF file), a two-vertex
                // polyline of bulge 1 in the file, always in DXF colour 1.
                Cerchio(o.x1, -o.y1, o.a, 12);
                const std::string colore = d.ColoreDXF;
                d.ColoreDXF = colore_dxf_testo(1);
                d.XPolilinea1 = o.x1 - o.a / 2;
                d.XPolilinea2 = o.x1 + o.a / 2;
                d.YPolilinea1 = d.YPolilinea2 = o.y1;
                d.SpessorePolilinea = o.a;
                if (d.EsportazioneDXF && !d.DisegnoSuSchermo) CerchioPienoDXF();
                d.ColoreDXF = colore;
                break;
            }
            case OpTavola::Tipo::Quota:
                DisegnaQuota(o.x1, o.y1, o.x2, o.y2, o.a, o.b, o.testo, o.valore);
                break;
        }
    }
}

// DisegnoEsecutivo for the life of one part, cleared however it ends.
struct Esecutivo {
    Esecutivo() { Vista.DisegnoEsecutivo = true; }
    ~Esecutivo() { Vista.DisegnoEsecutivo = false; }
};

// The shared bar table holds the sheet's copy of the bars for its life.
class FerriTavola {
public:
    explicit FerriTavola(FerriLongTab copia) : copia_(std::move(copia)) { std::swap(Armature.Ferri, copia_); }
    ~FerriTavola() { std::swap(Armature.Ferri, copia_); }
    FerriTavola(const FerriTavola&) = delete;
    FerriTavola& operator=(const FerriTavola&) = delete;

private:
    FerriLongTab copia_;
};

// The pass draws its dimensions with its own text height; the working option comes back after.
struct AltezzaQuote {
    double prima = OpzioniModulo.AltQuote;
    explicit AltezzaQuote(double h) { OpzioniModulo.AltQuote = h; }
    ~AltezzaQuote() { OpzioniModulo.AltQuote = prima; }
};

}  // namespace

namespace {

EsitoTavolaSolaio disegna_tavola(const TavolaSolaio& t, platform::Surface& Picture1) {
    if (t.Solaio == nullptr || t.Risultati == nullptr) rt::raise(rt::kInvalidCall, "EseguiTavolaSolaio: no slab to draw");
    const RisultatiSolaio& r = *t.Risultati;
    const SolaioArmature& s = *t.Solaio;
    auto& d = Disegno;
    auto& a = Armature;
    EsitoTavolaSolaio e;
    TotaliDisegnoSolaio& tot = e.Totali;

    std::string_view tag = "01-E.D.D ";
    int cl = 0;
    const AltezzaQuote quote(t.Opzioni.AltQuote);
    try {
        // 1. Start.
        Vista.XOrigine = Vista.XOrigineSalv;
        Vista.YOrigine = Vista.YOrigineSalv;
        d.PicDisegno = &Picture1;
        Picture1.cls();
        tot.LarghezzaNervRip.assign(static_cast<std::size_t>(s.N + 1), 0.0);
        d.ColoreTesto = 2;
        d.XMaxDis = d.YMaxDis = d.XMinDis = d.YMinDis = 0;
        Picture1.set_draw_width(1);
        Picture1.scale(-200, 600, 1200, 1500);
        d.UsaCoordAss = 0;
        Picture1.set_fill_color(platform::qb_color(12));
        Picture1.set_fill_style(platform::FillStyle::Solid);
        const GeometriaTavolaSolaio g = GeometriaTavolaDa(s, t.FasciaPiena, t.ArmRipartizione, t.Opzioni);
        const double x0 = s.X(1), y0 = Vista.YOrigine;
        e.Scala = ScalaMomentiSolaio(MomentoMassimoDiagrammaSolaio(r));
        const int sm = e.Scala.s;
        const double H = e.Scala.H;
        e.XOrigineTavola = x0;
        e.YOrigineTavola = y0;
        e.YBaseSezioni = y0 - 4 * H;
        cl = 1;

        // 2, 3, 4. The moment frame, the envelope, the resisting moment of the bars as laid out.
        disegna(CorniceMomenti(g, x0, y0));
        cl = 2;
        Diagramma_Momento(r, x0, y0, sm);
        cl = 3;
        const std::vector<SegmentoInviluppo> resistente =
            SegmentiInviluppo(MomentoResistenteSolaio(SolaioResistenteDa(r, s.XA), a), sm, y0);
        {
            const Esecutivo esecutivo;
            d.ColoreDis = 3;
            DisegnaInviluppo(resistente, nullptr, true);
        }
        cl = 4;

        // 5. The bars as in the editor, and their weight per metre of width.
        d.ColoreDis = 12;
        d.ColoreDXF = colore_dxf_testo(1);
        Vista.YRifDis = y0 - 4 * H + 100;
        Vista.CoordMaxFerri = -9999;
        Vista.CoordMinFerri = 0;
        {
            const Esecutivo esecutivo;
            Vista.PicArmatura = t.PicArm6;
            for (int i = 1; i <= a.NumFerri; ++i) {
                if (t.Editor) AggiornaValori(a, *t.Editor, rt::trim(a.Ferri.TipoFerro(i).str()), i);
                tot.PesoTotaleFerri += PesoFerroTavolaSolaio(a.Ferri, i, g.i);
            }
            // The bars where the sheet lays them out, not where the editor's picture has them:
            // the painter draws from the shared table, which holds the sheet's copy meanwhile.
            const FerriTavola copia(FerriTavolaSolaio(s, a.Ferri, a.NumFerri));
            for (int i = 1; i <= a.NumFerri; ++i) DisegnaFerro(rt::trim(a.Ferri.TipoFerro(i).str()), i, "Long", s.ScalaPicArm6);
        }

        // 6. Support lines.
        Vista.YRifDis = e.YBaseSezioni;
        disegna(LineeAppoggio(g, x0, Vista.YRifDis, Vista.CoordMinFerri));
        cl = 5;

        // 7. Section A-A.
        const double yA = e.YBaseSezioni;
        const std::vector<std::string> vuoti;
        const std::vector<std::string>& codici = t.Editor ? t.Editor->CodicePosFerro : vuoti;
        const ParteTavola aa = SezioneAA(g, a.Ferri, a.NumFerri, codici, x0, yA);
        disegna(aa);
        tot.PesoTotaleFerri += aa.Peso;
        for (const NervaturaAA& n : NervatureAA(g)) tot.LarghezzaNervRip.at(static_cast<std::size_t>(n.campata)) = n.b;
        cl = 11;

        // 8, 9. Title block, then the notes of A-A.
        // Over the resisting diagram too where it stands taller than the design moment beneath the title.
        const double xt = x0 + 50, lt = 25 * t.Opzioni.AltTitolo;
        disegna(TitoloTavolaSolaio(x0, y0, r.Progetto.MomentoMaxAppoggi, sm, t.Opzioni.AltTitolo, t.UMForza,
                                   CimaSegmenti(resistente, xt, xt + lt)));
        const ParteTavola note = NoteSezioneAA(g, x0, yA);
        disegna(note);
        tot.PesoTotaleFerri += note.Peso;

        // 10. Formwork plan and section B-B.
        tag = "01-Ca ";
        cl = 0;
        ConteggiCarpenteria cn;
        disegna(PiantaCarpenteria(g, x0, y0, cn));
        cl = 6;
        const ParteTavola bb = SezioneBB(g, x0, yA, cn);
        disegna(bb);
        tot.PesoTotaleFerri += bb.Peso;
        tot.NumLateriziCampate = cn.NumLateriziCampate;
        tot.NumLateriziSbalzoSin = cn.NumLateriziSbalzoSin;
        tot.NumLateriziSbalzoDes = cn.NumLateriziSbalzoDes;
        tot.NumNervRip10 = cn.NumNervRip10;
        tot.NumNervRip15 = cn.NumNervRip15;
        tot.NumRipartitoriSezB = cn.NumRipartitoriSezB;
        tot.LarghezzaNervRip = cn.LarghezzaNervRip;

        // 11. Cross-section C-C.
        tag = "01-E.D.D ";
        cl = 11;
        const double LT = g.LT();
        const double xC = x0 + LT + g.L.front() + g.L.back() + 200 + LT / 2;
        const double yC = e.YBaseSezioni - 7.5 * g.h;
        ParteTavola titolo;
        titolo.colori(4, 2);
        const std::string testo = "Sez. C-C  Rapp. 1:20";
        titolo.testo(testo, xC - 0.5 * static_cast<double>(rt::len(testo)) * t.Opzioni.AltTitolo, yC + g.h + 60,
                     t.Opzioni.AltTitolo);
        disegna(titolo);
        tag = "01-SS ";
        cl = 0;
        disegna(SezioneCC(g, xC, yC));
        cl = 2;
    } catch (const rt::Error& err) {
        Vista.DisegnoEsecutivo = false;
        d.UsaCoordAss = 0;
        rt::log_trapped_error(tag, cl, err.number(), err.description());
        rt::note_trapped_failure(tag, cl, err.number(), err.reason());
        throw;
    } catch (const std::out_of_range&) {
        Vista.DisegnoEsecutivo = false;
        d.UsaCoordAss = 0;
        rt::log_trapped_error(tag, cl, rt::kSubscript, rt::error_description(rt::kSubscript));
        rt::note_trapped_failure(tag, cl, rt::kSubscript);
        throw rt::Error(rt::kSubscript, std::string(tag) + "cl: " + std::to_string(cl));
    }
    d.UsaCoordAss = 0;
    Vista.DisegnoEsecutivo = false;
    e.Riuscito = true;
    tot.Validi = true;
    return e;
}

}  // namespace

EsitoTavolaSolaio EseguiTavolaSolaio(const TavolaSolaio& t, platform::Surface& Picture1) {
    if (t.Solaio == nullptr || t.Risultati == nullptr) rt::raise(rt::kInvalidCall, "EseguiTavolaSolaio: no slab to draw");
    return DisegnaTavolaPosata(Picture1, [&](platform::Surface& p) { return disegna_tavola(t, p); });
}

void ApplicaSettaggioVistaSolaio(platform::Form& finestra, platform::PictureBox& Picture1, platform::Control& HScroll1,
                                 platform::Control& VScroll1, platform::Control* Picture2, platform::Control* Check_Falde) {
    rt::run_trapped("01-SV ", [&](int&) {
        if (Picture2) Picture2->SetVisible(false);
        if (Check_Falde) Check_Falde->SetVisible(false);
        PosaVistaTavola(finestra, Picture1, HScroll1, VScroll1);
    });
}

namespace {

// Nothing of a failed pass may look current: its list and the project's bitmap go.
void scarta_passo(const std::string& bmp) {
    auto& d = Disegno;
    d.FileDis.reset();
    d.ListaInCorso.reset();
    d.ListaDis.reset();
    if (d.ErroreDis.empty()) d.ErroreDis = "the drawing pass did not end";
    std::error_code ec;
    std::filesystem::remove(percorso_data_dis(), ec);
    std::filesystem::remove(rt::map_path(bmp), ec);
}

}  // namespace

bool PredisposizioneDisegniSolaio(FinestraDisegno& w, platform::Surface& Picture1, const std::function<void()>& settaggio,
                                  StoriaZoom& storia) {
    const std::string bmp = Percorsi.PercorsoLavori + "\\Img\\" + Percorsi.NomeFileBase + ".bmp";
    int cl = 0;
    bool scritta = false;
    try {
        Picture1.set_auto_redraw(true);
        cl = 1;
        if (settaggio) settaggio();
        Vista.XOrigine = Vista.XOrigineSalv;
        Vista.YOrigine = Vista.YOrigineSalv;
        storia.livello = 0;
        Mouse.LivelloZoom = 0;
        {
            const CambioBersaglio cambio;
            IniziaPassoDisegno(Picture1);
            w.Esegui_Dis_e_Dxf();
            scritta = FinePassoDisegno();
        }
        platform::Screen::SetMousePointer(platform::vbDefault);
        cl = 2;
    } catch (const rt::Error& e) {
        rt::log_trapped_error("01-PD ", cl, e.number(), e.description());
        rt::note_trapped_failure("01-PD ", cl, e.number(), e.reason());
        scarta_passo(bmp);
        platform::Screen::SetMousePointer(platform::vbDefault);
        return false;
    }
    if (!scritta) {
        scarta_passo(bmp);
        platform::MsgBox(messaggio_errore_dis(), platform::vbExclamation, "Disegno");
        return false;
    }
    // The window the sheet was drawn in is the one "Zoom Precedente" goes back to.
    SalvaVista(storia, {Picture1.scale_height(), Picture1.scale_width(), Picture1.scale_top(), Picture1.scale_left()});
    Mouse.LivelloZoom = storia.livello;
    Disegno.PicDisegno = &Picture1;
    Disegno.DisegnoSuSchermo = true;
    try {
        ZoomEstensioni(w);
    } catch (...) {
        Disegno.DisegnoSuSchermo = false;
        throw;
    }
    Disegno.DisegnoSuSchermo = false;
    Picture1.set_auto_redraw(false);
    std::string errore;
    if (!Picture1.save_bmp(rt::map_path(bmp).string(), &errore))
        rt::log_trapped_error("01-PD ", 2, rt::kAccessError, rt::shown_path(bmp) + ": " + errore);
    return true;
}

bool CreaFileDxfSolaio(FinestraDisegno& w, const std::function<void()>& settaggio,
                       const std::function<void(const std::string&)>& barra_stato) {
    // A window that cannot lay its picture out still exports the sheet from the origin it kept.
    rt::run_trapped("01-CFD ", [&](int& cl) {
        cl = 1;
        if (settaggio) settaggio();
    });
    Vista.XOrigine = Vista.XOrigineSalv;
    Vista.YOrigine = Vista.YOrigineSalv;
    return CreaFileDXF(w, barra_stato);
}

std::string StampaTavolaSolaio(FinestraDisegno& w, platform::Printer& stampante) { return StampaDisegno(w, stampante); }

}  // namespace dunor
