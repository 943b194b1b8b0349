#include "modules/sections/window/sezioni.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <optional>

#include "catalog/catalogo_profili.h"
#include "common/comandi.h"
#include "common/servizi_principale.h"
#include "common/drawing/display_list.h"
#include "common/drawing/dxf.h"
#include "common/drawing/percorsi_disegno.h"
#include "common/drawing/stato_disegno.h"
#include "common/file_progetto.h"
#include "common/materials/materiali.h"
#include "common/materials/stato_materiali.h"
#include "common/records/stato_sezione.h"
#include "common/report/stato_relazione.h"
#include "common/stato_metodo.h"
#include "common/stato_modulo.h"
#include "common/stato_percorsi.h"
#include "modules/sections/analysis/geo_masse.h"
#include "modules/sections/analysis/riconoscimento.h"
#include "modules/sections/drawing/griglia.h"
#include "modules/sections/drawing/freccia_momento.h"
#include "modules/sections/drawing/quote_lamiera.h"
#include "modules/sections/drawing/tolleranza.h"
#include "modules/sections/materials/materiali_sezione.h"
#include "modules/sections/outlines/linea_media.h"
#include "modules/sections/outlines/profilato.h"
#include "modules/sections/window/doppio_riletto.h"
#include "modules/sections/window/dxf_sezione.h"
#include "modules/sections/window/file_sezione.h"
#include "modules/sections/window/stampa_sezione.h"
#include "modules/sections/window/dati_predefiniti.h"
#include "modules/sections/window/strati_caricati.h"
#include "runtime/errors.h"
#include "runtime/format.h"
#include "runtime/numbers.h"
#include "runtime/paths.h"
#include "runtime/text.h"
#include "runtime/trap.h"

