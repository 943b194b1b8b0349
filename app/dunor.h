#pragma once
// The main window: an MDI frame that hosts one calculation window at a time, with the menus,
// the main toolbar BarraStrum (34 buttons), the module toolbar BarraModuli (20 buttons), the left
// option panel Picture2 and the status bar. It keeps the module table's state, opens and closes
// the modules and owns the file commands.
#include <memory>
#include <string>
#include <vector>

#include "app/popup_ferri.h"
#include "common/finestra_calcolo.h"
#include "common/servizi_principale.h"
#include "platform/draw/printer.h"
#include "platform/ui/bars.h"
#include "platform/ui/common_dialog.h"
#include "platform/ui/control_array.h"
#include "platform/ui/controls.h"
#include "platform/ui/form.h"
#include "platform/ui/menu.h"
#include "platform/ui/picture_box.h"

namespace dunor {

struct MenuProfili;

// The answer to "Salvare le modifiche in: …".
enum class EsitoSalvataggio { NienteDaSalvare, Salvato, NonSalvato, Annullato };

class Dunor final : public platform::MdiForm, public ServiziPrincipale {
public:
    Dunor();
    ~Dunor() override;

    // ---- module table and module opening ----
    void InizializzaModuli();
    // Opens the module IndiceModulo (for module 12 the kind in Tag()). False when the user
    // cancelled the save question: nothing changed then.
    bool AvviaModulo();
    // Opens the module of NomeFile's extension with the window that already read the file.
    void ApriModuloDaFile(std::unique_ptr<FinestraCalcolo> letta);
    void AbilitaOpzioni();
    void DisattivaControlli() override;
    // The calculation windows' way to the view, options and printer of comandi_vista.
    void MNU_Vista_Disegni_Click() override;
    void SceltaOpzioni(int TastoTab) override;
    std::unique_ptr<platform::Printer> StampanteDisegno() override;
    std::unique_ptr<platform::Printer> StampanteRelazione(const std::string& documento) override;
    void MNU_Struttura_Click(int Index);
    // "Chiudi &Modulo". False when the user cancelled the save question.
    bool ChiudiModulo();

    // ---- project files ----
    // The Open dialog; true when a file was chosen (its full name in file_scelto()).
    bool ApriFile();
    // The Save As dialog; true when a name was chosen (the names are taken only once written).
    bool Dialogo_SalvaFile();
    // Before the open module closes or drops its data: the project's question, then the open
    // window's own (ChiediSalvataggioFinestra). Annullato when either was cancelled or its save
    // failed; otherwise what the project's question gave.
    EsitoSalvataggio ChiediSalvataggio();
    // False when nothing was renewed (no module, or its own question cancelled).
    bool MNU_File_Nuovo_Click();
    void MNU_File_Apri_Click();
    // True when the project was written.
    bool MNU_File_Salva_Click();
    bool MNU_File_SalvaCome_Click();
    void MNU_File_Uscita_Click();
    // Ends the run: every window unloaded without any question, "Dunor.out" closed.
    void TerminaEsecuzione();
    const std::string& file_scelto() const { return file_scelto_; }

    // ---- the main window's variables ----
    bool VistaInput = true;
    double LarghezzaFinestra = 0, AltezzaFinestra = 0;

    // ---- controls ----
    platform::CommonDialog CommonDialog1{*this, "CommonDialog1"};
    platform::PictureBox Picture1{*this, "Picture1"};
    platform::CommandButton cmdElabora{Picture1, "cmdElabora"};
    platform::Toolbar BarraStrum{Picture1, "BarraStrum"};
    platform::Toolbar BarraModuli{Picture1, "BarraModuli"};
    platform::PictureBox Picture2{*this, "Picture2"};
    platform::Frame Frame_Op_Metodo{Picture2, "Frame_Op_Metodo"};
    platform::OptionButton OpzTA{Frame_Op_Metodo, "OpzTA"};
    platform::OptionButton OpzSL{Frame_Op_Metodo, "OpzSL"};
    platform::Frame Frame_Op_Tensioni{Picture2, "Frame_Op_Tensioni"};
    platform::OptionButton Op_Tensioni1{Frame_Op_Tensioni, "Op_Tensioni1"};
    platform::OptionButton Op_Tensioni2{Frame_Op_Tensioni, "Op_Tensioni2"};
    platform::Frame Frame_Op_Carichi{Picture2, "Frame_Op_Carichi"};
    platform::OptionButton Op_Carichi1{Frame_Op_Carichi, "Op_Carichi1"};
    platform::OptionButton Op_Carichi2{Frame_Op_Carichi, "Op_Carichi2"};
    platform::Frame Frame_CdC{Picture2, "Frame_CdC"};
    platform::CheckBox Check_CdC{Frame_CdC, "Check_CdC"};
    platform::CheckBox Check_InsArmature{Picture2, "Check_InsArmature"};
    platform::CheckBox Check_UltimoImp{Picture2, "Check_UltimoImp"};
    platform::CheckBox chkFerriAttesa{Picture2, "chkFerriAttesa"};
    platform::Frame Frame_Ante{Picture2, "Frame_Ante"};
    platform::CheckBox CheckAnte{Frame_Ante, "CheckAnte"};
    platform::PictureBox Picture3{Frame_Ante, "Picture3"};
    platform::Label LB_avvisoCLS{Picture2, "LB_avvisoCLS"};
    platform::Label Lb_Rigidezza{Picture2, "Lb_Rigidezza"};
    platform::StatusBar StatusBar1{*this, "StatusBar1"};

