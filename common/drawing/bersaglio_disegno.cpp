#include "common/drawing/bersaglio_disegno.h"

namespace dunor {

CambioBersaglio::CambioBersaglio()
    : pic_disegno_(Disegno.PicDisegno),
      stampante_(Disegno.Stampante),
      disegno_su_schermo_(Disegno.DisegnoSuSchermo),
      esportazione_dxf_(Disegno.EsportazioneDXF),
      stampa_in_corso_(Disegno.StampaInCorso),
      no_reg_dis_(Disegno.NoRegDis),
      usa_coord_ass_(Disegno.UsaCoordAss),
      file_dis_aperto_(Disegno.FileDis != nullptr),
      file_dxf_aperto_(Disegno.FileDXF != nullptr) {}

CambioBersaglio::~CambioBersaglio() {
    auto& d = Disegno;
    d.PicDisegno = pic_disegno_;
    d.Stampante = stampante_;
    d.DisegnoSuSchermo = disegno_su_schermo_;
    d.EsportazioneDXF = esportazione_dxf_;
    d.StampaInCorso = stampa_in_corso_;
    d.NoRegDis = no_reg_dis_;
    d.UsaCoordAss = usa_coord_ass_;
    if (!file_dis_aperto_) {
        d.FileDis.reset();
        d.ListaInCorso.reset();  // a pass left unended publishes nothing
    }
    if (!file_dxf_aperto_) d.FileDXF.reset();
}

}  // namespace dunor
