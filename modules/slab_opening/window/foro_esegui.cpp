// The run of the slab-opening window: the input checks, the sized or the fixed-width analysis
// with the project's module options, the default layout of the concrete rim
// beams' bars, and the reinforcement file of the run's bars or profiles.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "common/bars/tabelle_ferri.h"
#include "common/comandi.h"
#include "common/file_progetto.h"
#include "common/impostazioni.h"
#include "common/materials/stato_materiali.h"
#include "common/report/pagina_relazione.h"
#include "common/report/stato_relazione.h"
#include "common/risultati_modulo.h"
#include "common/stato_metodo.h"
#include "common/stato_modulo.h"
#include "common/stato_opzioni.h"
#include "common/stato_percorsi.h"
#include "common/stato_unita.h"
#include "modules/slab_opening/analysis/foro_dimensionamento.h"
#include "modules/slab_opening/reinforcement/foro_riesegui.h"
#include "modules/slab_opening/report/foro_relazione.h"
#include "modules/slab_opening/window/foro.h"
#include "platform/ui/bars.h"
#include "platform/ui/menu.h"
#include "platform/ui/services.h"
#include "runtime/paths.h"
#include "runtime/text.h"
#include "runtime/trap.h"

namespace dunor {

namespace {

platform::Menu* voce(const char* nome) {
    if (!Modulo.FinestraPrincipale) return nullptr;
    return dynamic_cast<platform::Menu*>(Modulo.FinestraPrincipale->find(nome));
}

}  // namespace

std::string MessaggioNonAccettabileForo(double lx, double ly) {
    const std::string a = "\r\n";
    std::string m = "Dimensionamento degli elementi non accettabile." + a + "Interventi possibili:" + a + a +
                    "- Aumentare l'altezza del solaio" + a + a + "- Diminuire la luce del solaio" + a + a;
    if (lx > ly) m += "- Invertire l'orditura del solaio" + a + a;
    return m;
}

void Foro::AbilitaComandiRisultati(bool si) {
    for (const char* n : {"MNU_Vista_Diagram", "MNU_Vista_Arm"})
        if (platform::Menu* m = voce(n)) m->SetEnabled(si);
    for (int i : {28, 29})
        if (platform::ToolbarButton* b = PulsanteBarraStrum(i)) b->SetEnabled(si);
    if (si) return;
    // Nothing of an earlier run stays on offer: its report and drawings belong to other forces.
    for (const char* n : {"MNU_Vista_Relazione", "MNU_Vista_Disegni"})
        if (platform::Menu* m = voce(n)) m->SetEnabled(false);
    for (int i : {30, 31})
        if (platform::ToolbarButton* b = PulsanteBarraStrum(i)) b->SetEnabled(false);
}

void Foro::MostraFacciaArmatura() {
    Cls();
    if (platform::ToolbarButton* b = PulsanteBarraStrum(29)) b->SetValue(platform::tbrPressed);
    Invia("Nascondi Controlli");
    for (int i : {28, 30, 31})
        if (platform::ToolbarButton* b = PulsanteBarraStrum(i)) {
            b->SetValue(platform::tbrUnpressed);
            if (i != 28) b->SetEnabled(false);
        }
    for (const char* n : {"MNU_Vista_Diagram", "MNU_Vista_Relazione", "MNU_Vista_Disegni"})
        if (platform::Menu* m = voce(n)) m->SetChecked(false);
    if (platform::ToolbarButton* b = PulsanteBarraStrum(29)) b->SetToolTipText("Chiudi Armatura");
    if (platform::Menu* m = voce("MNU_Vista_Arm")) m->SetChecked(true);
    Invia("Mostra Armatura");
}

void Foro::Esegui() {
    // A run lays the bars out again: bars edited and not saved to the ".arm" are asked about
    // first, before anything of the window is taken. Annulla, or a save that fails, leaves no run
    // and everything as it was.
    if (!ChiediSalvataggioFinestra()) return;
    interruttori_dai_controlli();
    for (int i = 0; i < kNumCampiForo; ++i) dati_.TestoDati[i] = TXT_Dati[i].Text();
    AcquisisciParametriForo(dati_);
    // Data changed since the last run: its commands go with it, whatever the checks say.
    if (!Risultati()) AbilitaComandiRisultati(false);
    // A run verifies at least one kind of the slab's stiffness, before any box is looked at.
    if (dati_.RigFle != 1 && dati_.RigTag != 1 && dati_.RigAss != 1) {
        platform::MsgBox(std::string(kMessaggioTipoRigidezza), platform::vbExclamation, Caption());
        return;
    }
    if (!VerificaBaseValori()) return;
    Metodo.InserisciArmature = true;
    if (!VerificaDati()) return;
    AvviaAnalisi();
}

MisureVisteFerriForo Foro::MisureVisteFerri() const {
    MisureVisteFerriForo m;
    // The left view's font measures the labels, in pixels whatever the view's scale.
    auto campione = std::make_shared<platform::Surface>(100, 100);
    campione->set_scale_mode(platform::ScaleMode::Pixels);
    campione->set_font(PicArm6.font());
    campione->set_font_name("Arial");
    m.AltezzaTestoPx = campione->text_height("Pos.0");
    m.LarghezzaTestoPx = [campione](std::string_view t) { return campione->text_width(t); };
    return m;
}

void Foro::AvviaAnalisi() {
    risultati_.reset();
    // On every way out: the new run's table, or none after a failure.
    const struct Tabella {
        Foro& f;
        ~Tabella() { f.MostraTabellaRigidezza(); }
    } tabella{*this};
    diagrammi_pronti_ = false;
    // The report of an earlier re-check goes with its run.
    ScartaRelazione();
    relazione_corrente_ = false;
    // The new run supersedes the last one's views, report and drawings.
    AbilitaComandiRisultati(false);
    RicordaCalcolo();
    // A run rebuilds the tables: no bar of an earlier run stays to be shown, saved or checked.
    PreparaTabelleForo(Armature, RisultatiForo{});
    // The program's settings as they stand now, and the project's own module options.
    ImpostazioniDelCalcolo();
    const MaterialiCalcolo m = MaterialiForo(dati_, Materiali);
    const OpzioniForo o =
        OpzioniForoDa(OpzioniModulo, Unita.Psi1, Unita.Psi2, Materiali.PesoSpecCls, Metodo.TipoCaricoFiniture);
    // Concrete rim beams are sized by the program unless their widths are fixed.
    RisultatiForo r = dati_.MaterialeCA == 1 && dati_.Personalizza == 0 ? AnalisiForo(dati_, m, o)
                                                                         : AnalisiForoDimFisse(dati_, m, o);
    if (!r.Riuscito) {
        // The views of an earlier run go with it.
        for (platform::PictureBox* p : PicDiagrammi) {
            p->cls();
            p->SetToolTipText("");
        }
        if (r.DimensionamentoNonAccettabile)
            platform::MsgBox(MessaggioNonAccettabileForo(dati_.v(kForoLuceSolaioX), dati_.v(kForoLuceSolaioY)),
                             platform::vbExclamation, Caption());
        else if (r.Messaggio == kNessunCaricoForo)
            platform::MsgBox(r.Messaggio);  // a plain notice: OK, no icon, the program's title
        else
            platform::MsgBox(r.Messaggio, platform::vbExclamation, Caption());
        return;
    }
    if (r.RigidezzaNonVerificata) platform::MsgBox(r.MessaggioRigidezza, platform::vbOKOnly, Caption());
    for (const std::string& a : r.Avvisi) platform::MsgBox(a, platform::vbOKOnly, Caption());
    PreparaTabelleForo(Armature, r);
    conteggi_ferri_ = {r.Sup.NumFerriSup, r.Sup.NumFerriInf, r.Sin.NumFerriSup, r.Sin.NumFerriInf,
                       r.Inf.NumFerriSup, r.Inf.NumFerriInf, r.Des.NumFerriSup, r.Des.NumFerriInf};
    profili_ = {r.Sup.IndiceProf, r.Sin.IndiceProf, r.Inf.IndiceProf, r.Des.IndiceProf};
    telaio_ferri_ = TelaioFerriDiForo(dati_, r, MisureVisteFerri());
    if (dati_.MaterialeCA == 1 && Metodo.InserisciArmature) {
        ParametriFerriForo p;
        p.Copriferro = dati_.v(kForoCopriferro);
        p.AncorL = OpzioniModulo.AncorL;
        p.AncStaf = OpzioniModulo.AncStaf;
        p.FiMinPrinc = static_cast<int>(o.FiMinPrinc);
        p.FiMinStaf = static_cast<int>(o.FiMinStaf);
        const EsitoPredisposizioneForo e = PredisposizioneFerri(Armature, dati_, r, p, MisureVisteFerri());
        telaio_ferri_ = e.telaio;
        if (!e.messaggio.empty()) platform::MsgBox(e.messaggio, platform::vbExclamation, Caption());
    }
    dati_analisi_ = dati_;
    materiali_run_ = m;
    opzioni_run_ = o;
    risultati_ = std::move(r);
    PaginaArmatura.DopoRun(conteggi_ferri_);
    DisegnaDiagrammi();
    AbilitaComandiRisultati(true);
    MostraFacciaArmatura();
    // Every block under the cover of its beam; the bar views are redrawn (and their pictures
    // saved) once after the last, not once a block, each redraw drawn over by the next.
    if (dati_analisi_.MaterialeCA == 1) {
        bool ridisegna = false;
        {
            // The redraw asked for is noted, and the views' own put back whatever happens.
            struct Rinvio {
                std::function<void()>& slot;
                std::function<void()> proprio;
                ~Rinvio() { slot = std::move(proprio); }
            } rinvio{Pagine.RidisegnaFerri, std::exchange(Pagine.RidisegnaFerri, [&ridisegna] { ridisegna = true; })};
            for (int j = 1; j <= 4 && j <= Armature.NumStaffe; ++j) {
                Armature.StaffaSel = j;
                Invia("Staf_AllineaCopriFe");
            }
        }
        if (ridisegna && Pagine.RidisegnaFerri) Pagine.RidisegnaFerri();
    }
    Armature.StaffaSel = 0;
    // The editor's plan of the bars just laid out (or of the profiles), nothing picked.
    Vista_Pianta();
    // The bars as the run leaves them: the question at close compares with them.
    ImprontaFileArmatura_ = impronta_armature();
}

bool Foro::AggiornaCalcoli() {
    const RisultatiForo* r = Risultati();
    if (!r) return false;
    platform::Screen::SetMousePointer(platform::vbHourglass);
    const RisultatiForo x =
        dati_analisi_.MaterialeCA == 1
            ? RiEseguiCalcoli(*r, Armature, conteggi_ferri_,
                              ParametriRiesecuzioneForo(dati_analisi_, materiali_run_, opzioni_run_, *r), materiali_run_)
            : RiEseguiCalcoliProfil(*r, profili_, dati_analisi_.TensioneSnervamento);
    platform::Screen::SetMousePointer(platform::vbDefault);
    // The last report stood for other bars: none is current until this pass writes one.
    ScartaRelazione();
    relazione_corrente_ = false;
    if (!x.Riuscito) {
        // The results stay those of the bars last checked: nothing is drawn or reported.
        OffriRelazione(false);
        platform::MsgBox(x.Messaggio, platform::vbExclamation, Caption());
        return false;
    }
    risultati_ = x;
    if (Pagine.PredisposizioneDisegni) Pagine.PredisposizioneDisegni();
    const EsitoRelazione e = ScriviRelazione();
    AttivaMenuRisultati();
    // Only a saved report is offered: "Mostra Relazione" reads its file.
    OffriRelazione(e.Salvata);
    MostraEsitoRelazione(e, Caption());
    return true;
}

void Foro::OffriRelazione(bool si) {
    if (platform::Menu* m = voce("MNU_Vista_Relazione")) m->SetEnabled(si);
    if (platform::ToolbarButton* b = PulsanteBarraStrum(30)) b->SetEnabled(si);
}

EsitoRelazione Foro::ScriviRelazione() {
    // The box and its rulers in their place before the report is written into them: its lines
    // wrap at the box's width; the layout is in the window's pixels.
    rt::run_trapped("01-DR ", [&](int&) {
        const ReportLayout l = report_layout(Width(), client_height_twips() / 15);
        for (const auto& [c, q] : {std::pair<platform::Control*, ReportRect>{&RTBox, l.RTBox}, {&PicTop, l.PicTop},
                                   {&PicLef, l.PicLef}})
            c->set_geometry_twips(q.Left * 15, q.Top * 15, q.Width * 15, q.Height * 15);
    });
    ContestoRelazioneForo c;
    static_cast<CorniceRelazione&>(c) = CorniceImpostazioni(kModuloForo);
    c.Righello = &PicLef;
    c.Dati = &dati_analisi_;
    c.Risultati = &*risultati_;
    c.Armature = &Armature;
    // The materials the run was computed with.
    c.MaterialiProgetto = materiali_run_;
    // The steel the sheet just prepared totals (0 when it could not be drawn).
    c.PesoTotaleFerri = PesoTotaleFerri();
    c.TestoAcciaio = Combo1.Text();
    c.TestoClasseFe = cmbClasseFe.Text();
    platform::Screen::SetMousePointer(platform::vbHourglass);
    const EsitoRelazione e = CreaRelazioneForo(RTBox, c);
    platform::Screen::SetMousePointer(platform::vbDefault);
    RelazioneScritta(e.FileRelazione);
    Relazione.FontMatematico = e.Font.Matematico;
    // Writing the box is no edit of the user's to save.
    Relazione.RelazioneDaRigenerare = false;
    relazione_corrente_ = e.Salvata;
    return e;
}

// The options confirmed since the run are no part of the data Risultati compares.
bool Foro::RelazioneNonAggiornata() { return !relazione_corrente_ || !Risultati() || OpzioniConfermateDopoRelazione(); }

std::string Foro::FileArmatura() const { return NelPercorso(Percorsi.PercorsoLavori, Percorsi.NomeFileBase + ".arm"); }

void Foro::SalvaConfigFerri(rt::TextFileWriter& f) {
    // The bars are those of the run: its material says which kind of file they make.
    dunor::SalvaConfigFerri(f, dati_analisi_.MaterialeAcciaio == 1, conteggi_ferri_, profili_);
}

bool Foro::SalvaArmatura() {
    // The bars of the last run are saved even once the data changed: they are the user's work
    // until a new run lays them out again.
    if (!risultati_ || !SalvaFile(Percorsi.NomeFile, "Armatura")) return false;
    // The bars as saved: the question at close compares with them.
    ImprontaFileArmatura_ = impronta_armature();
    return true;
}

bool Foro::CaricaArmatura() {
    // Bars belong to a run: without a current one there is nothing to load them over.
    if (!Risultati()) return false;
    const bool acciaio = dati_.MaterialeAcciaio == 1;
    const EsitoArmaturaForo e = CaricaArmaturaForo(rt::map_path(FileArmatura()), acciaio);
    platform::Screen::SetMousePointer(platform::vbDefault);
    if (!e.messaggio.empty())
        platform::MsgBox(e.messaggio, e.messaggio == kArmaturaNonTrovata ? platform::vbInformation : platform::vbExclamation,
                         Caption());
    if (!e.caricato) return false;
    // The profiles chosen are the re-check's to apply; the bars are in the tables already.
    if (acciaio) profili_ = e.profili;
    else conteggi_ferri_ = e.conteggi;
    Armature.FerroSel = 0;
    Armature.StaffaSel = 0;
    ImprontaFileArmatura_ = impronta_armature();
    if (Pagine.RidisegnaFerri) Pagine.RidisegnaFerri();
    return true;
}

}  // namespace dunor
