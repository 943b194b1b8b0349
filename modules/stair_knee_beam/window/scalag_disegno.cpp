// The construction sheet on the window's drawing picture: the recording pass with its fit and
// bitmap, the DXF export, printing, the mouse (read-out, pan, zoom window) and the scroll bars,
// through the windows' shared sheet plumbing (common/drawing/finestra_tavola.h). The sheet is
// that of the last "Aggiorna Calcoli": without one the drawing commands refuse.
#include "common/bars/impronta_armature.h"
#include "common/bars/tabelle_ferri.h"
#include "common/comandi.h"
#include "common/stato_opzioni.h"
#include "common/stato_unita.h"
#include "modules/stair_knee_beam/window/scalag.h"

namespace dunor {

void ScalaG::Esegui_Dis_e_Dxf() {
    // Only the sheet of a re-check that stands is drawn.
    if (!Riesame || !Risultati.riuscito) return;
    TavolaScalaG tv;
    tv.Risultati = &Risultati;
    tv.Armature = &Armature;
    tv.Editor = &PaginaArmatura.Editor;
    tv.Telaio = &PaginaArmatura.Telaio;
    tv.TelaiEtichette = &PaginaArmatura.TelaiFoglio;
    tv.Parametri = PaginaArmatura.Parametri;
    tv.Stringhe = &Riesame->Stringhe;
    tv.PicArm6 = &PaginaArmatura.PicArm6;
    tv.UMForza = Unita.UMForza.empty() ? "[kg" : Unita.UMForza;
    tv.Dati = &dati_calcolo_;
    if (OpzioniModulo.AncorUncino > 0) tv.AncorUncino = OpzioniModulo.AncorUncino;
    if (OpzioniModulo.Lateriz > 0) tv.Lateriz = OpzioniModulo.Lateriz;
    UltimaTavola = Esegui_Dis_e_DxfSG(tv, Picture1);
    if (!UltimaTavola.avviso.empty()) ScriviBarraStato(UltimaTavola.avviso);
}

MisureTavolaScalaG ScalaG::MisureTavola() const {
    return TavolaCorrente() ? UltimaTavola.Misure : MisureTavolaScalaG{};
}

bool ScalaG::TavolaNonDisponibile() {
    // Bars edited after the re-check: a sheet drawn now would show them beside the old checks. A
    // re-check whose sheet was not made has none to show.
    if (TavolaCorrente()) return false;
    const bool superata = Riesame && Risultati.riuscito && !ImprontaTavola.empty();
    tavola_finestra_.AvvisoNonCorrente(superata);
    return true;
}

bool ScalaG::PredisposizioneDisegni() {
    if (!Riesame || !Risultati.riuscito) return false;
    tavola_finestra_.CollegaMouse([this] { return Riesame.has_value(); }, [this](const std::string& p) { Invia(p); });
    const bool fatta = tavola_finestra_.Passo();
    // The sheet's pass paints its bars and labels on the bar view as well, over the editor's own
    // (they read bold): the view drawn again from clean.
    PaginaArmatura.RidisegnaFerri();
    return fatta;
}

bool ScalaG::CreaFileDxf() {
    if (TavolaNonDisponibile()) return false;
    return tavola_finestra_.Dxf();
}

void ScalaG::StampaDisegno() {
    if (TavolaNonDisponibile()) return;
    UltimaStampaTavola = tavola_finestra_.Stampa();
}

}  // namespace dunor
