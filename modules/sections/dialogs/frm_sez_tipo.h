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
#include "common/outlines/form_sezione_tipo.h"
#include "common/outlines/sezioni_tipo.h"
#include "platform/ui/ui.h"

namespace dunor::sez {

class FrmSezTipo final : public FormSezioneTipo {
public:
    FrmSezTipo();

    // Set by the window: the current section type, the boxes its shape recognition fills for
    // the shapes 2 … 6, the previous profile record, and what OK hands back.
    std::function<std::string()> TipoSezioneCorrente;
    std::function<std::array<std::optional<std::string>, 7>()> DimensioniRiconosciute;
    std::function<ProfiloAcciaio()> ProfiloCorrente;
    std::function<void(const SezioneTipoAssunta&)> Assumi;

    // The data of the shape as the boxes hold it, with the weld of the composite I.
    DatiSezioneTipo Dati() const override;
    // Shape k of the list (1 … 12), as a click on it.
    void ScegliForma(int k);

    platform::CheckBox chkSezSaldata{*this, "chkSezSaldata"};
    platform::Label Label2{*this, "Label2"};
    platform::TextBox txtDimSaldatura{*this, "txtDimSaldatura"};

private:
    void RiempiCombo();
    void SpostaControlli(int k) override;
    void cmdOK_Click();
};

}  // namespace dunor::sez
