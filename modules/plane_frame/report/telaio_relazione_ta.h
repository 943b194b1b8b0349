#pragma once
// The plane frame's allowable-stress calculation report: the heading and the title, the data
// with the allowable stresses, the frame and column geometry, the loads of the kinds switched on,
// the floors' displacements, the internal forces, the largest beam values with their stress
// checks, the largest column stresses with theirs, the reinforcement of the beams and columns,
// the bill of materials and the signature, saved into the project's "\Doc" folder.
//
// Every stress is printed against its limit (" < " or, bold and light red, " > ") and every
// failed one is counted; a report that cannot be finished or saved says "Relazione non salvata: "
// and why, and leaves no file that looks current.
#include <string>
#include <vector>

#include "modules/plane_frame/report/telaio_computo_materiali.h"
#include "modules/plane_frame/report/telaio_contesto.h"
#include "modules/plane_frame/report/telaio_tabelle.h"

namespace dunor {

// A stress line of the report: its label with the place, the value, the limit, the verdict.
struct TensioneRelazioneTelaio {
    std::string Etichetta;
    double Valore = 0, Limite = 0;
    bool Fallita = false;  // strictly above the limit
};

// The segment of a column that the report checks: its column line and storey, the end (1 top,
// 2 foot), N [kg, compression positive], M [kg m] and its two stresses.
struct TensioniPilastroTelaio {
    int Ritto = 0, Piano = 0, Estremo = 1;
    double N = 0, M = 0, SigmaC = 0, SigmaF = 0;
};
// The segment and end of the largest concrete stress and of the largest steel stress among the
// designed segments (the first met on a tie); Ritto 0 when no segment was designed.
struct MassimeTensioniPilastriTelaio {
    TensioniPilastroTelaio Cls, Ferro;
};
MassimeTensioniPilastriTelaio MassimeTensioniPilastri(const RisultatiTelaio& r);

struct RelazioneTATelaio {
    EsitoRelazione Esito;
    std::vector<TabellaScrittaTelaio> Tabelle;
    std::vector<TensioneRelazioneTelaio> Tensioni;  // the beams' four, then the columns'
    MassimeTensioniPilastriTelaio Pilastri;
    ComputoMaterialiTelaio Computo;
};

// The report of a good allowable-stress run into `box`, saved as "\Doc\<report name>".
RelazioneTATelaio CreaFileRTF_TA_Telaio(platform::RichTextBox& box, const ContestoRelazioneTelaio& c);

}  // namespace dunor
