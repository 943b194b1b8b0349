#pragma once
// From the section window to its report: the record the writers read, filled from the window's
// state after a check, and the choice of the writer by check type, material and method.
//
// The window gathers what it holds in a FonteRelazioneSezione (its data record, the materials
// of the run, the homogenised properties, the records of the checks just run, the settings and
// names of the project); RiempiDatiRelazione turns it into the writers' DatiRelazioneSezione;
// ScriviRelazioneSezione runs the writer that the check asks for.
#include <array>
#include <optional>
#include <string>

#include "common/materials/stato_materiali.h"
#include "modules/sections/analysis/esegui_verifica.h"
#include "modules/sections/analysis/esercizio_fessurazione.h"
#include "modules/sections/analysis/fattori_legno.h"
#include "modules/sections/analysis/flessione_slu.h"
#include "modules/sections/analysis/proprieta_omogenee.h"
#include "modules/sections/analysis/taglio_torsione_slu.h"
#include "modules/sections/analysis/verifica_ta.h"
#include "modules/sections/analysis/verifiche_legno.h"
#include "modules/sections/report/relazione_sezione.h"
#include "modules/sections/window/dati_sezione.h"
#include "common/steel/verifica_stabilita.h"

namespace dunor::relazione_sezione {

// The records of the checks of one run (a check that did not run is empty), as the run gives them.
using EsitiVerificaSezione = sez::EsitiVerificaSezione;

struct FonteRelazioneSezione {
    sez::DatiSezione dati;               // the window's record, read back from its controls
    StatoMateriali materiali;            // design values of the run
    sez::ProprietaOmogenee proprieta;    // the homogenised section as checked
    EsitiVerificaSezione esiti;
    // project, settings, units
    std::string PercorsoLavori, NomeFile = "Senza Nome", NomeFileBase = "Senza Nome";
    int StampaIntest = 0, StampaCoordVer = 0, InserisciDominio = 0;
    std::string Committente, Intestazione;
    std::string UMForza = "[kg";
    FontRelazione Font;
    int Giorno = 1, Mese = 1, Anno = 2026;
    // the window's own fields
    double BaseInferiore = 0, Altezza = 0;  // of the recognised shape [cm]
    bool ParzialeAbilitato = false;
    int ArmaturaPerimetrale = 0;
    std::string ClasseAcciaio;              // structural steel grade as listed
    double FykAcciaio = 0, FtkAcciaio = 0;  // its strengths [kg/cm²]
    double WelY = 0, WelZ = 0;              // steel: elastic moduli [cm³]
    std::string DiametroStaffe = "8", BracciStaffe = "2";
    std::array<std::string, 2> NomiCombinazioni;
    std::string TipoLegnameTA, CategoriaLegno;  // the timber kind and grade as listed
    std::string TipoTorsione;                   // of the torsion constants: "", "NonDefinite" …
    int CombinazioneScelta = -1;            // the option button chosen, -1 none
};

// The writers' record from the window's state. Values a check did not compute stay 0; the
// allowable-stress run and the timber check fill their own blocks.
DatiRelazioneSezione RiempiDatiRelazione(const FonteRelazioneSezione& f);

// Which writer a check ends with.
enum class ScrittoreRelazione { Nessuno, SL, TA, Legno };
ScrittoreRelazione SceltaRelazione(const std::string& TipoVerifica, const std::string& Materiale, int MetodoVerifica);

// A check whose results the report needs and does not have (its step gave no record): the
// earlier report file goes and the report is not written.
inline constexpr const char* kMsgRelazioneNonDisponibile =
    "La relazione di calcolo di questa verifica non \xC3\xA8 ancora disponibile.";
EsitoRelazioneSezione RelazioneNonDisponibile(const DatiRelazioneSezione& d);

// Runs the writer chosen by SceltaRelazione; Nessuno writes nothing and changes nothing.
EsitoRelazioneSezione ScriviRelazioneSezione(platform::RichTextBox& box, const DatiRelazioneSezione& d,
                                             int MetodoVerifica);

}  // namespace dunor::relazione_sezione
