// The stair window's diagram face through the shared face of the two stairs
// (common/stairs/faccia_diagrammi_scala.h): drawn with its report bitmaps after a good run, shown
// by "Mostra Diagrammi" only while the run stands for the input, and the read-outs of the mouse.
#include <array>
#include <optional>
#include <string>

#include "common/comandi.h"
#include "common/drawing/separatore.h"
#include "modules/stair_slab/window/scala.h"

namespace dunor {

ContestoViste ScalaR::ContestoVisteScala() const {
    ContestoViste c = ContestoVisteCorrente();
    c.Ridimensiona = RidimensionaPx;
    return c;
}

void ScalaR::DisponiPannelliDiagrammi() { faccia_diagrammi_.Disponi(); }

void ScalaR::DisegnaDiagrammi() {
    diagrammi_pronti_ = false;
    ImmaginiNonSalvate.clear();
    const RisultatiScala* r = Risultati();
    if (!r) return;
    const ContestoViste c = ContestoVisteScala();
    std::array<std::string, 2> non_salvate;
    faccia_diagrammi_.Disegna(
        [&] {
            SchemaCarichi = DiagrammaCarichi(Pic1, *r, c);
            return SchemaCarichi.BarraStato;
        },
        [&] { ImpPic2 = DiagrammaInviluppoMomenti(Pic2, *r, c, &non_salvate[0]); },
        [&] { ImpPic3 = DiagrammaInviluppoTagli(Pic3, *r, c, &non_salvate[1]); });
    // A bitmap that could not be written: the diagram stands, the report will miss its picture.
    for (const std::string* f : {&SchemaCarichi.ImmagineNonSalvata, &non_salvate[0], &non_salvate[1]})
        if (!f->empty()) ImmaginiNonSalvate.push_back(*f);
    if (!ImmaginiNonSalvate.empty()) ScriviPannello(4, "Immagine non salvata: " + ImmaginiNonSalvate.front());
    diagrammi_pronti_ = true;
}

void ScalaR::MostraDiagrammi() { faccia_diagrammi_.Mostra(DiagrammiPronti(), risultati_.has_value()); }

void ScalaR::nascondi_diagrammi() { faccia_diagrammi_.Nascondi(); }

void ScalaR::collega_diagrammi() {
    faccia_diagrammi_.Collega([this](int pannello, platform::PictureBox& su, platform::PictureBox* altra, float X,
                                     float Y) -> std::optional<LetturaFacciaScala> {
        const RisultatiScala* r = Risultati();
        if (!DiagrammiPronti() || !r) return std::nullopt;
        const LetturaDiagrammaScala l =
            pannello == 1 ? MouseMoveCarichiScala(su, SchemaCarichi, *r, X, Y, ContestoVisteScala())
                          : MouseMoveDiagrammaScala(su, altra, *r, pannello == 2, X, Y, ContestoVisteScala());
        return LetturaFacciaScala{l.BarraStato, l.ToolTip, l.SullaScala};
    });
    // At another size the panels are drawn again for the screen; the bitmaps stay the run's.
    faccia_diagrammi_.Segui([this] {
        const RisultatiScala* r = Risultati();
        if (!DiagrammiPronti() || !r) return;
        ContestoViste c = ContestoVisteScala();
        c.CartellaImmagini.clear();
        const std::string non_salvata = SchemaCarichi.ImmagineNonSalvata;
        SchemaCarichi = DiagrammaCarichi(Pic1, *r, c);
        SchemaCarichi.ImmagineNonSalvata = non_salvata;
        ImpPic2 = DiagrammaInviluppoMomenti(Pic2, *r, c);
        ImpPic3 = DiagrammaInviluppoTagli(Pic3, *r, c);
    });
}

}  // namespace dunor
