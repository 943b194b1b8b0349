#pragma once
// A footing window with the run's result screen, which the spread footing and the pile cap share:
// after a good run the page of results (the plan and its report picture, the palette, the two
// sections, the two reinforcement views with the run's bars, and the two soil-pressure diagrams
// with their read-out under the pointer), the menus and buttons of the result views, and the
// words that show and hide them.
#include <string>

#include "common/finestra_calcolo.h"
#include "common/plinto/finestra/finestra_plinto.h"
#include "common/plinto/finestra/pagina_risultati_plinto.h"
#include "common/plinto/finestra/plinto_comandi.h"

namespace dunor {

class FinestraPlintoRisultati : public FinestraPlinto, public ConAggiornaValori {
public:
    // The bar painter's update of a bar's lengths and schedule text before it draws it.
    void AggiornaValori(const std::string& tipo, int indice) override { Pagina.AggiornaValori(tipo, indice); }

    // A word sent as the main window does: into the tag, then the window's dispatcher.
    void Invia(const std::string& parola);

    // The command words' state and what they reach of the result screen.
    ComandiPlinto Comandi;
    // The result screen of the last run.
    PaginaRisultatiPlinto Pagina{*this, SSTab1};

protected:
    FinestraPlintoRisultati(platform::MdiForm& principale, const ProfiloPlinto& profilo);

    // After a good run (CalcolaPlinto true): the result screen laid out with the run's bars.
    void ImpaginaRisultati();
    // Then the result menus and buttons of this run, and the reinforcement screen shown with its
    // button down and the other views closed; the report and the sheet wait for the re-check.
    void AttivaRisultati();
    // The result screen's words ("Mostra Armatura", "Chiudi Armatura", "Mostra Diagrammi",
    // "Chiudi Diagrammi", "Nascondi Controlli"): true when `parola` was one of them. The screens
    // show only for a current run.
    bool ParolaRisultati(const std::string& parola);
    // The selected bar's words ("Long_Modifica", "Long_Elimina", "Long_Duplica" and those of
    // ModificaFerroPlinto): true when `parola` was one of them; nothing changes without a bar
    // selected or an editor to serve them.
    bool ParolaFerri(const std::string& parola);
    // What the reinforcement screen adds once shown (the bar editor's snap controls).
    virtual void DopoMostraArmatura() {}

private:
    void collega_viste();
};

}  // namespace dunor
