#pragma once
// The section verification window "SEZIONI" (module 19, projects ".sez"): the section view with
// its toolbar, the right-hand panel with the actions, materials, steel and timber pages, the
// display switches, and the dialogs of the standard shapes and of the stirrup area. The data live
// in a plain DatiSezione record; the controls are its working copy, read back before a save or a
// run. The section outline and bars are also the program-wide ones (SezioneVerifica), which the
// main window's menus and the catalogue use.
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/finestra_calcolo.h"
#include "common/risultati_modulo.h"
#include "modules/sections/analysis/riconoscimento.h"
#include "modules/sections/analysis/costanti_torsione.h"
#include "modules/sections/analysis/diagrammi_sezione.h"
#include "modules/sections/analysis/esegui_verifica.h"
#include "modules/sections/analysis/taglio_torsione_ta.h"
#include "modules/sections/analysis/verifiche_legno.h"
#include "modules/sections/dialogs/frm_area_staf.h"
#include "modules/sections/dialogs/frm_kmod.h"
#include "modules/sections/dialogs/frm_coord.h"
#include "modules/sections/dialogs/frm_fattori_alfa.h"
#include "modules/sections/dialogs/frm_ferri_sez.h"
#include "modules/sections/dialogs/frm_irrigidenti.h"
#include "modules/sections/dialogs/frm_sez_tipo.h"
#include "modules/sections/drawing/disegno_sezione.h"
#include "modules/sections/drawing/modifica_mouse.h"
#include "modules/sections/drawing/zone_inefficaci.h"
#include "modules/sections/materials/materiali_sezione.h"
#include "common/servizi_sezioni.h"
#include "modules/sections/window/dati_sezione.h"
#include "modules/sections/window/dominio.h"
#include "modules/sections/window/frm_risult.h"
#include "modules/sections/window/relazione_finestra.h"
#include "modules/sections/window/pannello_risultati.h"
#include "common/steel/classe_sezione.h"
#include "platform/ui/ui.h"

namespace dunor {

inline constexpr int kModuloSezioniFinestra = 19;
inline constexpr double kLarghezzaPannelloPubblica = 4560;  // the right-hand panel [twips]

class Sezioni final : public FinestraModulo<sez::DatiSezione>, public ConServiziSezioni, public ConOpzioneTensioni {
public:
    explicit Sezioni(platform::MdiForm& principale);
    ~Sezioni() override;

    // The calculation-window contract.
    void CosaFare() override;
    void Esegui() override;
    // The steel of a concrete section against the ultimate checks its run plans.
    std::string DatiNonAmmessi() const override;
    void ScritturaDati(rt::TextFileWriter& f) override;
    void SalvaConfigModulo(rt::TextFileWriter& f) override;
    void LeggiConfigModulo(rt::TextFileReader& f) override;
    void AggiornaUniMis() override;
    void Esegui_Dis_e_Dxf() override;
    // The section's report, which the window names itself, follows the project saved as.
    void RelazioneDopoSalvaCome(const std::string& lavori_prima, const std::string& nome_prima) override;
    // The section's report is written by its check.
    std::string ComandoRelazione() const override { return "Esegui"; }
    // The drawing fits the view, not the whole window (the panel stands beside it): "Zoom
    // Estensione" keeps the units square.
    double LarghezzaInterna() const override { return Picture1.Width(); }
    double AltezzaInterna() const override { return Picture1.Height(); }
    void MostraDati() override;
    void DatiIniziali() override;
    void OpzioneTensioni() override;

    // The main window's section services.
    void GestioneControlli() override;
    void SchedaCoordinate(int scheda) override;
    void MostraSezioniTipo() override;
    void GeneraProfilato() override;

    // Reads every control into the data.
    void AcquisisciDati();
    // The box values into the data and the program-wide materials.
    void ControllaDati();
    bool ControllaKmod();
    void ImpostaVista();
    void PreparaFile();
    // The one redraw of the section; what it measured.
    void DisegnoSez();
    const sez::EsitoDisegnoSez& disegno() const { return disegno_; }
    void DisAzioniFlet();
    void SetOpzioneTA();
    void SetOpzioneSL();
    // Turns the section and its bars by `angolo` [rad] about the origin.
    void Rotazione(double angolo);

