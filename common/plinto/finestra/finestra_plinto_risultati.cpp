// The footing windows' result screen: the page's views plugged in, the screen laid out after a
// run, and the words that show and hide it.
#include "common/plinto/finestra/finestra_plinto_risultati.h"

#include <initializer_list>
#include <vector>

#include "common/bar_areas/stringhe_ferri.h"
#include "common/comandi.h"
#include "common/drawing/contesto_viste.h"
#include "common/plinto/drawings/diagrammi_plinto.h"
#include "common/plinto/drawings/viste_plinto.h"
#include "common/stato_metodo.h"
#include "common/stato_modulo.h"
#include "common/stato_mouse.h"
#include "common/stato_opzioni.h"
#include "platform/ui/bars.h"
#include "platform/ui/constants.h"
#include "platform/ui/menu.h"
#include "platform/ui/services.h"
#include "runtime/text.h"

namespace dunor {

namespace {

constexpr double kTwipsPx = 15;

void abilita_menu(const char* nome) {
    if (Modulo.FinestraPrincipale) Modulo.FinestraPrincipale->control<platform::Menu>(nome).SetEnabled(true);
}
void spunta(const char* nome, bool si) {
    if (Modulo.FinestraPrincipale) Modulo.FinestraPrincipale->control<platform::Menu>(nome).SetChecked(si);
}
void pulsante(int i, const char* suggerimento) {
    if (platform::ToolbarButton* b = PulsanteBarraStrum(i)) b->SetToolTipText(suggerimento);
}
void mostra(std::initializer_list<platform::Control*> c, bool si) {
    for (platform::Control* x : c)
        if (x) x->SetVisible(si);
}
void mostra(const std::vector<platform::Control*>& c, bool si) {
    for (platform::Control* x : c)
        if (x) x->SetVisible(si);
}

}  // namespace

FinestraPlintoRisultati::FinestraPlintoRisultati(platform::MdiForm& principale, const ProfiloPlinto& profilo)
    : FinestraPlinto(principale, profilo) {
    collega_viste();
}

void FinestraPlintoRisultati::Invia(const std::string& parola) {
    SetTag(parola);
    CosaFare();
}

// The result page's pictures: what the words show and hide, and the plan, section and
// pressure views drawn into them from the record, the run and the bar tables.
void FinestraPlintoRisultati::collega_viste() {
    PaginaRisultatiPlinto& p = Pagina;
    VisteComandiPlinto& v = Comandi.Viste;
    v.Armatura = {&p.PicArm0, &p.PicArm1, &p.PicArm2, &p.PicArm3, &p.PicArm4, &p.PicArm5, &p.PicArm6,
                  &p.VScroll5, &p.VScroll6};
    for (int i = 0; i <= 3; ++i) v.Armatura.push_back(&p.Separatore[i]);
    v.Armatura.push_back(&chkSnap);
    v.Armatura.push_back(&txt_snap);
    v.Diagrammi = {&p.Pic1, &p.Pic2};
    v.PicArm6 = &p.PicArm6;
    v.MostraArmatura = [this, &p] {
        p.MostraArmatura();
        if (p.Impaginata()) DopoMostraArmatura();
    };
    v.MostraDiagrammi = [&p] { p.MostraDiagrammi(); };
    v.RidisegnaFerri = [&p] { p.RidisegnaFerri(); };
    v.Ferri = &p.Ferri();
    const auto contesto = [] {
        ContestoViste c = ContestoVisteCorrente();
        c.Ridimensiona = RidimensionaPx;
        return c;
    };
    p.Vista_Pianta = [this, &p, contesto] {
        DisegnaImmaginePianta(p.Pic0, dati_, contesto());
        Vista_PiantaPlinto(p.PicArm1, dati_, p.PicArm1.top_twips() / kTwipsPx);
    };
    p.Vista_SezioneXX = [this, &p, contesto] {
        Vista_SezionePlinto(p.PicArm3, dati_, Armature, p.Ferri().NumFerriDirX, DirezionePlinto::X, contesto());
    };
    p.Vista_SezioneYY = [this, &p, contesto] {
        Vista_SezionePlinto(p.PicArm4, dati_, Armature, p.Ferri().NumFerriDirX, DirezionePlinto::Y, contesto());
    };
    p.Vista_PressioniXX = [this, &p, contesto] {
        Comandi.PressioniX = Vista_PressioniPlinto(p.Pic1, dati_, risultati_, DirezionePlinto::X, contesto()).Imp;
    };
    p.Vista_PressioniYY = [this, &p, contesto] {
        Comandi.PressioniY = Vista_PressioniPlinto(p.Pic2, dati_, risultati_, DirezionePlinto::Y, contesto()).Imp;
    };
    const auto mouse = [this](platform::PictureBox& pic, const ImpostazionePressioniPlinto& imp) {
        return [this, &pic, &imp](int, int, float x, float y) {
            if (!risultati_.Riuscito) return;
            const LetturaPressioniPlinto l = MouseMovePressioniPlinto(pic, imp, x, y, ContestoVisteCorrente().SI());
            ScriviPannello(7, l.BarraStato);
            if (l.NellaZona) platform::Screen::SetMousePointer(platform::vbCrosshair);
            pic.SetToolTipText(l.ToolTip);
        };
    };
    p.Pic1.MouseMove = mouse(p.Pic1, Comandi.PressioniX);
    p.Pic2.MouseMove = mouse(p.Pic2, Comandi.PressioniY);
}

void FinestraPlintoRisultati::ImpaginaRisultati() {
    // The bars the user edited since the last run are replaced by the run's.
    Metodo.InserisciArmature = true;
    OpzioniFerriPlinto of;
    of.TipoEstremi = OpzioniModulo.TipoEstremi;
    of.AncorL = OpzioniModulo.AncorL;
    of.AncStaf = OpzioniModulo.AncStaf;
    const OpzioniPlinto o = OpzioniCalcolo();
    of.FiMinPrinc = o.FiMinPrinc;
    of.FiMinStaf = o.FiMinStaf;
    Pagina.MostraRisultati(dati_, risultati_, of, Metodo.InserisciArmature);
}

void FinestraPlintoRisultati::AttivaRisultati() {
    abilita_menu("MNU_Vista_Diagram");
    abilita_menu("MNU_Vista_Arm");
    for (int i : {28, 29})
        if (platform::ToolbarButton* b = PulsanteBarraStrum(i)) b->SetEnabled(true);
    // The reinforcement screen shown with its button down and the other views closed, so that
    // the next click on 29 closes it.
    if (platform::ToolbarButton* b = PulsanteBarraStrum(29)) b->SetValue(platform::tbrPressed);
    Invia("Nascondi Controlli");
    for (int i : {28, 30, 31})
        if (platform::ToolbarButton* b = PulsanteBarraStrum(i)) {
            b->SetValue(platform::tbrUnpressed);
            if (i != 28) b->SetEnabled(false);
        }
    for (const char* voce : {"MNU_Vista_Diagram", "MNU_Vista_Relazione", "MNU_Vista_Disegni"}) spunta(voce, false);
    spunta("MNU_Vista_Arm", true);
    if (platform::ToolbarButton* b = PulsanteBarraStrum(29)) b->SetToolTipText("Chiudi Armatura");
    Invia("Mostra Armatura");
}

bool FinestraPlintoRisultati::ParolaRisultati(const std::string& parola) {
    VisteComandiPlinto& v = Comandi.Viste;
    if (parola == "Mostra Armatura") {
        if (!risultati_.Riuscito) return true;
        if (v.MostraArmatura) v.MostraArmatura();
        pulsante(29, "Chiudi Armatura");
        ScriviPannello(5, Mouse.StatoSnap);
        ScriviPannello(6, Mouse.StatoOrtho);
        if (v.PicArm6) v.PicArm6->set_auto_redraw(true);
        if (v.RidisegnaFerri) v.RidisegnaFerri();
    } else if (parola == "Chiudi Armatura") {
        if (v.PicArm6) v.PicArm6->set_auto_redraw(false);
    } else if (parola == "Mostra Diagrammi") {
        if (!risultati_.Riuscito) return true;
        if (v.MostraDiagrammi) v.MostraDiagrammi();
        pulsante(28, "Chiudi Diagrammi");
    } else if (parola == "Chiudi Diagrammi") {
        // The main window shows the input tabs itself.
    } else if (parola == "Nascondi Controlli") {
        pulsante(28, "Mostra Diagrammi");
        pulsante(29, "Mostra Armatura");
        pulsante(30, "Mostra Relazione");
        pulsante(31, "Mostra Esecutivi");
        NascondiControlliPrincipale();
        mostra({&Picture1, &HScroll1, &VScroll1, &SSTab1, &RTBox, &PicTop, &PicLef}, false);
        mostra(v.Armatura, false);
        mostra(v.Diagrammi, false);
        Cls();
    } else {
        return false;
    }
    return true;
}

bool FinestraPlintoRisultati::ParolaFerri(const std::string& parola) {
    VisteComandiPlinto& v = Comandi.Viste;
    if (parola == "Long_Modifica") {
        if (Armature.FerroSel < 1 || Armature.FerroSel > Armature.NumFerri || !v.Invoca_frmFerriLong) return true;
        v.Invoca_frmFerriLong(Armature.FerroSel);
    } else if (parola == "Long_Elimina" || parola == "Long_Duplica") {
        const auto& azione = parola == "Long_Elimina" ? v.EliminaSel : v.DuplicaSel;
        if (!azione) return true;
        azione();
        if (v.DisattivaTastiSelezione) v.DisattivaTastiSelezione();
    } else if (ParolaFerroPlinto(parola)) {
        if (!v.Ferri) return true;
        const int fi_min = OpzioniModulo.FiMinPrinc > 0 ? static_cast<int>(DiametroMinimoDelProgramma(OpzioniModulo.FiMinPrinc)) : 12;
        std::string perche;
        if (ModificaFerroPlinto(Armature, *v.Ferri, parola, fi_min, kFiMaxPlinto, &perche) != EsitoModifica::Modificata) {
            if (!perche.empty()) platform::MsgBox(perche, platform::vbOKOnly, Caption());
            return true;
        }
        // The common ending: the record's lengths and texts, then both bar views.
        const int i = Armature.FerroSel;
        AggiornaValori(rt::trim(Armature.Ferri.TipoFerro(i)), i);
        if (v.RidisegnaFerri) v.RidisegnaFerri();
    } else {
        return false;
    }
    return true;
}

}  // namespace dunor
