#pragma once
// The thin vault's calculation report (allowable stresses), written into the window's report box
// over the shared frame and saved in the project's "\Doc" folder: the heading, the title, the
// data, the table of membrane forces over a quarter of the plan, the dimensioning and checks of
// the shell, ridge beam, gable member, tie, hangers, columns and lead plates, the signature.
#include <string>

#include "common/report/cornice_relazione.h"
#include "common/report/tabella_rtf.h"
#include "modules/thin_vault/analysis/volta_dati.h"
#include "modules/thin_vault/analysis/volta_risultati.h"
#include "platform/ui/rich_text_box.h"

namespace dunor {

// What the report takes besides the run: the shared frame and the input record as the run read
// it (lengths in cm, loads and stresses in the user's units).
struct ContestoRelazioneVolta : CorniceRelazione {
    const DatiVolta* Dati = nullptr;
    int MetodoCalcolo = 0;  // 1: limit states (the vault refuses them: always 0 from the window)
};

// The membrane table, 7 columns and 134 rows: heading, units, a band, then the 121 points of the
// run's grid (along y within each x) with a band after every x but the last. Forces in the force
// unit per metre, angles in degrees.
inline constexpr int kRigheTabellaMembrana = 134;
inline constexpr const char* kLarghezzeTabellaMembrana = "1210;1210;1500;1500;1500;1500;1500";
TableCells TabellaMembranaVolta(const MembranaVolta& m, const std::string& UMForza);

// The report of run `r` (a successful one; any other writes nothing and says so). A stress above
// its limit is counted and its line marked " > " with the limit, bold and red; every other stress
// line shows " < " and its limit. The gable's shear stress is checked once, in the crown section
// where it is computed.
EsitoRelazione CreaFileRTF_TA(platform::RichTextBox& box, const ContestoRelazioneVolta& c, const RisultatiVolta& r);

}  // namespace dunor