    // Working fields of the window.
    double TolleranzaSelezione = 1;  // [cm], from the view's scale
    int DatiCaricati = -1;           // -1 unset, 0 while a file is applied, 1 after
    int CombCarichi = 0;
    int LivelloZoom = 0;
    bool VerificaEseguita = false;
    bool MostraTabelle = false;
    int PoligonoIniziato = 0;
    int TrascinaVertice = 0;
    double XOrigineSalv = 0, YOrigineSalv = 0;
    double Altezza = 0, XBaricentro = 0, YBaricentro = 0, Area = 0, AngoloMomento = 0;
    double SforzoNormaleEd = 0, TaglioEd = 0, MomentoTorcenteEd = 0, MomentoYEd = 0, MomentoZEd = 0;
    double TolleranzaAsseNeutro = 0.001;
    double Msx = 0, Mdx = 0, RapportoMomenti = 0, FattoreKc = 1;
    double Loy = 0, Loz = 0, LuceTrave = 0, DistMontanti = 0, SpessIrrigTrasv = 0, DistTraIrrig = 0, MInerziaIrrig = 0;
    // The equivalent uniform moment factors of the member check, read from the three labels
    // when the dialog "Instabilità flesso-torsionale" closes; 1 (uniform moment) until then.
    double AlfaMy = 1, AlfaMz = 1, AlfaMLT = 1;
    int EscludiFerriCls = 0;
    std::string FileRelazione;
    OrigineRelazione OrigineRelazioneSezione;  // what FileRelazione was written from
    std::string ClasseAcciaio;       // the structural-steel grade applied last
    sez::ProprietaLegno legno_;      // the timber class of the limit states
    std::array<std::string, 2> NomiCombinazioni;
    struct Vista {
        double altezza, larghezza, alto, sinistra;
        int hscroll, vscroll;
    };
    std::vector<Vista> StoriaZoom = std::vector<Vista>(101);

    // The run of the checks and the kmod dialog (sezioni_verifica.cpp).
    void Verifica();
    void MostraKmod();
    // Whether the results panel still shows the last check: no edit came after it.
    bool RisultatiVerificaCorrenti() const { return risultati_correnti_; }
    sez::PannelloRisultati& Risultati();
    sez::FrmKmod& frmKmod();
    sez::Dominio& dominio();
    // The data of a run as the controls and the section stand: what EseguiVerifica takes.
    sez::DatiVerifica DatiPerVerifica() const;
    const sez::FattoriLegno& fattori_legno() const { return fattori_legno_; }
    const sez::EsitoLegnoSL& esito_legno() const { return esito_legno_; }
    // The steel member check on the window's data (class, resistances, buckling): false with its
    // message when the section cannot be checked; its data and result in `esiti.acciaio`, its
    // warnings appended to `messaggi`.
    bool VerStabilita(std::vector<std::string>& messaggi, sez::EsitiVerificaSezione& esiti);
    // The classes of a steel section in the frame "Classe sezione" (txtRis 24 … 27); any other
    // material leaves the panel as it is.
    void VisualizzaClasseSez();
    // The frame "Classe sezione" with the classes `c`, shown beside the frame of the run.
    void MostraClasseEsito(const acciaio::RisultatiClasseSez& c);
    // The steel member check's outcome, as its report found it, on the panel.
    void MostraEsitoAcciaio(const relazione_sezione::EsitoRelazioneSezione& e, bool lunghezze_mancanti);
    // A run refused before the checks: every result box empty, no record, no drawing of an
    // earlier run (taken off the view too with `ridisegna`), VerificaEseguita false.
    void AnnullaVerifica(bool ridisegna = true);
    // An edit of the section, its bars or its data: the project changed and, after a check, what
    // the check showed no longer stands for it: the results panel and the check's drawing go
    // (the view drawn again with `ridisegna`), the status bar says so, and the report on show is
    // marked as not current.
    void DatiSezioneModificati(bool ridisegna);
    // What the last check drew beside the section (stress or strain diagram, shear diagram),
    // drawn again with the section while the data are the ones it was computed on.
    struct DisegnoVerifica {
        sez::DiagrammaSezione diagramma;
        std::optional<sez::DiagrammaTaglio> taglio;
        double AltezzaTesto = 1.5;
        // The ineffective zones of a class 4 steel member, shaded on the section.
        std::vector<sez::ZonaDisegno> zone;
        // The M-N domain of an "SLU_Dominio" run: not on the section's view, but in its DXF.
        std::optional<sez::DatiFinestraDominio> dominio;
        std::string impronta;  // the data the drawing belongs to
    };
    const DisegnoVerifica& disegno_verifica() const { return disegno_verifica_; }
    // "<working folder>\Img\<project>_Dominio.bmp", the domain picture of the report.
    std::string FileImmagineDominio() const;

