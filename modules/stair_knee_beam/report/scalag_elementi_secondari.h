#pragma once
// Chapters 3 to 6 of the limit-state report: the left and right head beams, the landing and the
// cantilevered step, each with its actions, its steel and its ultimate and service checks. The
// element's values as plain records; the checks decide which lines fail (a shear above the
// concrete alone but within the stirrups and the struts is no failure), and the writer marks
// exactly those.
#include <string>
#include <vector>

#include "modules/stair_knee_beam/analysis/scalag_progetto.h"
#include "modules/stair_knee_beam/report/scalag_verifiche_sl.h"

namespace dunor {

struct AcciaioElementoSG {
    std::string Etichetta;
    double Area = 0;
    std::string Barre;
};

struct ElementoSecondarioSG {
    std::string Titolo;
    int ACapoPrima = 0, ACapoDopo = 1;
    std::string EtichettaMomento = "Momento massimo positivo";
    double Momento = 0;               // the positive moment, the one the checks take
    bool ConMomentoNegativo = true;
    double MomentoNegativo = 0;
    std::string EtichettaTaglio = "Taglio massimo";
    double Taglio = 0;
    std::string UnitaArea = "[cm\xC2\xB2] ";
    std::vector<AcciaioElementoSG> Acciai;
    std::vector<std::pair<std::string, std::string>> Testi;
    double Altezza = 0, AsseNeutro = 0, MomentoResistente = 0, VRd = 0, VRsd = 0, VRcd = 0;
    double CoeffRara = 1, CoeffQP = 1, CoeffFreq = 1;
    double SigCRara = 0, SigSRara = 0, SigCQP = 0, SigSQP = 0;
    double MomFessQP = 0, AmpiezzaQP = 0, MomFessFreq = 0, AmpiezzaFreq = 0;
};

// The four elements from the design, in their chapters' order. Lightened: the landing per joist.
std::vector<ElementoSecondarioSG> ElementiSecondariSG(const ProgettoScalaG& p, const DatiScalaG& d,
                                                      const RisultatiScalaG& r);

struct EsitoElementoSG {
    double RapportoXD = 0;
    bool AsseNeutro = false, MomentoResistente = false, VRd = false, VRsd = false, VRcd = false;
    bool SigCRara = false, SigSRara = false, SigCQP = false, SigSQP = false;
    bool NonFessurataQP = false, NonFessurataFreq = false;
    bool LineaAmpiezzaQP = false, LineaAmpiezzaFreq = false, AmpiezzaQP = false, AmpiezzaFreq = false;
    int Fallite = 0;
    std::string errore;  // no effective depth: the element cannot be checked
};
EsitoElementoSG VerificheElementoSG(const ElementoSecondarioSG& e, const LimitiVerificheSLSG& l);

}  // namespace dunor