    // Menus of the menu bar, in their order.
    platform::Menu MNU_File{*this, "MNU_File"};
    platform::Menu MNU_File_Nuovo{MNU_File, "MNU_File_Nuovo"};
    platform::Menu MNU_File_Apri{MNU_File, "MNU_File_Apri"};
    platform::Menu MNU_File_Salva{MNU_File, "MNU_File_Salva"};
    platform::Menu MNU_File_SalvaCome{MNU_File, "MNU_File_SalvaCome"};
    platform::Menu MNU_File_ChiudiMod{MNU_File, "MNU_File_ChiudiMod"};
    platform::Menu MNU_File_separa1{MNU_File, "MNU_File_separa1"};
    platform::Menu MNU_File_Importa{MNU_File, "MNU_File_Importa"};
    platform::Menu MNU_File_Esporta{MNU_File, "MNU_File_Esporta"};
    platform::Menu MNU_File_separa2{MNU_File, "MNU_File_separa2"};
    platform::Menu MNU_File_Stampa{MNU_File, "MNU_File_Stampa"};
    platform::ControlArray<platform::Menu> MNU_File_Stampa_Doc{MNU_File_Stampa, "MNU_File_Stampa_Doc", 1, 2};
    platform::Menu MNU_File_separa3{MNU_File, "MNU_File_separa3"};
    platform::Menu MNU_File_Uscita{MNU_File, "MNU_File_Uscita"};

    platform::Menu MNU_Modifica{*this, "MNU_Modifica"};
    platform::Menu MNU_Modifica_coordVert{MNU_Modifica, "MNU_Modifica_coordVert"};
    platform::Menu MNU_Modifica_coordFer{MNU_Modifica, "MNU_Modifica_coordFer"};
    platform::Menu MNU_Modifica_separa1{MNU_Modifica, "MNU_Modifica_separa1"};
    platform::Menu MNU_Modifica_coordNoc{MNU_Modifica, "MNU_Modifica_coordNoc"};
    platform::Menu MNU_Modifica_separa2{MNU_Modifica, "MNU_Modifica_separa2"};
    platform::Menu MNU_Modifica_Ruota{MNU_Modifica, "MNU_Modifica_Ruota"};
    platform::Menu MNU_Modifica_Sposta{MNU_Modifica, "MNU_Modifica_Sposta"};
    platform::Menu MNU_Modifica_Armatura{MNU_Modifica, "MNU_Modifica_Armatura"};

    platform::Menu MNU_Struttura_Menu{*this, "MNU_Struttura_Menu"};
    platform::ControlArray<platform::Menu> MNU_Struttura{MNU_Struttura_Menu, "MNU_Struttura", 1, 20};
    platform::ControlArray<platform::Menu> MNU_Struttura_muro{MNU_Struttura[12], "MNU_Struttura_muro", 1, 3};

