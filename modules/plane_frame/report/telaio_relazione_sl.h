#pragma once
// The plane frame's limit-state calculation report: the heading and the title, the standard, the
// constitutive laws, the frame sketch (rendered to "\Img\<base>_Schema.png" and embedded from its
// file), the geometric and elastic data, the geometry tables, the characteristic and design loads,
// the floors' displacements, the internal forces, the beam chapter, the column chapter, the bill
// of materials and the signature, saved into the project's "\Doc" folder. Every failed check is
// marked and counted, and told once; a report that cannot be finished or saved says
// "Relazione non salvata: " and why.
#include <vector>

#include "modules/plane_frame/report/telaio_computo_materiali.h"
#include "modules/plane_frame/report/telaio_verifiche_pilastri_sl.h"
#include "modules/plane_frame/report/telaio_verifiche_travi_sl.h"

namespace dunor {

// The tables of the loads: characteristic (as entered) and design (the run's) values.
TableCells TabellaCarichiVerticaliSL(const ContestoRelazioneTelaio& c, const std::vector<std::string>& nomi,
                                     const std::string& UMForza);
TableCells TabellaMomentiNodiSL(const ContestoRelazioneTelaio& c, const std::vector<std::string>& nomi,
                                const std::string& UMForza);
TableCells TabellaForzeOrizzontaliSL(const ContestoRelazioneTelaio& c, const std::string& UMForza);

// "(D.M. 17/01/2018)" for a steel of Fyk 4500 exactly, else "(D.M. 14/9/2005)".
std::string NormaTelaio(double Fyk);

struct RelazioneSLTelaio {
    EsitoRelazione Esito;
    std::vector<TabellaScrittaTelaio> Tabelle;
    std::vector<VerificaRelazioneTelaio> Travi;
    CapitoloPilastriSL Pilastri;
    ComputoMaterialiTelaio Computo;
    bool Schema = false;  // the sketch was saved into "\Img"
};

// The report of a good limit-state run into `box`, saved as "\Doc\<report name>".
RelazioneSLTelaio CreaFileRTF_SL_Telaio(platform::RichTextBox& box, const ContestoRelazioneTelaio& c);

}  // namespace dunor
