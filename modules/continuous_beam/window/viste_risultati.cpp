// The result views (viste_risultati.h): the diagrams after a run with their read-outs, the
// resisting views over the bar editor, "Aggiorna Calcoli" (re-check, construction drawing,
// report), and the construction drawing in Picture1 (its mouse, scroll bars, DXF and printout).
// The drawing is done by drawings/; here the controls and records are handed over and the
// outcome shown.
#include "modules/continuous_beam/window/viste_risultati.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <utility>

#include "common/bars/tabelle_ferri.h"
#include "common/comandi.h"
#include "common/drawing/comandi_zoom.h"
#include "common/drawing/separatore.h"
#include "common/drawing/stato_disegno.h"
#include "common/drawing/zoom.h"
#include "common/log.h"
#include "common/materials/stato_materiali.h"
#include "common/report/pagina_relazione.h"
#include "common/report/stato_relazione.h"
#include "common/servizi_principale.h"
#include "common/stato_modulo.h"
#include "common/stato_mouse.h"
#include "common/stato_opzioni.h"
#include "common/stato_percorsi.h"
#include "common/stato_unita.h"
#include "common/stato_vista.h"
#include "modules/continuous_beam/drawings/diagrammi_resistenti.h"
#include "modules/continuous_beam/drawings/disegno_esecutivo.h"
#include "modules/continuous_beam/drawings/distinta_staffe.h"
#include "common/drawing/dxf_trave.h"
#include "modules/continuous_beam/drawings/letture_diagrammi.h"
#include "common/drawing/mouse_disegno.h"
#include "modules/continuous_beam/drawings/schema_carichi.h"
#include "modules/continuous_beam/window/trave_con_aggiorna_calcoli.h"
#include "platform/ui/menu.h"
#include "platform/ui/services.h"
#include "runtime/paths.h"
#include "runtime/trap.h"

