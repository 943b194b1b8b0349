#include "common/comandi.h"

#include "common/drawing/mouse_disegno.h"
#include "common/finestra_calcolo.h"
#include "common/risultati_modulo.h"
#include "runtime/text.h"
#include "common/stato_modulo.h"
#include "platform/ui/bars.h"
#include "platform/ui/form.h"
#include "platform/ui/menu.h"
#include "platform/ui/picture_box.h"

namespace dunor {

namespace {

// A name the main window does not have is a fault of the program, not a state to pass over: the
// lookup raises a platform::MissingControl naming the window and the name.
void abilita_menu(const char* nome, bool abilitato, int indice = -1) {
    if (!Modulo.FinestraPrincipale) return;
    Modulo.FinestraPrincipale->control<platform::Menu>(nome, indice).SetEnabled(abilitato);
}

void abilita_pulsante(int indice, bool abilitato) {
    if (platform::ToolbarButton* b = PulsanteBarraStrum(indice)) b->SetEnabled(abilitato);
}

void abilita_voce_stampa(int voce, bool abilitata) {
    if (platform::ToolbarButton* b = PulsanteBarraStrum(7)) b->ButtonMenus(voce).SetEnabled(abilitata);
    abilita_menu("MNU_File_Stampa_Doc", abilitata, voce);
}

void menu_file(bool si) {
    abilita_menu("MNU_Opzioni_SalvaINI", si);
    abilita_pulsante(4, si);
    abilita_menu("MNU_File_Nuovo", si);
    abilita_pulsante(1, si);
    abilita_menu("MNU_File_ChiudiMod", si);
    abilita_pulsante(34, si);
    abilita_menu("MNU_File_Salva", si);
    abilita_pulsante(3, si);
    // The steel-elements window has no module options.
    const bool opzioni = si && Modulo.IndiceModulo != 14;
    abilita_menu("MNU_Opz_Modulo", opzioni);
    abilita_pulsante(20, opzioni);
    abilita_menu("MNU_File_SalvaCome", si);
}

const char* const kVociZoom[] = {"MNU_Vista_ZoomPiu", "MNU_Vista_ZoomMeno", "MNU_Vista_ZoomWin",
                                 "MNU_Vista_ZoomPrec", "MNU_Vista_ZoomE"};
const char* const kVociRisultati[] = {"MNU_File_Esporta", "MNU_Vista_Diagram", "MNU_Vista_Arm",
                                      "MNU_Vista_Relazione", "MNU_Vista_Disegni"};

}  // namespace

platform::ToolbarButton* PulsanteBarraStrum(int indice) {
    if (!Modulo.FinestraPrincipale) return nullptr;
    return &Modulo.FinestraPrincipale->control<platform::Toolbar>("BarraStrum").Buttons(indice);
}

AmbienteMouseDisegno AmbienteMousePrincipale(platform::Surface& Picture1, FinestraDisegno& finestra) {
    AmbienteMouseDisegno a;
    a.Picture1 = &Picture1;
    a.finestra = &finestra;
    a.pannello7 = [](const std::string& s) { ScriviPannello(7, s); };
    a.barra_stato = [](const std::string& s) { ScriviBarraStato(s); };
    a.rilascia_zoom_finestra = [] {
        if (platform::ToolbarButton* b = PulsanteBarraStrum(11)) b->SetValue(platform::tbrUnpressed);
    };
    return a;
}

void AttivaMenuFile() { menu_file(true); }
void DisattivaMenuFile() { menu_file(false); }

void AttivaMenuRisultati() {
    for (const char* v : kVociRisultati) abilita_menu(v, true);
    for (int b : {5, 28, 29, 30, 31}) abilita_pulsante(b, true);
    const int i = Modulo.IndiceModulo;
    if (i == 3 || i == 4 || i == 11) abilita_pulsante(28, false);
    if (i == 14 || i == 15 || i == 16 || i == 18) {
        abilita_pulsante(28, false);
        abilita_pulsante(29, false);
    }
    // A view the open window does not have stays greyed, its item as its button.
    if (const FinestraCalcolo* w = Modulo.FormModulo) {
        const VisteFinestra v = VisteDisponibili(*w);
        const struct {
            bool ha;
            const char* voce;
            int pulsante;
        } viste[] = {{v.Diagrammi, "MNU_Vista_Diagram", 28},
                     {v.Armatura, "MNU_Vista_Arm", 29},
                     {v.Relazione, "MNU_Vista_Relazione", 30},
                     {v.Esecutivi, "MNU_Vista_Disegni", 31}};
        for (const auto& x : viste)
            if (!x.ha) {
                abilita_menu(x.voce, false);
                abilita_pulsante(x.pulsante, false);
            }
    }
}

void DisattivaMenuRisultati() {
    for (const char* v : kVociRisultati) abilita_menu(v, false);
    abilita_menu("MNU_File_Importa", false);
    for (int b : {5, 28, 29, 30, 31, 7}) abilita_pulsante(b, false);
}

void NascondiControlliPrincipale() {
    const char* testi[4] = {"Mostra Diagrammi", "Mostra Armatura", "Mostra Relazione", "Mostra Esecutivi"};
    for (int i = 0; i < 4; ++i)
        if (platform::ToolbarButton* b = PulsanteBarraStrum(28 + i)) b->SetToolTipText(testi[i]);
    ScriviPannello(5, "");
    ScriviPannello(6, "");
    if (Modulo.FinestraPrincipale) {
        if (auto* c = dynamic_cast<platform::Control*>(Modulo.FinestraPrincipale->find("cmdElabora"))) c->SetEnabled(false);
        if (auto* c = dynamic_cast<platform::Control*>(Modulo.FinestraPrincipale->find("Picture2"))) c->SetVisible(false);
    }
}

void ScriviPannello(int i, std::string_view testo) {
    if (!Modulo.FinestraPrincipale) return;
    auto* b = dynamic_cast<platform::StatusBar*>(Modulo.FinestraPrincipale->find("StatusBar1"));
    if (b && i <= b->PanelCount()) b->Panels(i).SetText(std::string(testo));
}

std::string TestoPannello(int i) {
    if (!Modulo.FinestraPrincipale) return "";
    auto* b = dynamic_cast<platform::StatusBar*>(Modulo.FinestraPrincipale->find("StatusBar1"));
    return b && i <= b->PanelCount() ? b->Panels(i).Text() : std::string();
}

void AttivaZoom() {
    for (const char* v : kVociZoom) abilita_menu(v, true);
    for (int b = 8; b <= 13; ++b) abilita_pulsante(b, true);
}

void DisattivaZoom() {
    if (platform::ToolbarButton* b = PulsanteBarraStrum(11)) b->SetValue(platform::tbrUnpressed);
    for (const char* v : kVociZoom) abilita_menu(v, false);
    for (int b = 8; b <= 13; ++b) abilita_pulsante(b, false);
}

void AttivaStampa(int tipo) {
    abilita_pulsante(7, true);
    if (tipo == 0 || tipo == 1) abilita_voce_stampa(1, true);
    if (tipo == 0 || tipo == 2) abilita_voce_stampa(2, true);
}

void DisattivaStampaDisegno() { abilita_voce_stampa(2, false); }
void DisattivaStampaRelazione() { abilita_voce_stampa(1, false); }

void DisattivaStampa(int tipo) {
    abilita_pulsante(7, false);
    if (tipo == 0 || tipo == 1) abilita_voce_stampa(1, false);
    if (tipo == 0 || tipo == 2) abilita_voce_stampa(2, false);
}

std::string TestoBarraStato(std::string_view testo) {
    const std::string coppia = rt::mid(testo, 11, 2);
    if (coppia == "HW" || coppia == "HU") return rt::left(testo, 10) + rt::mid(testo, 12);
    return std::string(testo);
}

void ScriviBarraStato(std::string_view testo) {
    if (!Modulo.FinestraPrincipale) return;
    Modulo.FinestraPrincipale->control<platform::StatusBar>("StatusBar1").Panels(4).SetText(TestoBarraStato(testo));
}

}  // namespace dunor

namespace dunor {

void SvuotaAnteprima() {
    if (!Modulo.FinestraPrincipale) return;
    auto& anteprima = Modulo.FinestraPrincipale->control<platform::PictureBox>("Picture3");
    anteprima.cls();
    anteprima.SetPicture({});
}

}  // namespace dunor

#include "common/servizi_principale.h"

namespace dunor {

ServiziPrincipale* Principale() { return dynamic_cast<ServiziPrincipale*>(Modulo.FinestraPrincipale); }

}  // namespace dunor
