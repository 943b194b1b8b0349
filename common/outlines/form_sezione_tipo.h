#pragma once
// What the two "Sezione Tipo" dialogs (the section window's and the columns' one) are alike:
// the shapes list, the thirteen rows of caption, box and unit, the sketch in its frame and the
// three buttons; a shape chosen lays its rows out and draws it, a box typed is read, runs the
// rules of the boxes (each dialog's own variant) and draws the sketch with its dimension marked,
// a box given the focus selects its text and marks it. Each dialog lays the controls out and
// adds its own showing, OK and Annulla.
#include <array>

#include "common/outlines/caselle_sezione_tipo.h"
#include "common/outlines/sezioni_tipo.h"
#include "platform/ui/control_array.h"
#include "platform/ui/controls.h"
#include "platform/ui/image_combo.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/ui.h"

namespace dunor::sez {

class FormSezioneTipo : public platform::Form {
public:
    int IndiceSezioneTipo = 0;  // the chosen shape, 1 … 12; 0 until one is chosen
    std::array<double, 14> DimSezioneTipo{};  // slot k: box k [cm], 13 the polygon's sides
    int NumSegmentiCerchio = 64;

    // The data of the shape as the boxes hold it.
    virtual DatiSezioneTipo Dati() const;

    platform::Label Titolo{*this, "Label1", 0};
    platform::ImageCombo cmbSez{*this, "cmbSez"};
    platform::ControlArray<platform::Label> Label1{*this, "Label1"};
    platform::ControlArray<platform::TextBox> txtSez{*this, "txtSez"};
    platform::ControlArray<platform::Label> LB_UniMis{*this, "LB_UniMis"};
    platform::Frame Frame1{*this, "Frame1"};
    platform::PictureBox Picture3{Frame1, "Picture3"};
    platform::CommandButton cmdOK{*this, "cmdOK"};
    platform::CommandButton cmdAnnulla{*this, "cmdAnnulla"};
    platform::CommandButton cmdApplica{*this, "cmdApplica"};

protected:
    // The rows' captions 1 … 13 (index 0 unused); the rules' variant; where the width's mark
    // stands.
    FormSezioneTipo(std::string nome, const std::array<const char*, 14>& didascalie,
                    const RegoleCaselleSezioneTipo& regole, QuotaBase base);

    // The rows of shape k shown, the others hidden.
    virtual void SpostaControlli(int k) = 0;
    // The sketch, marking the dimension of box `casella` (0: none).
    void Anteprima(int casella = 0);
    // While a layout writes the boxes, a change only stores the number.
    bool in_layout_ = false;

private:
    void txtSez_Change(int k);
    RegoleCaselleSezioneTipo regole_;
    QuotaBase base_;
    bool riscrivendo_ = false;
};

}  // namespace dunor::sez
