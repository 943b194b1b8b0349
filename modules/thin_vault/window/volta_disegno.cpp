// The construction sheet of the last run that stood, through the shared primitives: the origin of
// the view's set-up, the text heights of the module options, the mesh of the run's options.
#include "common/drawing/stato_disegno.h"
#include "common/stato_opzioni.h"
#include "common/stato_vista.h"
#include "modules/thin_vault/window/volta.h"

namespace dunor {

void Volta4f::DisegnaTavola() {
    IngressoTavolaVolta in;
    in.Dati = &dati_;
    in.Risultati = &risultati_;
    in.XOrigine = Vista.XOrigineSalv;
    in.YOrigine = Vista.YOrigineSalv;
    if (OpzioniModulo.AltTitolo > 0) in.AltTitolo = OpzioniModulo.AltTitolo;
    if (OpzioniModulo.AltTesto > 0) in.AltTesto = OpzioniModulo.AltTesto;
    if (OpzioniModulo.AltQuote > 0) in.AltQuote = OpzioniModulo.AltQuote;
    in.FiMinRipart = opzioni_.FiMinRipart;
    if (!Disegno.PicDisegno) Disegno.PicDisegno = &Picture1;
    tavola_ = Esegui_Dis_e_Dxf_Volta(in);
}

}  // namespace dunor
