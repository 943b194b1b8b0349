#pragma once
// The steel member buckling window "Acciaio" (module 15): the boxes and the steel grade on
// "Dati", the twenty compositions on "Composizione", the connection types, the profile list and
// the results on "Verifica"; the drawing view (empty) with its zoom, pan, scroll bars and DXF.
// The data live in a plain DatiAcciaio record; a pick in the list runs the check at once.
#include <array>
#include <functional>
#include <optional>
#include <string>

#include "common/drawing/storia_zoom.h"
#include "common/finestra_calcolo.h"
#include "common/risultati_modulo.h"
#include "modules/steel_buckling/analysis/acciaio_dati.h"
#include "modules/steel_buckling/analysis/tabelle_acciaio.h"
#include "modules/steel_buckling/analysis/verifica_instabilita.h"
#include "platform/ui/control_array.h"
#include "platform/ui/controls.h"
#include "platform/ui/image_combo.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/rich_text_box.h"
#include "platform/ui/tab_control.h"

namespace dunor {

inline constexpr int kModuloAcciaio = 15;

class Acciaio final : public FinestraModulo<DatiAcciaio>,
                      public ConOpzioneTensioni,
                      public ConAnteprima,
                      public ConSalvaConfigFerri,
                      public ConVisteRisultati {
public:
    explicit Acciaio(platform::MdiForm& principale);

    // The calculation-window contract.
    void CosaFare() override;
    void Esegui() override;
    // The member's results are in its boxes and its drawing: no diagrams, bars or report.
    VisteFinestra VisteDisponibili() const override { return {false, false, false, true}; }
    void ScritturaDati(rt::TextFileWriter& f) override;
    void LeggiConfigModulo(rt::TextFileReader& f) override;
    void SalvaConfigFerri(rt::TextFileWriter&) override {}
    void OpzioneTensioni() override {}
    void AggiornaUniMis() override;
    void Esegui_Dis_e_Dxf() override;
    void MostraDati() override;
    void DatiIniziali() override;
    void Anteprima() override;

    // The connection code as the choices stand.
    int CodiceCollegamento() const;
    // The check of the profile last picked, while it stands for the input; null otherwise.
    const RisultatiVerifica* Risultati() const { return risultati_ ? &*risultati_ : nullptr; }
    // The elements as the last pick read them (1 … 8 at 0 … 7).
    const std::array<ProfiloElemento, kMaxElementiAcciaio>& elementi() const { return elementi_; }
    // Where the last "Stampa Disegno" went (the PDF's path when no printer is there).
    std::string UltimaStampa;
    // The zoom history of the drawing view.
    StoriaZoom& storia_zoom() { return storia_zoom_; }

    // Controls.
    platform::TabControl SSTab1{*this, "SSTab1", 3};
    platform::ControlArray<platform::TextBox> TXT_Dati{*this, "TXT_Dati"};
    platform::ControlArray<platform::Label> LB_Voce{*this, "LB_Voce"};
    platform::ControlArray<platform::Label> LB_UniMis{*this, "LB_UniMis"};
    platform::Frame frmMateriale{SSTab1.page(0), "frmMateriale"};
    platform::OptionButton OptionFe360{frmMateriale, "OptionFe360"};
    platform::OptionButton OptionFe430{frmMateriale, "OptionFe430"};
    platform::OptionButton OptionFe510{frmMateriale, "OptionFe510"};
    platform::Frame frmComposizione{SSTab1.page(1), "frmComposizione"};
    platform::ControlArray<platform::Label> ShapeSez{*this, "ShapeSez"};
    platform::ControlArray<platform::PictureBox> PictureSez{*this, "PictureSez"};
    platform::CheckBox chkProfVari{SSTab1.page(1), "chkProfVari"};
    platform::Frame frmTraliccio{SSTab1.page(2), "frmTraliccio"};
    platform::ControlArray<platform::Label> ShapeTral{*this, "ShapeTral"};
    platform::ControlArray<platform::PictureBox> PictureTral{*this, "PictureTral"};
    platform::Label LB_Profilati{SSTab1.page(2), "LB_Profilati"};
    platform::ListBox ListProfilati{SSTab1.page(2), "ListProfilati"};
    platform::TextBox txtProfil{SSTab1.page(2), "txtProfil"};
    platform::ImageCombo ImageCombo1{SSTab1.page(2), "ImageCombo1"};
    platform::Frame frmRisultati{SSTab1.page(2), "frmRisultati"};
    platform::ControlArray<platform::Label> LB_Ris{*this, "LB_Ris"};
    platform::ControlArray<platform::TextBox> txtRis{*this, "txtRis"};
    platform::ControlArray<platform::Label> LB_UniRis{*this, "LB_UniRis"};
    platform::Label LB_Msg{*this, "LB_Msg"};

    platform::PictureBox Picture1{*this, "Picture1"};
    platform::HScrollBar HScroll1{*this, "HScroll1"};
    platform::VScrollBar VScroll1{*this, "VScroll1"};
    platform::RichTextBox RTBox{*this, "RTBox"};

    // The events a user's action fires (tests drive them through the controls).
    void PictureSez_Click(int Index);
    void PictureTral_Click(int Index);

private:
    void Caricamento() override;
    void DopoCaricamento() override;
    void crea_controlli();
    void collega_eventi();

    // Input (acciaio.cpp).
    void ImpostaComposizione();
    void AbilitaBoxDati();
    void evidenzia(platform::ControlArray<platform::Label>& forme, int n, int scelta);
    void TXT_Dati_Change(int Index);
    void TXT_Dati_KeyPress(int Index, int& KeyAscii);
    void Grado_Click(int materiale);
    void SSTab1_Click(int PreviousTab);
    void ImmissioneCompleta();
    void ListProfilati_Click();
    void mostra_risultati();
    // The input changed: the results of the last pick no longer stand.
    void SvuotaRisultati();
    bool ControllaCampiVuoti();
    // The message of a box refused, after the box's caption.
    std::string MessaggioCasella(const EsitoCaselle& e) const;
    std::string percorso_programma() const;

    // Commands and the drawing view (acciaio_comandi.cpp).
    void collega_vista();
    void invia(const std::string& parola);
    void ImpostaVistaDisegno();
    void ImpostaOrigine();
    void ApriDisegno();
    void CreaFileDxf();
    void Form_Resize();

    bool tipo_scelto_ = false;  // a connection type was clicked since the composition
    std::array<ProfiloElemento, kMaxElementiAcciaio> elementi_{};
    std::optional<RisultatiVerifica> risultati_;
    bool in_impostazione_ = false;
    std::string rifiuto_;  // the box refusal LB_Msg shows, if any
    std::string verdetto_;  // the check's verdict LB_Msg shows, if any
    // The line LB_Msg shows over the input: the connection's, else the composition's.
    std::string riga_messaggio();
    StoriaZoom storia_zoom_;
};

}  // namespace dunor
