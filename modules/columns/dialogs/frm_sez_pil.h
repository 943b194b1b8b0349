#pragma once
// The section dialog of a storey, "Sezione Tipo": the twelve standard shapes in a picture list,
// their dimension boxes in the rows of each shape, the rules of the boxes as they are typed, the
// sketch with the dimension being typed marked in red, OK through `OkSezionePilastro` (a refusal
// keeps the dialog open with its message and the focus where it says) and Annulla, which gives
// the storey back its base and height. Made with the window and only hidden and shown, so the
// typed numbers of the other shapes stay for the next use; every showing starts again from the
// rectangle on the storey's base and height.
#include <array>

#include "common/outlines/form_sezione_tipo.h"
#include "common/outlines/sezioni_tipo.h"
#include "modules/columns/dialogs/sezione_pilastro.h"

namespace dunor {

class FrmSezPil final : public sez::FormSezioneTipo {
public:
    FrmSezPil();

    // Shown modally on a storey's section: true after OK, with the base and height the storey
    // takes in `base` and `altezza`; false after Annulla or the close box, both left as given.
    bool Mostra(double& base, double& altezza);

    // The base and height kept when the dialog is shown, which Annulla gives back.
    std::array<double, 2> DimIniziali{};
    // What the last OK found (the outline of a section taken, or why it was refused).
    const EsitoOkSezionePilastro& UltimoOk() const { return ultimo_ok_; }
    bool ChiusoConOK() const { return chiuso_ok_; }

    // The shape as the boxes hold it: the I's two flanges alike.
    sez::DatiSezioneTipo Dati() const override;

private:
    void Attivazione();
    void SpostaControlli(int indice) override;
    void LatiMinimi();
    void cmdOK_Click();
    void chiudi(bool ok);
    bool chiuso_ok_ = false;
    EsitoOkSezionePilastro ultimo_ok_;
};

}  // namespace dunor