namespace dunor {

namespace {

template <class F>
void trappa(const std::string& tag, F f) {
    rt::run_trapped(tag, [&](int&) { f(); });
}

// Width of the right-hand panel and of the toolbar strip [twips].
constexpr double kAltezzaStriscia = 420;

// The item of the material combo that is structural steel.
constexpr int kIndiceAcciaio = [] {
    for (std::size_t i = 0; i < sez::kMateriali.size(); ++i)
        if (sez::kMateriali[i].nome == std::string_view("Acciaio")) return static_cast<int>(i);
    return -1;
}();
static_assert(kIndiceAcciaio >= 0);

}  // namespace

Sezioni::Sezioni(platform::MdiForm& principale)
    : FinestraModulo(principale, "Sezioni", kModuloSezioniFinestra, {sez::LeggiFileSezione, nullptr, nullptr}) {
    frm_area_staf_ = std::make_unique<sez::FrmAreaStaf>();
    frm_sez_tipo_ = std::make_unique<sez::FrmSezTipo>();
    frm_coord_ = std::make_unique<sez::FrmCoord>();
    frm_ferri_sez_ = std::make_unique<sez::FrmFerriSez>();
    crea_controlli();
    crea_pannello();
    Risultati();
    collega_eventi();
    collega_pannello();
    collega_coordinate();
    collega_mouse();
    collega_ferri();
    DatiIniziali();
}

Sezioni::~Sezioni() {
    // The shared drawing state must not keep pointing at this window's view.
    if (Disegno.PicDisegno == &Picture1) Disegno.PicDisegno = nullptr;
    for (platform::Form* f : std::initializer_list<platform::Form*>{frm_area_staf_.get(), frm_sez_tipo_.get(),
                                                                    frm_kmod_.get(), dominio_.get(),
                                                                    frm_coord_.get(), frm_ferri_sez_.get(),
                                                                    frm_risult_.get(), frm_irrigidenti_.get(),
                                                                    frm_fattori_alfa_.get()})
        if (f && f->loaded()) platform::Unload(*f);
}

void Sezioni::crea_controlli() {
    SetCaption("SEZIONI");
    SetKeyPreview(true);
    Picture1.SetBackColor(platform::qb_color(15));
    Picture1.set_auto_redraw(true);
    Picture2.set_geometry_twips(0, 0, 6000, kAltezzaStriscia);
    Toolbar1.set_geometry_twips(30, 30, 5200, kAltezzaStriscia - 60);
    struct Tasto {
        int immagine;
        const char* suggerimento;
    };
    // Image 0: a separator.
    constexpr Tasto kTasti1[12] = {{1, "Coordinate Vertici/Armature"}, {2, "Importa Sezione DXF"},
                                   {3, "Esporta Sezione DXF"}, {0, ""},
                                   {4, "Sposta Sezione In Origine Assi"}, {5, "Ruota Sezione"},
                                   {0, ""}, {6, "Dispone Armature"},
                                   {7, "Sezioni Tipo"}, {8, "Elimina Ferri"},
                                   {0, ""}, {9, "Risultati"}};
    for (const Tasto& t : kTasti1) {
        if (t.immagine == 0) {
            Toolbar1.add_button("", "", platform::tbrSeparator);
            continue;
        }
        auto& b = Toolbar1.add_button(rt::format_number(t.immagine, "\"Sezioni_Toolbar1_\"00"));
        b.SetToolTipText(t.suggerimento);
        b.SetTag(std::to_string(t.immagine));
    }
    picRotaz.SetVisible(false);
    picRotaz.set_geometry_twips(25, 95, 3900, 1150);
    lbRotaz.SetCaption("Angolo:");
    lbRotaz.set_geometry_twips(60, 60, 700, 255);
    txtRotaz.set_geometry_twips(800, 30, 800, 300);
    Toolbar2.set_geometry_twips(60, 400, 3700, 360);
    for (int k = 1; k <= 7; ++k) {
        auto& b = Toolbar2.add_button(rt::format_number(k, "\"Sezioni_Toolbar2_\"00"));
        b.SetTag(std::to_string(k));
        b.SetToolTipText("Ruota di " + std::to_string(45 * k) + "°");
    }
    chkFinestraRotaz.SetCaption("Mantieni visibile questa finestra");
    chkFinestraRotaz.set_geometry_twips(60, 820, 3700, 255);
    RTBox.SetVisible(false);
    PicTop.SetVisible(false);
    PicLef.SetVisible(false);
    txtProva.SetVisible(false);
    Picture1.SetVisible(false);
    HScroll1.SetVisible(false);
    VScroll1.SetVisible(false);
    HScroll1.set_geometry_twips(0, 0, 1000, 255);
    VScroll1.set_geometry_twips(0, 0, 255, 1000);
    HScroll1.SetMin(-1000);
    HScroll1.SetMax(1000);
    VScroll1.SetMin(-1000);
    VScroll1.SetMax(1000);
    HScroll1.SetSmallChange(5);
    VScroll1.SetSmallChange(5);
    HScroll1.SetLargeChange(25);
    VScroll1.SetLargeChange(25);
}

void Sezioni::collega_eventi() {
    Activate = [this] { trappa("19-F.A ", [&] { Attivazione(); }); };
    Resize = [this] { trappa("19-F.R ", [&] { Ridimensiona(); }); };
    Unload = [this](int&) {
        ChiudiRisultati();
        SezioneVerifica.TipoVerifica.clear();
        if (Disegno.PicDisegno == &Picture1) Disegno.PicDisegno = nullptr;
    };
    HScroll1.Change = [this] {
        if (scroll_silenzioso_) return;  // set with the view by a zoom
        SetTag("Hscroll Cambiato");
        CosaFare();
    };
    VScroll1.Change = [this] {
        if (scroll_silenzioso_) return;
        SetTag("Vscroll Cambiato");
        CosaFare();
    };
    RTBox.Change = [] { Relazione.RelazioneDaRigenerare = true; };
    SSTab2.MouseMove = [](int, int, float, float) {
        const std::string& t = SezioneVerifica.TipoSezione;
        const std::string m = rt::mid(t, 11, 2);
        if (m == "HU" || m == "HW")
            ScriviBarraStato(rt::left(t, 10) + rt::mid(t, 12));
        else if (rt::left(t, 10) == "Profilato ")
            ScriviBarraStato(t);
        else
            ScriviBarraStato("Sezione " + t);
    };
    Toolbar1.ButtonClick = [this](platform::ToolbarButton& b) {
        trappa("19-T1.BC ", [&] { Toolbar1_ButtonClick(std::atoi(b.Tag().c_str())); });
    };
    Toolbar2.ButtonClick = [this](platform::ToolbarButton& b) {
        trappa("19-T2.BC ", [&] { Toolbar2_ButtonClick(std::atoi(b.Tag().c_str())); });
    };
    frm_area_staf_->ScriviArea = [this](const std::string& area) { TXT_Dati[19].SetText(area); };
    auto& st = *frm_sez_tipo_;
    st.TipoSezioneCorrente = [] { return SezioneVerifica.TipoSezione; };
    st.ProfiloCorrente = [this] { return dati_.Profilato; };
    st.DimensioniRiconosciute = [this] {
        sez::DatiRiconoscimento r;
        r.poligono = dati_.Poligono;
        r.XBaricentroSez = XBaricentro;
        r.TipoSezione = SezioneVerifica.TipoSezione;
        r.Altezza = disegno_.Altezza;
        r.Base = disegno_.Base;
        r.Area = Area;
        r.Profilato = dati_.Profilato;
        return sez::RiconoscimentoSezione(r).txtSez;
    };
    st.Assumi = [this](const sez::SezioneTipoAssunta& a) { AssumiSezioneTipo(a); };
}

// ---- the load ----

void Sezioni::Caricamento() {
    dimensione_normale();
    SetWindowState(platform::vbMaximized);
    Modulo.NumCampi = sez::kNumCampi;
    DisattivaZoom();
    for (int i = 0; i < sez::kNumCampi; ++i) TXT_Dati[i].SetText("");
    DatiCaricati = -1;
}

void Sezioni::DatiIniziali() { dati_ = sez::DatiPredefiniti(); }

void Sezioni::SalvaConfigModulo(rt::TextFileWriter& f) { f.write_line(""); }

void Sezioni::LeggiConfigModulo(rt::TextFileReader&) {}

void Sezioni::ScritturaDati(rt::TextFileWriter& f) {
    AcquisisciDati();
    sez::ScriviFileSezione(dati_, f);
}

void Sezioni::MostraDati() {
    const bool caricato = Modulo.FormCaricato;
    Modulo.FormCaricato = false;
    DatiCaricati = 0;
    // The bar layers of a concrete section are placed again as the file describes them.
    if (dati_.Materiale == "Calcestruzzo") ricostruisci_strati();
    pubblica_sezione();
    auto& sv = SezioneVerifica;
    // The "Verifiche" marks: the chosen item and the first of the other method.
    const std::string& c = dati_.TipoVerifica;
    const bool ta = c == "TA_PresFles" || c == "TA_FlesTag" || c == "TA_TagTor";
    const bool sl = c == "SLU_Dominio" || c == "SLU_PresFles" || c == "SLU_FlesTag" || c == "SLU_TagTor" ||
                    c == "SLE_Fessur" || c == "SLE_TensEserc";
    struct Voce {
        const char* nome;
        const char* codice;
    };
    constexpr Voce kVoci[9] = {{"MNU_Verif_TA_PressoFlessione", "TA_PresFles"}, {"MNU_Verif_TA_FlesTag", "TA_FlesTag"},
                               {"MNU_Verif_TA_TagTor", "TA_TagTor"}, {"MNU_Verif_SLU_Dominio", "SLU_Dominio"},
                               {"MNU_Verif_SLU_PressoFlessione", "SLU_PresFles"},
                               {"MNU_Verif_SLU_FlesTag", "SLU_FlesTag"},
                               {"MNU_Verif_SLU_TaglioTorsione", "SLU_TagTor"}, {"MNU_Verif_SLE_Fessur", "SLE_Fessur"},
                               {"MNU_Verif_SLE_Esercizio", "SLE_TensEserc"}};
    for (const Voce& v : kVoci)
        if (platform::Menu* m = voce_menu(v.nome)) m->SetChecked(v.codice == c);
    if (ta) {
        if (platform::Menu* m = voce_menu("MNU_Verif_SLU_PressoFlessione")) m->SetChecked(true);
        sv.UltimaVerificaTA = c;
        sv.UltimaVerificaSL = "SLU_PresFles";
    } else if (sl) {
        if (platform::Menu* m = voce_menu("MNU_Verif_TA_PressoFlessione")) m->SetChecked(true);
        sv.UltimaVerificaSL = c;
        sv.UltimaVerificaTA = "TA_PresFles";
    }
    sv.TipoVerifica = c;
    if (dati_.MetodoVerifica == 1) {
        Option2.SetValue(true);
        SetOpzioneSL();
    } else {
        Option1.SetValue(true);
        SetOpzioneTA();
    }
    // The boxes: a zero shows as an empty box.
    for (int i = 0; i < sez::kNumCampi; ++i)
        if (i != 26 && i != 27) TXT_Dati[i].SetText(sez::TestoCasella(i, dati_.ValoriDati[static_cast<std::size_t>(i)]));
    auto spunta = [](platform::CheckBox& k, int v) { k.SetValue(v == 1 ? platform::vbChecked : platform::vbUnchecked); };
    spunta(chkBloccaArm, dati_.BloccaArmature);
    spunta(chkTensioni, dati_.ModoTensioniSez);
    spunta(chkSnap, dati_.SnapAttivo);
    spunta(chkGriglia, dati_.GrigliaAttiva);
    spunta(chkCoord, dati_.CoordinateVertici);
    spunta(chkEllisse, dati_.EllisseInerzia);
    spunta(chkLato, dati_.LunghezzaLati);
    spunta(chkOrtho, dati_.OrthoAttivo);
    spunta(chkSigma, dati_.DiagrammaTensioni);
    spunta(chkNocciolo, dati_.NoccioloCentrale);
    spunta(chkAzioniFlet, dati_.AzioniFlettenti);
    spunta(chkParziale, dati_.Parziale);
    spunta(chkLsba, dati_.PresenzaSbalzo);
    for (int i = 0; i < 4; ++i) spunta(chkLatoFuoco[i], dati_.LatoFuoco[static_cast<std::size_t>(i)]);
    spunta(chkGiuntoBull, dati_.PresenzaFori);
    spunta(chkMontantiAppog, dati_.MontantiAppoggio);
    spunta(chkIrrigTrasv, dati_.IrrigiditoriTrasv);
    spunta(chkIrrigiditoriLong, dati_.IrrigiditoriLong);
    txtSnap.SetText(rt::format_number(dati_.PassoSnap, "0.##"));
    txtLati.SetText(dati_.SogliaLati == 0 ? std::string() : rt::format_number(dati_.SogliaLati, "0.##"));
    txtKmod.SetText(dati_.TestoKmod);
    txtLoy.SetText(dati_.TestoLoy);
    txtLoz.SetText(dati_.TestoLoz);
    txtNumFori.SetText(dati_.TestoNumFori);
    txtFiFori.SetText(dati_.TestoFiFori);
    txtMsx.SetText(dati_.TestoMsx);
    txtMdx.SetText(dati_.TestoMdx);
    txtFattoreKc.SetText(dati_.TestoFattoreKc);
    txtLuceTrave.SetText(dati_.TestoLuceTrave);
    txtDistMontanti.SetText(dati_.TestoDistMontanti);
    txtSpessIrrigTrasv.SetText(dati_.TestoSpessIrrigTrasv);
    txtDistTraIrrig.SetText(dati_.TestoDistTraIrrig);
    txtMInerziaIrrig.SetText(dati_.TestoMInerziaIrrig);
    auto opzione = [](platform::ControlArray<platform::OptionButton>& a, int i, int n) {
        a[i >= 0 && i < n ? i : 0].SetValue(true);
    };
    opzione(opzLaminati, dati_.TipoLaminazione, 2);
    opzione(opzProfilo, dati_.ProfiloCavo, 2);
    opzione(opzSpessore, dati_.ClasseSpessore, 2);
    opzione(opzIrrigiditoriLong, dati_.NumIrrigiditoriLong, 2);
    opzione(opzVincoli_xy, dati_.VincoliXY, 4);
    opzione(opzVincoli_xz, dati_.VincoliXZ, 4);
    ControllaDati();
    Modulo.FormCaricato = caricato;
    // Every load ends with the data applied, with or without a block of the user's: the
    // allowable-stress checks need it.
    DatiCaricati = 1;
}

void Sezioni::DopoCaricamento() {
    PreparaCartelleETitolo(kModuloSezioniFinestra);
    const bool caricato = Modulo.FormCaricato;
    Modulo.FormCaricato = false;
    if (Metodo.ModoTensioni == 1) OpzioneTensioni();
    AggiornaUniMis();
    AttivaCombo();
    Modulo.FormCaricato = caricato;
    // The stored Kc item and structural-steel grade, with their handlers live.
    cmbCoeff_Kc.SetSelectedItem(dati_.IndiceKc >= 1 && dati_.IndiceKc <= 8 ? dati_.IndiceKc : 1);
    cmbCoeff_Kc_Click();
    Disegno.PicDisegno = &Picture1;
    Disegno.UsaCoordAss = 0;
    // A catalogue profile is built again from its key, by the catalogue's own handler (which
    // ends in GeneraProfilato). A family the load does not replay keeps the profile and outline
    // read from the file; a key the catalogue does not know says so and keeps them too.
    if (!dati_.ChiaveProfilo.empty()) {
        const sez::Contorno salvato = dati_.Poligono;
        // The file's material and bars stand: only a profile the user picks takes steel.
        ricostruzione_profilo_ = true;
        const EsitoChiave esito = EseguiVoceProfilo(dati_.ChiaveProfilo);
        ricostruzione_profilo_ = false;
        if (esito == EsitoChiave::Ricostruito) RipristinaDoppio(salvato);
    }
    CalcolaMateriali();
}

// ---- activation, resizing ----

void Sezioni::Attivazione() {
    Modulo.FormCaricato = false;
    if (platform::MdiForm* p = Modulo.FinestraPrincipale)
        if (auto* pic = dynamic_cast<platform::Control*>(p->find("Picture2"))) pic->SetVisible(false);
    RTBox.SetVisible(false);
    const std::string tag = Tag();
    SetTag("Disegno");
    CosaFare();
    Picture1.cls();
    const double w = Picture1.Width(), h = Picture1.Height();
    Picture1.set_scale_width(128);
    Picture1.set_scale_height(w > 0 ? 128 * h / w : 128);
    Picture1.set_scale_top(-Picture1.scale_height() / 2);
    Picture1.set_scale_left(-Picture1.scale_width() / 2);
    imposta_tolleranza();
    Picture1.set_font_name("Arial");
    Picture1.set_font_size(7);
    const int vertici = SezioneVerifica.NumVerticiPoligono;
    if (vertici > 2) {
        PoligonoIniziato = 1;
        SetTag(tag == "DisSez" ? "" : tag);
    } else {
        PreparaFile();
        // An outline of one or two vertices (begun and saved, or begun before the window was
        // activated again) stays the section's: the drawing goes on from its last vertex, and a
        // save writes what the project holds.
        if (vertici >= 1 && static_cast<int>(dati_.Poligono.size()) == vertici) {
            SezioneVerifica.NumVerticiPoligono = vertici;
            PoligonoIniziato = 1;
        }
    }
    CombCarichi = 0;
    DisegnoSez();
    GestioneControlli();
    txtProva.SetVisible(false);
    Geometria();
    Modulo.FormCaricato = true;
    GeoTorsione();
    attivato_ = true;
}

// The view keeps its centre, its width in cm and square units when the window changes size
// (it is maximised after its first activation), and the section is drawn again.
void Sezioni::Ridimensiona() {
    if (!Picture1.Visible()) return;
    const double cx = Picture1.scale_left() + Picture1.scale_width() / 2;
    const double cy = Picture1.scale_top() + Picture1.scale_height() / 2;
    const double sw = Picture1.scale_width();
    disponi();
    const double w = Picture1.Width(), h = Picture1.Height();
    if (sw > 0 && w > 0) {
        const double sh = sw * h / w;
        Picture1.scale(cx - sw / 2, cy - sh / 2, cx + sw / 2, cy + sh / 2);
    }
    imposta_tolleranza();
    if (attivato_ && PoligonoIniziato > 0) DisegnoSez();
}

// The toolbar strip over the view, the view with its scroll bars, the panel at the right. (The
// toolbar lies across the top: the desktop's toolbars are horizontal.)
void Sezioni::disponi() {
    const double sw = ScaleWidth(), sh = ScaleHeight();
    const double hs = Picture2.Height();
    const double w1 = std::max(600.0, sw - Picture3.Width() - VScroll1.Width());
    const double h1 = std::max(600.0, sh - HScroll1.Height() - hs);
    Picture2.set_geometry_twips(0, 0, w1 + VScroll1.Width(), hs);
    Picture1.set_geometry_twips(0, hs, w1, h1);
    HScroll1.set_geometry_twips(0, hs + h1, w1, HScroll1.Height());
    VScroll1.set_geometry_twips(w1, hs, VScroll1.Width(), h1);
    Picture3.set_geometry_twips(w1 + VScroll1.Width(), 0, Picture3.Width(), std::max(sh, 9700.0));
    // The frames follow the view: laid out for an earlier size they would cover the toolbar.
    posiziona_risultati();
}

void Sezioni::dimensione_normale() {
    // The view holds the results' frames with their margins (posiziona_risultati); the panel at
    // its right is as high as what it holds, and never lower than disponi makes it.
    const sez::IngombroRisultati r = sez::IngombroQuadri();
    double pannello = 9700;
    for (const platform::Control* c : Picture3.children())
        pannello = std::max(pannello, c->top_twips() + c->height_twips());
    // A margin at the right and below, as the desktop's frame may take a little more than ours.
    const double larghezza = r.Larghezza + 2 * 60 + VScroll1.width_twips() + Picture3.width_twips() + 60;
    const double altezza =
        std::max(pannello, Picture2.height_twips() + r.Altezza + 2 * 60 + HScroll1.height_twips()) + 60;
    double w = outer_width_for_client(larghezza), h = outer_height_for_client(altezza);
    if (const platform::MdiForm* p = mdi_parent()) {
        // Within what the main window's docked bars leave of it.
        double aw = p->client_width_twips(), ah = p->client_height_twips();
        for (const platform::Control* c : p->children()) {
            if (!c->Visible()) continue;
            if (c->docking() == platform::vbAlignTop || c->docking() == platform::vbAlignBottom) ah -= c->height_twips();
            if (c->docking() == platform::vbAlignLeft || c->docking() == platform::vbAlignRight) aw -= c->width_twips();
        }
        if (aw > 0) w = std::min(w, aw);
        if (ah > 0) h = std::min(h, ah);
    }
    Move(0, 0, w, h);
}

void Sezioni::ImpostaVista() {
    Picture1.cls();
    // Every view command of the main window, not only zoom in and out: the view's zoom window,
    // pan and history are worked from them.
    AttivaZoom();
    disponi();
    for (platform::Control* c : std::initializer_list<platform::Control*>{&Picture3, &Picture1, &HScroll1, &VScroll1})
        c->SetVisible(true);
    // A class shown while the project loaded stays in sight over the view.
    if (risultati_) risultati_->InPrimoPiano();
    XOrigineSalv = Picture1.scale_width() / 2;
    YOrigineSalv = -Picture1.scale_height() / 2;
}

void Sezioni::PreparaFile() {
    SetTag("DisSez");
    PoligonoIniziato = 0;
    Disegno.DisegnoSuSchermo = true;
    LivelloZoom = 0;
    // An empty display list: a zoom before the first side redraws nothing.
    IniziaPassoDisegno(Picture1);
    FinePassoDisegno();
    SezioneVerifica.NumVerticiPoligono = 1;
    Picture1.cls();
    Picture1.set_draw_style(platform::DrawStyle::DashDot);
    const double sl = Picture1.scale_left(), st = Picture1.scale_top();
    const double sw = Picture1.scale_width(), sh = Picture1.scale_height();
    Picture1.line(sl, st + sh / 2, sl + sw, st + sh / 2, platform::qb_color(7));
    Picture1.line(sl + sw / 2, st, sl + sw / 2, st + sh, platform::qb_color(7));
    Picture1.set_draw_style(platform::DrawStyle::Solid);
    if (chkGriglia.Value() == platform::vbChecked) sez::MostraGriglia(Picture1, dati_.PassoSnap);
}

// ---- data in and out ----

void Sezioni::ControllaDati() {
    auto& v = dati_.ValoriDati;
    for (int i = 0; i < sez::kNumCampi; ++i) {
        const std::string& t = TXT_Dati[i].Text();
        v[static_cast<std::size_t>(i)] = (t.empty() || t == "," || t == "-") ? 0 : rt::typed_number(t);
    }
    v[18] = std::abs(v[18]);
    for (int i = 32; i <= 38; ++i) v[static_cast<std::size_t>(i)] = static_cast<float>(v[static_cast<std::size_t>(i)]);
    auto& m = Materiali;
    m.Rck = v[0];
    m.SigmaCAmm = v[1];
    m.SigmaFeAmm = v[2];
    m.TauC0 = v[3];
    m.TauC1 = v[4];
    m.TauTorsione = v[5];
    m.CoeffOmog = v[6];
    m.Fck = v[21];
    m.Fcd = v[22];
    m.Fbd = v[23];
    m.Fyk = v[24];
    m.Fyd = v[25];
}

void Sezioni::AcquisisciDati() {
    ControllaDati();
    auto valore = [](const platform::CheckBox& c) { return c.Value() == platform::vbChecked ? 1 : 0; };
    dati_.MetodoVerifica = Option2.Value() ? 1 : 0;
    dati_.TipoVerifica = SezioneVerifica.TipoVerifica;
    dati_.ChiaveProfilo = SezioneVerifica.ChiaveProfilo;
    dati_.BloccaArmature = valore(chkBloccaArm);
    dati_.ModoTensioniSez = valore(chkTensioni);
    dati_.SnapAttivo = valore(chkSnap);
    dati_.GrigliaAttiva = valore(chkGriglia);
    dati_.CoordinateVertici = valore(chkCoord);
    dati_.EllisseInerzia = valore(chkEllisse);
    dati_.LunghezzaLati = valore(chkLato);
    dati_.OrthoAttivo = valore(chkOrtho);
    dati_.DiagrammaTensioni = valore(chkSigma);
    dati_.NoccioloCentrale = valore(chkNocciolo);
    dati_.AzioniFlettenti = valore(chkAzioniFlet);
    dati_.Parziale = valore(chkParziale);
    dati_.PresenzaSbalzo = valore(chkLsba);
    for (int i = 0; i < 4; ++i) dati_.LatoFuoco[static_cast<std::size_t>(i)] = valore(chkLatoFuoco[i]);
    dati_.PresenzaFori = valore(chkGiuntoBull);
    dati_.MontantiAppoggio = valore(chkMontantiAppog);
    dati_.IrrigiditoriTrasv = valore(chkIrrigTrasv);
    dati_.IrrigiditoriLong = valore(chkIrrigiditoriLong);
    dati_.PassoSnap = sez::NumeroVirgola(txtSnap.Text());
    dati_.TestoKmod = rt::trim(txtKmod.Text());
    dati_.TestoLoy = rt::trim(txtLoy.Text());
    dati_.TestoLoz = rt::trim(txtLoz.Text());
    dati_.TestoNumFori = rt::trim(txtNumFori.Text());
    dati_.TestoFiFori = rt::trim(txtFiFori.Text());
    dati_.TestoMsx = rt::trim(txtMsx.Text());
    dati_.TestoMdx = rt::trim(txtMdx.Text());
    dati_.TestoFattoreKc = rt::trim(txtFattoreKc.Text());
    dati_.TestoLuceTrave = rt::trim(txtLuceTrave.Text());
    dati_.TestoDistMontanti = rt::trim(txtDistMontanti.Text());
    dati_.TestoSpessIrrigTrasv = rt::trim(txtSpessIrrigTrasv.Text());
    dati_.TestoDistTraIrrig = rt::trim(txtDistTraIrrig.Text());
    dati_.TestoMInerziaIrrig = rt::trim(txtMInerziaIrrig.Text());
    dati_.TipoAcciaio = Materiali.TipoAcciaio;
    leggi_sezione_globale();
}

// The record's outline, bars and profile become the program's (menus, catalogue, checks).
void Sezioni::pubblica_sezione() {
    auto& sv = SezioneVerifica;
    const int n = static_cast<int>(dati_.Poligono.size());
    sv.XPoligono.redim(0, std::max(n, 1));
    sv.YPoligono.redim(0, std::max(n, 1));
    for (int i = 0; i < n; ++i) {
        sv.XPoligono(i + 1) = dati_.Poligono[static_cast<std::size_t>(i)].x;
        sv.YPoligono(i + 1) = dati_.Poligono[static_cast<std::size_t>(i)].y;
    }
    sv.NumVerticiPoligono = n;
    sv.FerriSup = dati_.FerriSup;
    sv.FerriInf = dati_.FerriInf;
    sv.CopriferroSup = dati_.CopriferroSup;
    sv.CopriferroInf = dati_.CopriferroInf;
    sv.AreaFeSup = dati_.AreaFeSup;
    sv.AreaFeInf = dati_.AreaFeInf;
    sv.EscludiFerri = dati_.EscludiFerri;
    sv.Parziale = dati_.Parziale;
    sv.DiagrammaTensioni = dati_.DiagrammaTensioni;
    sv.TipoSezione = dati_.TipoSezione;
    sv.Profilato = dati_.Profilato;
    sv.ChiaveProfilo = dati_.ChiaveProfilo;
    for (const auto& m : sez::kMateriali)
        if (m.nome == dati_.Materiale) sv.PesoSpecMateriale = m.peso_specifico;
}

void Sezioni::leggi_sezione_globale() {
    const auto& sv = SezioneVerifica;
    dati_.Poligono.clear();
    const int n = sv.NumVerticiPoligono;
    if (n >= 1 && sv.XPoligono.ubound() >= n && sv.YPoligono.ubound() >= n)
        for (int i = 1; i <= n; ++i) dati_.Poligono.push_back({sv.XPoligono(i), sv.YPoligono(i)});
    if (PoligonoIniziato == 0 && n <= 1) dati_.Poligono.clear();
    dati_.FerriSup = sv.FerriSup;
    dati_.FerriInf = sv.FerriInf;
    dati_.TipoSezione = sv.TipoSezione;
    dati_.Profilato = sv.Profilato;
    dati_.ChiaveProfilo = sv.ChiaveProfilo;
    dati_.EscludiFerri = sv.EscludiFerri;
}

void Sezioni::togli_ferri() {
    for (StratoFerri* s : {&dati_.FerriSup, &dati_.FerriInf, &SezioneVerifica.FerriSup, &SezioneVerifica.FerriInf}) {
        s->NumFerri1 = s->NumFerri2 = 0;
        s->Dimensiona(0);
    }
    auto& d = dati_;
    d.NumFeSup1 = d.NumFeSup2 = d.NumFeInf1 = d.NumFeInf2 = 0;
    d.NumFeAreaSup1 = d.NumFeAreaSup2 = d.NumFeAreaInf1 = d.NumFeAreaInf2 = 0;
    d.AreaFeSup = d.AreaFeInf = 0;
    FerroBloccatoSup_.clear();
    FerroBloccatoInf_.clear();
}

void Sezioni::ricostruisci_strati() {
    const sez::StratiCaricati s = sez::RicostruisciStrati(dati_, [this](const std::string& testo) {
        return platform::MsgBox(testo, platform::vbYesNo + platform::vbExclamation, Caption()) == platform::vbYes;
    });
    FerroBloccatoSup_ = s.FerroBloccatoSup;
    FerroBloccatoInf_ = s.FerroBloccatoInf;
}

void Sezioni::Geometria() {
    const sez::ProprietaGeometriche g = sez::GeoMasse(dati_.Poligono);
    if (g.esito == sez::EsitoGeometria::Calcolata) {
        Area = g.Area;
        XBaricentro = g.XBaricentro;
        YBaricentro = g.YBaricentro;
        SezioneVerifica.XBaricentroSez = g.XBaricentro;
        SezioneVerifica.YBaricentroSez = g.YBaricentro;
        // The centroid from the lowest and the leftmost vertex, kept with the profile (and saved
        // with it). A catalogue profile keeps the catalogue's distances, on which its outline and
        // its doubled pair are built; the eccentric ring keeps its eccentricity there.
        if (dati_.ChiaveProfilo.empty() && NomeProfilo(dati_.Profilato) != "anulare asimm") {
            PosBaricentroY(dati_.Profilato) = g.PosBaricentroY;
            PosBaricentroZ(dati_.Profilato) = g.PosBaricentroZ;
            SezioneVerifica.Profilato = dati_.Profilato;
        }
    }
    if (dati_.Poligono.size() < 3) return;
    sez::DatiRiconoscimento r;
    r.poligono = sez::CopiaOraria(dati_.Poligono);
    r.XBaricentroSez = XBaricentro;
    r.TipoSezione = dati_.TipoSezione;
    r.Altezza = disegno_.Altezza;
    r.Base = disegno_.Base;
    r.Area = Area;
    r.Profilato = dati_.Profilato;
    const sez::EsitoRiconoscimento e = sez::RiconoscimentoSezione(r);
    riconoscimento_ = e;
    dati_.TipoSezione = e.TipoSezione.empty() ? dati_.TipoSezione : e.TipoSezione;
    dati_.Profilato = e.Profilato;
    SezioneVerifica.TipoSezione = dati_.TipoSezione;
    SezioneVerifica.Profilato = dati_.Profilato;
}

void Sezioni::Esegui_Dis_e_Dxf() {
    // The section view is redrawn from its display list; there is nothing else to draw here.
}

platform::Menu* Sezioni::voce_menu(const char* nome) const {
    platform::MdiForm* p = Modulo.FinestraPrincipale;
    return p ? dynamic_cast<platform::Menu*>(p->find(nome)) : nullptr;
}

void Sezioni::colore_casella(platform::TextBox& t, bool abilitata) {
    t.SetEnabled(abilitata);
    t.SetBackColor(abilitata ? platform::qb_color(15) : 0xE0E0E0);
}

// ---- the drawing ----

// What the section drawing takes from the window and its controls.
sez::DatiDisegnoSez Sezioni::dati_disegno() const {
    sez::DatiDisegnoSez d;
    d.poligono = dati_.Poligono;
    d.Materiale = dati_.Materiale;
    d.TipoSezione = dati_.TipoSezione;
    d.SpessoreAnima = dati_.Profilato.SpessoreAnima;
    d.RaggioPiega = RaggioRaccordoAnima(dati_.Profilato);
    d.ferri.CopriferroSup = dati_.CopriferroSup;
    d.ferri.CopriferroInf = dati_.CopriferroInf;
    d.ferri.ArmaturaPerimetrale = SezioneVerifica.ArmaturaPerimetrale;
    d.ferri.OttimizzaRettangolare = OttimizzaRettangolare;
    d.ferri.EscludiFerri = dati_.EscludiFerri;
    d.ferri.TipoSezione = dati_.TipoSezione;
    d.ferri.FerroBloccatoSup = FerroBloccatoSup_;
    d.ferri.FerroBloccatoInf = FerroBloccatoInf_;
    d.coordinate = chkCoord.Value() == platform::vbChecked;
    d.lati = chkLato.Value() == platform::vbChecked;
    d.SogliaLati = dati_.SogliaLati;
    d.griglia = chkGriglia.Value() == platform::vbChecked;
    d.PassoGriglia = sez::NumeroVirgola(txtSnap.Text());
    d.doppio_profilo = chkDoppioProfilo.Value() == platform::vbChecked && chkDoppioProfilo.Visible();
    d.ModoAccostamento = cmbAccostaProf.ListIndex();
    return d;
}

void Sezioni::DisegnoSez() {
    leggi_sezione_globale();
    const sez::DatiDisegnoSez d = dati_disegno();
    const bool registra = Disegno.NoRegDis;
    IniziaPassoDisegno(Picture1);
    disegno_ = sez::DisegnoSez(Picture1, d, SezioneVerifica.FerriSup, SezioneVerifica.FerriInf);
    // A profiled sheet carries its pitch and depth on the view (and in the list, for a zoom).
    if (dati_.TipoSezione.starts_with("Lamiera")) {
        const auto& p = dati_.Profilato;
        sez::DisegnaQuoteLamiera(Picture1, sez::QuoteDiLamiera(p.Base, p.Altezza, p.SpessoreAnima,
                                                               sez::LamieraCapovolta(NomeProfilo(p))));
    }
    DisegnaVerifica();
    FinePassoDisegno();
    Disegno.DisegnoSuSchermo = true;
    Disegno.NoRegDis = registra;
    Altezza = disegno_.Altezza;
    dati_.FerriSup = SezioneVerifica.FerriSup;
    dati_.FerriInf = SezioneVerifica.FerriInf;
    auto& sv = SezioneVerifica;
    sv.VerticeYMax = disegno_.VerticeYMax + 1;
    sv.VerticeYMin = disegno_.VerticeYMin + 1;
    sv.VerticeXMax = disegno_.VerticeXMax + 1;
    sv.VerticeXMin = disegno_.VerticeXMin + 1;
    Picture1.refresh();
    if (MostraTabelle) {
        TabellaVertici();
        if (dati_.Materiale == "Calcestruzzo") TabellaFerri();
    }
}

// The section drawn as it stands on `vista` (the view while a file is written, or the printer),
// without touching the view's own record.
void Sezioni::disegna_su(platform::Surface& vista) {
    leggi_sezione_globale();
    sez::DisegnoSez(vista, dati_disegno(), SezioneVerifica.FerriSup, SezioneVerifica.FerriInf);
    DisegnaVerifica();
}

void Sezioni::DisAzioniFlet() {
    if (chkAzioniFlet.Value() != platform::vbChecked) return;
    Disegno.ColoreDis = 11;
    Disegno.ColoreDXF = "     6";
    Disegno.TipoLineaDXF = "";
    Picture1.set_draw_style(platform::DrawStyle::Solid);
    sez::DisegnaFrecciaMomento({XBaricentro, YBaricentro}, AngoloMomento, Altezza);
}

// ---- the calls still to come: each says so ----

void Sezioni::non_disponibile(const std::string& cosa) {
    platform::MsgBox(cosa + ": funzione non ancora disponibile in questa versione.", platform::vbInformation, Caption());
}

void Sezioni::GeoTorsione() {
    Geometria();
    sez::DatiCostantiTorsione d;
    d.TipoSezione = dati_.TipoSezione;
    d.Profilato = dati_.Profilato;
    d.ChiaveProfilo = dati_.ChiaveProfilo;
    d.Base = disegno_.Base;
    d.Altezza = disegno_.Altezza;
    d.Area = std::abs(Area);
    if (dati_.Poligono.size() >= 3) d.contorno = sez::CopiaOraria(dati_.Poligono);
    d.SpessoreTorsione = SpessoreTorsione;
    torsione_ = sez::GeoTorsione(d);
    InerziaTorsionale = torsione_.valida ? torsione_.InerziaTorsionale : 0;
    ModuloTorsionale = torsione_.valida ? torsione_.ModuloTorsionale : 0;
    TipoTorsione = torsione_.TipoTorsione;
    if (torsione_.valida && torsione_.AggiornaProfilo) {
        dati_.Profilato.CostanteTorsione = torsione_.InerziaTorsionale;
        dati_.Profilato.CostanteIngobbamento = torsione_.Ingobbamento;
        SezioneVerifica.Profilato = dati_.Profilato;
    }
    // The timber factors and the fire-reduced section, for every material: what a step leaves
    // as it was comes from the previous run. An invalid inclination is the timber check's to say.
    dati_fattori_legno_ = DatiFattoriLegnoFinestra();
    const sez::EsitoFattoriLegno ef = sez::FattoriLegnoSezione(dati_fattori_legno_, fattori_legno_);
    fattori_legno_ = ef.f;
    messaggio_fattori_legno_ = ef.valido ? std::string() : ef.messaggio;
    for (int i = 0; i < 4; ++i) Label1[i].SetCaption(fattori_legno_.Label1[static_cast<std::size_t>(i)]);
}

sez::DatiFattoriLegno Sezioni::DatiFattoriLegnoFinestra() const {
    sez::DatiFattoriLegno df;
    df.IndiceClasse = cmbLegnoSL.ListIndex();
    df.Classe = legno_;
    df.ControlloQualita = dati_.ControlloQualita;
    df.Kmod = SezioneVerifica.Kmod;
    df.ClasseServizio = dati_.ClasseServizio;
    df.TipoSezione = dati_.TipoSezione;
    df.Base = disegno_.Base;
    df.Altezza = disegno_.Altezza;
    df.ResFuoco = std::string(sez::kResFuoco[static_cast<std::size_t>(sez::IndiceValido(dati_.ResFuoco, sez::kResFuoco.size()))]);
    for (std::size_t i = 0; i < 4; ++i) df.LatoFuoco[i] = dati_.LatoFuoco[i] != 0;
    for (int i = 0; i < 7; ++i) df.TestiTrave[static_cast<std::size_t>(i)] = TXT_Dati[32 + i].Text();
    df.PresenzaSbalzo = dati_.PresenzaSbalzo == 1;
    df.IndiceQacc = cmbQacc.ListIndex();
    return df;
}

// ---- the catalogue's profiles, the export and the print ----

bool Sezioni::ContornoProfilato() {
    // The doubled-profile controls belong to the channels and angles only.
    const bool caricato = Modulo.FormCaricato;
    Modulo.FormCaricato = false;
    for (platform::Control* c : std::initializer_list<platform::Control*>{&chkDoppioProfilo, &cmbAccostaProf, &TXT_Dati[7], &LB_Casella[7], &LB_UniMis[7], &LB_Voce[10]})
        c->SetVisible(false);
    Modulo.FormCaricato = caricato;
    const sez::EsitoProfilato e = sez::ContornoProfilato(dati_.Profilato, SezioneVerifica.PesoSpecMateriale);
    if (!e.valido) {
        // A name or record the catalogue does not know: the section keeps its outline.
        platform::MsgBox(e.Messaggio, platform::vbExclamation, Caption());
        return false;
    }
    dati_.Profilato = e.Profilato;
    PesoMetro(dati_.Profilato) = e.PesoProfilo;
    dati_.ProfiloChiuso = e.ProfiloChiuso;
    dati_.Poligono = e.Poligono;
    XBaricentro = e.Riferimento.x;
    YBaricentro = e.Riferimento.y;
    PoligonoIniziato = 1;
    if (Tag() == "DisSez") SetTag("");
    const std::vector<std::string> modi = sez::ModiAccostamento(NomeProfilo(dati_.Profilato));
    if (!modi.empty()) {
        // A single profile, the first joining mode, the distance box: what "Raddoppia profilo"
        // works with.
        Modulo.FormCaricato = false;
        chkDoppioProfilo.SetValue(platform::vbUnchecked);
        cmbAccostaProf.Clear();
        for (const std::string& m : modi) cmbAccostaProf.AddItem(m);
        cmbAccostaProf.SetListIndex(0);
        for (platform::Control* c : std::initializer_list<platform::Control*>{&chkDoppioProfilo, &cmbAccostaProf, &TXT_Dati[7], &LB_Casella[7], &LB_UniMis[7], &LB_Voce[10]})
            c->SetVisible(true);
        cmbAccostaProf.SetEnabled(false);
        TXT_Dati[7].SetEnabled(false);
        Modulo.FormCaricato = caricato;
    }
    pubblica_sezione();
    SezioneVerifica.XBaricentroSez = XBaricentro;
    SezioneVerifica.YBaricentroSez = YBaricentro;
    DisegnoSez();
    if (dati_.Materiale == "Acciaio") linea_media();
    MostraTabelle = false;
    return true;
}

// The mid-line nodes of a thin-walled steel profile, on the extreme vertices the drawing found.
void Sezioni::linea_media() {
    sez::EstremiContorno estremi;
    estremi.XMin = disegno_.VerticeXMin;
    estremi.XMax = disegno_.VerticeXMax;
    estremi.YMin = disegno_.VerticeYMin;
    estremi.YMax = disegno_.VerticeYMax;
    LineaMedia = sez::CoordLineaMedia(dati_.Poligono, estremi, dati_.TipoSezione, dati_.Profilato);
    dati_.NumElementiProf = static_cast<int>(LineaMedia.size());
    SezioneVerifica.Profilato = dati_.Profilato;
}

// A channel or angle rebuilt from its key comes back single; the file's outline tells whether it
// was doubled and how, the distance box at what distance: doubled again as the user had it.
void Sezioni::RipristinaDoppio(const sez::Contorno& salvato) {
    if (!chkDoppioProfilo.Visible()) return;
    const std::optional<int> modo = sez::ModoDoppioDaContorno(dati_.Profilato, salvato, dati_.ValoriDati[7]);
    if (!modo) return;
    const bool caricato = Modulo.FormCaricato;
    Modulo.FormCaricato = false;
    chkDoppioProfilo.SetValue(platform::vbChecked);
    cmbAccostaProf.SetListIndex(*modo);
    Modulo.FormCaricato = caricato;
    ProfilatoDoppio();
}

void Sezioni::ProfilatoDoppio() {
    const bool doppio = chkDoppioProfilo.Value() == platform::vbChecked;
    cmbAccostaProf.SetEnabled(doppio);
    TXT_Dati[7].SetEnabled(doppio);
    if (!chkDoppioProfilo.Visible()) return;
    const sez::EsitoDoppio e =
        sez::ProfilatoDoppio(dati_.Profilato, doppio, cmbAccostaProf.ListIndex(), dati_.ValoriDati[7]);
    if (!e.valido) {
        platform::MsgBox(e.Messaggio, platform::vbExclamation, Caption());
        return;
    }
    dati_.Poligono = e.Poligono;
    XBaricentro = e.Riferimento.x;
    YBaricentro = e.Riferimento.y;
    pubblica_sezione();
    DisegnoSez();
    // The properties and torsion constants follow the new outline, as after a profile.
    GeoTorsione();
}

void Sezioni::CreaFileDXF() {
    const std::string percorso = PercorsoFileDXF(percorso_lavori(), Percorsi.NomeFileBase);
    if (percorso.empty()) {
        platform::MsgBox("Percorso del file non valido.\r\nDigitare un percorso valido.", platform::vbExclamation, Caption());
        return;
    }
    // The section drawing holds the last check's diagrams while its data are current; after
    // an "SLU_Dominio" run the domain stands to the right of the section's drawing, its top
    // level with the drawing's top. The export is no drawing pass: the view's extents stay.
    const auto dominio_corrente = [this] {
        return SezioneVerifica.TipoVerifica == "SLU_Dominio" && disegno_verifica_.dominio &&
               disegno_verifica_.impronta == ImprontaVerifica();
    };
    const auto esporta = [this, &dominio_corrente] {
        auto& d = Disegno;
        const double xmin = d.XMinDis, xmax = d.XMaxDis, ymin = d.YMinDis, ymax = d.YMaxDis;
        struct Estensioni {
            double xmin, xmax, ymin, ymax;
            ~Estensioni() { Disegno.XMinDis = xmin, Disegno.XMaxDis = xmax, Disegno.YMinDis = ymin, Disegno.YMaxDis = ymax; }
        } estensioni{xmin, xmax, ymin, ymax};
        d.XMinDis = d.XMaxDis = d.YMinDis = d.YMaxDis = 0;
        disegna_su(Picture1);
        if (!dominio_corrente()) return;
        sez::Dominio& w = dominio();
        w.Imposta(*disegno_verifica_.dominio);
        w.EsportaDXF(d.XMaxDis + (d.XMaxDis - d.XMinDis) / 4, -d.YMinDis);
    };
    const sez::EsitoDXFSezione e =
        sez::CreaFileDXFSezione(SezioneVerifica.TipoVerifica, rt::map_path(percorso), esporta, esporta,
                                [](const std::string& testo) { ScriviBarraStato(testo); });
    platform::MsgBox(e.Messaggio, e.scritto ? platform::vbInformation : platform::vbExclamation, Caption());
}

void Sezioni::StampaDisegno() {
    std::unique_ptr<platform::Printer> stampante;
    if (ServiziPrincipale* s = Principale()) stampante = s->StampanteDisegno();
    if (!stampante) stampante = std::make_unique<platform::Printer>(rt::map_path(Percorsi.PercorsoLavori + "\\Doc").string());
    const sez::EsitoStampa e = sez::StampaDisegnoSezione(*stampante, Picture1, [this](platform::Surface& s) { disegna_su(s); });
    if (!e.stampato && !e.Errore.empty())
        platform::MsgBox("Il disegno non è stato stampato: " + e.Errore, platform::vbExclamation, Caption());
    UltimaStampa = e.Documento;
}

// ---- the main window's services ----

void Sezioni::MostraSezioniTipo() {
    const std::string tag = Tag();
    SetTag("SezioniTipo");
    CosaFare();
    SetTag(tag);
}

void Sezioni::GeneraProfilato() {
    // The catalogue has filled the program-wide profile record and the section type.
    const sez::DatiSezione prima = dati_;
    dati_.Profilato = SezioneVerifica.Profilato;
    dati_.TipoSezione = SezioneVerifica.TipoSezione;
    dati_.ChiaveProfilo = SezioneVerifica.ChiaveProfilo;
    MostraTabelle = false;
    ScriviBarraStato(dati_.TipoSezione);
    // A catalogue profile is steel: the material combo takes it (its handler sets the unit
    // weight the profile's weight is computed with), and the concrete section's bars go.
    const int materiale_prima = cmbMateriale.ListIndex();
    const bool in_acciaio = !ricostruzione_profilo_ && dati_.Materiale != "Acciaio";
    if (in_acciaio) cmbMateriale.SetListIndex(kIndiceAcciaio);
    if (ContornoProfilato()) {
        if (!ricostruzione_profilo_) togli_ferri();  // drawn without them already: steel
        // The torsion constants follow the new outline.
        GeoTorsione();
        VisualizzaClasseSez();
    } else {
        if (in_acciaio) cmbMateriale.SetListIndex(materiale_prima);
        // No outline for this record: the section stays the one it was, record and type too.
        dati_.Profilato = prima.Profilato;
        dati_.TipoSezione = prima.TipoSezione;
        dati_.ChiaveProfilo = prima.ChiaveProfilo;
        SezioneVerifica.Profilato = dati_.Profilato;
        SezioneVerifica.TipoSezione = dati_.TipoSezione;
        SezioneVerifica.ChiaveProfilo = dati_.ChiaveProfilo;
        ScriviBarraStato(dati_.TipoSezione);
    }
    GestioneControlli();
}

}  // namespace dunor
