// The stair window's command words: the faces' words, the bar words on the selected bar of the
// reinforcement page (run by reinforcement/comandi_scala on the bar table), the stirrup words the
// shared toolbar may send (the stair has no stirrups: they only clear the tag).
#include <string>

#include "common/bars/tabelle_ferri.h"
#include "common/comandi.h"
#include "common/stato_opzioni.h"
#include "modules/stair_slab/reinforcement/comandi_scala.h"
#include "modules/stair_slab/window/scala.h"
#include "platform/ui/services.h"

namespace dunor {

GeometriaFerriScala ScalaR::GeometriaFerri() const {
    const RisultatiScala* r = Risultati();
    if (!r) return {};
    return GeometriaFerriDaCalcolo(*r, VistaArm, OpzioniModulo.AncorL, static_cast<int>(OpzioniModulo.FiMinPrinc),
                                   OpzioniModulo.TipoEstremi);
}

void ScalaR::CosaFare() {
    const std::string parola = Tag();
    SetTag("");
    if (ComandoDisegno(parola)) return;  // the construction sheet's words (scala_disegno.cpp)
    if (parola == "Nuovo") {
        // The bars of the project before belong to it (the close of it has asked about them).
        impronta_file_armatura_.clear();
        // The boxes' change handling knows the word while they are emptied.
        SetTag(parola);
        for (int i = 0; i < kNumCampiScala; ++i) TXT_Dati[i].SetText("");
        SetTag("");
    } else if (parola == "Chiudi Armatura") {
        PicArm6.set_auto_redraw(false);
    } else if (parola == "Nascondi Controlli") {
        NascondiControlliPrincipale();
        SSTab1.SetVisible(false);
        nascondi_diagrammi();
        nascondi_armatura();
    } else if (parola == "Mostra Diagrammi") {
        MostraDiagrammi();
    } else if (parola == "Mostra Armatura") {
        MostraArmatura();
    } else if (parola == "Mostra Relazione" || parola == "Apri Relazione") {
        MostraRelazione();
    } else if (parola == "Chiudi Relazione") {
        ChiudiRelazione();
    } else if (parola.rfind("Long_", 0) == 0) {
        const RisultatiScala* r = Risultati();
        if (!r || !ArmaturaPronta()) return;
        ContestoComandiScala c;
        c.TrattoCorrente = TrattoArm;
        c.g = GeometriaFerri();
        c.ZonaFerro = ZoneFerriScala(Armature, c.g);
        c.DiametriFerri = r->Progetto.Diametri;
        switch (EseguiComandoFerroScala(Armature, c, parola)) {
            case EsitoComandoScala::Modificata: RidisegnaFerri(); break;
            case EsitoComandoScala::Elimina: EliminaSel(); break;
            case EsitoComandoScala::Dialogo: Invoca_frmFerriLong(Armature.FerroSel); break;
            case EsitoComandoScala::Ignota:
            case EsitoComandoScala::Nessuna: break;
        }
        platform::Screen::SetMousePointer(platform::vbDefault);
    }
}

}  // namespace dunor