    platform::Menu MNU_Sezioni{*this, "MNU_Sezioni"};
    platform::Menu MNU_SezTipo{MNU_Sezioni, "MNU_SezTipo"};
    platform::Menu MNU_Sezioni_separa1{MNU_Sezioni, "MNU_Sezioni_separa1"};
    // The steel-profile submenus: the main window carries them, the catalogue's sizes fill them.
    platform::Menu MNU_Profili_I{MNU_Sezioni, "MNU_Profili_I"};
    platform::Menu MNU_Profili_HE{MNU_Sezioni, "MNU_Profili_HE"};
    platform::Menu MNU_Profili_DoppioT_Sald{MNU_Sezioni, "MNU_Profili_DoppioT_Sald"};
    platform::Menu MNU_Profili_U_{MNU_Sezioni, "MNU_Profili_U_"};
    platform::Menu MNU_Profili_UPN_{MNU_Sezioni, "MNU_Profili_UPN_"};
    platform::Menu MNU_Profili_UAP_{MNU_Sezioni, "MNU_Profili_UAP_"};
    platform::Menu MNU_Profili_L_uguali_{MNU_Sezioni, "MNU_Profili_L_uguali_"};
    platform::Menu MNU_Profili_L_disuguali_{MNU_Sezioni, "MNU_Profili_L_disuguali_"};
    platform::Menu MNU_Profili_Ttondi_{MNU_Sezioni, "MNU_Profili_Ttondi_"};
    platform::Menu MNU_Profili_Tvivi_{MNU_Sezioni, "MNU_Profili_Tvivi_"};
    platform::Menu MNU_Profili_Rotaie_{MNU_Sezioni, "MNU_Profili_Rotaie_"};
    platform::Menu MNU_Profili_Cave_{MNU_Sezioni, "MNU_Profili_Cave_"};
    platform::Menu MNU_Profili_Lamiere_{MNU_Sezioni, "MNU_Profili_Lamiere_"};

    platform::Menu MNU_Verifiche{*this, "MNU_Verifiche"};
    platform::Menu MNU_Verif_TA_PressoFlessione{MNU_Verifiche, "MNU_Verif_TA_PressoFlessione"};
    platform::Menu MNU_Verif_TA_FlesTag{MNU_Verifiche, "MNU_Verif_TA_FlesTag"};
    platform::Menu MNU_Verif_TA_TagTor{MNU_Verifiche, "MNU_Verif_TA_TagTor"};
    platform::Menu MNU_Verif_separa1{MNU_Verifiche, "MNU_Verif_separa1"};
    platform::Menu MNU_Verif_SLU_Dominio{MNU_Verifiche, "MNU_Verif_SLU_Dominio"};
    platform::Menu MNU_Verif_SLU_PressoFlessione{MNU_Verifiche, "MNU_Verif_SLU_PressoFlessione"};
    platform::Menu MNU_Verif_SLU_FlesTag{MNU_Verifiche, "MNU_Verif_SLU_FlesTag"};
    platform::Menu MNU_Verif_SLU_TaglioTorsione{MNU_Verifiche, "MNU_Verif_SLU_TaglioTorsione"};
    platform::Menu MNU_Verif_separa2{MNU_Verifiche, "MNU_Verif_separa2"};
    platform::Menu MNU_Verif_SLE_Esercizio{MNU_Verifiche, "MNU_Verif_SLE_Esercizio"};
    platform::Menu MNU_Verif_SLE_Fessur{MNU_Verifiche, "MNU_Verif_SLE_Fessur"};

    platform::Menu MNU_Vista{*this, "MNU_Vista"};
    platform::Menu MNU_Vista_ZoomPiu{MNU_Vista, "MNU_Vista_ZoomPiu"};
    platform::Menu MNU_Vista_ZoomMeno{MNU_Vista, "MNU_Vista_ZoomMeno"};
    platform::Menu MNU_Vista_ZoomWin{MNU_Vista, "MNU_Vista_ZoomWin"};
    platform::Menu MNU_Vista_ZoomPrec{MNU_Vista, "MNU_Vista_ZoomPrec"};
    platform::Menu MNU_Vista_ZoomE{MNU_Vista, "MNU_Vista_ZoomE"};
    platform::Menu MNU_Vista_separa1{MNU_Vista, "MNU_Vista_separa1"};
    platform::Menu MNU_Vista_Diagram{MNU_Vista, "MNU_Vista_Diagram"};
    platform::Menu MNU_Vista_Arm{MNU_Vista, "MNU_Vista_Arm"};
    platform::Menu MNU_Vista_Relazione{MNU_Vista, "MNU_Vista_Relazione"};
    platform::Menu MNU_Vista_Disegni{MNU_Vista, "MNU_Vista_Disegni"};
    platform::Menu MNU_Vista_Pendio{MNU_Vista, "MNU_Vista_Pendio"};

