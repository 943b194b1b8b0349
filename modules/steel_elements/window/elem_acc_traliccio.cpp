// The truss tab: the steel class, the five kinds' boxes with their captions, units and tooltips,
// their events (text to number, the key filter, Enter's cycle), the kinds' tabs and "Elabora".
#include <initializer_list>
#include <utility>
#include <string>

#include "common/comandi.h"
#include "common/drawing/contesto_viste.h"
#include "common/risultati_modulo.h"
#include "common/stato_modulo.h"
#include "common/report/pagina_relazione.h"
#include "common/stato_percorsi.h"
#include "modules/steel_elements/analysis/traliccio_solutori.h"
#include "modules/steel_elements/report/relazione_traliccio.h"
#include "modules/steel_elements/window/elem_acc.h"
#include "platform/ui/bars.h"
#include "platform/ui/menu.h"
#include "platform/ui/services.h"
#include "runtime/numbers.h"
#include "runtime/trap.h"

namespace dunor {

namespace {

struct VoceCasella {
    const char* caption;
    const char* unita;
    const char* suggerimento;
};

constexpr const char* kTratti = "Numero di segmenti che compongono la trave.";
constexpr const char* kAmpiezza = "Ampiezza del singolo segmento.";
constexpr const char* kForza = "Forza applicata nei nodi interni.";
constexpr VoceCasella kVoci[kNumCaselleTraliccio] = {
    {"Numero di tratti", "", kTratti},
    {"Lunghezza dei tratti", "[cm]", kAmpiezza},
    {"Altezza iniziale", "[cm]", "Altezza trave sull'appoggio sinistro."},
    {"Altezza finale", "[cm]", "Altezza trave sull'appoggio destro."},
    {"Azione agente nei nodi interni", "[kg]", kForza},
    {"Numero di tratti", "", kTratti},
    {"Lunghezza dei tratti", "[cm]", kAmpiezza},
    {"Azione agente nei nodi interni", "[kg]", kForza},
    {"Numero di tratti", "", kTratti},
    {"Lunghezza dei tratti", "[cm]", kAmpiezza},
    {"Azione agente nei nodi interni", "[kg]", kForza},
    {"Luce della capriata", "", ""},
    {"Altezza del colmo", "[cm]", ""},
    {"Azione agente nei nodi interni", "[kg]", kForza},
    {"Numero di tratti", "", kTratti},
    {"Lunghezza dei tratti", "[cm]", kAmpiezza},
    {"Altezza iniziale", "[cm]", ""},
    {"Altezza del colmo", "[cm]", ""},
    {"Azione agente nei nodi interni", "[kg]", kForza},
};
constexpr const char* kSchedeTraliccio[kNumTipiTrave] = {"A SHED", "NEVILLE", "MOHNIE'", "CAPRIATA", "INGLESE"};
constexpr const char* kTitoli[kNumTipiTrave] = {"Trave reticolare a shed", "Trave reticolare Neville",
                                                    "Trave reticolare Mohniè", "Capriata semplice",
                                                    "Trave reticolare inglese"};

template <class F>
void trappa(const std::string& tag, F f) {
    rt::run_trapped(tag, [&](int&) { f(); });
}

}  // namespace

platform::ControlArray<platform::TextBox>& ElemAcc::Caselle(int tipo) {
    switch (tipo) {
        case kNeville: return txt_Neville;
        case kMohnie: return txt_Mohnie;
        case kCapriata: return txt_Capriata;
        case kInglese: return txt_Inglese;
        default: return txt_Shed;
    }
}

void ElemAcc::crea_traliccio() {
    auto& classe = LB_Voce.add(13, SSTab1.page(1));
    classe.SetCaption("Classe di acciaio:");
    classe.set_geometry_twips(300, 645, 1700, 255);
    cmbAcciaio.SetStyle(platform::vbComboDropdownList);
    cmbAcciaio.set_geometry_twips(2100, 600, 1500, 315);
    cmdTralic.SetCaption("Elabora");
    cmdTralic.set_geometry_twips(8900, 560, 1300, 420);
    SSTab2.set_geometry_twips(300, 1200, 5900, 5500);
    Picture3.set_geometry_twips(6400, 1200, 3900, 5500);
    Picture3.SetBackColor(0xFFFFFF);
    // The preview keeps what is drawn on it, the picture the report takes.
    Picture3.set_auto_redraw(true);
    for (int tipo = 0; tipo < kNumTipiTrave; ++tipo) {
        SSTab2.SetTabCaption(tipo, kSchedeTraliccio[tipo]);
        platform::TabPage& pagina = SSTab2.page(tipo);
        auto& titolo = LB_Campate3.add(tipo, pagina);
        titolo.SetCaption(kTitoli[tipo]);
        titolo.set_geometry_twips(200, 600, 5400, 300);
        for (int i = 1; i <= kCaselleTipo[tipo]; ++i) {
            const int g = kPrimaCasella[tipo] + i - 1;
            const double top = 1100 + 520 * (i - 1);
            auto& v = LB_Voce.add(kVoceCaselleTraliccio + g, pagina);
            v.SetCaption(kVoci[g].caption);
            v.set_geometry_twips(200, top + 45, 3100, 255);
            auto& b = Caselle(tipo).add(i, pagina);
            b.SetAlignment(platform::vbRightJustify);
            b.set_geometry_twips(3400, top, 1300, 315);
            b.SetToolTipText(kVoci[g].suggerimento);
            // Every box but the span of the simple truss has its unit.
            if (*kVoci[g].unita) {
                auto& u = LB_UniMis.add(kVoceCaselleTraliccio + g, pagina);
                u.SetCaption(kVoci[g].unita);
                u.set_geometry_twips(4800, top + 45, 700, 255);
            }
        }
    }
}

void ElemAcc::collega_eventi() {
    for (int tipo = 0; tipo < kNumTipiTrave; ++tipo) {
        const std::string tag = "14-T" + std::to_string(tipo) + ".";
        auto& c = Caselle(tipo);
        c.on(&platform::TextBox::Change,
             [this, tipo, tag](int i) { trappa(tag + "C ", [&] { Casella_Change(tipo, i); }); });
        c.on(&platform::TextBox::GotFocus,
             [this, tipo, tag](int i) { trappa(tag + "GF ", [&] { Casella_GotFocus(tipo, i); }); });
        c.on(&platform::TextBox::KeyPress,
             [this, tipo, tag](int i, int& k) { trappa(tag + "KP ", [&] { Casella_KeyPress(tipo, i, k); }); });
    }
    SSTab2.Click = [this](int) { trappa("14-SST2.C ", [&] { SSTab2_Click(); }); };
    cmdTralic.Click = [this] { trappa("14-cT.C ", [&] { cmdTralic_Click(); }); };
    cmbAcciaio.Click = [this] { trappa("14-cA.C ", [&] { cmbAcciaio_Click(); }); };
    for (int k = 0; k < kNumProfiliNodo; ++k)
        ListaProfilo(k).Click = [this, k] { trappa("14-cP.C ", [&] { ListaProfilo_Click(k); }); };
}

void ElemAcc::Casella_Change(int tipo, int i) {
    // Every box of the kind, in order, into its text and its value.
    for (int j = 1; j <= kCaselleTipo[tipo]; ++j) {
        const int g = kPrimaCasella[tipo] + j - 1;
        dati_.TestiTraliccio[g] = Caselle(tipo)[j].Text();
        ValoreDellaCasella(kCampiTraliccio, dati_, g) = ValoreTestoTraliccio(dati_.TestiTraliccio[g]);
    }
    ScartaRisultatiTraliccio(Modulo.FormCaricato);
    if (!Modulo.FormCaricato) return;
    Modulo.DatiModificati = true;
    Anteprima(i);
}

void ElemAcc::Casella_GotFocus(int tipo, int i) {
    platform::TextBox& b = Caselle(tipo)[i];
    b.SetSelStart(0);
    b.SetSelLength(static_cast<int>(b.Text().size()));
    if (Modulo.FormCaricato) Anteprima(i);
}

void ElemAcc::Casella_KeyPress(int tipo, int i, int& k) {
    CampoCorrente = i;
    if (k == 13) {
        k = 0;
        CampoCorrente = CasellaDopoInvio(tipo, i);
        platform::TextBox& prossima = Caselle(tipo)[CampoCorrente];
        if (prossima.usable()) prossima.SetFocus();
        return;
    }
    const platform::TextBox& b = Caselle(tipo)[i];
    k = TastoTraliccio(tipo, i, k, b.Text(), b.SelText(), rt::decimal_separator());
}

void ElemAcc::SSTab2_Click() {
    ScartaRisultatiTraliccio();
    SenzaNumeri = true;
    Anteprima();
}

void ElemAcc::ScartaRisultatiTraliccio(bool modifica) {
    // Numbers of an old solution on a new geometry, or its report shown as current, would
    // mislead: both go until the next "Elabora" (the saved report file stays on disk).
    SenzaNumeri = true;
    if (!Risultati.Riuscito) return;
    const bool stampabile = RelazioneDaStampare();
    Risultati = {};
    InizioCalcolo();
    if (modifica && stampabile) {
        relazione_ritirata_ = true;
        AttivaStampa(1);
    }
}

bool ElemAcc::RelazioneNonAggiornata() { return relazione_ritirata_ || FinestraCalcolo::RelazioneNonAggiornata(); }

std::string ElemAcc::AvvisoRelazioneNonAggiornata() {
    if (relazione_ritirata_) return kRisultatiSuperati;
    return FinestraCalcolo::AvvisoRelazioneNonAggiornata();
}

void ElemAcc::Anteprima(int casella) {
    const int tipo = TipoAperto();
    const RisultatiTraliccio* r = (!SenzaNumeri && Risultati.Riuscito) ? &Risultati : nullptr;
    UltimaAnteprima = DisegnaAnteprimaTraliccio(Picture3, tipo, ValoriTraliccioDi(dati_, tipo), r, casella);
    XBaseDisegno = UltimaAnteprima.XBaseDisegno;
    YBaseDisegno = UltimaAnteprima.YBaseDisegno;
    ++AnteprimeDisegnate;
    UltimoSegnato = casella;
}

void ElemAcc::cmdTralic_Click() {
    PosTabRelazione = 550;
    NumTabella = 0;
    const int tipo = TipoAperto();
    const EsitoTraliccio e = ControllaDatiTraliccio(tipo, dati_);
    if (cmbAcciaio.ListIndex() < 0) {
        // The report prints the class and its stresses: none is taken for the user.
        if (cmbAcciaio.usable()) cmbAcciaio.SetFocus();
        platform::MsgBox("Scegliere la classe dell'acciaio.", platform::vbOKOnly, Caption());
    } else if (!e.valido()) {
        // The box has the focus while the message shows, so that it keeps it when it closes.
        platform::TextBox& b = Caselle(tipo)[e.Casella];
        if (b.usable()) b.SetFocus();
        platform::MsgBox(e.Messaggio, platform::vbOKOnly, Caption());
        if (b.usable()) b.SetFocus();
    } else {
        platform::Screen::SetMousePointer(platform::vbHourglass);
        TralicciAccettati.push_back(tipo);
        relazione_ritirata_ = false;
        InizioCalcolo();
        Risultati = RisolviTraliccio(tipo, ValoriTraliccioDi(dati_, tipo));
        SenzaNumeri = !Risultati.Riuscito;
        Anteprima();
        // The report's picture; a failed save is logged and the solution stands.
        if (Risultati.Riuscito) {
            const bool schema = SalvaImmagineVista(Picture3, ContestoVisteCorrente(), "_Schema.bmp", "ElemAcc.Traliccio");
            ScriviRelazioneTraliccio(schema);
        }
        platform::Screen::SetMousePointer(platform::vbDefault);
        if (Risultati.Riuscito) MostraEsitoRelazione(EsitoRelazioneTraliccio, Caption());
        else if (!Risultati.Messaggio.empty()) platform::MsgBox(Risultati.Messaggio, platform::vbExclamation, Caption());
    }
    DisattivaComandiTraliccio();
}

void ElemAcc::DisponiRelazione() {
    const ReportLayout l = report_layout(Width(), client_height_twips() / 15);
    for (const auto& [c, r] : {std::pair<platform::Control*, ReportRect>{&RTBox, l.RTBox}, {&PicTop, l.PicTop},
                               {&PicLef, l.PicLef}})
        c->set_geometry_twips(r.Left * 15, r.Top * 15, r.Width * 15, r.Height * 15);
}

void ElemAcc::ScriviRelazioneTraliccio(bool schema_salvato) {
    // The lines wrap at the box's width: the box in its place before the report is written.
    DisponiRelazione();
    ContestoRelazioneTraliccio c;
    static_cast<CorniceRelazione&>(c) = CorniceImpostazioni(kModuloElemAcc);
    c.Righello = &PicLef;
    c.ClasseAcciaio = cmbAcciaio.Text();
    c.TensioneAmm = classe_.TensioneAmm;
    c.TensioneAmmTang = classe_.TensioneAmmTang;
    c.SchemaCorrente = schema_salvato;
    EsitoRelazioneTraliccio = CreaFileRTF_Traliccio(RTBox, c, Risultati);
    // Only a saved report is current: "Mostra Relazione" and the results commands come with it.
    RelazioneScritta(EsitoRelazioneTraliccio.FileRelazione);
    if (EsitoRelazioneTraliccio.Salvata) AttivaMenuRisultati();
}

void ElemAcc::CosaFare() {
    const std::string parola = Tag();
    SetTag("");
    if (CosaFareNodo(parola)) return;
    if (parola == "Mostra Relazione" || parola == "Apri Relazione") {
        DisponiRelazione();
        SSTab1.SetVisible(false);
        for (platform::Control* c : std::initializer_list<platform::Control*>{&PicTop, &PicLef, &RTBox})
            c->SetVisible(true);
    } else if (parola == "Chiudi Relazione") {
        for (platform::Control* c : std::initializer_list<platform::Control*>{&RTBox, &PicTop, &PicLef})
            c->SetVisible(false);
        SSTab1.SetVisible(true);
    }
}

void ElemAcc::DisattivaComandiTraliccio() {
    platform::MdiForm* p = Modulo.FinestraPrincipale;
    if (!p) return;
    // "Mostra Esecutivi" and "Genera File DXF...", the drawings and the export, the module options.
    for (int b : {31, 5, 20})
        if (platform::ToolbarButton* t = PulsanteBarraStrum(b)) t->SetEnabled(false);
    for (const char* m : {"MNU_Vista_Disegni", "MNU_File_Esporta", "MNU_Opz_Modulo"})
        p->control<platform::Menu>(m).SetEnabled(false);
}

}  // namespace dunor