    // The torsion constants of the section as it stands (recognised first); J and I_w also go
    // into the profile record when the shape has a formula. A shape the constants cannot be
    // computed for leaves them 0 and torsione().valida false: never the previous section's.
    // Then, whatever the material, the timber factors and the fire-reduced section
    // (fattori_legno()) and the four fire values on the page "Fuoco"; no message box.
    void GeoTorsione();
    const sez::CostantiTorsione& torsione() const { return torsione_; }
    double InerziaTorsionale = 0, ModuloTorsionale = 0;  // J [cm⁴], W_t [cm³]
    std::string TipoTorsione;                            // "", "NonDefinite", "NO_SezioniSottili"
    double SpessoreTorsione = 0;  // smallest wall of the ring with an eccentric hole [cm]

    // The section drawing into "Doc\<project>.dxf" (its messages as the export gives them), and
    // onto the drawing printer; UltimaStampa is where the last print went.
    void CreaFileDXF();
    void StampaDisegno();
    std::string UltimaStampa;
    // A channel or angle of the catalogue single or doubled, as "Raddoppia profilo", the
    // joining mode and the distance box say.
    void ProfilatoDoppio();
    // At load, after the key rebuilt the profile single: doubled again when the outline read
    // from the file (`salvato`) is a doubled one of it.
    void RipristinaDoppio(const sez::Contorno& salvato);
    std::vector<sez::Punto> LineaMedia;  // the mid-line nodes of a thin-walled steel profile

    // The coordinates dialog and the DXF outline import (sezioni_coordinate.cpp).
    void MostraCoordinate();
    void ImportaDXF();
    // The bar layers dialog "Armatura" (sezioni_ferri.cpp): true when it was closed by OK, the
    // layers and options then taken into the section.
    bool MostraFerriSez();
    sez::FrmFerriSez& frmFerriSez() { return *frm_ferri_sez_; }
    int OttimizzaRettangolare = 0;  // the ring laid as rows and columns on a rectangle (not saved)
    // Whether the last "ImportaDXF" took an outline (the move to the origin follows only then).
    bool ImportazioneRiuscita() const override { return importazione_riuscita_; }
    // The outline of the catalogue profile in the record; false when none was made (the
    // outline stays as it was).
    bool ContornoProfilato();
    void MostraRisultati();
    // The report (sezioni_relazione.cpp): the section picture "Img\<base>.bmp" (false when none
    // could be made), the writer the check asks for after a run (valida false: the earlier
    // report file goes, nothing stale stays), its messages, and the results window.
    bool CreaImgPerRelaz();
    relazione_sezione::FonteRelazioneSezione FonteRelazione(const relazione_sezione::EsitiVerificaSezione& esiti);
    void ScriviRelazione(bool valida, const relazione_sezione::EsitiVerificaSezione& esiti);
    sez::FrmRisult& frmRisult();
    void ChiudiRisultati();
    std::string FileRelazioneCompleto() const;
    relazione_sezione::EsitoRelazioneSezione UltimaRelazione;
    // The coordinate dialog's grids, refilled by the drawing when MostraTabelle.
    void TabellaVertici();
    void TabellaFerri();

    // The dialogs, made with the window.
    sez::FrmAreaStaf& frmAreaStaf() { return *frm_area_staf_; }
    sez::FrmSezTipo& frmSezTipo() { return *frm_sez_tipo_; }
    // The stiffener and moment-factor dialogs, made at their first opening and kept (hidden)
    // while the window lives.
    sez::FrmIrrigidenti& frmIrrigidenti();
    sez::FrmFattoriAlfa& frmFattoriAlfa();
    void cmdMInerziaIrrig_Click();
    void cmdFattoriAlfam_Click();
    // Coordinates dialog, mouse editing of the view, DXF import (sezioni_coordinate.cpp,
    // sezioni_mouse.cpp).
    sez::FrmCoord& frmCoord() { return *frm_coord_; }
    const sez::StatoMouse& mouse() const { return mouse_; }
    // "Zoom Finestra" and "Pan" of the toolbar: the next drag on the view is that gesture.
    void ArmaZoomFinestra();
    void ArmaPan();

