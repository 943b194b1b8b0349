// The stair window's diagram face through the shared face of the two stairs
// (common/stairs/faccia_diagrammi_scala.h): drawn with its report bitmaps after a good run, shown
// by "Mostra Diagrammi" only while that run stands, and the read-outs of the mouse. The bitmaps
// that could not be written are kept for the report and named on panel 4.
#include <optional>
#include <string>

#include "common/comandi.h"
#include "common/drawing/separatore.h"
#include "modules/stair_knee_beam/window/scalag.h"

namespace dunor {

ContestoViste ScalaG::ContestoVisteScalaG() const {
    ContestoViste c = ContestoVisteCorrente();
    c.Ridimensiona = RidimensionaPx;
    return c;
}

void ScalaG::DisponiPannelliDiagrammi() { faccia_diagrammi_.Disponi(); }

void ScalaG::DisegnaDiagrammi() {
    diagrammi_pronti_ = false;
    ImmaginiNonSalvate.clear();
    if (!Risultati.riuscito) return;
    const ContestoViste c = ContestoVisteScalaG();
    faccia_diagrammi_.Disegna(
        [&] {
            SchemiCarico = DisegnaSchemiCarico(Pic1, Risultati, c);
            return SchemiCarico.BarraStato;
        },
        [&] { DiagrammaMomento = DisegnaDiagrammaMomento(Pic2, Risultati, c); },
        [&] { DiagrammaTaglio = DisegnaDiagrammaTaglio(Pic3, Risultati, c); });
    // A bitmap that could not be written: the diagram stands, the report will miss its picture.
    for (const std::string* f :
         {&SchemiCarico.ImmagineNonSalvata, &DiagrammaMomento.ImmagineNonSalvata, &DiagrammaTaglio.ImmagineNonSalvata})
        if (!f->empty()) ImmaginiNonSalvate.push_back(*f);
    if (!ImmaginiNonSalvate.empty()) ScriviPannello(4, "Immagine non salvata: " + ImmaginiNonSalvate.front());
    diagrammi_pronti_ = true;
}

void ScalaG::MostraDiagrammi() { faccia_diagrammi_.Mostra(DiagrammiPronti(), Risultati.riuscito); }

void ScalaG::nascondi_diagrammi() { faccia_diagrammi_.Nascondi(); }

void ScalaG::collega_diagrammi() {
    faccia_diagrammi_.Collega([this](int pannello, platform::PictureBox& su, platform::PictureBox* altra, float X,
                                     float Y) -> std::optional<LetturaFacciaScala> {
        if (!DiagrammiPronti()) return std::nullopt;
        const LetturaDiagrammaScalaG l =
            pannello == 1 ? MouseMoveSchemiScalaG(su, SchemiCarico, Risultati, X, Y, ContestoVisteScalaG())
                          : MouseMoveDiagrammaScalaG(su, altra, Risultati, pannello == 2, X, Y, ContestoVisteScalaG());
        return LetturaFacciaScala{l.BarraStato, l.ToolTip, l.SullaTrave};
    });
    // At another size the panels are drawn again for the screen; the bitmaps stay the run's.
    faccia_diagrammi_.Segui([this] {
        if (!DiagrammiPronti()) return;
        ContestoViste c = ContestoVisteScalaG();
        c.CartellaImmagini.clear();
        const std::string non_salvate[3] = {SchemiCarico.ImmagineNonSalvata, DiagrammaMomento.ImmagineNonSalvata,
                                            DiagrammaTaglio.ImmagineNonSalvata};
        SchemiCarico = DisegnaSchemiCarico(Pic1, Risultati, c);
        DiagrammaMomento = DisegnaDiagrammaMomento(Pic2, Risultati, c);
        DiagrammaTaglio = DisegnaDiagrammaTaglio(Pic3, Risultati, c);
        SchemiCarico.ImmagineNonSalvata = non_salvate[0];
        DiagrammaMomento.ImmagineNonSalvata = non_salvate[1];
        DiagrammaTaglio.ImmagineNonSalvata = non_salvate[2];
    });
}

}  // namespace dunor
