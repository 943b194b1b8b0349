#pragma once
// The knee-beam stair's allowable-stress calculation report: the heading, the static scheme, the
// load-scheme picture, chapter 1 (the value lines with the allowable stresses, the geometry and
// load tables), chapter 2 (the internal forces by section, the table of maximum stresses, the
// sections' descriptions, the deflection, the reinforcement table), chapters 3 to 6 (the head
// beams, the landing, the step, each stress against its allowable value), chapter 7 (the bar
// list and the bill), the signature and the save into the project's "\Doc" folder.
//
// Every stress above its limit is marked on its own line or cell, and the verdict counts exactly
// those. A report that cannot be completed leaves no file behind and says why.
#include <optional>
#include <string>
#include <vector>

#include "modules/stair_knee_beam/report/scalag_relazione_sl.h"
#include "modules/stair_knee_beam/report/scalag_tabelle_ta.h"

namespace dunor {

// One value line of chapters 3 to 6.
enum class UnitaLineaTASG { Momento, Forza, Area, Testo, Tensione };
struct LineaTASG {
    std::string Etichetta;
    UnitaLineaTASG Unita = UnitaLineaTASG::Testo;
    double Valore = 0;
    const char* Formato = " 0.0";
    std::string Testo;  // a text line's value, or what follows the number (" (2ø12)")
    std::optional<double> Limite;  // a stress line's allowable value
    bool Fallita = false;          // strictly above its limit
};
struct ElementoTASG {
    std::string Titolo;
    std::string UnitaArea = "[cm\xC2\xB2] ";
    int TabArea = -32;  // the area lines' offset from the base tab
    std::vector<LineaTASG> Linee;
    int ACapoPrima = 0, ACapoDopo = 1;
};
struct ElementiTASG {
    std::vector<ElementoTASG> Elementi;  // left and right head beam, landing, step
    double AreaEffettivaGradino = 0;     // two bars of the step's diameter [cm²]
    std::string errore;                  // the step's bar string without its diameter
};
// The allowable stresses σc, σf against SigmaCAmm and SigmaFeAmm, τ against TauC1. A head beam's
// stresses are the larger of its span and support sections'.
ElementiTASG ElementiTASGDa(const ProgettoScalaG& p, const DatiScalaG& d, const RisultatiScalaG& r,
                            const MaterialiCalcolo& m);

// What chapter 1's tables read, from the run and the end torques.
DatiTabelleTASG DatiTabelleTASGDa(const DatiScalaG& d, const RisultatiScalaG& r, const MomentiEstremiSG& momenti, bool SI,
                                  const std::string& UMForza);

struct RelazioneTASG {
    EsitoRelazione Esito;
    std::vector<TabellaScrittaSG> Tabelle;
    MomentiEstremiSG Momenti;
    SollecitazioniMaxTASG Massime;
    ElementiTASG Elementi;
    DistintaSG Distinta;
    ComputoSG Computo;
};

// The allowable-stress report into `box`, saved as "\Doc\<project up to its last dot>.rtf". A
// run that is not a good allowable-stress one, or a step that fails, leaves no report file and
// says "La relazione non è stata creata: <motivo>."; a missing picture is named after the save.
RelazioneTASG CreaFileRTF_TA_SG(platform::RichTextBox& box, const ContestoRelazioneSG& c);

}  // namespace dunor