    platform::Menu MNU_Opzioni{*this, "MNU_Opzioni"};
    platform::Menu MNU_Opzioni_SalvaINI{MNU_Opzioni, "MNU_Opzioni_SalvaINI"};
    platform::Menu MNU_Opzioni_separa1{MNU_Opzioni, "MNU_Opzioni_separa1"};
    platform::Menu MNU_Opzioni_UniMis{MNU_Opzioni, "MNU_Opzioni_UniMis"};
    platform::Menu MNU_Opzioni_Cartella{MNU_Opzioni, "MNU_Opzioni_Cartella"};
    platform::Menu MNU_Opzioni_Intestazione{MNU_Opzioni, "MNU_Opzioni_Intestazione"};
    platform::Menu MNU_Opzioni_CoeffSL{MNU_Opzioni, "MNU_Opzioni_CoeffSL"};
    platform::Menu MNU_Opzioni_separa2{MNU_Opzioni, "MNU_Opzioni_separa2"};
    platform::Menu MNU_Opz_Modulo{MNU_Opzioni, "MNU_Opz_Modulo"};

    platform::Menu MNU_Aiuto{*this, "MNU_Aiuto"};
    platform::Menu MNU_Aiuto_Manuale{MNU_Aiuto, "MNU_Aiuto_Manuale"};
    platform::Menu MNU_Aiuto_Calcolatrice{MNU_Aiuto, "MNU_Aiuto_Calcolatrice"};
    platform::Menu MNU_Aiuto_Info{MNU_Aiuto, "MNU_Aiuto_Info"};

    // The report's text popup, kept out of the menu bar.
    platform::Menu PopUpText{*this, "PopUpText"};
    platform::Menu PopUpText_Taglia{PopUpText, "PopUpText_Taglia"};
    platform::Menu PopUpText_Copia{PopUpText, "PopUpText_Copia"};
    platform::Menu PopUpText_Incolla{PopUpText, "PopUpText_Incolla"};

    // The bar-editing popups (PopUp_Staffe, PopUp_Long, PopUp_Sez, PU_Prof), also kept out of
    // the menu bar: every calculation window shows these same menus.
    PopupFerri MenuFerri{*this};

private:
    void componi_menu();
    void componi_barre();
    void componi_pannello();
    void collega_eventi();
    void Form_Load();
    void Form_Resize();
    void colloca_finestra();
    void Form_QueryUnload(int& Cancel, int UnloadMode);
    void leggi_impostazioni_iniziali();
    void scrivi_intestazione_log(const std::string& piattaforma);
    void BarraModuli_ButtonClick(platform::ToolbarButton& b);
    void BarraModuli_ButtonMenuClick(platform::ButtonMenu& m);
    void MNU_Struttura_muro_Click(int Index);
    void BarraStrum_ButtonClick(platform::ToolbarButton& b);
    void CheckAnte_Click();
    void cmdElabora_Click();
    // The commands of the main window that belong to one module (the wall's slope view, the
    // section menus) withdrawn: hidden and greyed, as with no module open. Every opening and
    // closing of a module goes through it, before the module shows its own (imposta_pannello).
    void ritira_comandi_moduli();
    void imposta_pannello(int modulo);
    void rilascia_modulo(int modulo);
    // The module's window, made for a module that has one built; nullptr otherwise.
    std::unique_ptr<FinestraCalcolo> crea_finestra(int modulo);
    // While a module is open, a module with no window built answers "Modulo non attivo" before
    // anything is asked or closed; true when it did (the open work stays as it was).
    bool rifiuta_modulo_inattivo(int modulo);
    void chiudi_finestra_aperta();
    // Project reading and writing of the file commands.
    std::unique_ptr<FinestraCalcolo> leggi_file_scelto(int modulo);
    bool salva_in(const std::string& cartella, const std::string& nome);

    std::unique_ptr<FinestraCalcolo> finestra_;
    std::unique_ptr<FinestraCalcolo> pronta_;  // the window that read the project being opened
    std::vector<std::unique_ptr<FinestraCalcolo>> chiuse_;  // freed once their events are over
    std::string file_scelto_;
    std::string salva_cartella_, salva_nome_;  // the name chosen in Save As
    bool salvataggio_chiesto_ = false;
    bool in_uscita_ = false;
    bool in_ridimensiona_ = false;
    // The catalogue's leaf menus under "S&ezioni", built from the tables at start-up (last, so
    // that they go before the menus holding them).
    std::unique_ptr<MenuProfili> menu_profili_;
};

}  // namespace dunor
