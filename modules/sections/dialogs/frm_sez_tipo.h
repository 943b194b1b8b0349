#pragma once
// The standard-shapes dialog "Sezione Tipo": the twelve shapes in a picture list, their
// dimension boxes laid out per shape, a preview marking the dimension being typed, and OK, which
// refuses a missing or self-crossing dimension and hands the shape to the section window. Made
// with the window and only hidden and shown, so the shape and the typed numbers stay for the next
// use.
#include <array>
#include <functional>
#include <optional>
#include <string>

#include "common/outlines/caselle_sezione_tipo.h"
#include "common/outlines/sezioni_tipo.h"
#include "platform/ui/control_array.h"
#include "platform/ui/image_combo.h"
#include "platform/ui/ui.h"

namespace dunor::sez {

class FrmSezTipo final : public platform::Form {
public:
    FrmSezTipo();

    // Set by the window: the current section type, the boxes its shape recognition fills for
    // the shapes 2 … 6, the previous profile record, and what OK hands back.
    std::function<std::string()> TipoSezioneCorrente;
    std::function<std::array<std::optional<std::string>, 7>()> DimensioniRiconosciute;
    std::function<ProfiloAcciaio()> ProfiloCorrente;
    std::function<void(const SezioneTipoAssunta&)> Assumi;

    int IndiceSezioneTipo = 0;  // 0 until a shape is chosen
    std::array<double, 14> DimSezioneTipo{};
    int NumSegmentiCerchio = 64;

    // The data of the shape as the boxes hold it.
    DatiSezioneTipo Dati() const;
    // Shape k of the list (1 … 12), as a click on it.
    void ScegliForma(int k);

    platform::Label Titolo{*this, "Label1", 0};
    platform::ImageCombo cmbSez{*this, "cmbSez"};
    platform::ControlArray<platform::Label> Label1{*this, "Label1"};
    platform::ControlArray<platform::TextBox> txtSez{*this, "txtSez"};
    platform::ControlArray<platform::Label> LB_UniMis{*this, "LB_UniMis"};
    platform::CheckBox chkSezSaldata{*this, "chkSezSaldata"};
    platform::Label Label2{*this, "Label2"};
    platform::TextBox txtDimSaldatura{*this, "txtDimSaldatura"};
    platform::Frame Frame1{*this, "Frame1"};
    platform::PictureBox Picture3{Frame1, "Picture3"};
    platform::CommandButton cmdOK{*this, "cmdOK"};
    platform::CommandButton cmdAnnulla{*this, "cmdAnnulla"};
    platform::CommandButton cmdApplica{*this, "cmdApplica"};

private:
    void RiempiCombo();
    void SpostaControlli(int k);
    void Anteprima(int dimensione = 0);
    void txtSez_Change(int k);
    void controlla(int k);
    void cmdOK_Click();
    bool in_layout_ = false;
    bool riscrivendo_ = false;
};

}  // namespace dunor::sez
