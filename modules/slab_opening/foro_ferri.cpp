#include "modules/slab_opening/foro_ferri.h"

#include "common/bars/menu_ferri.h"
#include "common/bars/seleziona_ferro.h"
#include "common/bars/tabelle_ferri.h"
#include "common/finestra_calcolo.h"
#include "runtime/errors.h"
#include "common/stato_modulo.h"

namespace dunor {

std::string SelezionaSuForo(platform::PictureBox& pic, double tol, bool su_profilato) {
    FinestraCalcolo* foro = Modulo.FormModulo;
    if (foro == nullptr) rt::raise(rt::kInvalidCall, "no slab-opening window is open to pick on");
    if (su_profilato) foro->SetTag("Selezionato");
    else if (foro->Tag() == "Selezionato") foro->SetTag("");
    SelezionaFerro(pic, tol);
    return MenuPopupPerSelezione();
}

void ImpostaEtichettaFerroForo(int i, const std::string& testo_disegno, double x, double y) {
    auto& f = Armature.Ferri;
    f.EtichettaFe2(i) = testo_disegno;
    f.XEtichettaFe1(i) = x;
    f.YEtichettaFe1(i) = y;
}

}  // namespace dunor