    // ---- controls ----
    platform::PictureBox Picture1{*this, "Picture1"};
    platform::HScrollBar HScroll1{*this, "HScroll1"};
    platform::VScrollBar VScroll1{*this, "VScroll1"};
    platform::PictureBox Picture2{*this, "Picture2"};
    platform::Toolbar Toolbar1{Picture2, "Toolbar1"};
    platform::PictureBox Picture3{*this, "Picture3"};
    platform::RichTextBox RTBox{*this, "RTBox"};
    platform::PictureBox PicTop{*this, "PicTop"};
    platform::PictureBox PicLef{*this, "PicLef"};
    platform::TextBox txtProva{*this, "txtProva"};
    // The rotation box.
    platform::PictureBox picRotaz{*this, "picRotaz"};
    platform::Label lbRotaz{picRotaz, "lbRotaz"};
    platform::TextBox txtRotaz{picRotaz, "txtRotaz"};
    platform::Toolbar Toolbar2{picRotaz, "Toolbar2"};
    platform::CheckBox chkFinestraRotaz{picRotaz, "chkFinestraRotaz"};

    // The panel.
    platform::OptionButton Option1{Picture3, "Option1"};
    platform::OptionButton Option2{Picture3, "Option2"};
    platform::TabControl SSTab2{Picture3, "SSTab2", 4};
    // "Azioni"
    platform::Label lbMateriale{SSTab2.page(0), "lbMateriale"};
    platform::ComboBox cmbMateriale{SSTab2.page(0), "cmbMateriale"};
    platform::Frame frmAzioni{SSTab2.page(0), "frmAzioni"};
    platform::CommandButton cmdAreaStaf{frmAzioni, "cmdAreaStaf"};
    platform::ControlArray<platform::OptionButton> Opz_comb_car{*this, "Opz_comb_car"};
    platform::CheckBox chkBloccaArm{SSTab2.page(0), "chkBloccaArm"};
    // "Cls / c.a."
    platform::Label lbCls{SSTab2.page(1), "lbCls"};
    platform::ComboBox cmbCls{SSTab2.page(1), "cmbCls"};
    platform::Label lbFerro{SSTab2.page(1), "lbFerro"};
    platform::ComboBox cmbFerro{SSTab2.page(1), "cmbFerro"};
    platform::CheckBox chkTensioni{SSTab2.page(1), "chkTensioni"};
    platform::Frame frm_TensioniTA{SSTab2.page(1), "frm_TensioniTA"};
    platform::Frame frm_TensioniSLU{SSTab2.page(1), "frm_TensioniSLU"};
    // "Acciaio"
    platform::TabControl SSTab1{SSTab2.page(2), "SSTab1", 4};
    platform::CheckBox chkDoppioProfilo{SSTab1.page(0), "chkDoppioProfilo"};
    platform::ComboBox cmbAccostaProf{SSTab1.page(0), "cmbAccostaProf"};
    platform::Frame frmAccTA{SSTab1.page(0), "frmAccTA"};
    platform::ComboBox cmbAccTA{frmAccTA, "cmbAccTA"};
    platform::Frame frmAccSL{SSTab1.page(0), "frmAccSL"};
    platform::ControlArray<platform::OptionButton> opzLaminati{*this, "opzLaminati"};
    platform::ControlArray<platform::OptionButton> opzProfilo{*this, "opzProfilo"};
    platform::ControlArray<platform::OptionButton> opzSpessore{*this, "opzSpessore"};
    platform::Frame fraLaminati{frmAccSL, "fraLaminati"};
    platform::Frame fraProfilo{frmAccSL, "fraProfilo"};
    platform::Frame fraSpessore{frmAccSL, "fraSpessore"};
    platform::ComboBox cmbAccSL{frmAccSL, "cmbAccSL"};
    platform::Label lbLoy{SSTab1.page(1), "lbLoy"};
    platform::TextBox txtLoy{SSTab1.page(1), "txtLoy"};
    platform::Label lbLoz{SSTab1.page(1), "lbLoz"};
    platform::TextBox txtLoz{SSTab1.page(1), "txtLoz"};
    platform::ImageCombo cmbCoeff_Kc{SSTab1.page(1), "cmbCoeff_Kc"};
    platform::Label lbKc{SSTab1.page(1), "lbKc"};
    platform::TextBox txtFattoreKc{SSTab1.page(1), "txtFattoreKc"};
    platform::Label Lb_Msxdx{SSTab1.page(1), "Lb_Msxdx"};
    platform::Label lbMsx{SSTab1.page(1), "lbMsx"};
    platform::TextBox txtMsx{SSTab1.page(1), "txtMsx"};
    platform::Label lbMdx{SSTab1.page(1), "lbMdx"};
    platform::TextBox txtMdx{SSTab1.page(1), "txtMdx"};
    platform::Label LB_psi{SSTab1.page(1), "LB_psi"};
    platform::CommandButton cmdFattoriAlfam{SSTab1.page(1), "cmdFattoriAlfam"};
    platform::Label lbFattoriAlfam{SSTab1.page(1), "lbFattoriAlfam"};
    platform::ControlArray<platform::Label> lbAlfam{SSTab1.page(1), "lbAlfam", 0, 2};
    platform::Label Lb_alfa_my{SSTab1.page(1), "Lb_alfa_my"};
    platform::Label Lb_alfa_mz{SSTab1.page(1), "Lb_alfa_mz"};
    platform::Label Lb_alfa_mLT{SSTab1.page(1), "Lb_alfa_mLT"};
    platform::CheckBox chkGiuntoBull{SSTab1.page(2), "chkGiuntoBull"};
    platform::Label lbNumFori{SSTab1.page(2), "lbNumFori"};
    platform::TextBox txtNumFori{SSTab1.page(2), "txtNumFori"};
    platform::Label lbFiFori{SSTab1.page(2), "lbFiFori"};
    platform::TextBox txtFiFori{SSTab1.page(2), "txtFiFori"};
    platform::CheckBox chkMontantiAppog{SSTab1.page(3), "chkMontantiAppog"};
    platform::Label lbLuceTrave{SSTab1.page(3), "lbLuceTrave"};
    platform::TextBox txtLuceTrave{SSTab1.page(3), "txtLuceTrave"};
    platform::Label lbDistMontanti{SSTab1.page(3), "lbDistMontanti"};
    platform::TextBox txtDistMontanti{SSTab1.page(3), "txtDistMontanti"};
    platform::Label lbSpessIrrigTrasv{SSTab1.page(3), "lbSpessIrrigTrasv"};
    platform::TextBox txtSpessIrrigTrasv{SSTab1.page(3), "txtSpessIrrigTrasv"};
    platform::CheckBox chkIrrigTrasv{SSTab1.page(3), "chkIrrigTrasv"};
    platform::Label lbDistTraIrrig{SSTab1.page(3), "lbDistTraIrrig"};
    platform::TextBox txtDistTraIrrig{SSTab1.page(3), "txtDistTraIrrig"};
    platform::CheckBox chkIrrigiditoriLong{SSTab1.page(3), "chkIrrigiditoriLong"};
    platform::ControlArray<platform::OptionButton> opzIrrigiditoriLong{*this, "opzIrrigiditoriLong"};
    platform::Label lbMInerziaIrrig{SSTab1.page(3), "lbMInerziaIrrig"};
    platform::TextBox txtMInerziaIrrig{SSTab1.page(3), "txtMInerziaIrrig"};
    platform::CommandButton cmdMInerziaIrrig{SSTab1.page(3), "cmdMInerziaIrrig"};
    // "Legno"
    platform::Frame frm_TensioniLegnoTA{SSTab2.page(3), "frm_TensioniLegnoTA"};
    platform::ComboBox cmbLegnoTA{frm_TensioniLegnoTA, "cmbLegnoTA"};
    platform::ComboBox cmbCategoria{frm_TensioniLegnoTA, "cmbCategoria"};
    platform::TabControl SSTab3{SSTab2.page(3), "SSTab3", 3};
    platform::ComboBox cmbLegnoSL{SSTab3.page(0), "cmbLegnoSL"};
    platform::ComboBox cmbQualita{SSTab3.page(0), "cmbQualita"};
    platform::ComboBox cmbQacc{SSTab3.page(0), "cmbQacc"};
    platform::CheckBox chkLsba{SSTab3.page(0), "chkLsba"};
    platform::Label lbResFuoco{SSTab3.page(1), "lbResFuoco"};
    platform::ComboBox cmbResFuoco{SSTab3.page(1), "cmbResFuoco"};
    platform::ControlArray<platform::CheckBox> chkLatoFuoco{*this, "chkLatoFuoco"};
    // The fire values of the section as it stands: β, d_char, d_ef and k_fi (empty at "R0"),
    // each after its symbol and unit in lbUniFuoco.
    platform::ControlArray<platform::Label> Label1{*this, "Label1"};
    platform::ControlArray<platform::Label> lbUniFuoco{*this, "lbUniFuoco"};
    platform::Frame fraVincoliXY{SSTab3.page(2), "fraVincoliXY"};
    platform::Frame fraVincoliXZ{SSTab3.page(2), "fraVincoliXZ"};
    platform::ControlArray<platform::OptionButton> opzVincoli_xy{*this, "opzVincoli_xy"};
    platform::ControlArray<platform::OptionButton> opzVincoli_xz{*this, "opzVincoli_xz"};
    platform::Label lbKmod{SSTab2.page(3), "lbKmod"};
    platform::TextBox txtKmod{SSTab2.page(3), "txtKmod"};
    platform::CommandButton cmd_Kmod{SSTab2.page(3), "cmd_Kmod"};
    // The numeric boxes, their captions and units.
    platform::ControlArray<platform::TextBox> TXT_Dati{*this, "TXT_Dati"};
    platform::ControlArray<platform::Label> LB_Casella{*this, "LB_Casella"};  // caption of box i
    // Captions the window changes: 8 the actions' heading, 9 the structural-steel grade, 10 the
    // distance of a doubled profile.
    platform::ControlArray<platform::Label> LB_Voce{*this, "LB_Voce"};
    platform::ControlArray<platform::Label> LB_UniMis{*this, "LB_UniMis"};
    // The symbols before the captions of the stress boxes (Image1(k) beside box i).
    platform::ControlArray<platform::ImageBox> Image1{*this, "Image1"};
    // "Visualizza" and the view switches.
    platform::Frame Frame2{Picture3, "Frame2"};
    platform::CheckBox chkCoord{Frame2, "chkCoord"};
    platform::CheckBox chkLato{Frame2, "chkLato"};
    platform::TextBox txtLati{Frame2, "txtLati"};
    platform::Label lbCm{Frame2, "lbCm"};
    platform::CheckBox chkGriglia{Frame2, "chkGriglia"};
    platform::CheckBox chkEllisse{Frame2, "chkEllisse"};
    platform::CheckBox chkNocciolo{Frame2, "chkNocciolo"};
    platform::CheckBox chkSigma{Frame2, "chkSigma"};
    platform::CheckBox chkAzioniFlet{Frame2, "chkAzioniFlet"};
    platform::CheckBox chkParziale{Picture3, "chkParziale"};
    platform::CheckBox chkSnap{Picture3, "chkSnap"};
    platform::TextBox txtSnap{Picture3, "txtSnap"};
    platform::CheckBox chkOrtho{Picture3, "chkOrtho"};

private:
    void Caricamento() override;
    void DopoCaricamento() override;
    void crea_controlli();
    void crea_pannello();
    // The panel's boxes and pages, created in crea_pannello's order (sezioni_pannello.cpp).
    void RigaCasella(platform::Container& p, int i, double top, double sx = 120, double lv = 2000);
    void CreaPaginaAzioni();
    void CreaPaginaCls();
    void CreaPaginaAcciaio();
    void CreaPaginaInstabilita();
    void CreaPaginaFori();
    void CreaPaginaIrrigidenti();
    void CreaPagineLegno();
    void CreaRiquadroVisualizza();
    void collega_eventi();
    void collega_pannello();
    void Attivazione();
    void Ridimensiona();
    void disponi();
    // The window's size [twips] in the normal state, as its restore button gives it: the view
    // wide and high enough for the results' frames beside the panel and its tabs, within the
    // main window's area.
    void dimensione_normale();
    // The results frames over the lower left corner of the view, below the toolbar strip and the
    // rotation box when it is shown.
    void posiziona_risultati();
    // Materials and panel (sezioni_pannello.cpp).
    void AttivaCombo();
    void cmbMateriale_Click();
    void cmbCls_Click();
    void cmbFerro_Click();
    void cmbAccTA_Click();
    void RiempiComboAcciaio();
    void cmbAccSL_Click();
    void cmbLegnoSL_Click();
    void TensioniLegno();
    void TensioniCls();
    void AggiornaValoriProgetto();
    void TXT_Dati_Change(int i);
    void TXT_Dati_KeyPress(int i, int& KeyAscii);
    void cmbCoeff_Kc_Click();
    void txtMsx_Change();
    void MontantiAppoggio();
    void chkIrrigiditoriLong_Click();
    void Toolbar1_ButtonClick(int immagine);
    void Toolbar2_ButtonClick(int immagine);
    // Commands (sezioni_comandi.cpp).
    void spingi_vista();
    void assi();
    void ridisegna();
    void imposta_tolleranza();
    void ZoomFattori(double a, double b, bool piu);
    void Armatura();
    void SpostaInOrigine();
    void AssumiSezioneTipo(const sez::SezioneTipoAssunta& a);
    // Program-wide section state from and into the record.
    void pubblica_sezione();
    void leggi_sezione_globale();
    // Places the bar layers again as the project load does.
    void ricostruisci_strati();
    // A steel section carries no reinforcing bars: both layers and their counts emptied.
    void togli_ferri();
    bool ricostruzione_profilo_ = false;  // the load is rebuilding the profile from its key
    void non_disponibile(const std::string& cosa);
    sez::DatiDisegnoSez dati_disegno() const;
    void disegna_su(platform::Surface& vista);
    void linea_media();
    void Geometria();
    platform::Menu* voce_menu(const char* nome) const;
    void colore_casella(platform::TextBox& t, bool abilitata);