namespace dunor {

namespace {

constexpr double kTwipsPx = 15;

template <class F>
void trappa(const std::string& tag, F f) {
    rt::run_trapped(tag, [&](int&) { f(); });
}

platform::StatusBar* barra_stato() {
    if (!Modulo.FinestraPrincipale) return nullptr;
    return dynamic_cast<platform::StatusBar*>(Modulo.FinestraPrincipale->find("StatusBar1"));
}
void pannello(int i, const std::string& testo) {
    if (platform::StatusBar* b = barra_stato(); b && i <= b->PanelCount()) b->Panels(i).SetText(testo);
}
void messaggio_stato(const std::string& testo) { ScriviBarraStato(testo); }

void posiziona(platform::Control& c, const RettangoloVista& r) {
    c.set_geometry_twips(r.Left * kTwipsPx, r.Top * kTwipsPx, r.Width * kTwipsPx, r.Height * kTwipsPx);
}

constexpr const char* kTavolaNonPronta =
    "Il disegno esecutivo non è disponibile: eseguire \"Aggiorna Calcoli\" dopo il calcolo.";
constexpr const char* kTavolaSuperata =
    "Le armature sono state modificate dopo l'ultimo \"Aggiorna Calcoli\": eseguire \"Aggiorna Calcoli\" "
    "per aggiornare il disegno esecutivo e la relazione.";
constexpr const char* kArmatureModificate = "Armature modificate: eseguire \"Aggiorna Calcoli\"";
}  // namespace

VisteRisultati::VisteRisultati(FinestraCalcolo& finestra, const DatiTrave& dati, const RisultatiTrave& risultati,
                               PaginaArmatura& armatura, const ControlliViste& c, CalcoloCorrente calcolo)
    : ControlliViste(c), w_(finestra), dati_(dati), risultati_(risultati), armatura_(armatura),
      trave_arm_(armatura.trave_armatura()), calcolo_(std::move(calcolo)) {
    for (platform::Control* p : std::initializer_list<platform::Control*>{&Pic1, &Pic2, &Pic3, &picMom, &picTag})
        p->SetVisible(false);
}

ContestoViste VisteRisultati::contesto_viste() {
    ContestoViste c = ContestoVisteCorrente();
    c.TaglioSagomati = OpzioniModulo.TaglioSagomati;
    c.Ridimensiona = RidimensionaPx;
    return c;
}

// ---- after a run: the diagrams and the resisting view --------------------------------------

void VisteRisultati::disegna_diagrammi() { disegna_viste_diagrammi(true); }

// The three pictures laid out for the window's inner area as it is now, each view scaled to its
// picture's size; with the report bitmaps (after a run) or only the screen (after a resize).
void VisteRisultati::disegna_viste_diagrammi(bool con_immagini) {
    ContestoViste c = contesto_viste();
    if (!con_immagini) c.CartellaImmagini.clear();
    const double SW = w_.client_width_twips() / kTwipsPx, SH = w_.client_height_twips() / kTwipsPx;
    trappa("02-SVD ", [&] {
        const DisposizioneDiagrammi d = SettaggioVistaDiagrammi(SW, SH);
        posiziona(Pic1, d.Pic1);
        posiziona(Pic2, d.Pic2);
        posiziona(Pic3, d.Pic3);
    });
    dimensioni_diagrammi_ = {SW, SH};
    for (platform::PictureBox* p : {&Pic1, &Pic2, &Pic3, &picMom, &picTag}) p->set_auto_redraw(true);
    trappa("02-VCC ", [&] { Vista_CondizioniCarico(Pic1, risultati_, c, SchemaPic1); });
    trappa("02-VM ", [&] { ImpPic2 = Vista_Momento(Pic2, risultati_, c); });
    if (con_immagini) trappa("02-V.PM ", [&] { Vista_PicMomento(picMom, risultati_, c); });
    trappa("02-V.T ", [&] { ImpPic3 = Vista_Taglio(Pic3, risultati_, c); });
    if (con_immagini) trappa("02-V.PT ", [&] { Vista_PicTaglio(picTag, risultati_, c); });
    diagrammi_pronti_ = true;
}

// A new size of the window: the diagrams laid out and drawn again for it (the report bitmaps,
// of fixed size, stay as they are).
void VisteRisultati::ridimensiona_viste() {
    if (!diagrammi_pronti_ || !RisultatiCorrenti()) return;
    const std::array<double, 2> ora = {w_.client_width_twips() / kTwipsPx, w_.client_height_twips() / kTwipsPx};
    if (ora == dimensioni_diagrammi_) return;
    disegna_viste_diagrammi(false);
}

void VisteRisultati::disegna_arm5(int vista) {
    if (!armatura_.ArmaturaPronta() || calcolo_.superati()) return;
    impronta_arm5_ = ImprontaArmature(Armature);
    const ContestoViste c = contesto_viste();
    PicArm5.set_auto_redraw(true);
    StatoArm5.VistaPicArm5 = vista;
    switch (vista % 3) {
        case 0:
            trappa("02-VA.M ", [&] { VistaArm_MomDopoCalcolo(PicArm5, risultati_, trave_arm_, Armature, c, StatoArm5); });
            break;
        case 1:
            trappa("02-VA.T ", [&] {
                VistaArm_Taglio(PicArm5, risultati_, trave_arm_, Armature, c, StatoArm5);
                if (StatoArm5.TaglioResistenteMax > risultati_.TaglioMax)
                    VistaArm_Taglio(PicArm5, risultati_, trave_arm_, Armature, c, StatoArm5);
            });
            break;
        default: distinta_staffe(); break;
    }
}

void VisteRisultati::SeguiArmature() {
    // The resisting view follows the bars as they now stand.
    if (!impronta_arm5_.empty() && ImprontaArmature(Armature) != impronta_arm5_) disegna_arm5(StatoArm5.VistaPicArm5);
}

void VisteRisultati::SeguiCursore() {
    if (!PicArm5.Visible()) return;
    DisegnaCursoreDiagramma(PicArm5, cursore_diagramma());
    PicArm5.SetToolTipText("");
}

CursoreDiagramma VisteRisultati::cursore_diagramma() const {
    CursoreDiagramma c;
    c.XCursore = armatura_.editor_trave().XCursore;
    c.ScalaPicArm5 = PicArm5.scale_width() / std::max(1, PicArm5.width_pixels());
    c.FontMatematico = Relazione.FontMatematico;
    const StatoPicArm5& s = StatoArm5;
    // The concrete's share of the shear: allowable stresses, the shear diagram on the picture.
    c.LineeTaglio = risultati_.Parametri.MetodoCalcolo == 0 && s.VistaPicArm5 % 3 == 1 && !s.XAppoggiVista.empty();
    if (c.LineeTaglio) {
        c.T0 = TaglioCalcestruzzo(trave_arm_, armatura_.editor_trave().CampataCorrente, dati_.TauC0);
        c.T1 = TaglioCalcestruzzo(trave_arm_, armatura_.editor_trave().CampataCorrente, dati_.TauC1);
        c.ScalaTaglio = s.ScalaTaglioPicArm5;
        c.YAsse = -s.YAssePicArm5;  // the axis is drawn at −YAssePicArm5 on the picture
        c.XInizio = s.XAppoggiVista.front();
        c.XFine = s.XAppoggiVista.back() + s.LuceSbalzoDes;
    }
    return c;
}

void VisteRisultati::distinta_staffe() {
    trappa("02-VA.DS ", [&] {
        const EsitoDistinta e = VistaArm_DistintaStaf(PicArm5, trave_arm_, Armature, CopiaDistinta{}, risultati_.NumBracciStaffe);
        StatoArm5.ScaleWidth = e.layout.ScaleWidth;
        StatoArm5.ScaleHeight = e.layout.ScaleHeight;
        StatoArm5.ScalaPicArm5 = e.layout.s;
        StatoArm5.XOrigine = e.layout.XOrigine;
        StatoArm5.YOrigine = e.layout.YOrigine;
        StatoArm5.XPrimoAppoggioVista = e.layout.XPrimoAppoggioVista;
        StatoArm5.XAppoggiVista = e.layout.XAppoggiVista;
    });
}

void VisteRisultati::finestra_grafici(int voce) {
    if (!armatura_.ArmaturaPronta() || rifiuta_risultati_superati()) return;
    platform::Screen::SetMousePointer(platform::vbHourglass);
    platform::ToolbarButton& b6 = BarraArmature.Buttons(6);
    if (voce == 1) {
        b6.SetToolTipText("Aggiorna Momento Resistente");
        disegna_arm5(3);
    } else if (voce == 2) {
        b6.SetToolTipText("Aggiorna Taglio Resistente");
        disegna_arm5(1);
    } else if (voce == 3) {
        disegna_arm5(2);
        b6.SetToolTipText("Aggiorna Distinta Staffe");
    }
    platform::Screen::SetMousePointer(platform::vbDefault);
}

void VisteRisultati::MostraDiagrammi() {
    for (platform::Control* c : std::initializer_list<platform::Control*>{&Pic1, &Pic2, &Pic3}) c->SetVisible(true);
    armatura_.MostraSeparatori(SeparatoriDiagrammi(Pic1.width_twips() / 15, Pic2.height_twips() / 15,
                                                   w_.client_width_twips() / 15, w_.client_height_twips() / 15));
    if (platform::ToolbarButton* b = PulsanteBarraStrum(28)) b->SetToolTipText("Chiudi Diagrammi");
    platform::Screen::SetMousePointer(platform::vbDefault);
}

void VisteRisultati::Svuota() {
    impronta_arm5_.clear();
    diagrammi_pronti_ = false;
    invalida_tavola();
    StatoArm5 = StatoPicArm5{};
    for (platform::PictureBox* p : {&Pic1, &Pic2, &Pic3, &picMom, &picTag}) p->cls();
}

void VisteRisultati::RisultatiSuperati() {
    invalida_tavola();
    diagrammi_pronti_ = false;
    for (platform::PictureBox* p : {&Pic1, &Pic2, &Pic3, &picMom, &picTag, &PicArm5}) {
        p->set_auto_redraw(true);
        p->cls();
    }
    for (platform::PictureBox* p : {&Pic1, &Pic2, &Pic3}) p->SetToolTipText("");
    impronta_arm5_.clear();
}

// ---- "Aggiorna Calcoli" ----------------------------------------------------------------------

TavolaTrave VisteRisultati::tavola() {
    TavolaTrave t;
    t.Trave = &trave_arm_;
    t.Risultati = &risultati_verifica_;
    t.PicArm6 = &PicArm6;
    t.PicArm5 = &PicArm5;
    t.AltQuote = OpzioniModulo.AltQuote > 0 ? OpzioniModulo.AltQuote : 10;
    t.AltTitolo = OpzioniModulo.AltTitolo > 0 ? OpzioniModulo.AltTitolo : 20;
    t.UMForza = contesto_viste().UMForza;
    // The side bars the re-check found at the middle of each span (editor abscissas).
    const SezioniVerificaTab& s = Armature.SezioniVerifica;
    for (int k = 0; k <= trave_arm_.n + 1; ++k) {
        const auto u = static_cast<std::size_t>(k);
        std::string testo;
        if (u < trave_arm_.XA.size() && u < trave_arm_.L.size()) {
            const long x = std::lround(trave_arm_.XA[u] + trave_arm_.L[u] / 2);
            if (x >= s.FerriPareteX.lbound() && x <= s.FerriPareteX.ubound()) testo = s.FerriPareteX(x);
        }
        t.FerriParete.push_back(testo.empty() && u < risultati_.ArmPareteSx.size() ? risultati_.ArmPareteSx[u] : testo);
    }
    return t;
}

void VisteRisultati::settaggio_tavola() {
    platform::Control* pannello2 =
        Modulo.FinestraPrincipale ? dynamic_cast<platform::Control*>(Modulo.FinestraPrincipale->find("Picture2")) : nullptr;
    ApplicaSettaggioVista(w_, Picture1, HScroll1, VScroll1, pannello2);
    // The origin in the picture's pixels, as the sheet's parts are placed: the window's own
    // scale is in twips, which would put the moment axis thousands of units from the rest.
    const VistaTavola v = SettaggioVista(w_.client_width_twips() / kTwipsPx, w_.client_height_twips() / kTwipsPx,
                                         HScroll1.height_twips() / kTwipsPx, VScroll1.width_twips() / kTwipsPx);
    Vista.XOrigineSalv = v.XOrigineSalv;
    Vista.YOrigineSalv = v.YOrigineSalv;
}

void VisteRisultati::invalida_tavola() {
    // The report of the sheet that goes stays readable, marked as not current.
    if (relazione_corrente_) relazione_superata_ = true;
    relazione_corrente_ = false;
    impronta_verifica_.clear();
    armature_cambiate_ = false;
    tavola_pronta_ = false;
    risultati_verifica_ = RisultatiTrave{};
    Picture1.set_auto_redraw(true);
    Picture1.cls();
    ZoomPicture1.livello = 0;
}

void VisteRisultati::aggiorna_calcoli() {
    if (!armatura_.ArmaturaPronta() || !risultati_.Riuscito) return;
    // A design of other data is never checked again with the input of now.
    if (rifiuta_risultati_superati()) return;
    platform::Screen::SetMousePointer(platform::vbHourglass);
    invalida_tavola();
    // The report box and its rulers in their place on the window before the report is written
    // into them (its lines wrap at the box's width).
    trappa("02-DR ", [&] {
        // The layout is in the window's pixels; the controls here are placed in twips.
        const ReportLayout d = report_layout(w_.Width(), w_.client_height_twips() / kTwipsPx);
        posiziona(RTBox, {d.RTBox.Left, d.RTBox.Top, d.RTBox.Width, d.RTBox.Height});
        posiziona(PicTop, {d.PicTop.Left, d.PicTop.Top, d.PicTop.Width, d.PicTop.Height});
        posiziona(PicLef, {d.PicLef.Left, d.PicLef.Top, d.PicLef.Width, d.PicLef.Height});
    });
    ContestoRelazione c = ContestoRelazioneTrave();
    c.NumSezCampata = OpzioniModulo.NumSezCampata > 0 ? OpzioniModulo.NumSezCampata : 2;
    c.Muratura = OpzioniModulo.Muratura ? 1 : 0;
    c.TestoAcciaio = Combo1.Text();
    c.Righello = &PicLef;
    const EsitoAggiornaCalcoli e = AggiornaCalcoli(RTBox, risultati_, trave_arm_, Armature, c, [this](const RisultatiTrave& r) {
        risultati_verifica_ = r;
        tavola_pronta_ = true;
        const bool visibile = Picture1.Visible();
        if (!PredisposizioneDisegni(w_, Picture1, [this] { settaggio_tavola(); })) tavola_pronta_ = false;
        // The sheet's extents: the views drawn later through the same primitives widen them.
        estensioni_tavola_ = {Disegno.XMinDis, Disegno.XMaxDis, Disegno.YMinDis, Disegno.YMaxDis};
        Picture1.SetVisible(visibile);
    });
    platform::Screen::SetMousePointer(platform::vbDefault);
    if (!e.Risultati.Riuscito) {
        // Nothing of the re-check stands: no sheet, no report.
        invalida_tavola();
        relazione_superata_ = false;
        RTBox.SetText("");
        platform::MsgBox(e.Risultati.Messaggio, platform::vbExclamation, w_.Caption());
        return;
    }
    relazione_corrente_ = e.Relazione.Salvata;
    relazione_superata_ = false;
    RTBox.SetBackColor(platform::vbWhite);
    MostraEsitoRelazione(e.Relazione, w_.Caption());
    armatura_.RidisegnaFerri();
    // What the sheet and the report were made from: the bars as the editor holds them now.
    if (tavola_pronta_ || relazione_corrente_) impronta_verifica_ = ImprontaArmature(Armature);
}

void VisteRisultati::ControllaArmatureCambiate() {
    if (impronta_verifica_.empty() || ImprontaArmature(Armature) == impronta_verifica_) return;
    invalida_tavola();
    armature_cambiate_ = true;
    messaggio_stato(kArmatureModificate);
}

void VisteRisultati::Esegui_Dis_e_Dxf() {
    if (!tavola_pronta_) return;
    esito_tavola_ = EseguiTavola(tavola(), Picture1);
}

bool VisteRisultati::TieniParola() {
    const bool tieni = tieni_tag_;
    tieni_tag_ = false;
    return tieni;
}

// ---- the drawing picture -------------------------------------------------------------------

bool VisteRisultati::TavolaRifiutata() {
    if (rifiuta_risultati_superati()) return true;
    ControllaArmatureCambiate();
    if (tavola_pronta_) return false;
    platform::Screen::SetMousePointer(platform::vbDefault);
    platform::MsgBox(armature_cambiate_ ? kTavolaSuperata : kTavolaNonPronta, platform::vbExclamation, w_.Caption());
    return true;
}

bool VisteRisultati::comando_disegno(const std::string& parola) {
    const bool disegno = parola == "Disegno" || parola == "Zoom Estensione" || parola == "Pan" ||
                         parola == "Zoom Finestra" || parola == "Hscroll Cambiato" || parola == "Vscroll Cambiato" ||
                         parola == "DXF" || parola == "Stampa Disegno" || parola == "Zoom Piu" ||
                         parola == "Zoom Meno" || parola == "Zoom Precedente";
    if (!disegno) return false;
    if (parola == "Disegno" || parola == "DXF" || parola == "Stampa Disegno") {
        if (TavolaRifiutata()) return true;
    } else {
        ControllaArmatureCambiate();
        if (!tavola_pronta_) {
            platform::Screen::SetMousePointer(platform::vbDefault);
            return true;
        }
    }
    // The zooms and scrolls work on the sheet: its picture and its extents.
    Disegno.PicDisegno = &Picture1;
    Disegno.XMinDis = estensioni_tavola_[0];
    Disegno.XMaxDis = estensioni_tavola_[1];
    Disegno.YMinDis = estensioni_tavola_[2];
    Disegno.YMaxDis = estensioni_tavola_[3];
    const auto vista_corrente = [this] {
        return VistaZoom{Picture1.scale_height(), Picture1.scale_width(), Picture1.scale_top(), Picture1.scale_left()};
    };
    const auto ridisegna = [] {
        Disegno.DisegnoSuSchermo = true;
        try {
            RidisegnaDaFile();
        } catch (...) {
            Disegno.DisegnoSuSchermo = false;
            throw;
        }
        Disegno.DisegnoSuSchermo = false;
    };
    if (parola == "Disegno") {
        Disegno.PicDisegno = &Picture1;
        for (platform::Control* c : std::initializer_list<platform::Control*>{&Picture1, &HScroll1, &VScroll1})
            c->SetVisible(true);
        AttivaZoom();
        platform::Screen::SetMousePointer(platform::vbDefault);
    } else if (parola == "Zoom Piu" || parola == "Zoom Meno") {
        Picture1.set_auto_redraw(true);
        SalvaVista(ZoomPicture1, vista_corrente());
        const VistaZoom v = Ingrandisci(vista_corrente(), parola == "Zoom Piu" ? 1.5 : 1 / 1.5);
        Picture1.cls();
        Picture1.scale(v.left, v.top, v.left + v.larghezza, v.top + v.altezza);
        ridisegna();
        platform::Screen::SetMousePointer(platform::vbDefault);
    } else if (parola == "Zoom Precedente") {
        Picture1.set_auto_redraw(true);
        Picture1.cls();
        VistaZoom v;
        if (VistaPrecedente(ZoomPicture1, v))
            Picture1.scale(v.left, v.top, v.left + v.larghezza, v.top + v.altezza);
        else
            tieni_tag_ = true;  // nothing saved: replayed as it is, and the command ends keeping its word
        ridisegna();
        platform::Screen::SetMousePointer(platform::vbDefault);
    } else if (parola == "Zoom Estensione") {
        Picture1.set_auto_redraw(true);
        SalvaVista(ZoomPicture1, vista_corrente());
        Disegno.DisegnoSuSchermo = true;
        ZoomEstensioni(w_);
        Disegno.DisegnoSuSchermo = false;
    } else if (parola == "Pan") {
        AvviaPan();
        SalvaVista(ZoomPicture1, vista_corrente());
        platform::Screen::SetMousePointer(15);  // the four arrows
    } else if (parola == "Zoom Finestra") {
        AvviaZoomFinestra();
        SalvaVista(ZoomPicture1, vista_corrente());
        platform::Screen::SetMousePointer(platform::vbCrosshair);
    } else if (parola == "Hscroll Cambiato" || parola == "Vscroll Cambiato") {
        SalvaVista(ZoomPicture1, vista_corrente());
        Picture1.set_auto_redraw(true);
        Picture1.cls();
        double l = Picture1.scale_left(), t = Picture1.scale_top();
        if (parola == "Hscroll Cambiato")
            l = Disegno.XMinDis + HScroll1.Value() / 100.0 * Disegno.XMaxDis;
        else
            t = Disegno.YMinDis + VScroll1.Value() / 100.0 * Disegno.YMaxDis;
        Picture1.scale(l, t, l + Picture1.scale_width(), t + Picture1.scale_height());
        ridisegna();
        platform::Screen::SetMousePointer(platform::vbDefault);
    } else if (parola == "DXF") {
        Disegno.DisegnoSuSchermo = false;
        {
            // The export lays the picture out and replays the sheet onto it too: the user's view
            // comes back, the sheet drawn once.
            const zoom::VistaConservata vista(Picture1);
            CreaFileDXFTrave(w_, [this] { settaggio_tavola(); }, messaggio_stato);
        }
        platform::Screen::SetMousePointer(platform::vbDefault);
    } else if (parola == "Stampa Disegno") {
        std::unique_ptr<platform::Printer> stampante;
        if (ServiziPrincipale* s = Principale()) stampante = s->StampanteDisegno();
        if (!stampante) stampante = std::make_unique<platform::Printer>(rt::map_path(Percorsi.PercorsoLavori + "\\Doc").string());
        try {
            UltimaStampaTavola = StampaTavola(w_, *stampante);
        } catch (const std::exception& e) {
            // The cause is for the log, in our own layer's words; the user gets the outcome.
            ScriviLogModulo(std::string("02-SD cl: 0\r\nErrore 5: ") + e.what());
            platform::MsgBox("Il disegno non è stato stampato.", platform::vbExclamation, w_.Caption());
        }
        platform::Screen::SetMousePointer(platform::vbDefault);
    }
    return true;
}

void VisteRisultati::aggiorna_finestra_grafici() {
    if (!armatura_.ArmaturaPronta() || rifiuta_risultati_superati()) return;
    disegna_arm5(StatoArm5.VistaPicArm5);
}

void VisteRisultati::Collega() {
    Pic1.MouseMove = [this](int, int, float X, float Y) {
        if (!diagrammi_pronti_ || !RisultatiCorrenti()) return;
        trappa("02-P1.MM: ", [&] {
            const LetturaSchema l = MouseMoveSchema(Pic1, risultati_, SchemaPic1, X, Y, contesto_viste());
            pannello(7, l.BarraStato);
            Pic1.SetToolTipText(l.ToolTip);
        });
    };
    const auto lettura = [this](bool momento, float X, float Y) {
        if (!diagrammi_pronti_ || !RisultatiCorrenti()) return;
        trappa(momento ? "02-P2.MM: " : "02-P3.MM: ", [&] {
            platform::PictureBox& su = momento ? Pic2 : Pic3;
            platform::PictureBox& altra = momento ? Pic3 : Pic2;
            const LetturaDiagramma l = MouseMoveDiagramma(su, &altra, risultati_, momento, X, Y, contesto_viste());
            pannello(7, l.BarraStato);
            su.SetToolTipText(l.ToolTip);
            platform::Screen::SetMousePointer(l.SullaTrave ? platform::vbCrosshair : platform::vbDefault);
        });
    };
    Pic2.MouseMove = [lettura](int, int, float X, float Y) { lettura(true, X, Y); };
    Pic3.MouseMove = [lettura](int, int, float X, float Y) { lettura(false, X, Y); };

    PicArm5.Click = [this] {
        if (!armatura_.ArmaturaPronta()) return;
        trappa("02-PA5.C ", [&] {
            const std::string t = PicArm5_Click(PicArm5, risultati_, trave_arm_, Armature, contesto_viste(), StatoArm5,
                                                [this] { distinta_staffe(); });
            BarraArmature.Buttons(6).SetToolTipText(t);
        });
    };
    PicArm5.MouseMove = [this](int, int, float X, float Y) {
        if (!armatura_.ArmaturaPronta()) return;
        trappa("02-PA5.MM: ", [&] {
            std::string snap = txt_snap.Text();
            const LetturaPicArm5 l =
                PicArm5_MouseMove(PicArm5, StatoArm5, X, Y, snap, chkSnap.Value() == platform::vbChecked, contesto_viste());
            if (snap != txt_snap.Text()) txt_snap.SetText(snap);
            pannello(7, l.BarraStato);
            PicArm5.SetToolTipText(l.ToolTip);
            platform::Screen::SetMousePointer(l.SullaTrave ? platform::vbCrosshair : platform::vbDefault);
        });
    };

    AmbienteMouseDisegno a;
    a.Picture1 = &Picture1;
    a.finestra = &w_;
    a.pannello7 = [](const std::string& s) { pannello(7, s); };
    a.barra_stato = messaggio_stato;
    a.rilascia_zoom_finestra = [] {
        if (platform::ToolbarButton* b = PulsanteBarraStrum(11)) b->SetValue(platform::tbrUnpressed);
    };
    CollegaMouseDisegno(Picture1, std::move(a), [this] { return tavola_pronta_; });
    CollegaScrollDisegno(Picture1, HScroll1, VScroll1, 5, 25, [this](const std::string& parola) {
        w_.SetTag(parola);
        w_.CosaFare();
    });
}

}  // namespace dunor
