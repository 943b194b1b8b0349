#include "app/dunor.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <system_error>

#include "app/avvio.h"
#include "app/comandi_vista.h"
#include "app/menu_sezioni.h"
#include "catalog/menu_profili.h"
#include "common/comandi.h"
#include "common/finestra_calcolo.h"
#include "common/opzioni_ammesse.h"
#include "common/griglia.h"
#include "common/file_progetto.h"
#include "common/impostazioni.h"
#include "common/log.h"
#include "common/records/stato_sezione.h"
#include "common/report/stato_relazione.h"
#include "runtime/errors.h"
#include "runtime/numbers.h"
#include "runtime/text_file.h"
#include "common/stato_metodo.h"
#include "runtime/paths.h"
#include "runtime/text.h"
#include "common/servizi.h"
#include "common/stato_modulo.h"
#include "common/stato_percorsi.h"
#include "common/stato_unita.h"
#include "common/tabella_moduli.h"
#include "dunor_version.h"
#include "platform/ui/services.h"

namespace dunor {

namespace {

struct Pulsante {
    const char* tooltip;
    int stile;
};

// The main toolbar: tooltips are the initial ones; "check" buttons stay pressed until clicked.
const Pulsante kBarraStrum[34] = {
    {"Nuovo...", platform::tbrDefault},
    {"Apri...", platform::tbrDefault},
    {"Salva...", platform::tbrDefault},
    {"Salva Come Default...", platform::tbrDefault},
    {"Genera File DXF...", platform::tbrDefault},
    {"", platform::tbrSeparator},
    {"Stampa", platform::tbrDropdown},
    {"Pan", platform::tbrCheck},
    {"Zoom Più", platform::tbrDefault},
    {"Zoom Meno", platform::tbrDefault},
    {"Zoom Finestra", platform::tbrDefault},
    {"Zoom Precedente", platform::tbrDefault},
    {"Zoom Estensioni", platform::tbrDefault},
    {"", platform::tbrSeparator},
    {"Cartella Lavori", platform::tbrDefault},
    {"Intestazione Relazione", platform::tbrDefault},
    {"Unità di Misura", platform::tbrDefault},
    {"Coefficienti Stati Limite", platform::tbrDefault},
    {"", platform::tbrSeparator},
    {"Opzioni Modulo", platform::tbrDefault},
    {"", platform::tbrSeparator},
    {"Help...", platform::tbrDefault},
    {"Calcolatrice", platform::tbrDefault},
    {"Info...", platform::tbrDefault},
    {"", platform::tbrSeparator},
    {"", platform::tbrSeparator},
    {"Elabora Dati...", platform::tbrDefault},
    {"Mostra Diagrammi", platform::tbrCheck},
    {"Mostra Armatura", platform::tbrCheck},
    {"Mostra Relazione", platform::tbrCheck},
    {"Mostra Esecutivi", platform::tbrCheck},
    {"Mostra Pendio", platform::tbrCheck},
    {"", platform::tbrPlaceholder},
    {"Chiudi Modulo", platform::tbrDefault},
};

constexpr const char* kAvvisoCLS =
    "Per calcestruzzo di classe  C50/60  o superiore, le caratteristiche  meccaniche  e  fisiche  devono  essere  "
    "accertate da sperimentazione preventiva.";

void voce(platform::Menu& m, const char* caption, const char* scorciatoia = "") {
    m.SetCaption(caption);
    if (*scorciatoia) m.SetShortcut(scorciatoia);
}

}  // namespace

Dunor::Dunor() : platform::MdiForm("Dunor") {
    SetCaption("Dunor");
    componi_menu();
    componi_barre();
    componi_pannello();
    collega_eventi();
    CollegaComandi(*this);
    Modulo.FinestraPrincipale = this;
}

Dunor::~Dunor() {
    if (Modulo.FinestraPrincipale == this) Modulo.FinestraPrincipale = nullptr;
    if (Modulo.FormModulo == finestra_.get()) Modulo.FormModulo = nullptr;
}

void Dunor::componi_menu() {
    voce(MNU_File, "&File");
    voce(MNU_File_Nuovo, "&Nuovo", "Ctrl+N");
    voce(MNU_File_Apri, "&Apri...", "Ctrl+A");
    voce(MNU_File_Salva, "&Salva", "Ctrl+S");
    voce(MNU_File_SalvaCome, "Salva &Come ...", "Ctrl+K");
    voce(MNU_File_ChiudiMod, "Chiudi &Modulo", "Ctrl+M");
    voce(MNU_File_separa1, "-");
    voce(MNU_File_Importa, "&Importa Sezione DXF", "Ctrl+I");
    voce(MNU_File_Esporta, "&Esporta in formato DXF", "Ctrl+E");
    voce(MNU_File_separa2, "-");
    voce(MNU_File_Stampa, "Stampa");
    voce(MNU_File_Stampa_Doc[1], "Stampa &Relazione", "Ctrl+R");
    voce(MNU_File_Stampa_Doc[2], "Stampa &Disegno", "Ctrl+D");
    voce(MNU_File_separa3, "-");
    voce(MNU_File_Uscita, "&Esci", "Ctrl+X");

    voce(MNU_Modifica, "&Modifica");
    voce(MNU_Modifica_coordVert, "Coordinate &vertici");
    voce(MNU_Modifica_coordFer, "Coordinate &ferri");
    voce(MNU_Modifica_separa1, "-");
    voce(MNU_Modifica_coordNoc, "Mostra coordinate &nocciolo");
    voce(MNU_Modifica_separa2, "-");
    voce(MNU_Modifica_Ruota, "&Ruota...");
    voce(MNU_Modifica_Sposta, "&Sposta sezione in origine assi");
    voce(MNU_Modifica_Armatura, "Disposizione &Armature");

    voce(MNU_Struttura_Menu, "&Struttura");
    for (int i = 1; i <= kNumeroModuli; ++i) voce(MNU_Struttura[i], RigaTabellaModuli(i).voce_menu);
    voce(MNU_Struttura_muro[1], "&Muro a &Gravità");
    voce(MNU_Struttura_muro[2], "Muro a &Mensola");
    voce(MNU_Struttura_muro[3], "Muro di &Cantina");

    voce(MNU_Sezioni, "S&ezioni");
    voce(MNU_SezTipo, "Sezioni Tipo");
    voce(MNU_Sezioni_separa1, "-");
    voce(MNU_Profili_I, "Profilati a I");
    voce(MNU_Profili_HE, "Profilati H");
    voce(MNU_Profili_DoppioT_Sald, "Profilati a doppio T saldati");
    voce(MNU_Profili_U_, "Profilati U");
    voce(MNU_Profili_UPN_, "Profilato UPN");
    voce(MNU_Profili_UAP_, "Profilato UAP");
    voce(MNU_Profili_L_uguali_, "Profili ad L ali uguali");
    voce(MNU_Profili_L_disuguali_, "Profilato L ali disuguali");
    voce(MNU_Profili_Ttondi_, "Profilati a T spigoli tondi");
    voce(MNU_Profili_Tvivi_, "Profilati a T spigoli vivi");
    voce(MNU_Profili_Rotaie_, "Rotaie (Tipo Burback)");
    voce(MNU_Profili_Cave_, "Sezioni cave");
    voce(MNU_Profili_Lamiere_, "Lamiere grecate");
    // A family whose sizes the catalogue does not hold yet is shown but cannot be opened empty.
    for (platform::Menu* m : MNU_Sezioni.items())
        if (m != &MNU_SezTipo && m != &MNU_Sezioni_separa1) m->SetEnabled(!m->items().empty());

    voce(MNU_Verifiche, "Verifiche");
    voce(MNU_Verif_TA_PressoFlessione, "TA - Tenso/Presso-Flessione...");
    voce(MNU_Verif_TA_FlesTag, "TA - Flessione e Taglio...");
    voce(MNU_Verif_TA_TagTor, "TA - Taglio e Torsione...");
    voce(MNU_Verif_separa1, "-");
    voce(MNU_Verif_SLU_Dominio, "SLU - Dominio M-N...");
    voce(MNU_Verif_SLU_PressoFlessione, "SLU - Tenso/Presso-Flessione...");
    voce(MNU_Verif_SLU_FlesTag, "SLU - Flessione e Taglio (sez.omogenea)...");
    voce(MNU_Verif_SLU_TaglioTorsione, "SLU - Taglio e/o Torsione...");
    voce(MNU_Verif_separa2, "-");
    voce(MNU_Verif_SLE_Esercizio, "SLE - Tensioni di Esercizio...");
    voce(MNU_Verif_SLE_Fessur, "SLE - Fessurazione...");

    voce(MNU_Vista, "&Vista");
    voce(MNU_Vista_ZoomPiu, "Zoom &Avanti");
    voce(MNU_Vista_ZoomMeno, "Zoom &Indietro");
    voce(MNU_Vista_ZoomWin, "Zoom &Finestra");
    voce(MNU_Vista_ZoomPrec, "Zoom &Precedente");
    voce(MNU_Vista_ZoomE, "Zoom &Estensioni");
    voce(MNU_Vista_separa1, "-");
    voce(MNU_Vista_Diagram, "&Diagrammi");
    voce(MNU_Vista_Arm, "&Armatura");
    voce(MNU_Vista_Relazione, "&Relazione");
    voce(MNU_Vista_Disegni, "&Esecutivi");
    voce(MNU_Vista_Pendio, "&Pendio");

    voce(MNU_Opzioni, "&Opzioni");
    voce(MNU_Opzioni_SalvaINI, "Salva valori &default");
    voce(MNU_Opzioni_separa1, "-");
    voce(MNU_Opzioni_UniMis, "&Unità di Misura");
    voce(MNU_Opzioni_Cartella, "&Cartella di Lavoro");
    voce(MNU_Opzioni_Intestazione, "&Intestazione Stampa");
    voce(MNU_Opzioni_CoeffSL, "Coefficienti &Stati Limite");
    voce(MNU_Opzioni_separa2, "-");
    voce(MNU_Opz_Modulo, "Opzioni Modulo");

    voce(MNU_Aiuto, "&?");
    voce(MNU_Aiuto_Manuale, "&Manuale");
    voce(MNU_Aiuto_Calcolatrice, "&Calcolatrice");
    voce(MNU_Aiuto_Info, "&Informazioni su Dunor");

    voce(PopUpText, "PopUpText");
    voce(PopUpText_Taglia, "Taglia");
    voce(PopUpText_Copia, "Copia");
    voce(PopUpText_Incolla, "Incolla");
    PopUpText.SetVisible(false);
    // "&Pendio" is for the retaining wall only, and the section menus for module 19 only.
    MNU_Vista_Pendio.SetEnabled(false);
    MNU_Modifica.SetVisible(false);
    MNU_Sezioni.SetVisible(false);
    MNU_Verifiche.SetVisible(false);
}

void Dunor::componi_barre() {
    Picture1.SetAlign(platform::vbAlignTop);
    Picture1.set_geometry_twips(0, 0, 15600, 420);
    cmdElabora.SetToolTipText("Elaborazione Dati");
    cmdElabora.set_geometry_twips(60, 30, 360, 360);
    for (int i = 0; i < 34; ++i) {
        platform::ToolbarButton& b = BarraStrum.add_button("", "", kBarraStrum[i].stile);
        b.SetToolTipText(kBarraStrum[i].tooltip);
    }
    BarraStrum.Buttons(7).add_button_menu("", "Relazione...");
    BarraStrum.Buttons(7).add_button_menu("", "Elaborati Grafici...");
    BarraStrum.Buttons(32).SetVisible(false);
    BarraStrum.Buttons(33).SetWidth(290);
    // The bar as wide as its row of buttons, also when the wall shows the slope's button in
    // place of the placeholder: no button of it lies under the module toolbar.
    const platform::ToolbarButton& ultimo = BarraStrum.Buttons(34);
    const double muro = std::max(0.0, BarraStrum.Buttons(32).Width() - BarraStrum.Buttons(33).Width());
    const double larghezza =
        ultimo.Left() + ultimo.Width() + muro + 2 * platform::kToolbarMarginPx * platform::TwipsPerPixel;
    BarraStrum.set_geometry_twips(480, 30, larghezza, 360);

    BarraModuli.set_geometry_twips(480 + larghezza + 60, 30, 6000, 360);
    for (int i = 1; i <= kNumeroModuli; ++i) {
        const int stile = i == kModuloMuro ? platform::tbrDropdown : platform::tbrCheck;
        BarraModuli.add_button("", "", stile).SetToolTipText(RigaTabellaModuli(i).tooltip);
    }
    for (int k = 0; k < 3; ++k)
        BarraModuli.Buttons(kModuloMuro).add_button_menu("key" + std::to_string(k + 1), kTipiMuro[k]);

    StatusBar1.SetAlign(platform::vbAlignBottom);
    for (int i = 1; i <= 9; ++i) {
        const int stile = i == 8 ? platform::sbrDate : (i == 9 ? platform::sbrTime : platform::sbrText);
        StatusBar1.add_panel("", "", stile);
    }
    // Panel 1 holds nothing; 3 the module's title ("VOLTA A PARABOLOIDE IPERBOLICO" the
    // longest); 4 the messages; 7 the pointer read-outs of the views and editors ("830.0; 50.0").
    StatusBar1.Panels(1).SetWidth(600);
    StatusBar1.Panels(3).SetWidth(3300);
    StatusBar1.Panels(4).SetWidth(4100);
    StatusBar1.Panels(7).SetWidth(1500);
}

// The window opens filling the screen (what the desktop's own bars leave of it): a fixed size
// is cut on a small screen and wastes a large one. The back end keeps it no smaller than its
// menus and toolbars need.
void Dunor::colloca_finestra() { SetWindowState(platform::vbMaximized); }

void Dunor::componi_pannello() {
    Picture2.SetAlign(platform::vbAlignLeft);
    Picture2.set_geometry_twips(0, 420, 3200, 9000);
    Frame_Op_Metodo.SetCaption("Metodo di calcolo e verifica");
    Frame_Op_Metodo.set_geometry_twips(90, 3600, 3000, 600);
    OpzTA.SetCaption("T.A.");
    OpzTA.set_geometry_twips(120, 240, 1200, 300);
    OpzSL.SetCaption("S.L.");
    OpzSL.set_geometry_twips(1500, 240, 1200, 300);
    Frame_Op_Tensioni.SetCaption("Modalità Tensioni");
    Frame_Op_Tensioni.set_geometry_twips(90, 5790, 3000, 900);
    Op_Tensioni1.SetCaption("Manuale");
    Op_Tensioni1.set_geometry_twips(120, 240, 2700, 300);
    Op_Tensioni2.SetCaption("Automatico");
    Op_Tensioni2.set_geometry_twips(120, 540, 2700, 300);
    Frame_Op_Carichi.SetCaption("Modalità Carichi");
    Frame_Op_Carichi.set_geometry_twips(90, 6735, 3000, 900);
    Op_Carichi1.SetCaption("Manuale");
    Op_Carichi1.set_geometry_twips(120, 240, 2700, 300);
    Op_Carichi2.SetCaption("Automatico");
    Op_Carichi2.set_geometry_twips(120, 540, 2700, 300);
    Frame_CdC.SetCaption("Cond. di carico");
    Frame_CdC.set_geometry_twips(90, 4980, 3000, 700);
    Check_CdC.SetCaption("Analisi per tutte le condizioni di carico.");
    Check_CdC.set_geometry_twips(120, 240, 2800, 400);
    Check_InsArmature.SetCaption("Inserimento automatico armature");
    Check_InsArmature.set_geometry_twips(90, 4530, 3000, 300);
    Check_UltimoImp.SetCaption("Trave dell'ultimo impalcato");
    Check_UltimoImp.set_geometry_twips(90, 4680, 3000, 300);
    chkFerriAttesa.SetCaption("Disponi ferri di attesa per mensola");
    chkFerriAttesa.set_geometry_twips(90, 4740, 3000, 300);
    Frame_Ante.SetCaption("Anteprima");
    Frame_Ante.set_geometry_twips(90, 60, 3000, 3450);
    CheckAnte.SetCaption("Anteprima");
    CheckAnte.set_geometry_twips(120, 240, 2700, 300);
    CheckAnte.SetValue(platform::vbChecked);
    Picture3.set_geometry_twips(120, 600, 2760, 2760);
    LB_avvisoCLS.SetCaption(kAvvisoCLS);
    LB_avvisoCLS.set_geometry_twips(90, 7560, 3000, 1200);
    LB_avvisoCLS.SetVisible(false);
    Lb_Rigidezza.set_geometry_twips(90, 8800, 3000, 300);
}

void Dunor::collega_eventi() {
    CollegaMenuSezioni(*this);
    Load = [this] { Form_Load(); };
    Resize = [this] { Form_Resize(); };
    QueryUnload = [this](int& Cancel, int UnloadMode) { Form_QueryUnload(Cancel, UnloadMode); };
    // Every other window of the program goes with the main window.
    Unload = [this](int&) {
        for (platform::Form* f : platform::Forms())
            if (f != this && !f->MDIChild()) platform::Unload(*f);
    };
    Picture1.MouseMove = [](int, int, float, float) { ScriviBarraStato(""); };

    MNU_Struttura.on(&platform::Menu::Click, [this](int Index) { MNU_Struttura_Click(Index); });
    MNU_Struttura_muro.on(&platform::Menu::Click, [this](int Index) { MNU_Struttura_muro_Click(Index); });
    BarraModuli.ButtonClick = [this](platform::ToolbarButton& b) { BarraModuli_ButtonClick(b); };
    BarraModuli.ButtonMenuClick = [this](platform::ButtonMenu& m) { BarraModuli_ButtonMenuClick(m); };
    BarraStrum.ButtonClick = [this](platform::ToolbarButton& b) { BarraStrum_ButtonClick(b); };
    MNU_File_ChiudiMod.Click = [this] { ChiudiModulo(); };
    MNU_File_Nuovo.Click = [this] { MNU_File_Nuovo_Click(); };
    MNU_File_Apri.Click = [this] { MNU_File_Apri_Click(); };
    MNU_File_Salva.Click = [this] { MNU_File_Salva_Click(); };
    MNU_File_SalvaCome.Click = [this] { MNU_File_SalvaCome_Click(); };
    MNU_File_Uscita.Click = [this] { MNU_File_Uscita_Click(); };
    MNU_Opzioni_SalvaINI.Click = [] { SalvaFile(Percorsi.FileIni, "Dati"); };
    MNU_Aiuto_Info.Click = [] { MostraInformazioni(); };

    // The left panel: each switch, then the open window's member that re-reads it.
    auto chiama = [](Membro m) {
        FinestraCalcolo* w = Modulo.FormModulo;
        if (!Modulo.ModuloAperto || !w || !w->ha(m)) return;
        switch (m) {
            case Membro::OpzioneMetodo: dynamic_cast<ConOpzioneMetodo&>(*w).OpzioneMetodo(); break;
            case Membro::OpzioneTensioni: dynamic_cast<ConOpzioneTensioni&>(*w).OpzioneTensioni(); break;
            case Membro::OpzioneCarichi: dynamic_cast<ConOpzioneCarichi&>(*w).OpzioneCarichi(); break;
            case Membro::Disabilita_Tasti: dynamic_cast<ConDisabilitaTasti&>(*w).Disabilita_Tasti(); break;
            default: break;
        }
    };
    OpzTA.Click = [chiama] { Metodo.MetodoCalcolo = 0; chiama(Membro::OpzioneMetodo); };
    OpzSL.Click = [chiama] { Metodo.MetodoCalcolo = 1; chiama(Membro::OpzioneMetodo); };
    auto passa_a_anteprima = [this] {
        if (Picture3.shown() && Picture3.usable()) Picture3.SetFocus();
    };
    OpzTA.GotFocus = passa_a_anteprima;
    OpzSL.GotFocus = passa_a_anteprima;
    Op_Tensioni1.Click = [chiama] { Metodo.ModoTensioni = 0; chiama(Membro::OpzioneTensioni); };
    Op_Tensioni2.Click = [chiama] { Metodo.ModoTensioni = 1; chiama(Membro::OpzioneTensioni); };
    Op_Carichi1.Click = [chiama] { Metodo.ModoCarichi = 0; chiama(Membro::OpzioneCarichi); };
    Op_Carichi2.Click = [chiama] { Metodo.ModoCarichi = 1; chiama(Membro::OpzioneCarichi); };
    Check_CdC.Click = [this] {
        Metodo.AnalisiTutteCdC = Check_CdC.Value() == platform::vbChecked;
        // A window with its own box of the switch shows it alike.
        if (Modulo.ModuloAperto && Modulo.FormModulo)
            if (auto* c = dynamic_cast<platform::CheckBox*>(Modulo.FormModulo->find("Check_CdC")))
                c->SetValue(Check_CdC.Value());
    };
    Check_InsArmature.Click = [this] { Metodo.InsArmatureAuto = Check_InsArmature.Value() == platform::vbChecked; };
    Check_UltimoImp.Click = [this] {
        Metodo.UltimoImpalcato = Check_UltimoImp.Value() == platform::vbChecked;
        if (Modulo.FormCaricato && Modulo.FormModulo && Modulo.FormModulo->ha(Membro::Anteprima))
            dynamic_cast<ConAnteprima&>(*Modulo.FormModulo).Anteprima();
    };
    chkFerriAttesa.Click = [this, chiama] {
        Metodo.FerriAttesa = chkFerriAttesa.Value() == platform::vbChecked;
        chiama(Membro::Disabilita_Tasti);
    };
    CheckAnte.Click = [this] { CheckAnte_Click(); };
    cmdElabora.Click = [this] { cmdElabora_Click(); };
}

void Dunor::CheckAnte_Click() {
    if (CheckAnte.Value() == platform::vbChecked) {
        Picture3.SetEnabled(true);
        if (Modulo.FormCaricato && Modulo.FormModulo && Modulo.FormModulo->ha(Membro::Anteprima))
            dynamic_cast<ConAnteprima&>(*Modulo.FormModulo).Anteprima();
    } else {
        Picture3.SetEnabled(false);
        Picture3.cls();
        Picture3.SetPicture({});
    }
}

void Dunor::cmdElabora_Click() {
    if (!Modulo.ModuloAperto || !Modulo.FormModulo) return;
    VistaInput = false;
    LarghezzaFinestra = Width();
    AltezzaFinestra = Height();
    TogliRifiutoGriglia();
    if (RifiutaOpzioniNonAmmesse(*Modulo.FormModulo)) return;
    Modulo.FormModulo->Esegui();
}

void Dunor::BarraStrum_ButtonClick(platform::ToolbarButton& b) {
    // The commands of the main toolbar come with the views and the options dialog; these are
    // the ones of the module and project files.
    platform::Screen::SetMousePointer(platform::vbDefault);
    switch (b.Index()) {
        case 1:
            if (MNU_File_Nuovo_Click()) SezioneVerifica.ChiaveProfilo.clear();
            break;
        case 2: MNU_File_Apri_Click(); break;
        case 3: MNU_File_Salva_Click(); break;
        case 4: SalvaFile(Percorsi.FileIni, "Dati"); break;
        case 24: MostraInformazioni(); break;
        case 27:
            if (Modulo.ModuloAperto && Modulo.FormModulo) {
                // The size the window keeps while a result is shown, as for the calculate button
                // (unset, the first resize would shrink the window to nothing).
                LarghezzaFinestra = Width();
                AltezzaFinestra = Height();
                TogliRifiutoGriglia();
                if (RifiutaOpzioniNonAmmesse(*Modulo.FormModulo)) break;
                Modulo.FormModulo->Esegui();
            }
            break;
        case 34: {
            const bool aperto = Modulo.ModuloAperto;
            if (!ChiudiModulo() || !aperto) break;
            for (int p = 4; p <= 6; ++p) StatusBar1.Panels(p).SetText("");
            BarraStrum.Buttons(20).SetEnabled(false);
            break;
        }
        default: break;
    }
    bool vista = false;
    for (int v = 28; v <= 31; ++v) vista = vista || BarraStrum.Buttons(v).Value() == platform::tbrPressed;
    VistaInput = !vista;
}

// ---- load, resize, unload ----

void Dunor::Form_Load() {
    VistaInput = true;
    Percorsi.PercorsoProgramma = CartellaProgramma() + "/";
    Percorsi.PercorsoConfig = "C:\\Dunor\\";
    CollegaLogErrori();
    InizializzaLog();
    rt::set_decimal_separator(platform::decimal_separator());
    leggi_impostazioni_iniziali();
    colloca_finestra();
    for (const std::string& c : {std::string("C:\\Dunor"), std::string("C:\\Dunor\\Lavori"),
                                 std::string("C:\\Dunor\\Manuale"), std::string("C:\\Dunor\\Lavori\\Doc"),
                                 std::string("C:\\Dunor\\Lavori\\Img"), Percorsi.PercorsoLavori + "\\Doc",
                                 Percorsi.PercorsoLavori + "\\Img"}) {
        std::error_code ec;
        std::filesystem::create_directories(rt::map_path(c), ec);
    }
    Percorsi.VersioneProgramma = kVersionText;
    LogInfoSistema();
    menu_profili_ = AttaccaMenuProfili(*this);
    InizializzaModuli();
    StatusBar1.Panels(2).SetText(std::string("DUNOR ") + kVersionText);
    StatusBar1.Panels(3).SetText(Modulo.TitoloModulo[static_cast<std::size_t>(Modulo.IndiceModulo)]);
    std::string piattaforma, versione;
    int build = 0, major = 0;
    VersioneSistema(piattaforma, versione, build, major);
    // "GreekS" and "SuperGreek" are the Greek fonts of the old Windows systems; every other
    // system has "Symbol" (mapped to a Greek face by the drawing layer) whatever its version.
    const bool windows = piattaforma.rfind("Windows", 0) == 0;
    if (!windows || major > 5) {
        Relazione.FontSimboli = "Symbol";
        Relazione.FontSimboli2 = "Symbol";
    } else {
        Relazione.FontSimboli = "GreekS";
        Relazione.FontSimboli2 = "SuperGreek";
    }
    Relazione.FontMatematico = "UniversalMath1 BT";
    scrivi_intestazione_log(piattaforma);
}

// Lines 1 to 9, then the 25 lines of "Dunor.cfg". A file that is short, malformed or missing
// is reported once and the shipped settings are taken instead; the user's file stays as it is.
void Dunor::leggi_impostazioni_iniziali() {
    const std::filesystem::path file = FileConfig();
    bool valido = LeggiGenerali(file);
    if (valido) {
        try {
            LeggiConfigDa(file, "Gen", false);
        } catch (const rt::Error&) {
            valido = false;
        }
    }
    if (valido) {
        if (Percorsi.PercorsoLavori.empty()) Percorsi.PercorsoLavori = "C:\\Dunor\\Lavori";
        return;
    }
    platform::MsgBox(MessaggioConfigNonValido(), platform::vbExclamation, "Dunor");
    try {
        LeggiConfigDa(FileConfigFornito(), "Gen", true);
    } catch (const rt::Error&) {
        // Without the shipped file too, the settings keep their starting values.
        if (Percorsi.PercorsoLavori.empty()) Percorsi.PercorsoLavori = "C:\\Dunor\\Lavori";
    }
}

void Dunor::scrivi_intestazione_log(const std::string& piattaforma) {
    try {
        const platform::DateTime t = platform::now();
        rt::TextFileWriter f(rt::map_path(Percorsi.PercorsoConfig + "Dunor.log"));
        f.write_line("File Log generato il " + platform::date_text(t) + " " + platform::time_text(t));
        f.write_line("Platform: \t\t\t" + piattaforma);
        f.write_line("PC: \t\t\t\t" + platform::Environ("COMPUTERNAME"));
        f.write_line("Software: \t\t\tDunor");
        f.write_line("Versione: \t\t\t" + Percorsi.VersioneProgramma);
        // The folders as they are on this system, as the user finds them.
        f.write_line("Percorso Dati: \t\t\t" + rt::shown_path(Percorsi.PercorsoProgramma));
        f.write_line("Percorso Configurazione: \t" + rt::shown_path(Percorsi.PercorsoConfig));
        f.write_line("Percorso Lavori: \t\t" + rt::shown_path(Percorsi.PercorsoLavori));
        f.close();
    } catch (const rt::Error&) {
        // The log never stops the program.
    }
}

void Dunor::Form_Resize() {
    if (in_ridimensiona_) return;
    in_ridimensiona_ = true;
    if (VistaInput) {
        FinestraCalcolo* w = Modulo.FormModulo;
        platform::Control* c = w && Modulo.IndiceModulo != 0 ? w->ActiveControl() : nullptr;
        if (c) {
            // In the window's own units: pixels for most windows, centimetres for the wall's.
            const double larghezza = w->Width() / w->unit_twips_x();
            const double altezza = (w->Height() - StatusBar1.height_twips()) / w->unit_twips_y();
            c->SetLeft((larghezza - c->Width()) / 2);
            c->SetTop((altezza - c->Height()) / 2);
        }
        DisattivaMenuRisultati();
    } else {
        // A result is on screen: the window keeps its size (a maximised one stays so).
        if (WindowState() != platform::vbMaximized) {
            SetWindowState(platform::vbNormal);
            Move(Left(), Top(), LarghezzaFinestra, AltezzaFinestra);
        }
    }
    in_ridimensiona_ = false;
}

void Dunor::Form_QueryUnload(int& Cancel, int /*UnloadMode*/) {
    if (in_uscita_) return;
    if (ChiediSalvataggio() == EsitoSalvataggio::Annullato) Cancel = 1;
}

void Dunor::MNU_File_Uscita_Click() {
    if (ChiediSalvataggio() == EsitoSalvataggio::Annullato) return;
    TerminaEsecuzione();
}

// Ends the program: every window goes, without asking again.
void Dunor::TerminaEsecuzione() {
    in_uscita_ = true;
    if (finestra_ && finestra_->loaded()) platform::Unload(*finestra_);
    Modulo.ModuloAperto = false;
    Modulo.FormModulo = nullptr;
    for (platform::Form* f : platform::Forms())
        if (f != this) platform::Unload(*f);
    platform::Unload(*this);
    // A window that refused its unload (a dialog that only hides) must not keep the program
    // running with nothing on the screen.
    platform::End();
    ChiudiFileUscita();
    in_uscita_ = false;
}

}  // namespace dunor