    sez::EsitoDisegnoSez disegno_;
    // Coordinates dialog and mouse editing (sezioni_coordinate.cpp, sezioni_mouse.cpp).
    void applica_coordinate(const sez::EsitoGriglia& e);
    void collega_coordinate();
    void collega_mouse();
    void Picture1_MouseDown(int button, int shift, float x, float y);
    void Picture1_MouseMove(int button, int shift, float x, float y);
    void Picture1_MouseUp(int button, int shift, float x, float y);
    void stato_mouse();
    void esito_mouse(const sez::EffettoMouse& e);
    void disegno_transitorio(sez::Punto mouse);
    std::unique_ptr<sez::FrmCoord> frm_coord_;
    // The bar layers dialog (sezioni_ferri.cpp).
    void collega_ferri();
    sez::ValoriFerriSez valori_ferri();
    void prendi_ferri(const sez::ValoriFerriSez& v);
    std::unique_ptr<sez::FrmFerriSez> frm_ferri_sez_;
    bool importazione_riuscita_ = false;
    bool scroll_silenzioso_ = false;  // scroll bars set by a zoom: no "…scroll Cambiato"
    int hscroll_vista_ = 0, vscroll_vista_ = 0;  // the bars' values the view stands at
    void imposta_scroll(int h, int v);           // both bars and their view values, silently
    sez::StatoMouse mouse_;
    sez::CostantiTorsione torsione_;
    std::vector<bool> FerroBloccatoSup_, FerroBloccatoInf_;
    std::unique_ptr<sez::FrmAreaStaf> frm_area_staf_;
    std::unique_ptr<sez::FrmSezTipo> frm_sez_tipo_;
    std::unique_ptr<sez::FrmIrrigidenti> frm_irrigidenti_;
    std::unique_ptr<sez::FrmFattoriAlfa> frm_fattori_alfa_;
    bool attivato_ = false;
    // The checks' panel, dialogs and what the last recognition found (sezioni_verifica.cpp).
    sez::EsitoRiconoscimento riconoscimento_;
    std::unique_ptr<sez::PannelloRisultati> risultati_;
    std::unique_ptr<sez::FrmKmod> frm_kmod_;
    std::unique_ptr<sez::Dominio> dominio_;
    // The timber factors and fire section of the last GeoTorsione, from these data; the message
    // of an invalid inclination, said by the timber check only.
    sez::FattoriLegno fattori_legno_;
    sez::DatiFattoriLegno dati_fattori_legno_;
    std::string messaggio_fattori_legno_;
    sez::DatiFattoriLegno DatiFattoriLegnoFinestra() const;
    sez::EsitoLegnoSL esito_legno_;
    DisegnoVerifica disegno_verifica_;
    // The check's drawing on the picture the primitives draw on, inside the section's pass.
    void DisegnaVerifica();
    std::string ImprontaVerifica() const;
    std::unique_ptr<sez::FrmRisult> frm_risult_;
    // The run of the checks (sezioni_verifica.cpp), which Verifica guards.
    void esegui_verifica();
    bool verifica_in_corso_ = false;
    bool risultati_correnti_ = false;
};

}  // namespace dunor
