// The columns' construction drawing on the window's drawing picture: the recording pass with its
// fit and bitmap after "Aggiorna Calcoli", through the windows' shared sheet plumbing
// (common/drawing/finestra_tavola.h), and the report's picture cut from that bitmap. It draws the
// re-checked stack with the bars as they stand in the frame of the reinforcement view, in units
// of the structure.
#include <filesystem>

#include "common/drawing/stato_disegno.h"
#include "common/materials/stato_materiali.h"
#include "common/stato_opzioni.h"
#include "common/stato_percorsi.h"
#include "modules/columns/window/pilastri.h"
#include "platform/draw/report_picture.h"
#include "runtime/errors.h"
#include "runtime/paths.h"
#include "runtime/trap.h"

namespace dunor {

OpzioniTavolaPilastri Pilastri::opzioni_tavola() const {
    const auto& om = OpzioniModulo;
    OpzioniTavolaPilastri o;
    o.Copriferro = dati_calcolo_.Copriferro;
    o.Interpiano = dati_calcolo_.Interpiano;
    o.FiloFisso = dati_calcolo_.FiloFisso;
    o.AncorDiritto = om.AncorDiritto;
    o.AncStaf = om.AncStaf;
    if (om.AltTesto > 0) o.AltTesto = om.AltTesto;
    if (om.AltQuote > 0) o.AltQuote = om.AltQuote;
    if (om.AltTitolo > 0) o.AltTitolo = om.AltTitolo;
    if (materiali_calcolo_.PesoSpecAcciaio > 0) o.PesoSpecAcciaio = materiali_calcolo_.PesoSpecAcciaio;
    return o;
}

void Pilastri::Esegui_Dis_e_Dxf() {
    if (!tavola_pronta_) return;
    // The set-up: the picture cleared at its starting scale (the fit of a recording replaces it).
    Disegno.PicDisegno = &Picture1;
    Picture1.cls();
    Picture1.scale(-148, 656, 802, 1215);
    ultima_tavola_ = DisegnaTavolaPilastri(verifica_, PaginaArmatura.Telaio(), Armature, opzioni_tavola());
    Armature.PesoTotaleFerri = ultima_tavola_.PesoTotaleFerri;
}

bool Pilastri::PredisposizioneDisegni() {
    tavola_pronta_ = false;
    impronta_tavola_.clear();
    if (!risultati_.Riuscito || !verifica_.Riuscito) return false;
    // The picture's mouse and its two scroll bars, whose changes come back as the scroll words.
    tavola_finestra_.CollegaMouse([this] { return tavola_corrente(); }, [this](const std::string& p) { Invia(p); });
    tavola_pronta_ = true;  // the pass draws only a sheet that stands
    const bool ok = tavola_finestra_.Passo();
    tavola_pronta_ = ok;
    if (!ok) return false;
    impronta_tavola_ = impronta();
    // The report's picture: the drawing again, sized for the page with its texts legible there,
    // over the bitmap the pass saved (the one the sheet fitted to the window shows, whose texts
    // print a millimetre high). A bitmap that the pass could not save stays unsaved.
    const std::filesystem::path bmp =
        rt::map_path(Percorsi.PercorsoLavori + "\\Img\\" + Percorsi.NomeFileBase + ".bmp");
    std::error_code ec;
    if (std::filesystem::is_regular_file(bmp, ec))
        rt::run_trapped("11-PD ", [&](int& cl) {
            cl = 1;
            const platform::Surface figura = SuperficieRelazionePilastri(verifica_, PaginaArmatura.Telaio(), Armature,
                                                                         opzioni_tavola(), Picture1.back_color());
            cl = 2;
            std::string errore;
            if (!platform::save_report_bmp(figura, bmp.string(), &errore))
                rt::log_trapped_error("11-PD ", cl, rt::kAccessError, errore);
        });
    return true;
}

}  // namespace dunor
